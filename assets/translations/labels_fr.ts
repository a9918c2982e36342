<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="logged_in">
        <source>Logged In</source>
        <translation>Inscrit le</translation>
    </message>
    <message id="account_dialog_title">
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message id="account_login">
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message id="tip_notifications">
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message id="detail_duration">
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message id="info_more">
        <source>… more</source>
        <translation>… plus</translation>
    </message>
    <message id="info_less">
        <source>less</source>
        <translation>moins</translation>
    </message>
    <message id="clock_12h">
        <source>12H</source>
        <translation>12 h</translation>
    </message>
    <message id="clock_24h">
        <source>24H</source>
        <translation>24 h</translation>
    </message>
    <message id="account_name_label">
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message id="account_username_label">
        <source>username</source>
        <translation>nom d'utilisateur</translation>
    </message>
    <message id="account_password_label">
        <source>password</source>
        <translation>mot de passe</translation>
    </message>
    <message id="account_trial_label">
        <source>is Trial</source>
        <translation>d'essai</translation>
    </message>
</context>
</TS>
