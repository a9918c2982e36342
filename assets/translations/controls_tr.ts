<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="nothing_here_yet">
        <source>Nothing here yet</source>
        <translation>Burada henüz bir şey yok</translation>
    </message>
    <message id="nothing_refresh">
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message id="delete_account_question">
        <source>Delete the account “%1” and its downloaded lists?</source>
        <translation>“%1” hesabı ve indirilen listeleri silinsin mi?</translation>
    </message>
    <message id="no_subtitles">
        <source>This video has no subtitles</source>
        <translation>Bu videonun altyazısı yok</translation>
    </message>
    <message id="subtitles_off">
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message id="trailer_cannot_play">
        <source>This trailer cannot be played</source>
        <translation>Bu fragman oynatılamıyor</translation>
    </message>
    <message id="support_no_browser">
        <source>No browser could be opened. The support page is at:</source>
        <translation>Tarayıcı açılamadı. Destek sayfasının adresi:</translation>
    </message>
    <message id="unnamed_category">
        <source>Unnamed category</source>
        <translation>Adsız kategori</translation>
    </message>
    <message id="download_background">
        <source>Continue in the background</source>
        <translation>Arka planda devam et</translation>
    </message>
</context>
</TS>
