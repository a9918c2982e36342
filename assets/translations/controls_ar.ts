<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="nothing_here_yet">
        <source>Nothing here yet</source>
        <translation>لا شيء هنا بعد</translation>
    </message>
    <message id="nothing_refresh">
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message id="delete_account_question">
        <source>Delete the account “%1” and its downloaded lists?</source>
        <translation>هل تريد حذف الحساب «%1» وقوائمه المنزّلة؟</translation>
    </message>
    <message id="no_subtitles">
        <source>This video has no subtitles</source>
        <translation>لا توجد ترجمة لهذا الفيديو</translation>
    </message>
    <message id="subtitles_off">
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message id="trailer_cannot_play">
        <source>This trailer cannot be played</source>
        <translation>لا يمكن تشغيل هذا الإعلان</translation>
    </message>
    <message id="support_no_browser">
        <source>No browser could be opened. The support page is at:</source>
        <translation>تعذّر فتح المتصفح. صفحة الدعم على العنوان:</translation>
    </message>
    <message id="unnamed_category">
        <source>Unnamed category</source>
        <translation>فئة بلا اسم</translation>
    </message>
    <message id="download_background">
        <source>Continue in the background</source>
        <translation>المتابعة في الخلفية</translation>
    </message>
</context>
</TS>
