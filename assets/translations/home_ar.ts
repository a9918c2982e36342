<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="Live TV">
        <source>Live TV</source>
        <translation>البث المباشر</translation>
    </message>
    <message id="Movies">
        <source>Movies</source>
        <translation>الأفلام</translation>
    </message>
    <message id="Series">
        <source>Series</source>
        <translation>المسلسلات</translation>
    </message>
    <message id="catchup">
        <source>Catch-up</source>
        <translation>الإعادة</translation>
    </message>
    <message id="tv_guide">
        <source>TV guide</source>
        <translation>دليل البرامج</translation>
    </message>
    <message id="exper">
        <source>Expires</source>
        <translation>ينتهي في</translation>
    </message>
    <message id="down_1">
        <source>Updating your catalogue</source>
        <translation>جارٍ تحديث الكتالوج</translation>
    </message>
    <message id="down_2">
        <source>Live channels, movies and series are being downloaded. This can take a few minutes; you will be taken home when it is done.</source>
        <translation>يجري تنزيل القنوات المباشرة والأفلام والمسلسلات. قد يستغرق ذلك بضع دقائق، وستعود إلى الشاشة الرئيسية عند الانتهاء.</translation>
    </message>
</context>
</TS>
