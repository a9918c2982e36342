<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="nothing_here_yet">
        <source>Nothing here yet</source>
        <translation>Nothing here yet</translation>
    </message>
    <message id="nothing_refresh">
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message id="delete_account_question">
        <source>Delete the account “%1” and its downloaded lists?</source>
        <translation>Delete the account “%1” and its downloaded lists?</translation>
    </message>
    <message id="no_subtitles">
        <source>This video has no subtitles</source>
        <translation>This video has no subtitles</translation>
    </message>
    <message id="subtitles_off">
        <source>Off</source>
        <translation>Off</translation>
    </message>
</context>
</TS>
