<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="stand_in_note">
        <source>This screen is on its way.</source>
        <translation>This screen is on its way.</translation>
    </message>
    <message id="stand_in_back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="route_favourite">
        <source>Favourites</source>
        <translation>Favourites</translation>
    </message>
    <message id="route_settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="route_live">
        <source>Live TV</source>
        <translation>Live TV</translation>
    </message>
    <message id="route_movies">
        <source>Movies</source>
        <translation>Movies</translation>
    </message>
    <message id="route_series">
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message id="route_catchup">
        <source>Catch-up</source>
        <translation>Catch-up</translation>
    </message>
    <message id="route_movies_details">
        <source>Movie details</source>
        <translation>Movie details</translation>
    </message>
    <message id="route_series_details">
        <source>Series details</source>
        <translation>Series details</translation>
    </message>
    <message id="route_series_episode">
        <source>Seasons and episodes</source>
        <translation>Seasons and episodes</translation>
    </message>
    <message id="route_full_live">
        <source>Live player</source>
        <translation>Live player</translation>
    </message>
    <message id="route_full_movie">
        <source>Movie player</source>
        <translation>Movie player</translation>
    </message>
    <message id="route_full_serie">
        <source>Episode player</source>
        <translation>Episode player</translation>
    </message>
    <message id="route_parental">
        <source>Parental control</source>
        <translation>Parental control</translation>
    </message>
    <message id="route_hide_caty">
        <source>Hidden categories</source>
        <translation>Hidden categories</translation>
    </message>
    <message id="route_download">
        <source>Catalogue update</source>
        <translation>Catalogue update</translation>
    </message>
</context>
</TS>
