<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="search">
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message id="favourite">
        <source>Favourites</source>
        <translation>Favoriler</translation>
    </message>
    <message id="lives">
        <source>Live TV</source>
        <translation>Canlı TV</translation>
    </message>
    <message id="parental">
        <source>Parental control</source>
        <translation>Ebeveyn denetimi</translation>
    </message>
    <message id="hide_caty">
        <source>Hide categories</source>
        <translation>Kategorileri gizle</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message id="submit">
        <source>Submit</source>
        <translation>Gönder</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
</context>
</TS>
