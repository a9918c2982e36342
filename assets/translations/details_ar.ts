<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="movie_1">
        <source>Director</source>
        <translation>المخرج</translation>
    </message>
    <message id="movie_2">
        <source>Release date</source>
        <translation>تاريخ الإصدار</translation>
    </message>
    <message id="movie_3">
        <source>Cast</source>
        <translation>طاقم التمثيل</translation>
    </message>
    <message id="movie_4">
        <source>Genre</source>
        <translation>النوع</translation>
    </message>
    <message id="movie_5">
        <source>Plot</source>
        <translation>القصة</translation>
    </message>
    <message id="movie_6">
        <source>Watch</source>
        <translation>مشاهدة</translation>
    </message>
    <message id="movie_7">
        <source>Trailer</source>
        <translation>الإعلان</translation>
    </message>
</context>
</TS>
