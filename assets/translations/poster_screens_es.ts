<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="search_1">
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message id="recent_view">
        <source>Recently viewed</source>
        <translation>Vistos recientemente</translation>
    </message>
    <message id="Recently Added">
        <source>Recently added</source>
        <translation>Añadidos recientemente</translation>
    </message>
</context>
</TS>
