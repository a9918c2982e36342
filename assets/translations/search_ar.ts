<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="search_everything">
        <source>Search channels, movies, series and programmes</source>
        <translation>ابحث في القنوات والأفلام والمسلسلات والبرامج</translation>
    </message>
    <message id="search_all_title">
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message id="search_programmes">
        <source>Programmes</source>
        <translation>البرامج</translation>
    </message>
    <message id="search_nothing_found">
        <source>Nothing found for “%1”</source>
        <translation>لم يُعثر على شيء لـ «%1»</translation>
    </message>
    <message id="sort">
        <source>Sort</source>
        <translation>ترتيب</translation>
    </message>
    <message id="sort_provider">
        <source>Provider's order</source>
        <translation>ترتيب المزوّد</translation>
    </message>
    <message id="sort_name_az">
        <source>Name A-Z</source>
        <translation>الاسم أ-ي</translation>
    </message>
    <message id="sort_name_za">
        <source>Name Z-A</source>
        <translation>الاسم ي-أ</translation>
    </message>
    <message id="sort_newest">
        <source>Newest added</source>
        <translation>الأحدث إضافة</translation>
    </message>
    <message id="sort_rating">
        <source>Rating</source>
        <translation>التقييم</translation>
    </message>
</context>
</TS>
