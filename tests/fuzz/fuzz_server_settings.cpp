// The server settings answer, read as the settings state reads it.
#include "fuzz_support.h"
#include "repository/models/provider_json.h"
#include "repository/models/settings_model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray type = fuzz::contentType(data, size);
    return fuzz::run([&] {
        const QByteArray body = bodyAsUtf8(fuzz::body(data, size), type);
        fuzz::touch(SettingsModel::fromJson({body.constData(), size_t(body.size())}).toMap());
    });
}
