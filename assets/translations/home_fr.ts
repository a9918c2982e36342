<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="Live TV">
        <source>Live TV</source>
        <translation>TV en direct</translation>
    </message>
    <message id="Movies">
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message id="Series">
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message id="catchup">
        <source>Catch-up</source>
        <translation>Replay</translation>
    </message>
    <message id="tv_guide">
        <source>TV guide</source>
        <translation>Guide TV</translation>
    </message>
    <message id="exper">
        <source>Expires</source>
        <translation>Expire le</translation>
    </message>
    <message id="down_1">
        <source>Updating your catalogue</source>
        <translation>Mise à jour de votre catalogue</translation>
    </message>
    <message id="down_2">
        <source>Live channels, movies and series are being downloaded. This can take a few minutes; you will be taken home when it is done.</source>
        <translation>Les chaînes en direct, les films et les séries sont en cours de téléchargement. Cela peut prendre quelques minutes ; vous reviendrez à l'accueil une fois terminé.</translation>
    </message>
</context>
</TS>
