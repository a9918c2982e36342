<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="logged_in">
        <source>Logged In</source>
        <translation>تاريخ التسجيل</translation>
    </message>
    <message id="account_dialog_title">
        <source>User</source>
        <translation>المستخدم</translation>
    </message>
    <message id="account_login">
        <source>Login</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message id="tip_notifications">
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
    <message id="detail_duration">
        <source>Duration</source>
        <translation>المدة</translation>
    </message>
    <message id="info_more">
        <source>… more</source>
        <translation>… المزيد</translation>
    </message>
    <message id="info_less">
        <source>less</source>
        <translation>أقل</translation>
    </message>
    <message id="clock_12h">
        <source>12H</source>
        <translation>12 ساعة</translation>
    </message>
    <message id="clock_24h">
        <source>24H</source>
        <translation>24 ساعة</translation>
    </message>
    <message id="account_name_label">
        <source>name</source>
        <translation>الاسم</translation>
    </message>
    <message id="account_username_label">
        <source>username</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message id="account_password_label">
        <source>password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message id="account_trial_label">
        <source>is Trial</source>
        <translation>تجريبي</translation>
    </message>
</context>
</TS>
