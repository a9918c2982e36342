<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="movie_1">
        <source>Director</source>
        <translation>Director</translation>
    </message>
    <message id="movie_2">
        <source>Release date</source>
        <translation>Release date</translation>
    </message>
    <message id="movie_3">
        <source>Cast</source>
        <translation>Cast</translation>
    </message>
    <message id="movie_4">
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message id="movie_5">
        <source>Plot</source>
        <translation>Plot</translation>
    </message>
    <message id="movie_6">
        <source>Watch</source>
        <translation>Watch</translation>
    </message>
    <message id="movie_7">
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
</context>
</TS>
