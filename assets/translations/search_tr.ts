<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="search_everything">
        <source>Search channels, movies, series and programmes</source>
        <translation>Kanal, film, dizi ve program ara</translation>
    </message>
    <message id="search_all_title">
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message id="search_programmes">
        <source>Programmes</source>
        <translation>Programlar</translation>
    </message>
    <message id="search_nothing_found">
        <source>Nothing found for “%1”</source>
        <translation>“%1” için bir şey bulunamadı</translation>
    </message>
    <message id="sort">
        <source>Sort</source>
        <translation>Sırala</translation>
    </message>
    <message id="sort_provider">
        <source>Provider's order</source>
        <translation>Sağlayıcı sırası</translation>
    </message>
    <message id="sort_name_az">
        <source>Name A-Z</source>
        <translation>Ad A-Z</translation>
    </message>
    <message id="sort_name_za">
        <source>Name Z-A</source>
        <translation>Ad Z-A</translation>
    </message>
    <message id="sort_newest">
        <source>Newest added</source>
        <translation>En yeni eklenen</translation>
    </message>
    <message id="sort_rating">
        <source>Rating</source>
        <translation>Puan</translation>
    </message>
</context>
</TS>
