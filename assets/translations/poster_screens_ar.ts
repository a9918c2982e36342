<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="search_1">
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message id="recent_view">
        <source>Recently viewed</source>
        <translation>شوهد مؤخرًا</translation>
    </message>
    <message id="Recently Added">
        <source>Recently added</source>
        <translation>أضيف مؤخرًا</translation>
    </message>
</context>
</TS>
