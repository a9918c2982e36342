<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="logged_in">
        <source>Logged In</source>
        <translation>Kayıt tarihi</translation>
    </message>
    <message id="account_dialog_title">
        <source>User</source>
        <translation>Kullanıcı</translation>
    </message>
    <message id="account_login">
        <source>Login</source>
        <translation>Giriş</translation>
    </message>
    <message id="tip_notifications">
        <source>Notifications</source>
        <translation>Bildirimler</translation>
    </message>
    <message id="detail_duration">
        <source>Duration</source>
        <translation>Süre</translation>
    </message>
    <message id="info_more">
        <source>… more</source>
        <translation>… devamı</translation>
    </message>
    <message id="info_less">
        <source>less</source>
        <translation>daha az</translation>
    </message>
    <message id="clock_12h">
        <source>12H</source>
        <translation>12 saat</translation>
    </message>
    <message id="clock_24h">
        <source>24H</source>
        <translation>24 saat</translation>
    </message>
    <message id="account_name_label">
        <source>name</source>
        <translation>ad</translation>
    </message>
    <message id="account_username_label">
        <source>username</source>
        <translation>kullanıcı adı</translation>
    </message>
    <message id="account_password_label">
        <source>password</source>
        <translation>şifre</translation>
    </message>
    <message id="account_trial_label">
        <source>is Trial</source>
        <translation>deneme</translation>
    </message>
</context>
</TS>
