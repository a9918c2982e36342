<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="continue_watching">
        <source>Continue watching</source>
        <translation>Seguir viendo</translation>
    </message>
    <message id="resume_from">
        <source>Resume from %1</source>
        <translation>Reanudar desde %1</translation>
    </message>
    <message id="mark_watched">
        <source>Mark as watched</source>
        <translation>Marcar como visto</translation>
    </message>
    <message id="mark_unwatched">
        <source>Mark as unwatched</source>
        <translation>Marcar como no visto</translation>
    </message>
    <message id="up_next">
        <source>Up next</source>
        <translation>A continuación</translation>
    </message>
    <message id="up_next_in">
        <source>in %1 s</source>
        <translation>en %1 s</translation>
    </message>
    <message id="continue_episode">
        <source>Continue %1</source>
        <translation>Continuar %1</translation>
    </message>
    <message id="remove_from_row">
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message id="watched_mark">
        <source>Watched</source>
        <translation>Visto</translation>
    </message>
</context>
</TS>
