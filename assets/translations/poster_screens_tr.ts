<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="search_1">
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message id="recent_view">
        <source>Recently viewed</source>
        <translation>Son izlenenler</translation>
    </message>
    <message id="Recently Added">
        <source>Recently added</source>
        <translation>Son eklenenler</translation>
    </message>
</context>
</TS>
