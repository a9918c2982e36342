<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="demo_no_media_title">
        <source>No playback in the demo</source>
        <translation>Demoda oynatma yok</translation>
    </message>
    <message id="demo_no_media">
        <source>Playing needs ffmpeg: install it and start the demo again.</source>
        <translation>Oynatma için ffmpeg gerekir: yükleyin ve demoyu yeniden başlatın.</translation>
    </message>
    <message id="download_received">
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message id="download_saved">
        <source>%1 saved</source>
        <translation>%1 kaydedildi</translation>
    </message>
</context>
</TS>
