<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="search">
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message id="favourite">
        <source>Favourites</source>
        <translation>Favoritos</translation>
    </message>
    <message id="lives">
        <source>Live TV</source>
        <translation>TV en vivo</translation>
    </message>
    <message id="parental">
        <source>Parental control</source>
        <translation>Control parental</translation>
    </message>
    <message id="hide_caty">
        <source>Hide categories</source>
        <translation>Ocultar categorías</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="submit">
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
</context>
</TS>
