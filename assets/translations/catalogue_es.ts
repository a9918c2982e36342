<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="fail_line">
        <source>%1 not updated: %2</source>
        <translation>%1 sin actualizar: %2</translation>
    </message>
    <message id="fail_lives">
        <source>Live TV</source>
        <translation>TV en directo</translation>
    </message>
    <message id="fail_movies">
        <source>Movies</source>
        <translation>Películas</translation>
    </message>
    <message id="fail_series">
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message id="fail_live_caty">
        <source>Live TV categories</source>
        <translation>Categorías de TV en directo</translation>
    </message>
    <message id="fail_movie_caty">
        <source>Movie categories</source>
        <translation>Categorías de películas</translation>
    </message>
    <message id="fail_series_caty">
        <source>Series categories</source>
        <translation>Categorías de series</translation>
    </message>
    <message id="fail_refused">
        <source>the provider refused the account (%1)</source>
        <translation>el proveedor rechazó la cuenta (%1)</translation>
    </message>
    <message id="fail_status">
        <source>the provider answered with error %1</source>
        <translation>el proveedor respondió con el error %1</translation>
    </message>
    <message id="fail_reset">
        <source>the connection was cut</source>
        <translation>la conexión se cortó</translation>
    </message>
    <message id="fail_timeout">
        <source>the provider stopped answering</source>
        <translation>el proveedor dejó de responder</translation>
    </message>
    <message id="fail_unreachable">
        <source>the provider could not be reached</source>
        <translation>no se pudo contactar con el proveedor</translation>
    </message>
    <message id="fail_unreadable">
        <source>the answer could not be read</source>
        <translation>no se pudo leer la respuesta</translation>
    </message>
    <message id="fail_empty">
        <source>the provider sent an empty list, what was stored is kept</source>
        <translation>el proveedor envió una lista vacía, se conserva lo guardado</translation>
    </message>
    <message id="fail_account">
        <source>the account has no usable address</source>
        <translation>la cuenta no tiene una dirección válida</translation>
    </message>
</context>
</TS>
