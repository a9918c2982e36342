<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="stand_in_note">
        <source>This screen is on its way.</source>
        <translation>Esta pantalla llegará pronto.</translation>
    </message>
    <message id="stand_in_back">
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message id="route_favourite">
        <source>Favourites</source>
        <translation>Favoritos</translation>
    </message>
    <message id="route_settings">
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message id="route_live">
        <source>Live TV</source>
        <translation>TV en directo</translation>
    </message>
    <message id="route_movies">
        <source>Movies</source>
        <translation>Películas</translation>
    </message>
    <message id="route_series">
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message id="route_catchup">
        <source>Catch-up</source>
        <translation>Programas anteriores</translation>
    </message>
    <message id="route_movies_details">
        <source>Movie details</source>
        <translation>Detalles de la película</translation>
    </message>
    <message id="route_series_details">
        <source>Series details</source>
        <translation>Detalles de la serie</translation>
    </message>
    <message id="route_series_episode">
        <source>Seasons and episodes</source>
        <translation>Temporadas y episodios</translation>
    </message>
    <message id="route_full_live">
        <source>Live player</source>
        <translation>Reproductor en directo</translation>
    </message>
    <message id="route_full_movie">
        <source>Movie player</source>
        <translation>Reproductor de películas</translation>
    </message>
    <message id="route_full_serie">
        <source>Episode player</source>
        <translation>Reproductor de episodios</translation>
    </message>
    <message id="route_parental">
        <source>Parental control</source>
        <translation>Control parental</translation>
    </message>
    <message id="route_hide_caty">
        <source>Hidden categories</source>
        <translation>Categorías ocultas</translation>
    </message>
    <message id="route_download">
        <source>Catalogue update</source>
        <translation>Actualización del catálogo</translation>
    </message>
</context>
</TS>
