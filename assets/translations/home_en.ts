<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="Live TV">
        <source>Live TV</source>
        <translation>Live TV</translation>
    </message>
    <message id="Movies">
        <source>Movies</source>
        <translation>Movies</translation>
    </message>
    <message id="Series">
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message id="catchup">
        <source>Catch-up</source>
        <translation>Catch-up</translation>
    </message>
    <message id="tv_guide">
        <source>TV guide</source>
        <translation>TV guide</translation>
    </message>
    <message id="exper">
        <source>Expires</source>
        <translation>Expires</translation>
    </message>
    <message id="down_1">
        <source>Updating your catalogue</source>
        <translation>Updating your catalogue</translation>
    </message>
    <message id="down_2">
        <source>Live channels, movies and series are being downloaded. This can take a few minutes; you will be taken home when it is done.</source>
        <translation>Live channels, movies and series are being downloaded. This can take a few minutes; you will be taken home when it is done.</translation>
    </message>
</context>
</TS>
