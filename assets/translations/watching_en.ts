<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="continue_watching">
        <source>Continue watching</source>
        <translation>Continue watching</translation>
    </message>
    <message id="resume_from">
        <source>Resume from %1</source>
        <translation>Resume from %1</translation>
    </message>
    <message id="mark_watched">
        <source>Mark as watched</source>
        <translation>Mark as watched</translation>
    </message>
    <message id="mark_unwatched">
        <source>Mark as unwatched</source>
        <translation>Mark as unwatched</translation>
    </message>
    <message id="up_next">
        <source>Up next</source>
        <translation>Up next</translation>
    </message>
    <message id="up_next_in">
        <source>in %1 s</source>
        <translation>in %1 s</translation>
    </message>
    <message id="continue_episode">
        <source>Continue %1</source>
        <translation>Continue %1</translation>
    </message>
    <message id="remove_from_row">
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message id="watched_mark">
        <source>Watched</source>
        <translation>Watched</translation>
    </message>
</context>
</TS>
