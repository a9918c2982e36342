<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="signin_why_address">
        <source>The server address is not understood: it must begin with http:// or https://.</source>
        <translation>عنوان الخادم غير مفهوم: يجب أن يبدأ بـ http:// أو https://.</translation>
    </message>
    <message id="signin_why_no_answer">
        <source>No answer from the server address. Check the address and the network.</source>
        <translation>لا يوجد رد من عنوان الخادم. تحقق من العنوان ومن الشبكة.</translation>
    </message>
    <message id="signin_why_refused">
        <source>The provider refused this user name or password.</source>
        <translation>رفض المزوّد اسم المستخدم أو كلمة المرور هذه.</translation>
    </message>
    <message id="signin_why_not_provider">
        <source>The server answered, but not as an IPTV provider does. Check the address.</source>
        <translation>أجاب الخادم، لكن ليس كما يجيب مزوّد IPTV. تحقق من العنوان.</translation>
    </message>
    <message id="signin_why_not_saved">
        <source>The provider accepted the account, but it could not be saved on this computer.</source>
        <translation>قبل المزوّد الحساب، لكن تعذّر حفظه على هذا الجهاز.</translation>
    </message>
    <message id="signin_required">
        <source>Required: %1</source>
        <translation>مطلوب: %1</translation>
    </message>
    <message id="signin_link_unreadable">
        <source>This is not a provider link. Expected: https://host:port/get.php?username=…&amp;password=…</source>
        <translation>هذا ليس رابط مزوّد. المتوقع: https://host:port/get.php?username=…&amp;password=…</translation>
    </message>
    <message id="signin_running">
        <source>Signing in…</source>
        <translation>جارٍ تسجيل الدخول…</translation>
    </message>
</context>
</TS>
