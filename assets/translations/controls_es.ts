<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="nothing_here_yet">
        <source>Nothing here yet</source>
        <translation>Aún no hay nada aquí</translation>
    </message>
    <message id="nothing_refresh">
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message id="delete_account_question">
        <source>Delete the account “%1” and its downloaded lists?</source>
        <translation>¿Eliminar la cuenta «%1» y sus listas descargadas?</translation>
    </message>
    <message id="no_subtitles">
        <source>This video has no subtitles</source>
        <translation>Este vídeo no tiene subtítulos</translation>
    </message>
    <message id="subtitles_off">
        <source>Off</source>
        <translation>Desactivados</translation>
    </message>
</context>
</TS>
