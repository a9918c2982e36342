<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="past_programmes">
        <source>Past programmes</source>
        <translation>البرامج السابقة</translation>
    </message>
    <message id="archive_empty">
        <source>Nothing in the archive</source>
        <translation>لا شيء في الأرشيف</translation>
    </message>
</context>
</TS>
