<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="parental_wait">
        <source>Too many wrong attempts. Try again in %1 s.</source>
        <translation>محاولات خاطئة كثيرة. أعد المحاولة بعد %1 ث.</translation>
    </message>
    <message id="parental_code">
        <source>Parental code</source>
        <translation>رمز الرقابة الأبوية</translation>
    </message>
    <message id="change_code">
        <source>Change the code</source>
        <translation>تغيير الرمز</translation>
    </message>
    <message id="set_code">
        <source>Set a code</source>
        <translation>تعيين رمز</translation>
    </message>
    <message id="remove_code">
        <source>Remove the code</source>
        <translation>إزالة الرمز</translation>
    </message>
    <message id="forgot_code">
        <source>Forgot the code</source>
        <translation>نسيت الرمز</translation>
    </message>
    <message id="forgot_code_hint">
        <source>Type the provider password of this account to remove its code and every lock.</source>
        <translation>اكتب كلمة مرور المزوّد لهذا الحساب لإزالة رمزه وكل أقفاله.</translation>
    </message>
    <message id="provider_password">
        <source>Provider password</source>
        <translation>كلمة مرور المزوّد</translation>
    </message>
    <message id="wrong_password">
        <source>Wrong password</source>
        <translation>كلمة مرور خاطئة</translation>
    </message>
    <message id="lock_after">
        <source>Lock again after no use for</source>
        <translation>أعد القفل بعد عدم الاستخدام لمدة</translation>
    </message>
    <message id="minutes_n">
        <source>%1 min</source>
        <translation>%1 د</translation>
    </message>
    <message id="never">
        <source>Never</source>
        <translation>أبدًا</translation>
    </message>
    <message id="new_code">
        <source>New code</source>
        <translation>رمز جديد</translation>
    </message>
    <message id="remove_code_confirm">
        <source>Remove the parental code? Locked categories open for everyone.</source>
        <translation>إزالة رمز الرقابة الأبوية؟ تُفتح الفئات المقفلة للجميع.</translation>
    </message>
    <message id="reset_code_confirm">
        <source>Remove the code and every lock of this account?</source>
        <translation>إزالة الرمز وكل أقفال هذا الحساب؟</translation>
    </message>
    <message id="clear_cache_confirm">
        <source>Delete the downloaded catalogue of this account?</source>
        <translation>حذف الكتالوج الذي تم تنزيله لهذا الحساب؟</translation>
    </message>
    <message id="code_changed">
        <source>The code was changed</source>
        <translation>تم تغيير الرمز</translation>
    </message>
    <message id="code_removed">
        <source>The code was removed</source>
        <translation>تمت إزالة الرمز</translation>
    </message>
    <message id="code_reset">
        <source>The code and the locks were removed</source>
        <translation>تمت إزالة الرمز والأقفال</translation>
    </message>
</context>
</TS>
