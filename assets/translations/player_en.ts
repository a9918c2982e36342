<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="channel">
        <source>channel</source>
        <translation>channel</translation>
    </message>
    <message id="channels">
        <source>Channels</source>
        <translation>Channels</translation>
    </message>
</context>
</TS>
