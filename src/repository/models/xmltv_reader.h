#pragma once
// XmltvReader: the provider's whole programme guide (XMLTV), read as it arrives.
//
// A guide is often over a hundred megabytes. It is read as a stream of tokens,
// never held whole and never as a document tree: each finished <programme> is
// handed over and forgotten, so the memory used follows the longest programme,
// not the file. Elements the reader does not know are stepped over.
//
// The reader never fetches a DTD or an external entity, and a guide that
// declares entities of its own is refused before any of them is expanded (the
// "billion laughs" file). Character and numeric references and the predefined
// entities are read as usual; an HTML name such as &nbsp; that some providers
// leave in their texts is kept as the character it names, or as written.
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

/// @brief One programme of a guide as read: times as UTC seconds, texts decoded.
struct GuideProgramme {
    QString channel; ///< the guide's channel id, as written
    qint64 start = 0;
    std::optional<qint64> stop; ///< none: ends where the channel's next programme starts
    QString title;
    QString subTitle;
    QString description;
    QString category; ///< every category, joined by ", "
    QString episodeNum; ///< the on-screen form when given, else "S<n> E<n>" from xmltv_ns
    QString icon;
    QString rating;
};

namespace xmltv {
/// "YYYYMMDDhhmmss ±hhmm" and its shorter forms ("YYYYMMDDhhmm", "YYYYMMDD"); no zone is UTC.
/// A zone may also be written "±hh:mm" or "Z". None for anything else.
std::optional<qint64> parseTime(QStringView text);
/// An xmltv_ns episode ("season.episode.part", counted from 0) as "S1 E5"; empty when unreadable.
QString episodeFromXmltvNs(QStringView text);
} // namespace xmltv

/// @brief Push reader of an XMLTV guide: feed() the bytes as they come, then finish().
class XmltvReader {
public:
    /// Hears each whole programme; gives false to stop reading.
    using OnProgramme = std::function<bool(GuideProgramme &&)>;
    /// The longest text kept of one element; the rest of a runaway text is dropped.
    static constexpr qsizetype kMaxTitle = 1024;
    static constexpr qsizetype kMaxDescription = 16 * 1024;

    explicit XmltvReader(OnProgramme onProgramme);
    ~XmltvReader();
    XmltvReader(const XmltvReader &) = delete;
    XmltvReader &operator=(const XmltvReader &) = delete;

    /// The next bytes of the (decoded) file; false once the file is known to be bad or
    /// reading was stopped (error() says why).
    bool feed(QByteArrayView bytes);
    /// The file has ended: true when it was a whole guide.
    bool finish();

    QString error() const { return m_error; }
    /// Programmes handed over, and those skipped for a missing channel or an unreadable start.
    qint64 programmes() const { return m_programmes; }
    qint64 skipped() const { return m_skipped; }
    qint64 channels() const { return m_channels; }

private:
    struct Impl;
    bool run();
    bool fail(const QString &error);

    OnProgramme m_onProgramme;
    std::unique_ptr<Impl> m_impl;
    QString m_error;
    qint64 m_programmes = 0;
    qint64 m_skipped = 0;
    qint64 m_channels = 0;
    bool m_done = false;
    bool m_failed = false;
};
