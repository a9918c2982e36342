<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="search_1">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="recent_view">
        <source>Recently viewed</source>
        <translation>Recently viewed</translation>
    </message>
    <message id="Recently Added">
        <source>Recently added</source>
        <translation>Recently added</translation>
    </message>
</context>
</TS>
