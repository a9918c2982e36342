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
    <message id="live_no_channel_number">
        <source>No channel %1</source>
        <translation>Aucune chaîne %1</translation>
    </message>
    <message id="catchup_no_archive_number">
        <source>Channel %1 has no catch-up</source>
        <translation>La chaîne %1 n&apos;a pas de replay</translation>
    </message>
    <message id="live_last_channel_hint">
        <source>L: last channel</source>
        <translation>L : chaîne précédente</translation>
    </message>
    <message id="live_banner_next">
        <source>Next</source>
        <translation>Ensuite</translation>
    </message>
</context>
</TS>
