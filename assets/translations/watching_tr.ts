<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="continue_watching">
        <source>Continue watching</source>
        <translation>İzlemeye devam et</translation>
    </message>
    <message id="resume_from">
        <source>Resume from %1</source>
        <translation>%1 konumundan devam et</translation>
    </message>
    <message id="mark_watched">
        <source>Mark as watched</source>
        <translation>İzlendi olarak işaretle</translation>
    </message>
    <message id="mark_unwatched">
        <source>Mark as unwatched</source>
        <translation>İzlenmedi olarak işaretle</translation>
    </message>
    <message id="up_next">
        <source>Up next</source>
        <translation>Sıradaki</translation>
    </message>
    <message id="up_next_in">
        <source>in %1 s</source>
        <translation>%1 sn içinde</translation>
    </message>
    <message id="continue_episode">
        <source>Continue %1</source>
        <translation>%1 ile devam et</translation>
    </message>
    <message id="remove_from_row">
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message id="watched_mark">
        <source>Watched</source>
        <translation>İzlendi</translation>
    </message>
</context>
</TS>
