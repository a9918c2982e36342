<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="login_1">
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message id="login_2">
        <source>Sign-in failed</source>
        <translation>Error al iniciar sesión</translation>
    </message>
    <message id="login_3">
        <source>Could not sign in. Check the account details and try again.</source>
        <translation>No se pudo iniciar sesión. Revisa los datos de la cuenta e inténtalo de nuevo.</translation>
    </message>
    <message id="login_4">
        <source>Xtream Codes account</source>
        <translation>Cuenta Xtream Codes</translation>
    </message>
    <message id="login_5">
        <source>Saved accounts</source>
        <translation>Cuentas guardadas</translation>
    </message>
    <message id="login_6">
        <source>Playlist link</source>
        <translation>Enlace de la lista</translation>
    </message>
    <message id="login_7">
        <source>Account name</source>
        <translation>Nombre de la cuenta</translation>
    </message>
    <message id="login_8">
        <source>A name for this account</source>
        <translation>Un nombre para esta cuenta</translation>
    </message>
    <message id="login_9">
        <source>User name</source>
        <translation>Usuario</translation>
    </message>
    <message id="login_10">
        <source>Your user name</source>
        <translation>Tu usuario</translation>
    </message>
    <message id="login_11">
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message id="login_12">
        <source>Your password</source>
        <translation>Tu contraseña</translation>
    </message>
    <message id="login_13">
        <source>Server address</source>
        <translation>Dirección del servidor</translation>
    </message>
    <message id="login_14">
        <source>Log in</source>
        <translation>Entrar</translation>
    </message>
    <message id="users">
        <source>Users</source>
        <translation>Usuarios</translation>
    </message>
    <message id="mac_connect">
        <source>Max connections</source>
        <translation>Conexiones máx.</translation>
    </message>
    <message id="expired">
        <source>Expires</source>
        <translation>Caduca</translation>
    </message>
    <message id="intro_1">
        <source>All your TV in one place</source>
        <translation>Toda tu tele en un solo lugar</translation>
    </message>
    <message id="intro_2">
        <source>Live channels, movies and series from your provider, on every screen.</source>
        <translation>Canales en directo, películas y series de tu proveedor, en todas tus pantallas.</translation>
    </message>
    <message id="intro_3">
        <source>Watch live TV, movies and series</source>
        <translation>Mira TV en directo, películas y series</translation>
    </message>
    <message id="intro_4">
        <source>On your TV, computer and phone</source>
        <translation>En tu tele, ordenador y móvil</translation>
    </message>
    <message id="intro_5">
        <source>Cancel at any time</source>
        <translation>Cancela cuando quieras</translation>
    </message>
    <message id="intro_6">
        <source>MOST POPULAR</source>
        <translation>EL MÁS POPULAR</translation>
    </message>
    <message id="subscription">
        <source>subscription</source>
        <translation>suscripción</translation>
    </message>
    <message id="continue">
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message id="Channels">
        <source>channels</source>
        <translation>canales</translation>
    </message>
    <message id="movies">
        <source>movies</source>
        <translation>películas</translation>
    </message>
    <message id="series">
        <source>series</source>
        <translation>series</translation>
    </message>
    <message id="Updating">
        <source>Updating</source>
        <translation>Actualizando</translation>
    </message>
    <message id="Download">
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
</context>
</TS>
