<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="settings">
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message id="stream_format">
        <source>Stream format</source>
        <translation>صيغة البث</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message id="subtitles">
        <source>Subtitles</source>
        <translation>الترجمة</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle look</source>
        <translation>مظهر الترجمة</translation>
    </message>
    <message id="time_shift">
        <source>Clock format</source>
        <translation>تنسيق الساعة</translation>
    </message>
    <message id="refresh">
        <source>Update catalogue</source>
        <translation>تحديث المحتوى</translation>
    </message>
    <message id="clear_cache">
        <source>Clear catalogue</source>
        <translation>مسح المحتوى</translation>
    </message>
    <message id="support">
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
    <message id="exit">
        <source>Log out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message id="clear_all_recent">
        <source>Clear every recently viewed mark?</source>
        <translation>هل تريد مسح كل علامات المشاهدة الأخيرة؟</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message id="default">
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message id="size">
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message id="action_failed">
        <source>That did not work. Please try again.</source>
        <translation>لم تنجح العملية. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message id="cache_clear_failed">
        <source>Catalogue not cleared</source>
        <translation>لم يتم مسح المحتوى</translation>
    </message>
</context>
</TS>
