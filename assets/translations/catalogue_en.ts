<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="fail_line">
        <source>%1 not updated: %2</source>
        <translation>%1 not updated: %2</translation>
    </message>
    <message id="fail_lives">
        <source>Live TV</source>
        <translation>Live TV</translation>
    </message>
    <message id="fail_movies">
        <source>Movies</source>
        <translation>Movies</translation>
    </message>
    <message id="fail_series">
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message id="fail_live_caty">
        <source>Live TV categories</source>
        <translation>Live TV categories</translation>
    </message>
    <message id="fail_movie_caty">
        <source>Movie categories</source>
        <translation>Movie categories</translation>
    </message>
    <message id="fail_series_caty">
        <source>Series categories</source>
        <translation>Series categories</translation>
    </message>
    <message id="fail_refused">
        <source>the provider refused the account (%1)</source>
        <translation>the provider refused the account (%1)</translation>
    </message>
    <message id="fail_status">
        <source>the provider answered with error %1</source>
        <translation>the provider answered with error %1</translation>
    </message>
    <message id="fail_reset">
        <source>the connection was cut</source>
        <translation>the connection was cut</translation>
    </message>
    <message id="fail_timeout">
        <source>the provider stopped answering</source>
        <translation>the provider stopped answering</translation>
    </message>
    <message id="fail_unreachable">
        <source>the provider could not be reached</source>
        <translation>the provider could not be reached</translation>
    </message>
    <message id="fail_unreadable">
        <source>the answer could not be read</source>
        <translation>the answer could not be read</translation>
    </message>
    <message id="fail_empty">
        <source>the provider sent an empty list, what was stored is kept</source>
        <translation>the provider sent an empty list, what was stored is kept</translation>
    </message>
    <message id="fail_account">
        <source>the account has no usable address</source>
        <translation>the account has no usable address</translation>
    </message>
</context>
</TS>
