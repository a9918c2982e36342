<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="continue_watching">
        <source>Continue watching</source>
        <translation>Reprendre la lecture</translation>
    </message>
    <message id="resume_from">
        <source>Resume from %1</source>
        <translation>Reprendre à %1</translation>
    </message>
    <message id="mark_watched">
        <source>Mark as watched</source>
        <translation>Marquer comme vu</translation>
    </message>
    <message id="mark_unwatched">
        <source>Mark as unwatched</source>
        <translation>Marquer comme non vu</translation>
    </message>
    <message id="up_next">
        <source>Up next</source>
        <translation>À suivre</translation>
    </message>
    <message id="up_next_in">
        <source>in %1 s</source>
        <translation>dans %1 s</translation>
    </message>
    <message id="continue_episode">
        <source>Continue %1</source>
        <translation>Continuer %1</translation>
    </message>
    <message id="remove_from_row">
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message id="watched_mark">
        <source>Watched</source>
        <translation>Vu</translation>
    </message>
</context>
</TS>
