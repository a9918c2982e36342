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
    <message id="trailer_cannot_play">
        <source>This trailer cannot be played</source>
        <translation>This trailer cannot be played</translation>
    </message>
    <message id="support_no_browser">
        <source>No browser could be opened. The support page is at:</source>
        <translation>No browser could be opened. The support page is at:</translation>
    </message>
    <message id="unnamed_category">
        <source>Unnamed category</source>
        <translation>Unnamed category</translation>
    </message>
    <message id="download_background">
        <source>Continue in the background</source>
        <translation>Continue in the background</translation>
    </message>
</context>
</TS>
