<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="playback_channel_not_answering">
        <source>This channel is not answering</source>
        <translation>This channel is not answering</translation>
    </message>
    <message id="playback_provider_not_answering">
        <source>The provider is not answering</source>
        <translation>The provider is not answering</translation>
    </message>
    <message id="playback_refused_stream">
        <source>The provider refused the stream</source>
        <translation>The provider refused the stream</translation>
    </message>
    <message id="playback_refused_movie">
        <source>The provider refused this movie</source>
        <translation>The provider refused this movie</translation>
    </message>
    <message id="playback_refused_episode">
        <source>The provider refused this episode</source>
        <translation>The provider refused this episode</translation>
    </message>
    <message id="playback_server_error">
        <source>The provider's server failed</source>
        <translation>The provider's server failed</translation>
    </message>
    <message id="playback_channel_ended">
        <source>The channel stopped sending</source>
        <translation>The channel stopped sending</translation>
    </message>
    <message id="playback_broke_off">
        <source>The stream broke off</source>
        <translation>The stream broke off</translation>
    </message>
    <message id="playback_unreadable">
        <source>The stream could not be read</source>
        <translation>The stream could not be read</translation>
    </message>
    <message id="playback_retry_hint">
        <source>Press OK to try again</source>
        <translation>Press OK to try again</translation>
    </message>
    <message id="load_failed_guide">
        <source>Could not load the guide: %1</source>
        <translation>Could not load the guide: %1</translation>
    </message>
    <message id="load_failed_details">
        <source>Could not load the details: %1</source>
        <translation>Could not load the details: %1</translation>
    </message>
    <message id="load_failed_seasons">
        <source>Could not load the seasons: %1</source>
        <translation>Could not load the seasons: %1</translation>
    </message>
    <message id="load_reason_no_answer">
        <source>the provider did not answer</source>
        <translation>the provider did not answer</translation>
    </message>
    <message id="load_reason_refused">
        <source>the provider refused (%1)</source>
        <translation>the provider refused (%1)</translation>
    </message>
    <message id="load_reason_server">
        <source>the provider's server failed (%1)</source>
        <translation>the provider's server failed (%1)</translation>
    </message>
    <message id="load_reason_unreadable">
        <source>the provider's answer could not be read</source>
        <translation>the provider's answer could not be read</translation>
    </message>
    <message id="load_reload">
        <source>Reload</source>
        <translation>Reload</translation>
    </message>
</context>
</TS>
