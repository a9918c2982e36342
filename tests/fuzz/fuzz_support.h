#pragma once
// What every fuzz program shares: the bytes libFuzzer makes up are handed to one
// reader of provider answers the way the program hands it a body it received.
// A std::exception is the reader saying "unreadable answer", which the program
// turns into its failure result: it is let through. Anything else (a crash, a
// hang, a leak, an AddressSanitizer or UndefinedBehaviorSanitizer report) is a
// fault to mend, with a test of the input that found it.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <utility>

namespace fuzz {
/// The body as the network layer hands it over (its own copy: readers may pad it).
inline QByteArray body(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

/// Reads every value of a record back as it would be written (to the database, to a
/// screen), so a value the reader let through malformed shows here.
inline void touch(const std::optional<QString> &value)
{
    if (value)
        (void)value->toUtf8();
}
inline void touch(const QVariant &value) { (void)value.toString().toUtf8(); }
inline void touch(const QList<std::pair<QString, QVariant>> &written)
{
    for (const auto &[key, value] : written)
        touch(value);
}
inline void touch(const QVariantMap &map)
{
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (it->typeId() == QMetaType::QVariantMap)
            touch(it->toMap());
        else
            touch(*it);
    }
}

/// The charsets an answer may name in its Content-Type: the first byte of the input picks
/// one, so the re-encoding of odd charsets is fuzzed with the reader behind it.
inline QByteArray contentType(const uint8_t *&data, size_t &size)
{
    static const char *const kTypes[] = {"application/json",
                                         "application/json; charset=utf-8",
                                         "text/html; charset=ISO-8859-1",
                                         "application/json; charset=windows-1256",
                                         "application/json; charset=UTF-16",
                                         "text/plain; charset=nonsense"};
    if (size == 0)
        return kTypes[0];
    const QByteArray type = kTypes[data[0] % (sizeof kTypes / sizeof *kTypes)];
    ++data;
    --size;
    return type;
}

/// Runs one read; an unreadable answer is the reader's ordinary failure.
template <class F> int run(F &&read)
{
    try {
        read();
    } catch (const std::exception &) {
    }
    return 0;
}
} // namespace fuzz
