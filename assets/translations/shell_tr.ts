<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="stand_in_note">
        <source>This screen is on its way.</source>
        <translation>Bu ekran yakında geliyor.</translation>
    </message>
    <message id="stand_in_back">
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message id="route_favourite">
        <source>Favourites</source>
        <translation>Favoriler</translation>
    </message>
    <message id="route_settings">
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message id="route_live">
        <source>Live TV</source>
        <translation>Canlı TV</translation>
    </message>
    <message id="route_movies">
        <source>Movies</source>
        <translation>Filmler</translation>
    </message>
    <message id="route_series">
        <source>Series</source>
        <translation>Diziler</translation>
    </message>
    <message id="route_catchup">
        <source>Catch-up</source>
        <translation>Geçmiş yayınlar</translation>
    </message>
    <message id="route_movies_details">
        <source>Movie details</source>
        <translation>Film ayrıntıları</translation>
    </message>
    <message id="route_series_details">
        <source>Series details</source>
        <translation>Dizi ayrıntıları</translation>
    </message>
    <message id="route_series_episode">
        <source>Seasons and episodes</source>
        <translation>Sezonlar ve bölümler</translation>
    </message>
    <message id="route_full_live">
        <source>Live player</source>
        <translation>Canlı oynatıcı</translation>
    </message>
    <message id="route_full_movie">
        <source>Movie player</source>
        <translation>Film oynatıcı</translation>
    </message>
    <message id="route_full_serie">
        <source>Episode player</source>
        <translation>Bölüm oynatıcı</translation>
    </message>
    <message id="route_parental">
        <source>Parental control</source>
        <translation>Ebeveyn denetimi</translation>
    </message>
    <message id="route_hide_caty">
        <source>Hidden categories</source>
        <translation>Gizli kategoriler</translation>
    </message>
    <message id="route_download">
        <source>Catalogue update</source>
        <translation>Katalog güncellemesi</translation>
    </message>
</context>
</TS>
