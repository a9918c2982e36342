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
</context>
</TS>
