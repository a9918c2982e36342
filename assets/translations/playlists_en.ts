<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="playlist_title">
        <source>Add a playlist (M3U)</source>
        <translation>Add a playlist (M3U)</translation>
    </message>
    <message id="playlist_address">
        <source>Playlist address or file</source>
        <translation>Playlist address or file</translation>
    </message>
    <message id="playlist_guide">
        <source>Guide address (optional)</source>
        <translation>Guide address (optional)</translation>
    </message>
    <message id="playlist_bad_address">
        <source>The playlist must be an http:// or https:// address, or a file on this computer.</source>
        <translation>The playlist must be an http:// or https:// address, or a file on this computer.</translation>
    </message>
    <message id="playlist_bad_guide">
        <source>The guide address must begin with http:// or https://.</source>
        <translation>The guide address must begin with http:// or https://.</translation>
    </message>
    <message id="playlist_add">
        <source>Add playlist</source>
        <translation>Add playlist</translation>
    </message>
    <message id="playlist_add_account">
        <source>Use a playlist instead</source>
        <translation>Use a playlist instead</translation>
    </message>
    <message id="fail_playlist">
        <source>The playlist</source>
        <translation>The playlist</translation>
    </message>
</context>
</TS>
