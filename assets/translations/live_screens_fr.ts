<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="past_programmes">
        <source>Past programmes</source>
        <translation>Programmes passés</translation>
    </message>
    <message id="archive_empty">
        <source>Nothing in the archive</source>
        <translation>Rien dans les archives</translation>
    </message>
</context>
</TS>
