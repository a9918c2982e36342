<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="signin_why_address">
        <source>The server address is not understood: it must begin with http:// or https://.</source>
        <translation>The server address is not understood: it must begin with http:// or https://.</translation>
    </message>
    <message id="signin_why_no_answer">
        <source>No answer from the server address. Check the address and the network.</source>
        <translation>No answer from the server address. Check the address and the network.</translation>
    </message>
    <message id="signin_why_refused">
        <source>The provider refused this user name or password.</source>
        <translation>The provider refused this user name or password.</translation>
    </message>
    <message id="signin_why_not_provider">
        <source>The server answered, but not as an IPTV provider does. Check the address.</source>
        <translation>The server answered, but not as an IPTV provider does. Check the address.</translation>
    </message>
    <message id="signin_why_not_saved">
        <source>The provider accepted the account, but it could not be saved on this computer.</source>
        <translation>The provider accepted the account, but it could not be saved on this computer.</translation>
    </message>
    <message id="signin_required">
        <source>Required: %1</source>
        <translation>Required: %1</translation>
    </message>
    <message id="signin_link_unreadable">
        <source>This is not a provider link. Expected: https://host:port/get.php?username=…&amp;password=…</source>
        <translation>This is not a provider link. Expected: https://host:port/get.php?username=…&amp;password=…</translation>
    </message>
    <message id="signin_running">
        <source>Signing in…</source>
        <translation>Signing in…</translation>
    </message>
</context>
</TS>
