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
    <message id="trailer_cannot_play">
        <source>This trailer cannot be played</source>
        <translation>Este tráiler no se puede reproducir</translation>
    </message>
    <message id="support_no_browser">
        <source>No browser could be opened. The support page is at:</source>
        <translation>No se pudo abrir ningún navegador. La página de soporte está en:</translation>
    </message>
    <message id="unnamed_category">
        <source>Unnamed category</source>
        <translation>Categoría sin nombre</translation>
    </message>
    <message id="download_background">
        <source>Continue in the background</source>
        <translation>Continuar en segundo plano</translation>
    </message>
</context>
</TS>
