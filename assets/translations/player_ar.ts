<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="channel">
        <source>channel</source>
        <translation>قناة</translation>
    </message>
    <message id="channels">
        <source>Channels</source>
        <translation>القنوات</translation>
    </message>
</context>
</TS>
