<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="settings">
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message id="stream_format">
        <source>Stream format</source>
        <translation>Yayın biçimi</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message id="subtitles">
        <source>Subtitles</source>
        <translation>Altyazılar</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle look</source>
        <translation>Altyazı görünümü</translation>
    </message>
    <message id="time_shift">
        <source>Clock format</source>
        <translation>Saat biçimi</translation>
    </message>
    <message id="refresh">
        <source>Update catalogue</source>
        <translation>Kataloğu güncelle</translation>
    </message>
    <message id="clear_cache">
        <source>Clear catalogue</source>
        <translation>Kataloğu temizle</translation>
    </message>
    <message id="support">
        <source>Support</source>
        <translation>Destek</translation>
    </message>
    <message id="exit">
        <source>Log out</source>
        <translation>Çıkış yap</translation>
    </message>
    <message id="clear_all_recent">
        <source>Clear every recently viewed mark?</source>
        <translation>Son izlenen işaretlerinin tümü silinsin mi?</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message id="default">
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message id="size">
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message id="action_failed">
        <source>That did not work. Please try again.</source>
        <translation>Bu işlem olmadı. Lütfen tekrar deneyin.</translation>
    </message>
    <message id="cache_clear_failed">
        <source>Catalogue not cleared</source>
        <translation>Katalog temizlenmedi</translation>
    </message>
</context>
</TS>
