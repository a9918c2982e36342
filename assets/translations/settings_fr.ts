<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="settings">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="stream_format">
        <source>Stream format</source>
        <translation>Format du flux</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="subtitles">
        <source>Subtitles</source>
        <translation>Sous-titres</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle look</source>
        <translation>Apparence des sous-titres</translation>
    </message>
    <message id="time_shift">
        <source>Clock format</source>
        <translation>Format de l'heure</translation>
    </message>
    <message id="refresh">
        <source>Update catalogue</source>
        <translation>Mettre à jour le catalogue</translation>
    </message>
    <message id="clear_cache">
        <source>Clear catalogue</source>
        <translation>Effacer le catalogue</translation>
    </message>
    <message id="support">
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message id="exit">
        <source>Log out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message id="clear_all_recent">
        <source>Clear every recently viewed mark?</source>
        <translation>Effacer toutes les marques de visionnage récent ?</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="default">
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message id="size">
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message id="action_failed">
        <source>That did not work. Please try again.</source>
        <translation>Cela n'a pas fonctionné. Veuillez réessayer.</translation>
    </message>
    <message id="cache_clear_failed">
        <source>Catalogue not cleared</source>
        <translation>Catalogue non effacé</translation>
    </message>
</context>
</TS>
