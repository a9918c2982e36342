<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="playlist_title">
        <source>Add a playlist (M3U)</source>
        <translation>إضافة قائمة تشغيل (M3U)</translation>
    </message>
    <message id="playlist_address">
        <source>Playlist address or file</source>
        <translation>عنوان قائمة التشغيل أو ملفها</translation>
    </message>
    <message id="playlist_guide">
        <source>Guide address (optional)</source>
        <translation>عنوان الدليل (اختياري)</translation>
    </message>
    <message id="playlist_bad_address">
        <source>The playlist must be an http:// or https:// address, or a file on this computer.</source>
        <translation>يجب أن تكون قائمة التشغيل عنوان http:// أو https://، أو ملفًا على هذا الحاسوب.</translation>
    </message>
    <message id="playlist_bad_guide">
        <source>The guide address must begin with http:// or https://.</source>
        <translation>يجب أن يبدأ عنوان الدليل بـ http:// أو https://.</translation>
    </message>
    <message id="playlist_add">
        <source>Add playlist</source>
        <translation>إضافة القائمة</translation>
    </message>
    <message id="playlist_add_account">
        <source>Use a playlist instead</source>
        <translation>استخدام قائمة تشغيل بدلًا من ذلك</translation>
    </message>
    <message id="fail_playlist">
        <source>The playlist</source>
        <translation>قائمة التشغيل</translation>
    </message>
</context>
</TS>
