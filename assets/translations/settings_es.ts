<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="settings">
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message id="stream_format">
        <source>Stream format</source>
        <translation>Formato de emisión</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="subtitles">
        <source>Subtitles</source>
        <translation>Subtítulos</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle look</source>
        <translation>Aspecto de los subtítulos</translation>
    </message>
    <message id="time_shift">
        <source>Clock format</source>
        <translation>Formato de hora</translation>
    </message>
    <message id="refresh">
        <source>Update catalogue</source>
        <translation>Actualizar catálogo</translation>
    </message>
    <message id="clear_cache">
        <source>Clear catalogue</source>
        <translation>Borrar catálogo</translation>
    </message>
    <message id="support">
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message id="exit">
        <source>Log out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message id="clear_all_recent">
        <source>Clear every recently viewed mark?</source>
        <translation>¿Borrar todas las marcas de vistos recientemente?</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="default">
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message id="size">
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message id="action_failed">
        <source>That did not work. Please try again.</source>
        <translation>No ha funcionado. Inténtalo de nuevo.</translation>
    </message>
    <message id="cache_clear_failed">
        <source>Catalogue not cleared</source>
        <translation>Catálogo no borrado</translation>
    </message>
</context>
</TS>
