<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="playlist_title">
        <source>Add a playlist (M3U)</source>
        <translation>Oynatma listesi ekle (M3U)</translation>
    </message>
    <message id="playlist_address">
        <source>Playlist address or file</source>
        <translation>Liste adresi veya dosyası</translation>
    </message>
    <message id="playlist_guide">
        <source>Guide address (optional)</source>
        <translation>Rehber adresi (isteğe bağlı)</translation>
    </message>
    <message id="playlist_bad_address">
        <source>The playlist must be an http:// or https:// address, or a file on this computer.</source>
        <translation>Liste bir http:// veya https:// adresi ya da bu bilgisayardaki bir dosya olmalıdır.</translation>
    </message>
    <message id="playlist_bad_guide">
        <source>The guide address must begin with http:// or https://.</source>
        <translation>Rehber adresi http:// veya https:// ile başlamalıdır.</translation>
    </message>
    <message id="playlist_add">
        <source>Add playlist</source>
        <translation>Listeyi ekle</translation>
    </message>
    <message id="playlist_add_account">
        <source>Use a playlist instead</source>
        <translation>Bunun yerine liste kullan</translation>
    </message>
    <message id="fail_playlist">
        <source>The playlist</source>
        <translation>Oynatma listesi</translation>
    </message>
</context>
</TS>
