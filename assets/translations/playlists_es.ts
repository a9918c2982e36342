<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="playlist_title">
        <source>Add a playlist (M3U)</source>
        <translation>Añadir una lista de reproducción (M3U)</translation>
    </message>
    <message id="playlist_address">
        <source>Playlist address or file</source>
        <translation>Dirección o archivo de la lista</translation>
    </message>
    <message id="playlist_guide">
        <source>Guide address (optional)</source>
        <translation>Dirección de la guía (opcional)</translation>
    </message>
    <message id="playlist_bad_address">
        <source>The playlist must be an http:// or https:// address, or a file on this computer.</source>
        <translation>La lista debe ser una dirección http:// o https://, o un archivo de este equipo.</translation>
    </message>
    <message id="playlist_bad_guide">
        <source>The guide address must begin with http:// or https://.</source>
        <translation>La dirección de la guía debe empezar por http:// o https://.</translation>
    </message>
    <message id="playlist_add">
        <source>Add playlist</source>
        <translation>Añadir lista</translation>
    </message>
    <message id="playlist_add_account">
        <source>Use a playlist instead</source>
        <translation>Usar una lista de reproducción</translation>
    </message>
    <message id="fail_playlist">
        <source>The playlist</source>
        <translation>La lista de reproducción</translation>
    </message>
</context>
</TS>
