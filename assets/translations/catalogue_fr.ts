<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="fail_line">
        <source>%1 not updated: %2</source>
        <translation>%1 non mis à jour : %2</translation>
    </message>
    <message id="fail_lives">
        <source>Live TV</source>
        <translation>TV en direct</translation>
    </message>
    <message id="fail_movies">
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message id="fail_series">
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message id="fail_live_caty">
        <source>Live TV categories</source>
        <translation>Catégories TV en direct</translation>
    </message>
    <message id="fail_movie_caty">
        <source>Movie categories</source>
        <translation>Catégories de films</translation>
    </message>
    <message id="fail_series_caty">
        <source>Series categories</source>
        <translation>Catégories de séries</translation>
    </message>
    <message id="fail_refused">
        <source>the provider refused the account (%1)</source>
        <translation>le fournisseur a refusé le compte (%1)</translation>
    </message>
    <message id="fail_status">
        <source>the provider answered with error %1</source>
        <translation>le fournisseur a répondu par l'erreur %1</translation>
    </message>
    <message id="fail_reset">
        <source>the connection was cut</source>
        <translation>la connexion a été coupée</translation>
    </message>
    <message id="fail_timeout">
        <source>the provider stopped answering</source>
        <translation>le fournisseur ne répond plus</translation>
    </message>
    <message id="fail_unreachable">
        <source>the provider could not be reached</source>
        <translation>le fournisseur est injoignable</translation>
    </message>
    <message id="fail_unreadable">
        <source>the answer could not be read</source>
        <translation>la réponse est illisible</translation>
    </message>
    <message id="fail_empty">
        <source>the provider sent an empty list, what was stored is kept</source>
        <translation>le fournisseur a envoyé une liste vide, les données enregistrées sont conservées</translation>
    </message>
    <message id="fail_account">
        <source>the account has no usable address</source>
        <translation>le compte n'a pas d'adresse utilisable</translation>
    </message>
</context>
</TS>
