<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="channel">
        <source>channel</source>
        <translation>chaîne</translation>
    </message>
    <message id="channels">
        <source>Channels</source>
        <translation>Chaînes</translation>
    </message>
</context>
</TS>
