<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="signin_why_address">
        <source>The server address is not understood: it must begin with http:// or https://.</source>
        <translation>No se entiende la dirección del servidor: debe empezar por http:// o https://.</translation>
    </message>
    <message id="signin_why_no_answer">
        <source>No answer from the server address. Check the address and the network.</source>
        <translation>No hay respuesta de la dirección del servidor. Compruebe la dirección y la red.</translation>
    </message>
    <message id="signin_why_refused">
        <source>The provider refused this user name or password.</source>
        <translation>El proveedor rechazó este nombre de usuario o contraseña.</translation>
    </message>
    <message id="signin_why_not_provider">
        <source>The server answered, but not as an IPTV provider does. Check the address.</source>
        <translation>El servidor respondió, pero no como lo hace un proveedor IPTV. Compruebe la dirección.</translation>
    </message>
    <message id="signin_why_not_saved">
        <source>The provider accepted the account, but it could not be saved on this computer.</source>
        <translation>El proveedor aceptó la cuenta, pero no se pudo guardar en este equipo.</translation>
    </message>
    <message id="signin_required">
        <source>Required: %1</source>
        <translation>Obligatorio: %1</translation>
    </message>
    <message id="signin_link_unreadable">
        <source>This is not a provider link. Expected: https://host:port/get.php?username=…&amp;password=…</source>
        <translation>Esto no es un enlace de proveedor. Se espera: https://servidor:puerto/get.php?username=…&amp;password=…</translation>
    </message>
    <message id="signin_running">
        <source>Signing in…</source>
        <translation>Iniciando sesión…</translation>
    </message>
</context>
</TS>
