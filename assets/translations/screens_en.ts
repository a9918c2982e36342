<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="login_1">
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message id="login_2">
        <source>Sign-in failed</source>
        <translation>Sign-in failed</translation>
    </message>
    <message id="login_3">
        <source>Could not sign in. Check the account details and try again.</source>
        <translation>Could not sign in. Check the account details and try again.</translation>
    </message>
    <message id="login_4">
        <source>Xtream Codes account</source>
        <translation>Xtream Codes account</translation>
    </message>
    <message id="login_5">
        <source>Saved accounts</source>
        <translation>Saved accounts</translation>
    </message>
    <message id="login_6">
        <source>Playlist link</source>
        <translation>Playlist link</translation>
    </message>
    <message id="login_7">
        <source>Account name</source>
        <translation>Account name</translation>
    </message>
    <message id="login_8">
        <source>A name for this account</source>
        <translation>A name for this account</translation>
    </message>
    <message id="login_9">
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message id="login_10">
        <source>Your user name</source>
        <translation>Your user name</translation>
    </message>
    <message id="login_11">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="login_12">
        <source>Your password</source>
        <translation>Your password</translation>
    </message>
    <message id="login_13">
        <source>Server address</source>
        <translation>Server address</translation>
    </message>
    <message id="login_14">
        <source>Log in</source>
        <translation>Log in</translation>
    </message>
    <message id="users">
        <source>Users</source>
        <translation>Users</translation>
    </message>
    <message id="mac_connect">
        <source>Max connections</source>
        <translation>Max connections</translation>
    </message>
    <message id="expired">
        <source>Expires</source>
        <translation>Expires</translation>
    </message>
    <message id="intro_1">
        <source>All your TV in one place</source>
        <translation>All your TV in one place</translation>
    </message>
    <message id="intro_2">
        <source>Live channels, movies and series from your provider, on every screen.</source>
        <translation>Live channels, movies and series from your provider, on every screen.</translation>
    </message>
    <message id="intro_3">
        <source>Watch live TV, movies and series</source>
        <translation>Watch live TV, movies and series</translation>
    </message>
    <message id="intro_4">
        <source>On your TV, computer and phone</source>
        <translation>On your TV, computer and phone</translation>
    </message>
    <message id="intro_5">
        <source>Cancel at any time</source>
        <translation>Cancel at any time</translation>
    </message>
    <message id="intro_6">
        <source>MOST POPULAR</source>
        <translation>MOST POPULAR</translation>
    </message>
    <message id="subscription">
        <source>subscription</source>
        <translation>subscription</translation>
    </message>
    <message id="continue">
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message id="Channels">
        <source>channels</source>
        <translation>channels</translation>
    </message>
    <message id="movies">
        <source>movies</source>
        <translation>movies</translation>
    </message>
    <message id="series">
        <source>series</source>
        <translation>series</translation>
    </message>
    <message id="Updating">
        <source>Updating</source>
        <translation>Updating</translation>
    </message>
    <message id="Download">
        <source>Download</source>
        <translation>Download</translation>
    </message>
</context>
</TS>
