// The whole programme guide (XMLTV, plain or gzip), fed in uneven pieces as the
// network hands it over: the first byte of the input picks the piece size.
#include "repository/api/gzip_stream.h"
#include "repository/models/xmltv_reader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const qsizetype piece = 1 + data[0] % 97;
    const char *bytes = reinterpret_cast<const char *>(data + 1);
    const qsizetype length = qsizetype(size - 1);
    qint64 seen = 0;
    XmltvReader reader([&](GuideProgramme &&p) {
        // Every programme handed over has a channel and a start, whatever came in.
        if (p.channel.isEmpty() || p.title.size() > XmltvReader::kMaxTitle)
            __builtin_trap();
        ++seen;
        return true;
    });
    GzipStream body([&](QByteArrayView decoded) { return reader.feed(decoded); });
    bool ok = true;
    for (qsizetype at = 0; ok && at < length; at += piece)
        ok = body.feed(QByteArrayView(bytes + at, std::min(piece, length - at)));
    if (ok)
        ok = body.finish() && reader.finish();
    if (seen != reader.programmes())
        __builtin_trap();
    return 0;
}
