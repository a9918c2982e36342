<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="parental_wait">
        <source>Too many wrong attempts. Try again in %1 s.</source>
        <translation>Trop d'essais erronés. Réessayez dans %1 s.</translation>
    </message>
    <message id="parental_code">
        <source>Parental code</source>
        <translation>Code parental</translation>
    </message>
    <message id="change_code">
        <source>Change the code</source>
        <translation>Changer le code</translation>
    </message>
    <message id="set_code">
        <source>Set a code</source>
        <translation>Définir un code</translation>
    </message>
    <message id="remove_code">
        <source>Remove the code</source>
        <translation>Supprimer le code</translation>
    </message>
    <message id="forgot_code">
        <source>Forgot the code</source>
        <translation>Code oublié</translation>
    </message>
    <message id="forgot_code_hint">
        <source>Type the provider password of this account to remove its code and every lock.</source>
        <translation>Saisissez le mot de passe du fournisseur de ce compte pour supprimer son code et tous ses verrous.</translation>
    </message>
    <message id="provider_password">
        <source>Provider password</source>
        <translation>Mot de passe du fournisseur</translation>
    </message>
    <message id="wrong_password">
        <source>Wrong password</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message id="lock_after">
        <source>Lock again after no use for</source>
        <translation>Reverrouiller après une inactivité de</translation>
    </message>
    <message id="minutes_n">
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message id="never">
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message id="new_code">
        <source>New code</source>
        <translation>Nouveau code</translation>
    </message>
    <message id="remove_code_confirm">
        <source>Remove the parental code? Locked categories open for everyone.</source>
        <translation>Supprimer le code parental ? Les catégories verrouillées s'ouvrent pour tous.</translation>
    </message>
    <message id="reset_code_confirm">
        <source>Remove the code and every lock of this account?</source>
        <translation>Supprimer le code et tous les verrous de ce compte ?</translation>
    </message>
    <message id="clear_cache_confirm">
        <source>Delete the downloaded catalogue of this account?</source>
        <translation>Supprimer le catalogue téléchargé de ce compte ?</translation>
    </message>
    <message id="code_changed">
        <source>The code was changed</source>
        <translation>Le code a été changé</translation>
    </message>
    <message id="code_removed">
        <source>The code was removed</source>
        <translation>Le code a été supprimé</translation>
    </message>
    <message id="code_reset">
        <source>The code and the locks were removed</source>
        <translation>Le code et les verrous ont été supprimés</translation>
    </message>
</context>
</TS>
