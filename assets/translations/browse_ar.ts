<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="search">
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message id="favourite">
        <source>Favourites</source>
        <translation>المفضلة</translation>
    </message>
    <message id="lives">
        <source>Live TV</source>
        <translation>البث المباشر</translation>
    </message>
    <message id="parental">
        <source>Parental control</source>
        <translation>الرقابة الأبوية</translation>
    </message>
    <message id="hide_caty">
        <source>Hide categories</source>
        <translation>إخفاء الفئات</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message id="submit">
        <source>Submit</source>
        <translation>تأكيد</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
</context>
</TS>
