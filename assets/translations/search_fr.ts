<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="search_everything">
        <source>Search channels, movies, series and programmes</source>
        <translation>Rechercher chaînes, films, séries et programmes</translation>
    </message>
    <message id="search_all_title">
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message id="search_programmes">
        <source>Programmes</source>
        <translation>Programmes</translation>
    </message>
    <message id="search_nothing_found">
        <source>Nothing found for “%1”</source>
        <translation>Rien trouvé pour « %1 »</translation>
    </message>
    <message id="sort">
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message id="sort_provider">
        <source>Provider's order</source>
        <translation>Ordre du fournisseur</translation>
    </message>
    <message id="sort_name_az">
        <source>Name A-Z</source>
        <translation>Nom A-Z</translation>
    </message>
    <message id="sort_name_za">
        <source>Name Z-A</source>
        <translation>Nom Z-A</translation>
    </message>
    <message id="sort_newest">
        <source>Newest added</source>
        <translation>Derniers ajouts</translation>
    </message>
    <message id="sort_rating">
        <source>Rating</source>
        <translation>Note</translation>
    </message>
</context>
</TS>
