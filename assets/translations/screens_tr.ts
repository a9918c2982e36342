<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="login_1">
        <source>Sign in</source>
        <translation>Giriş</translation>
    </message>
    <message id="login_2">
        <source>Sign-in failed</source>
        <translation>Giriş başarısız</translation>
    </message>
    <message id="login_3">
        <source>Could not sign in. Check the account details and try again.</source>
        <translation>Giriş yapılamadı. Hesap bilgilerini kontrol edip tekrar deneyin.</translation>
    </message>
    <message id="login_4">
        <source>Xtream Codes account</source>
        <translation>Xtream Codes hesabı</translation>
    </message>
    <message id="login_5">
        <source>Saved accounts</source>
        <translation>Kayıtlı hesaplar</translation>
    </message>
    <message id="login_6">
        <source>Playlist link</source>
        <translation>Liste bağlantısı</translation>
    </message>
    <message id="login_7">
        <source>Account name</source>
        <translation>Hesap adı</translation>
    </message>
    <message id="login_8">
        <source>A name for this account</source>
        <translation>Bu hesap için bir ad</translation>
    </message>
    <message id="login_9">
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message id="login_10">
        <source>Your user name</source>
        <translation>Kullanıcı adınız</translation>
    </message>
    <message id="login_11">
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message id="login_12">
        <source>Your password</source>
        <translation>Şifreniz</translation>
    </message>
    <message id="login_13">
        <source>Server address</source>
        <translation>Sunucu adresi</translation>
    </message>
    <message id="login_14">
        <source>Log in</source>
        <translation>Giriş yap</translation>
    </message>
    <message id="users">
        <source>Users</source>
        <translation>Kullanıcılar</translation>
    </message>
    <message id="mac_connect">
        <source>Max connections</source>
        <translation>Azami bağlantı</translation>
    </message>
    <message id="expired">
        <source>Expires</source>
        <translation>Bitiş</translation>
    </message>
    <message id="intro_1">
        <source>All your TV in one place</source>
        <translation>Tüm televizyonunuz tek yerde</translation>
    </message>
    <message id="intro_2">
        <source>Live channels, movies and series from your provider, on every screen.</source>
        <translation>Sağlayıcınızın canlı kanalları, filmleri ve dizileri her ekranda.</translation>
    </message>
    <message id="intro_3">
        <source>Watch live TV, movies and series</source>
        <translation>Canlı TV, film ve dizi izleyin</translation>
    </message>
    <message id="intro_4">
        <source>On your TV, computer and phone</source>
        <translation>Televizyonunuzda, bilgisayarınızda ve telefonunuzda</translation>
    </message>
    <message id="intro_5">
        <source>Cancel at any time</source>
        <translation>İstediğiniz zaman iptal edin</translation>
    </message>
    <message id="intro_6">
        <source>MOST POPULAR</source>
        <translation>EN POPÜLER</translation>
    </message>
    <message id="subscription">
        <source>subscription</source>
        <translation>abonelik</translation>
    </message>
    <message id="continue">
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message id="Channels">
        <source>channels</source>
        <translation>kanal</translation>
    </message>
    <message id="movies">
        <source>movies</source>
        <translation>film</translation>
    </message>
    <message id="series">
        <source>series</source>
        <translation>dizi</translation>
    </message>
    <message id="Updating">
        <source>Updating</source>
        <translation>Güncelleniyor</translation>
    </message>
    <message id="Download">
        <source>Download</source>
        <translation>İndir</translation>
    </message>
</context>
</TS>
