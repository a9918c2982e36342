<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="login_1">
        <source>Sign in</source>
        <translation>Connexion</translation>
    </message>
    <message id="login_2">
        <source>Sign-in failed</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message id="login_3">
        <source>Could not sign in. Check the account details and try again.</source>
        <translation>Connexion impossible. Vérifiez les informations du compte et réessayez.</translation>
    </message>
    <message id="login_4">
        <source>Xtream Codes account</source>
        <translation>Compte Xtream Codes</translation>
    </message>
    <message id="login_5">
        <source>Saved accounts</source>
        <translation>Comptes enregistrés</translation>
    </message>
    <message id="login_6">
        <source>Playlist link</source>
        <translation>Lien de la liste</translation>
    </message>
    <message id="login_7">
        <source>Account name</source>
        <translation>Nom du compte</translation>
    </message>
    <message id="login_8">
        <source>A name for this account</source>
        <translation>Un nom pour ce compte</translation>
    </message>
    <message id="login_9">
        <source>User name</source>
        <translation>Nom d'utilisateur</translation>
    </message>
    <message id="login_10">
        <source>Your user name</source>
        <translation>Votre nom d'utilisateur</translation>
    </message>
    <message id="login_11">
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message id="login_12">
        <source>Your password</source>
        <translation>Votre mot de passe</translation>
    </message>
    <message id="login_13">
        <source>Server address</source>
        <translation>Adresse du serveur</translation>
    </message>
    <message id="login_14">
        <source>Log in</source>
        <translation>Se connecter</translation>
    </message>
    <message id="users">
        <source>Users</source>
        <translation>Utilisateurs</translation>
    </message>
    <message id="mac_connect">
        <source>Max connections</source>
        <translation>Connexions max.</translation>
    </message>
    <message id="expired">
        <source>Expires</source>
        <translation>Expire le</translation>
    </message>
    <message id="intro_1">
        <source>All your TV in one place</source>
        <translation>Toute votre télé au même endroit</translation>
    </message>
    <message id="intro_2">
        <source>Live channels, movies and series from your provider, on every screen.</source>
        <translation>Chaînes en direct, films et séries de votre fournisseur, sur tous vos écrans.</translation>
    </message>
    <message id="intro_3">
        <source>Watch live TV, movies and series</source>
        <translation>Regardez la télé en direct, des films et des séries</translation>
    </message>
    <message id="intro_4">
        <source>On your TV, computer and phone</source>
        <translation>Sur votre télé, ordinateur et téléphone</translation>
    </message>
    <message id="intro_5">
        <source>Cancel at any time</source>
        <translation>Résiliable à tout moment</translation>
    </message>
    <message id="intro_6">
        <source>MOST POPULAR</source>
        <translation>LE PLUS CHOISI</translation>
    </message>
    <message id="subscription">
        <source>subscription</source>
        <translation>abonnement</translation>
    </message>
    <message id="continue">
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message id="Channels">
        <source>channels</source>
        <translation>chaînes</translation>
    </message>
    <message id="movies">
        <source>movies</source>
        <translation>films</translation>
    </message>
    <message id="series">
        <source>series</source>
        <translation>séries</translation>
    </message>
    <message id="Updating">
        <source>Updating</source>
        <translation>Mise à jour</translation>
    </message>
    <message id="Download">
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
</context>
</TS>
