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
    <message id="live_no_channel_number">
        <source>No channel %1</source>
        <translation>%1 numaralı kanal yok</translation>
    </message>
    <message id="catchup_no_archive_number">
        <source>Channel %1 has no catch-up</source>
        <translation>%1 numaralı kanalın geçmiş yayını yok</translation>
    </message>
    <message id="live_last_channel_hint">
        <source>L: last channel</source>
        <translation>L: önceki kanal</translation>
    </message>
    <message id="live_banner_next">
        <source>Next</source>
        <translation>Sonra</translation>
    </message>
</context>
</TS>
