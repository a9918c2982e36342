<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="stand_in_note">
        <source>This screen is on its way.</source>
        <translation>هذه الشاشة قادمة قريبًا.</translation>
    </message>
    <message id="stand_in_back">
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message id="route_favourite">
        <source>Favourites</source>
        <translation>المفضلة</translation>
    </message>
    <message id="route_settings">
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message id="route_live">
        <source>Live TV</source>
        <translation>البث المباشر</translation>
    </message>
    <message id="route_movies">
        <source>Movies</source>
        <translation>الأفلام</translation>
    </message>
    <message id="route_series">
        <source>Series</source>
        <translation>المسلسلات</translation>
    </message>
    <message id="route_catchup">
        <source>Catch-up</source>
        <translation>إعادة المشاهدة</translation>
    </message>
    <message id="route_movies_details">
        <source>Movie details</source>
        <translation>تفاصيل الفيلم</translation>
    </message>
    <message id="route_series_details">
        <source>Series details</source>
        <translation>تفاصيل المسلسل</translation>
    </message>
    <message id="route_series_episode">
        <source>Seasons and episodes</source>
        <translation>المواسم والحلقات</translation>
    </message>
    <message id="route_full_live">
        <source>Live player</source>
        <translation>مشغل البث المباشر</translation>
    </message>
    <message id="route_full_movie">
        <source>Movie player</source>
        <translation>مشغل الأفلام</translation>
    </message>
    <message id="route_full_serie">
        <source>Episode player</source>
        <translation>مشغل الحلقات</translation>
    </message>
    <message id="route_parental">
        <source>Parental control</source>
        <translation>الرقابة الأبوية</translation>
    </message>
    <message id="route_hide_caty">
        <source>Hidden categories</source>
        <translation>الفئات المخفية</translation>
    </message>
    <message id="route_download">
        <source>Catalogue update</source>
        <translation>تحديث الكتالوج</translation>
    </message>
</context>
</TS>
