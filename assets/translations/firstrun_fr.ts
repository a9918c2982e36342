<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="demo_no_media_title">
        <source>No playback in the demo</source>
        <translation>Pas de lecture dans la démo</translation>
    </message>
    <message id="demo_no_media">
        <source>Playing needs ffmpeg: install it and start the demo again.</source>
        <translation>La lecture a besoin de ffmpeg : installez-le et relancez la démo.</translation>
    </message>
    <message id="download_received">
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message id="download_saved">
        <source>%1 saved</source>
        <translation>%1 enregistrés</translation>
    </message>
</context>
</TS>
