<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="search">
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message id="favourite">
        <source>Favourites</source>
        <translation>Favoris</translation>
    </message>
    <message id="lives">
        <source>Live TV</source>
        <translation>TV en direct</translation>
    </message>
    <message id="parental">
        <source>Parental control</source>
        <translation>Contrôle parental</translation>
    </message>
    <message id="hide_caty">
        <source>Hide categories</source>
        <translation>Masquer des catégories</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="submit">
        <source>Submit</source>
        <translation>Valider</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
</context>
</TS>
