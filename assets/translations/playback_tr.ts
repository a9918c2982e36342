<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="playback_channel_not_answering">
        <source>This channel is not answering</source>
        <translation>Bu kanal yanıt vermiyor</translation>
    </message>
    <message id="playback_provider_not_answering">
        <source>The provider is not answering</source>
        <translation>Sağlayıcı yanıt vermiyor</translation>
    </message>
    <message id="playback_refused_stream">
        <source>The provider refused the stream</source>
        <translation>Sağlayıcı yayını reddetti</translation>
    </message>
    <message id="playback_refused_movie">
        <source>The provider refused this movie</source>
        <translation>Sağlayıcı bu filmi reddetti</translation>
    </message>
    <message id="playback_refused_episode">
        <source>The provider refused this episode</source>
        <translation>Sağlayıcı bu bölümü reddetti</translation>
    </message>
    <message id="playback_server_error">
        <source>The provider's server failed</source>
        <translation>Sağlayıcının sunucusu hata verdi</translation>
    </message>
    <message id="playback_channel_ended">
        <source>The channel stopped sending</source>
        <translation>Kanal yayını durdurdu</translation>
    </message>
    <message id="playback_broke_off">
        <source>The stream broke off</source>
        <translation>Yayın kesildi</translation>
    </message>
    <message id="playback_unreadable">
        <source>The stream could not be read</source>
        <translation>Yayın okunamadı</translation>
    </message>
    <message id="playback_retry_hint">
        <source>Press OK to try again</source>
        <translation>Tekrar denemek için Tamam'a basın</translation>
    </message>
    <message id="load_failed_guide">
        <source>Could not load the guide: %1</source>
        <translation>Rehber yüklenemedi: %1</translation>
    </message>
    <message id="load_failed_details">
        <source>Could not load the details: %1</source>
        <translation>Ayrıntılar yüklenemedi: %1</translation>
    </message>
    <message id="load_failed_seasons">
        <source>Could not load the seasons: %1</source>
        <translation>Sezonlar yüklenemedi: %1</translation>
    </message>
    <message id="load_reason_no_answer">
        <source>the provider did not answer</source>
        <translation>sağlayıcı yanıt vermedi</translation>
    </message>
    <message id="load_reason_refused">
        <source>the provider refused (%1)</source>
        <translation>sağlayıcı reddetti (%1)</translation>
    </message>
    <message id="load_reason_server">
        <source>the provider's server failed (%1)</source>
        <translation>sağlayıcının sunucusu hata verdi (%1)</translation>
    </message>
    <message id="load_reason_unreadable">
        <source>the provider's answer could not be read</source>
        <translation>sağlayıcının yanıtı okunamadı</translation>
    </message>
    <message id="load_reload">
        <source>Reload</source>
        <translation>Yeniden yükle</translation>
    </message>
</context>
</TS>
