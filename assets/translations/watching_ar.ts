<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="continue_watching">
        <source>Continue watching</source>
        <translation>متابعة المشاهدة</translation>
    </message>
    <message id="resume_from">
        <source>Resume from %1</source>
        <translation>المتابعة من %1</translation>
    </message>
    <message id="mark_watched">
        <source>Mark as watched</source>
        <translation>تعليم كمُشاهَد</translation>
    </message>
    <message id="mark_unwatched">
        <source>Mark as unwatched</source>
        <translation>تعليم كغير مُشاهَد</translation>
    </message>
    <message id="up_next">
        <source>Up next</source>
        <translation>التالي</translation>
    </message>
    <message id="up_next_in">
        <source>in %1 s</source>
        <translation>خلال %1 ث</translation>
    </message>
    <message id="continue_episode">
        <source>Continue %1</source>
        <translation>متابعة %1</translation>
    </message>
    <message id="remove_from_row">
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message id="watched_mark">
        <source>Watched</source>
        <translation>تمت المشاهدة</translation>
    </message>
</context>
</TS>
