<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="demo_no_media_title">
        <source>No playback in the demo</source>
        <translation>لا تشغيل في العرض التجريبي</translation>
    </message>
    <message id="demo_no_media">
        <source>Playing needs ffmpeg: install it and start the demo again.</source>
        <translation>يحتاج التشغيل إلى ffmpeg: ثبّته ثم أعد تشغيل العرض التجريبي.</translation>
    </message>
    <message id="download_received">
        <source>%1 MB</source>
        <translation>%1 ميغابايت</translation>
    </message>
    <message id="download_saved">
        <source>%1 saved</source>
        <translation>تم حفظ %1</translation>
    </message>
</context>
</TS>
