<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="logged_in">
        <source>Logged In</source>
        <translation>Registrado</translation>
    </message>
    <message id="account_dialog_title">
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message id="account_login">
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message id="tip_notifications">
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message id="detail_duration">
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message id="info_more">
        <source>… more</source>
        <translation>… más</translation>
    </message>
    <message id="info_less">
        <source>less</source>
        <translation>menos</translation>
    </message>
    <message id="clock_12h">
        <source>12H</source>
        <translation>12 h</translation>
    </message>
    <message id="clock_24h">
        <source>24H</source>
        <translation>24 h</translation>
    </message>
    <message id="account_name_label">
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message id="account_username_label">
        <source>username</source>
        <translation>usuario</translation>
    </message>
    <message id="account_password_label">
        <source>password</source>
        <translation>contraseña</translation>
    </message>
    <message id="account_trial_label">
        <source>is Trial</source>
        <translation>de prueba</translation>
    </message>
</context>
</TS>
