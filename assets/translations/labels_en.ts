<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="logged_in">
        <source>Logged In</source>
        <translation>Logged In</translation>
    </message>
    <message id="account_dialog_title">
        <source>User</source>
        <translation>User</translation>
    </message>
    <message id="account_login">
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message id="tip_notifications">
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message id="detail_duration">
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message id="info_more">
        <source>… more</source>
        <translation>… more</translation>
    </message>
    <message id="info_less">
        <source>less</source>
        <translation>less</translation>
    </message>
    <message id="clock_12h">
        <source>12H</source>
        <translation>12H</translation>
    </message>
    <message id="clock_24h">
        <source>24H</source>
        <translation>24H</translation>
    </message>
    <message id="account_name_label">
        <source>name</source>
        <translation>name</translation>
    </message>
    <message id="account_username_label">
        <source>username</source>
        <translation>username</translation>
    </message>
    <message id="account_password_label">
        <source>password</source>
        <translation>password</translation>
    </message>
    <message id="account_trial_label">
        <source>is Trial</source>
        <translation>is Trial</translation>
    </message>
</context>
</TS>
