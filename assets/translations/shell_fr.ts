<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="stand_in_note">
        <source>This screen is on its way.</source>
        <translation>Cet écran arrive bientôt.</translation>
    </message>
    <message id="stand_in_back">
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message id="route_favourite">
        <source>Favourites</source>
        <translation>Favoris</translation>
    </message>
    <message id="route_settings">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="route_live">
        <source>Live TV</source>
        <translation>TV en direct</translation>
    </message>
    <message id="route_movies">
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message id="route_series">
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message id="route_catchup">
        <source>Catch-up</source>
        <translation>Replay</translation>
    </message>
    <message id="route_movies_details">
        <source>Movie details</source>
        <translation>Détails du film</translation>
    </message>
    <message id="route_series_details">
        <source>Series details</source>
        <translation>Détails de la série</translation>
    </message>
    <message id="route_series_episode">
        <source>Seasons and episodes</source>
        <translation>Saisons et épisodes</translation>
    </message>
    <message id="route_full_live">
        <source>Live player</source>
        <translation>Lecteur en direct</translation>
    </message>
    <message id="route_full_movie">
        <source>Movie player</source>
        <translation>Lecteur de film</translation>
    </message>
    <message id="route_full_serie">
        <source>Episode player</source>
        <translation>Lecteur d&apos;épisode</translation>
    </message>
    <message id="route_parental">
        <source>Parental control</source>
        <translation>Contrôle parental</translation>
    </message>
    <message id="route_hide_caty">
        <source>Hidden categories</source>
        <translation>Catégories masquées</translation>
    </message>
    <message id="route_download">
        <source>Catalogue update</source>
        <translation>Mise à jour du catalogue</translation>
    </message>
</context>
</TS>
