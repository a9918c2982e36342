<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="parental_wait">
        <source>Too many wrong attempts. Try again in %1 s.</source>
        <translation>Demasiados intentos erróneos. Inténtelo de nuevo en %1 s.</translation>
    </message>
    <message id="parental_code">
        <source>Parental code</source>
        <translation>Código parental</translation>
    </message>
    <message id="change_code">
        <source>Change the code</source>
        <translation>Cambiar el código</translation>
    </message>
    <message id="set_code">
        <source>Set a code</source>
        <translation>Establecer un código</translation>
    </message>
    <message id="remove_code">
        <source>Remove the code</source>
        <translation>Eliminar el código</translation>
    </message>
    <message id="forgot_code">
        <source>Forgot the code</source>
        <translation>Olvidé el código</translation>
    </message>
    <message id="forgot_code_hint">
        <source>Type the provider password of this account to remove its code and every lock.</source>
        <translation>Escriba la contraseña del proveedor de esta cuenta para eliminar su código y todos sus bloqueos.</translation>
    </message>
    <message id="provider_password">
        <source>Provider password</source>
        <translation>Contraseña del proveedor</translation>
    </message>
    <message id="wrong_password">
        <source>Wrong password</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message id="lock_after">
        <source>Lock again after no use for</source>
        <translation>Volver a bloquear tras no usarse durante</translation>
    </message>
    <message id="minutes_n">
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message id="never">
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message id="new_code">
        <source>New code</source>
        <translation>Código nuevo</translation>
    </message>
    <message id="remove_code_confirm">
        <source>Remove the parental code? Locked categories open for everyone.</source>
        <translation>¿Eliminar el código parental? Las categorías bloqueadas se abren para todos.</translation>
    </message>
    <message id="reset_code_confirm">
        <source>Remove the code and every lock of this account?</source>
        <translation>¿Eliminar el código y todos los bloqueos de esta cuenta?</translation>
    </message>
    <message id="clear_cache_confirm">
        <source>Delete the downloaded catalogue of this account?</source>
        <translation>¿Eliminar el catálogo descargado de esta cuenta?</translation>
    </message>
    <message id="code_changed">
        <source>The code was changed</source>
        <translation>El código se cambió</translation>
    </message>
    <message id="code_removed">
        <source>The code was removed</source>
        <translation>El código se eliminó</translation>
    </message>
    <message id="code_reset">
        <source>The code and the locks were removed</source>
        <translation>Se eliminaron el código y los bloqueos</translation>
    </message>
</context>
</TS>
