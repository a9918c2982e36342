<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="past_programmes">
        <source>Past programmes</source>
        <translation>Programas anteriores</translation>
    </message>
    <message id="archive_empty">
        <source>Nothing in the archive</source>
        <translation>Nada en el archivo</translation>
    </message>
</context>
</TS>
