<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="playlist_title">
        <source>Add a playlist (M3U)</source>
        <translation>Ajouter une liste de lecture (M3U)</translation>
    </message>
    <message id="playlist_address">
        <source>Playlist address or file</source>
        <translation>Adresse ou fichier de la liste</translation>
    </message>
    <message id="playlist_guide">
        <source>Guide address (optional)</source>
        <translation>Adresse du guide (facultatif)</translation>
    </message>
    <message id="playlist_bad_address">
        <source>The playlist must be an http:// or https:// address, or a file on this computer.</source>
        <translation>La liste doit être une adresse http:// ou https://, ou un fichier de cet ordinateur.</translation>
    </message>
    <message id="playlist_bad_guide">
        <source>The guide address must begin with http:// or https://.</source>
        <translation>L’adresse du guide doit commencer par http:// ou https://.</translation>
    </message>
    <message id="playlist_add">
        <source>Add playlist</source>
        <translation>Ajouter la liste</translation>
    </message>
    <message id="playlist_add_account">
        <source>Use a playlist instead</source>
        <translation>Utiliser une liste de lecture</translation>
    </message>
    <message id="fail_playlist">
        <source>The playlist</source>
        <translation>La liste de lecture</translation>
    </message>
</context>
</TS>
