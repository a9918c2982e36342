<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="signin_why_address">
        <source>The server address is not understood: it must begin with http:// or https://.</source>
        <translation>L&apos;adresse du serveur n&apos;est pas comprise : elle doit commencer par http:// ou https://.</translation>
    </message>
    <message id="signin_why_no_answer">
        <source>No answer from the server address. Check the address and the network.</source>
        <translation>Aucune réponse de l&apos;adresse du serveur. Vérifiez l&apos;adresse et le réseau.</translation>
    </message>
    <message id="signin_why_refused">
        <source>The provider refused this user name or password.</source>
        <translation>Le fournisseur a refusé ce nom d&apos;utilisateur ou ce mot de passe.</translation>
    </message>
    <message id="signin_why_not_provider">
        <source>The server answered, but not as an IPTV provider does. Check the address.</source>
        <translation>Le serveur a répondu, mais pas comme un fournisseur IPTV. Vérifiez l&apos;adresse.</translation>
    </message>
    <message id="signin_why_not_saved">
        <source>The provider accepted the account, but it could not be saved on this computer.</source>
        <translation>Le fournisseur a accepté le compte, mais il n&apos;a pas pu être enregistré sur cet ordinateur.</translation>
    </message>
    <message id="signin_required">
        <source>Required: %1</source>
        <translation>Obligatoire : %1</translation>
    </message>
    <message id="signin_link_unreadable">
        <source>This is not a provider link. Expected: https://host:port/get.php?username=…&amp;password=…</source>
        <translation>Ce n&apos;est pas un lien de fournisseur. Attendu : https://hôte:port/get.php?username=…&amp;password=…</translation>
    </message>
    <message id="signin_running">
        <source>Signing in…</source>
        <translation>Connexion en cours…</translation>
    </message>
</context>
</TS>
