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
    <message id="live_no_channel_number">
        <source>No channel %1</source>
        <translation>لا توجد قناة %1</translation>
    </message>
    <message id="catchup_no_archive_number">
        <source>Channel %1 has no catch-up</source>
        <translation>لا إعادة للقناة %1</translation>
    </message>
    <message id="live_last_channel_hint">
        <source>L: last channel</source>
        <translation>L: القناة السابقة</translation>
    </message>
    <message id="live_banner_next">
        <source>Next</source>
        <translation>التالي</translation>
    </message>
</context>
</TS>
