<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="past_programmes">
        <source>Past programmes</source>
        <translation>Past programmes</translation>
    </message>
    <message id="archive_empty">
        <source>Nothing in the archive</source>
        <translation>Nothing in the archive</translation>
    </message>
</context>
</TS>
