<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="search">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="favourite">
        <source>Favourites</source>
        <translation>Favourites</translation>
    </message>
    <message id="lives">
        <source>Live TV</source>
        <translation>Live TV</translation>
    </message>
    <message id="parental">
        <source>Parental control</source>
        <translation>Parental control</translation>
    </message>
    <message id="hide_caty">
        <source>Hide categories</source>
        <translation>Hide categories</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="submit">
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Play</translation>
    </message>
</context>
</TS>
