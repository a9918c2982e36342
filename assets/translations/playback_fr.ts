<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="playback_channel_not_answering">
        <source>This channel is not answering</source>
        <translation>Cette chaîne ne répond pas</translation>
    </message>
    <message id="playback_provider_not_answering">
        <source>The provider is not answering</source>
        <translation>Le fournisseur ne répond pas</translation>
    </message>
    <message id="playback_refused_stream">
        <source>The provider refused the stream</source>
        <translation>Le fournisseur a refusé le flux</translation>
    </message>
    <message id="playback_refused_movie">
        <source>The provider refused this movie</source>
        <translation>Le fournisseur a refusé ce film</translation>
    </message>
    <message id="playback_refused_episode">
        <source>The provider refused this episode</source>
        <translation>Le fournisseur a refusé cet épisode</translation>
    </message>
    <message id="playback_server_error">
        <source>The provider's server failed</source>
        <translation>Le serveur du fournisseur a échoué</translation>
    </message>
    <message id="playback_channel_ended">
        <source>The channel stopped sending</source>
        <translation>La chaîne a cessé d'émettre</translation>
    </message>
    <message id="playback_broke_off">
        <source>The stream broke off</source>
        <translation>Le flux s'est interrompu</translation>
    </message>
    <message id="playback_unreadable">
        <source>The stream could not be read</source>
        <translation>Le flux n'a pas pu être lu</translation>
    </message>
    <message id="playback_retry_hint">
        <source>Press OK to try again</source>
        <translation>Appuyez sur OK pour réessayer</translation>
    </message>
    <message id="load_failed_guide">
        <source>Could not load the guide: %1</source>
        <translation>Impossible de charger le guide : %1</translation>
    </message>
    <message id="load_failed_details">
        <source>Could not load the details: %1</source>
        <translation>Impossible de charger les détails : %1</translation>
    </message>
    <message id="load_failed_seasons">
        <source>Could not load the seasons: %1</source>
        <translation>Impossible de charger les saisons : %1</translation>
    </message>
    <message id="load_reason_no_answer">
        <source>the provider did not answer</source>
        <translation>le fournisseur n'a pas répondu</translation>
    </message>
    <message id="load_reason_refused">
        <source>the provider refused (%1)</source>
        <translation>le fournisseur a refusé (%1)</translation>
    </message>
    <message id="load_reason_server">
        <source>the provider's server failed (%1)</source>
        <translation>le serveur du fournisseur a échoué (%1)</translation>
    </message>
    <message id="load_reason_unreadable">
        <source>the provider's answer could not be read</source>
        <translation>la réponse du fournisseur n'a pas pu être lue</translation>
    </message>
    <message id="load_reload">
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
</context>
</TS>
