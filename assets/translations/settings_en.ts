<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="stream_format">
        <source>Stream format</source>
        <translation>Stream format</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="subtitles">
        <source>Subtitles</source>
        <translation>Subtitles</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle look</source>
        <translation>Subtitle look</translation>
    </message>
    <message id="time_shift">
        <source>Clock format</source>
        <translation>Clock format</translation>
    </message>
    <message id="refresh">
        <source>Update catalogue</source>
        <translation>Update catalogue</translation>
    </message>
    <message id="clear_cache">
        <source>Clear catalogue</source>
        <translation>Clear catalogue</translation>
    </message>
    <message id="support">
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message id="exit">
        <source>Log out</source>
        <translation>Log out</translation>
    </message>
    <message id="clear_all_recent">
        <source>Clear every recently viewed mark?</source>
        <translation>Clear every recently viewed mark?</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="default">
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message id="size">
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message id="action_failed">
        <source>That did not work. Please try again.</source>
        <translation>That did not work. Please try again.</translation>
    </message>
    <message id="cache_clear_failed">
        <source>Catalogue not cleared</source>
        <translation>Catalogue not cleared</translation>
    </message>
</context>
</TS>
