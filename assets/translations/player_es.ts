<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="channel">
        <source>channel</source>
        <translation>canal</translation>
    </message>
    <message id="channels">
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
</context>
</TS>
