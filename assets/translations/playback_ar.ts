<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="playback_channel_not_answering">
        <source>This channel is not answering</source>
        <translation>هذه القناة لا تستجيب</translation>
    </message>
    <message id="playback_provider_not_answering">
        <source>The provider is not answering</source>
        <translation>المزوّد لا يستجيب</translation>
    </message>
    <message id="playback_refused_stream">
        <source>The provider refused the stream</source>
        <translation>رفض المزوّد البث</translation>
    </message>
    <message id="playback_refused_movie">
        <source>The provider refused this movie</source>
        <translation>رفض المزوّد هذا الفيلم</translation>
    </message>
    <message id="playback_refused_episode">
        <source>The provider refused this episode</source>
        <translation>رفض المزوّد هذه الحلقة</translation>
    </message>
    <message id="playback_server_error">
        <source>The provider's server failed</source>
        <translation>تعطّل خادم المزوّد</translation>
    </message>
    <message id="playback_channel_ended">
        <source>The channel stopped sending</source>
        <translation>توقفت القناة عن البث</translation>
    </message>
    <message id="playback_broke_off">
        <source>The stream broke off</source>
        <translation>انقطع البث</translation>
    </message>
    <message id="playback_unreadable">
        <source>The stream could not be read</source>
        <translation>تعذّرت قراءة البث</translation>
    </message>
    <message id="playback_retry_hint">
        <source>Press OK to try again</source>
        <translation>اضغط موافق للمحاولة مرة أخرى</translation>
    </message>
    <message id="load_failed_guide">
        <source>Could not load the guide: %1</source>
        <translation>تعذّر تحميل الدليل: %1</translation>
    </message>
    <message id="load_failed_details">
        <source>Could not load the details: %1</source>
        <translation>تعذّر تحميل التفاصيل: %1</translation>
    </message>
    <message id="load_failed_seasons">
        <source>Could not load the seasons: %1</source>
        <translation>تعذّر تحميل المواسم: %1</translation>
    </message>
    <message id="load_reason_no_answer">
        <source>the provider did not answer</source>
        <translation>لم يستجب المزوّد</translation>
    </message>
    <message id="load_reason_refused">
        <source>the provider refused (%1)</source>
        <translation>رفض المزوّد (%1)</translation>
    </message>
    <message id="load_reason_server">
        <source>the provider's server failed (%1)</source>
        <translation>تعطّل خادم المزوّد (%1)</translation>
    </message>
    <message id="load_reason_unreadable">
        <source>the provider's answer could not be read</source>
        <translation>تعذّرت قراءة رد المزوّد</translation>
    </message>
    <message id="load_reload">
        <source>Reload</source>
        <translation>إعادة التحميل</translation>
    </message>
</context>
</TS>
