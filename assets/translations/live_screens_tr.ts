<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="past_programmes">
        <source>Past programmes</source>
        <translation>Geçmiş programlar</translation>
    </message>
    <message id="archive_empty">
        <source>Nothing in the archive</source>
        <translation>Arşivde bir şey yok</translation>
    </message>
</context>
</TS>
