<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="channel">
        <source>channel</source>
        <translation>kanal</translation>
    </message>
    <message id="channels">
        <source>Channels</source>
        <translation>Kanallar</translation>
    </message>
</context>
</TS>
