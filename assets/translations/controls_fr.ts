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
</context>
</TS>
