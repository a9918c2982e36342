<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="nothing_here_yet">
        <source>Nothing here yet</source>
        <translation>Rien ici pour l'instant</translation>
    </message>
    <message id="nothing_refresh">
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message id="delete_account_question">
        <source>Delete the account “%1” and its downloaded lists?</source>
        <translation>Supprimer le compte « %1 » et ses listes téléchargées ?</translation>
    </message>
    <message id="no_subtitles">
        <source>This video has no subtitles</source>
        <translation>Cette vidéo n'a pas de sous-titres</translation>
    </message>
    <message id="subtitles_off">
        <source>Off</source>
        <translation>Désactivés</translation>
    </message>
    <message id="trailer_cannot_play">
        <source>This trailer cannot be played</source>
        <translation>Cette bande-annonce ne peut pas être lue</translation>
    </message>
    <message id="support_no_browser">
        <source>No browser could be opened. The support page is at:</source>
        <translation>Aucun navigateur n'a pu être ouvert. La page d'assistance se trouve à l'adresse :</translation>
    </message>
    <message id="unnamed_category">
        <source>Unnamed category</source>
        <translation>Catégorie sans nom</translation>
    </message>
    <message id="download_background">
        <source>Continue in the background</source>
        <translation>Continuer en arrière-plan</translation>
    </message>
</context>
</TS>
