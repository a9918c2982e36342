<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="fail_line">
        <source>%1 not updated: %2</source>
        <translation>%1 güncellenmedi: %2</translation>
    </message>
    <message id="fail_lives">
        <source>Live TV</source>
        <translation>Canlı TV</translation>
    </message>
    <message id="fail_movies">
        <source>Movies</source>
        <translation>Filmler</translation>
    </message>
    <message id="fail_series">
        <source>Series</source>
        <translation>Diziler</translation>
    </message>
    <message id="fail_live_caty">
        <source>Live TV categories</source>
        <translation>Canlı TV kategorileri</translation>
    </message>
    <message id="fail_movie_caty">
        <source>Movie categories</source>
        <translation>Film kategorileri</translation>
    </message>
    <message id="fail_series_caty">
        <source>Series categories</source>
        <translation>Dizi kategorileri</translation>
    </message>
    <message id="fail_refused">
        <source>the provider refused the account (%1)</source>
        <translation>sağlayıcı hesabı reddetti (%1)</translation>
    </message>
    <message id="fail_status">
        <source>the provider answered with error %1</source>
        <translation>sağlayıcı %1 hatasıyla yanıt verdi</translation>
    </message>
    <message id="fail_reset">
        <source>the connection was cut</source>
        <translation>bağlantı kesildi</translation>
    </message>
    <message id="fail_timeout">
        <source>the provider stopped answering</source>
        <translation>sağlayıcı yanıt vermeyi bıraktı</translation>
    </message>
    <message id="fail_unreachable">
        <source>the provider could not be reached</source>
        <translation>sağlayıcıya ulaşılamadı</translation>
    </message>
    <message id="fail_unreadable">
        <source>the answer could not be read</source>
        <translation>yanıt okunamadı</translation>
    </message>
    <message id="fail_empty">
        <source>the provider sent an empty list, what was stored is kept</source>
        <translation>sağlayıcı boş bir liste gönderdi, kayıtlı olanlar korundu</translation>
    </message>
    <message id="fail_account">
        <source>the account has no usable address</source>
        <translation>hesabın kullanılabilir bir adresi yok</translation>
    </message>
</context>
</TS>
