<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="signin_why_address">
        <source>The server address is not understood: it must begin with http:// or https://.</source>
        <translation>Sunucu adresi anlaşılamadı: http:// veya https:// ile başlamalıdır.</translation>
    </message>
    <message id="signin_why_no_answer">
        <source>No answer from the server address. Check the address and the network.</source>
        <translation>Sunucu adresinden yanıt yok. Adresi ve ağı kontrol edin.</translation>
    </message>
    <message id="signin_why_refused">
        <source>The provider refused this user name or password.</source>
        <translation>Sağlayıcı bu kullanıcı adını veya parolayı reddetti.</translation>
    </message>
    <message id="signin_why_not_provider">
        <source>The server answered, but not as an IPTV provider does. Check the address.</source>
        <translation>Sunucu yanıt verdi, ancak bir IPTV sağlayıcısı gibi değil. Adresi kontrol edin.</translation>
    </message>
    <message id="signin_why_not_saved">
        <source>The provider accepted the account, but it could not be saved on this computer.</source>
        <translation>Sağlayıcı hesabı kabul etti, ancak hesap bu bilgisayara kaydedilemedi.</translation>
    </message>
    <message id="signin_required">
        <source>Required: %1</source>
        <translation>Gerekli: %1</translation>
    </message>
    <message id="signin_link_unreadable">
        <source>This is not a provider link. Expected: https://host:port/get.php?username=…&amp;password=…</source>
        <translation>Bu bir sağlayıcı bağlantısı değil. Beklenen: https://sunucu:port/get.php?username=…&amp;password=…</translation>
    </message>
    <message id="signin_running">
        <source>Signing in…</source>
        <translation>Oturum açılıyor…</translation>
    </message>
</context>
</TS>
