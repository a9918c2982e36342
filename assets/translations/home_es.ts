<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="Live TV">
        <source>Live TV</source>
        <translation>TV en vivo</translation>
    </message>
    <message id="Movies">
        <source>Movies</source>
        <translation>Películas</translation>
    </message>
    <message id="Series">
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message id="catchup">
        <source>Catch-up</source>
        <translation>Ver de nuevo</translation>
    </message>
    <message id="tv_guide">
        <source>TV guide</source>
        <translation>Guía de TV</translation>
    </message>
    <message id="exper">
        <source>Expires</source>
        <translation>Vence</translation>
    </message>
    <message id="down_1">
        <source>Updating your catalogue</source>
        <translation>Actualizando tu catálogo</translation>
    </message>
    <message id="down_2">
        <source>Live channels, movies and series are being downloaded. This can take a few minutes; you will be taken home when it is done.</source>
        <translation>Se están descargando los canales en vivo, las películas y las series. Puede tardar unos minutos; volverás al inicio cuando termine.</translation>
    </message>
</context>
</TS>
