<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="login_1">
        <source>Sign in</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message id="login_2">
        <source>Sign-in failed</source>
        <translation>فشل تسجيل الدخول</translation>
    </message>
    <message id="login_3">
        <source>Could not sign in. Check the account details and try again.</source>
        <translation>تعذّر تسجيل الدخول. تحقّق من بيانات الحساب وحاول مرة أخرى.</translation>
    </message>
    <message id="login_4">
        <source>Xtream Codes account</source>
        <translation>حساب Xtream Codes</translation>
    </message>
    <message id="login_5">
        <source>Saved accounts</source>
        <translation>الحسابات المحفوظة</translation>
    </message>
    <message id="login_6">
        <source>Playlist link</source>
        <translation>رابط القائمة</translation>
    </message>
    <message id="login_7">
        <source>Account name</source>
        <translation>اسم الحساب</translation>
    </message>
    <message id="login_8">
        <source>A name for this account</source>
        <translation>اسم لهذا الحساب</translation>
    </message>
    <message id="login_9">
        <source>User name</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message id="login_10">
        <source>Your user name</source>
        <translation>اسم المستخدم الخاص بك</translation>
    </message>
    <message id="login_11">
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message id="login_12">
        <source>Your password</source>
        <translation>كلمة المرور الخاصة بك</translation>
    </message>
    <message id="login_13">
        <source>Server address</source>
        <translation>عنوان الخادم</translation>
    </message>
    <message id="login_14">
        <source>Log in</source>
        <translation>دخول</translation>
    </message>
    <message id="users">
        <source>Users</source>
        <translation>المستخدمون</translation>
    </message>
    <message id="mac_connect">
        <source>Max connections</source>
        <translation>الحد الأقصى للاتصالات</translation>
    </message>
    <message id="expired">
        <source>Expires</source>
        <translation>ينتهي في</translation>
    </message>
    <message id="intro_1">
        <source>All your TV in one place</source>
        <translation>كل قنواتك في مكان واحد</translation>
    </message>
    <message id="intro_2">
        <source>Live channels, movies and series from your provider, on every screen.</source>
        <translation>القنوات المباشرة والأفلام والمسلسلات من مزوّدك على كل الشاشات.</translation>
    </message>
    <message id="intro_3">
        <source>Watch live TV, movies and series</source>
        <translation>شاهد البث المباشر والأفلام والمسلسلات</translation>
    </message>
    <message id="intro_4">
        <source>On your TV, computer and phone</source>
        <translation>على التلفاز والحاسوب والهاتف</translation>
    </message>
    <message id="intro_5">
        <source>Cancel at any time</source>
        <translation>يمكنك الإلغاء في أي وقت</translation>
    </message>
    <message id="intro_6">
        <source>MOST POPULAR</source>
        <translation>الأكثر طلبًا</translation>
    </message>
    <message id="subscription">
        <source>subscription</source>
        <translation>اشتراك</translation>
    </message>
    <message id="continue">
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message id="Channels">
        <source>channels</source>
        <translation>قناة</translation>
    </message>
    <message id="movies">
        <source>movies</source>
        <translation>فيلم</translation>
    </message>
    <message id="series">
        <source>series</source>
        <translation>مسلسل</translation>
    </message>
    <message id="Updating">
        <source>Updating</source>
        <translation>جارٍ التحديث</translation>
    </message>
    <message id="Download">
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
</context>
</TS>
