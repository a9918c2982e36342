<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="fail_line">
        <source>%1 not updated: %2</source>
        <translation>لم يتم تحديث %1: %2</translation>
    </message>
    <message id="fail_lives">
        <source>Live TV</source>
        <translation>البث المباشر</translation>
    </message>
    <message id="fail_movies">
        <source>Movies</source>
        <translation>الأفلام</translation>
    </message>
    <message id="fail_series">
        <source>Series</source>
        <translation>المسلسلات</translation>
    </message>
    <message id="fail_live_caty">
        <source>Live TV categories</source>
        <translation>فئات البث المباشر</translation>
    </message>
    <message id="fail_movie_caty">
        <source>Movie categories</source>
        <translation>فئات الأفلام</translation>
    </message>
    <message id="fail_series_caty">
        <source>Series categories</source>
        <translation>فئات المسلسلات</translation>
    </message>
    <message id="fail_refused">
        <source>the provider refused the account (%1)</source>
        <translation>رفض المزوّد الحساب (%1)</translation>
    </message>
    <message id="fail_status">
        <source>the provider answered with error %1</source>
        <translation>أجاب المزوّد بالخطأ %1</translation>
    </message>
    <message id="fail_reset">
        <source>the connection was cut</source>
        <translation>انقطع الاتصال</translation>
    </message>
    <message id="fail_timeout">
        <source>the provider stopped answering</source>
        <translation>توقف المزوّد عن الاستجابة</translation>
    </message>
    <message id="fail_unreachable">
        <source>the provider could not be reached</source>
        <translation>تعذّر الوصول إلى المزوّد</translation>
    </message>
    <message id="fail_unreadable">
        <source>the answer could not be read</source>
        <translation>تعذّرت قراءة الرد</translation>
    </message>
    <message id="fail_empty">
        <source>the provider sent an empty list, what was stored is kept</source>
        <translation>أرسل المزوّد قائمة فارغة، وتم الاحتفاظ بما هو محفوظ</translation>
    </message>
    <message id="fail_account">
        <source>the account has no usable address</source>
        <translation>لا يملك الحساب عنوانًا صالحًا</translation>
    </message>
</context>
</TS>
