<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="parental_wait">
        <source>Too many wrong attempts. Try again in %1 s.</source>
        <translation>Çok fazla hatalı deneme. %1 sn sonra yeniden deneyin.</translation>
    </message>
    <message id="parental_code">
        <source>Parental code</source>
        <translation>Ebeveyn kodu</translation>
    </message>
    <message id="change_code">
        <source>Change the code</source>
        <translation>Kodu değiştir</translation>
    </message>
    <message id="set_code">
        <source>Set a code</source>
        <translation>Kod belirle</translation>
    </message>
    <message id="remove_code">
        <source>Remove the code</source>
        <translation>Kodu kaldır</translation>
    </message>
    <message id="forgot_code">
        <source>Forgot the code</source>
        <translation>Kodu unuttum</translation>
    </message>
    <message id="forgot_code_hint">
        <source>Type the provider password of this account to remove its code and every lock.</source>
        <translation>Kodunu ve tüm kilitlerini kaldırmak için bu hesabın sağlayıcı parolasını yazın.</translation>
    </message>
    <message id="provider_password">
        <source>Provider password</source>
        <translation>Sağlayıcı parolası</translation>
    </message>
    <message id="wrong_password">
        <source>Wrong password</source>
        <translation>Yanlış parola</translation>
    </message>
    <message id="lock_after">
        <source>Lock again after no use for</source>
        <translation>Kullanılmadığında yeniden kilitle:</translation>
    </message>
    <message id="minutes_n">
        <source>%1 min</source>
        <translation>%1 dk</translation>
    </message>
    <message id="never">
        <source>Never</source>
        <translation>Asla</translation>
    </message>
    <message id="new_code">
        <source>New code</source>
        <translation>Yeni kod</translation>
    </message>
    <message id="remove_code_confirm">
        <source>Remove the parental code? Locked categories open for everyone.</source>
        <translation>Ebeveyn kodu kaldırılsın mı? Kilitli kategoriler herkese açılır.</translation>
    </message>
    <message id="reset_code_confirm">
        <source>Remove the code and every lock of this account?</source>
        <translation>Bu hesabın kodu ve tüm kilitleri kaldırılsın mı?</translation>
    </message>
    <message id="clear_cache_confirm">
        <source>Delete the downloaded catalogue of this account?</source>
        <translation>Bu hesabın indirilen kataloğu silinsin mi?</translation>
    </message>
    <message id="code_changed">
        <source>The code was changed</source>
        <translation>Kod değiştirildi</translation>
    </message>
    <message id="code_removed">
        <source>The code was removed</source>
        <translation>Kod kaldırıldı</translation>
    </message>
    <message id="code_reset">
        <source>The code and the locks were removed</source>
        <translation>Kod ve kilitler kaldırıldı</translation>
    </message>
</context>
</TS>
