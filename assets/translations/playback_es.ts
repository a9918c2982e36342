<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="playback_channel_not_answering">
        <source>This channel is not answering</source>
        <translation>Este canal no responde</translation>
    </message>
    <message id="playback_provider_not_answering">
        <source>The provider is not answering</source>
        <translation>El proveedor no responde</translation>
    </message>
    <message id="playback_refused_stream">
        <source>The provider refused the stream</source>
        <translation>El proveedor rechazó la emisión</translation>
    </message>
    <message id="playback_refused_movie">
        <source>The provider refused this movie</source>
        <translation>El proveedor rechazó esta película</translation>
    </message>
    <message id="playback_refused_episode">
        <source>The provider refused this episode</source>
        <translation>El proveedor rechazó este episodio</translation>
    </message>
    <message id="playback_server_error">
        <source>The provider's server failed</source>
        <translation>El servidor del proveedor falló</translation>
    </message>
    <message id="playback_channel_ended">
        <source>The channel stopped sending</source>
        <translation>El canal dejó de emitir</translation>
    </message>
    <message id="playback_broke_off">
        <source>The stream broke off</source>
        <translation>La emisión se cortó</translation>
    </message>
    <message id="playback_unreadable">
        <source>The stream could not be read</source>
        <translation>No se pudo leer la emisión</translation>
    </message>
    <message id="playback_retry_hint">
        <source>Press OK to try again</source>
        <translation>Pulsa OK para volver a intentarlo</translation>
    </message>
    <message id="load_failed_guide">
        <source>Could not load the guide: %1</source>
        <translation>No se pudo cargar la guía: %1</translation>
    </message>
    <message id="load_failed_details">
        <source>Could not load the details: %1</source>
        <translation>No se pudieron cargar los detalles: %1</translation>
    </message>
    <message id="load_failed_seasons">
        <source>Could not load the seasons: %1</source>
        <translation>No se pudieron cargar las temporadas: %1</translation>
    </message>
    <message id="load_reason_no_answer">
        <source>the provider did not answer</source>
        <translation>el proveedor no respondió</translation>
    </message>
    <message id="load_reason_refused">
        <source>the provider refused (%1)</source>
        <translation>el proveedor se negó (%1)</translation>
    </message>
    <message id="load_reason_server">
        <source>the provider's server failed (%1)</source>
        <translation>el servidor del proveedor falló (%1)</translation>
    </message>
    <message id="load_reason_unreadable">
        <source>the provider's answer could not be read</source>
        <translation>no se pudo leer la respuesta del proveedor</translation>
    </message>
    <message id="load_reload">
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
</context>
</TS>
