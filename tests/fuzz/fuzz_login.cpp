// The login answer, read as signing in reads it: re-encoded from its charset, decoded,
// its user_info checked, the account record made and written back as `users` keeps it,
// and the dates the screens show formatted.
#include "fuzz_support.h"
#include "helpers/formatting.h"
#include "repository/models/provider_json.h"
#include "repository/models/user_model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray type = fuzz::contentType(data, size);
    return fuzz::run([&] {
        const QByteArray body = bodyAsUtf8(fuzz::body(data, size), type);
        const QVariantMap answer = parseProviderObject({body.constData(), size_t(body.size())});
        if (answer.value(QStringLiteral("user_info")).typeId() != QMetaType::QVariantMap)
            return;
        const UserModel user = UserModel::fromMap(answer, QStringLiteral("account"), QStringLiteral("http://host"), 1);
        fuzz::touch(user.toMap());
        if (user.userInfo) {
            (void)expirationDate(user.userInfo->expDate, QLocale(QLocale::English));
            (void)accountNameDate(user.userInfo->createdAt);
        }
    });
}
