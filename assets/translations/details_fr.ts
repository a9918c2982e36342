<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="movie_1">
        <source>Director</source>
        <translation>Réalisateur</translation>
    </message>
    <message id="movie_2">
        <source>Release date</source>
        <translation>Date de sortie</translation>
    </message>
    <message id="movie_3">
        <source>Cast</source>
        <translation>Distribution</translation>
    </message>
    <message id="movie_4">
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message id="movie_5">
        <source>Plot</source>
        <translation>Résumé</translation>
    </message>
    <message id="movie_6">
        <source>Watch</source>
        <translation>Regarder</translation>
    </message>
    <message id="movie_7">
        <source>Trailer</source>
        <translation>Bande-annonce</translation>
    </message>
</context>
</TS>
