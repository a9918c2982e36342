<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="search_1">
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message id="recent_view">
        <source>Recently viewed</source>
        <translation>Vus récemment</translation>
    </message>
    <message id="Recently Added">
        <source>Recently added</source>
        <translation>Ajouts récents</translation>
    </message>
</context>
</TS>
