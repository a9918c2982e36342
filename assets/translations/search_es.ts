<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="search_everything">
        <source>Search channels, movies, series and programmes</source>
        <translation>Buscar canales, películas, series y programas</translation>
    </message>
    <message id="search_all_title">
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message id="search_programmes">
        <source>Programmes</source>
        <translation>Programas</translation>
    </message>
    <message id="search_nothing_found">
        <source>Nothing found for “%1”</source>
        <translation>No se encontró nada para «%1»</translation>
    </message>
    <message id="sort">
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message id="sort_provider">
        <source>Provider's order</source>
        <translation>Orden del proveedor</translation>
    </message>
    <message id="sort_name_az">
        <source>Name A-Z</source>
        <translation>Nombre A-Z</translation>
    </message>
    <message id="sort_name_za">
        <source>Name Z-A</source>
        <translation>Nombre Z-A</translation>
    </message>
    <message id="sort_newest">
        <source>Newest added</source>
        <translation>Añadidos recientemente</translation>
    </message>
    <message id="sort_rating">
        <source>Rating</source>
        <translation>Valoración</translation>
    </message>
</context>
</TS>
