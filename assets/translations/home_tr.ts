<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="Live TV">
        <source>Live TV</source>
        <translation>Canlı TV</translation>
    </message>
    <message id="Movies">
        <source>Movies</source>
        <translation>Filmler</translation>
    </message>
    <message id="Series">
        <source>Series</source>
        <translation>Diziler</translation>
    </message>
    <message id="catchup">
        <source>Catch-up</source>
        <translation>Geçmiş yayınlar</translation>
    </message>
    <message id="tv_guide">
        <source>TV guide</source>
        <translation>TV rehberi</translation>
    </message>
    <message id="exper">
        <source>Expires</source>
        <translation>Bitiş tarihi</translation>
    </message>
    <message id="down_1">
        <source>Updating your catalogue</source>
        <translation>Kataloğunuz güncelleniyor</translation>
    </message>
    <message id="down_2">
        <source>Live channels, movies and series are being downloaded. This can take a few minutes; you will be taken home when it is done.</source>
        <translation>Canlı kanallar, filmler ve diziler indiriliyor. Bu birkaç dakika sürebilir; bittiğinde ana sayfaya döneceksiniz.</translation>
    </message>
</context>
</TS>
