<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="search_everything">
        <source>Search channels, movies, series and programmes</source>
        <translation>Search channels, movies, series and programmes</translation>
    </message>
    <message id="search_all_title">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="search_programmes">
        <source>Programmes</source>
        <translation>Programmes</translation>
    </message>
    <message id="search_nothing_found">
        <source>Nothing found for “%1”</source>
        <translation>Nothing found for “%1”</translation>
    </message>
    <message id="sort">
        <source>Sort</source>
        <translation>Sort</translation>
    </message>
    <message id="sort_provider">
        <source>Provider's order</source>
        <translation>Provider's order</translation>
    </message>
    <message id="sort_name_az">
        <source>Name A-Z</source>
        <translation>Name A-Z</translation>
    </message>
    <message id="sort_name_za">
        <source>Name Z-A</source>
        <translation>Name Z-A</translation>
    </message>
    <message id="sort_newest">
        <source>Newest added</source>
        <translation>Newest added</translation>
    </message>
    <message id="sort_rating">
        <source>Rating</source>
        <translation>Rating</translation>
    </message>
</context>
</TS>
