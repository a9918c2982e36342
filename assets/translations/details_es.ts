<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="movie_1">
        <source>Director</source>
        <translation>Director</translation>
    </message>
    <message id="movie_2">
        <source>Release date</source>
        <translation>Fecha de estreno</translation>
    </message>
    <message id="movie_3">
        <source>Cast</source>
        <translation>Reparto</translation>
    </message>
    <message id="movie_4">
        <source>Genre</source>
        <translation>Género</translation>
    </message>
    <message id="movie_5">
        <source>Plot</source>
        <translation>Sinopsis</translation>
    </message>
    <message id="movie_6">
        <source>Watch</source>
        <translation>Ver</translation>
    </message>
    <message id="movie_7">
        <source>Trailer</source>
        <translation>Tráiler</translation>
    </message>
</context>
</TS>
