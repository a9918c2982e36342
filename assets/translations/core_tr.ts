<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="core_go_home">
        <source>Go home</source>
        <translation>Ana sayfaya dön</translation>
    </message>
</context>
</TS>
