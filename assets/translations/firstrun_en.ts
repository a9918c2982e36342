<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="demo_no_media_title">
        <source>No playback in the demo</source>
        <translation>No playback in the demo</translation>
    </message>
    <message id="demo_no_media">
        <source>Playing needs ffmpeg: install it and start the demo again.</source>
        <translation>Playing needs ffmpeg: install it and start the demo again.</translation>
    </message>
    <message id="download_received">
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message id="download_saved">
        <source>%1 saved</source>
        <translation>%1 saved</translation>
    </message>
</context>
</TS>
