<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="movie_1">
        <source>Director</source>
        <translation>Yönetmen</translation>
    </message>
    <message id="movie_2">
        <source>Release date</source>
        <translation>Çıkış tarihi</translation>
    </message>
    <message id="movie_3">
        <source>Cast</source>
        <translation>Oyuncular</translation>
    </message>
    <message id="movie_4">
        <source>Genre</source>
        <translation>Tür</translation>
    </message>
    <message id="movie_5">
        <source>Plot</source>
        <translation>Konu</translation>
    </message>
    <message id="movie_6">
        <source>Watch</source>
        <translation>İzle</translation>
    </message>
    <message id="movie_7">
        <source>Trailer</source>
        <translation>Fragman</translation>
    </message>
</context>
</TS>
