<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="parental_wait">
        <source>Too many wrong attempts. Try again in %1 s.</source>
        <translation>Too many wrong attempts. Try again in %1 s.</translation>
    </message>
    <message id="parental_code">
        <source>Parental code</source>
        <translation>Parental code</translation>
    </message>
    <message id="change_code">
        <source>Change the code</source>
        <translation>Change the code</translation>
    </message>
    <message id="set_code">
        <source>Set a code</source>
        <translation>Set a code</translation>
    </message>
    <message id="remove_code">
        <source>Remove the code</source>
        <translation>Remove the code</translation>
    </message>
    <message id="forgot_code">
        <source>Forgot the code</source>
        <translation>Forgot the code</translation>
    </message>
    <message id="forgot_code_hint">
        <source>Type the provider password of this account to remove its code and every lock.</source>
        <translation>Type the provider password of this account to remove its code and every lock.</translation>
    </message>
    <message id="provider_password">
        <source>Provider password</source>
        <translation>Provider password</translation>
    </message>
    <message id="wrong_password">
        <source>Wrong password</source>
        <translation>Wrong password</translation>
    </message>
    <message id="lock_after">
        <source>Lock again after no use for</source>
        <translation>Lock again after no use for</translation>
    </message>
    <message id="minutes_n">
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message id="never">
        <source>Never</source>
        <translation>Never</translation>
    </message>
    <message id="new_code">
        <source>New code</source>
        <translation>New code</translation>
    </message>
    <message id="remove_code_confirm">
        <source>Remove the parental code? Locked categories open for everyone.</source>
        <translation>Remove the parental code? Locked categories open for everyone.</translation>
    </message>
    <message id="reset_code_confirm">
        <source>Remove the code and every lock of this account?</source>
        <translation>Remove the code and every lock of this account?</translation>
    </message>
    <message id="clear_cache_confirm">
        <source>Delete the downloaded catalogue of this account?</source>
        <translation>Delete the downloaded catalogue of this account?</translation>
    </message>
    <message id="code_changed">
        <source>The code was changed</source>
        <translation>The code was changed</translation>
    </message>
    <message id="code_removed">
        <source>The code was removed</source>
        <translation>The code was removed</translation>
    </message>
    <message id="code_reset">
        <source>The code and the locks were removed</source>
        <translation>The code and the locks were removed</translation>
    </message>
</context>
</TS>
