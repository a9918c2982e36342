#include "repository/models/playlist_reader.h"

#include <QHashFunctions>
#include <QVarLengthArray>
#include <QUrlQuery>

#include <algorithm>
#include <optional>

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t'; }

QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && (isSpace(text.front()) || text.front() == '\r'))
        text = text.sliced(1);
    while (!text.isEmpty() && (isSpace(text.back()) || text.back() == '\r'))
        text.chop(1);
    return text;
}

bool startsWithNoCase(QByteArrayView text, QByteArrayView prefix)
{
    return text.size() >= prefix.size() && text.first(prefix.size()).compare(prefix, Qt::CaseInsensitive) == 0;
}

/// True when the address begins with a scheme ("http:", "rtmp:", ...), as a relative one never does.
bool hasScheme(QStringView address)
{
    if (address.isEmpty() || !address.front().isLetter() || address.front().unicode() > 0x7f)
        return false;
    for (qsizetype i = 1; i < address.size(); ++i) {
        const char16_t c = address[i].unicode();
        if (c == u':')
            return true;
        const bool schemeChar = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
                                || c == u'+' || c == u'-' || c == u'.';
        if (!schemeChar)
            return false;
    }
    return false;
}

// How much of a path kind() reads: "/series/" is its longest prefix.
constexpr qsizetype kPlainPrefix = 8;

/// The path of a "scheme://authority/path?query" address without parsing it whole, or
/// nothing when it is not of that plain form (then QUrl reads it).
std::optional<QStringView> plainPath(QStringView url)
{
    const qsizetype colon = url.indexOf(u':');
    if (colon <= 0 || !url.sliced(colon).startsWith(u"://"))
        return std::nullopt;
    // The authority ends at the first '/', '?' or '#': only a '/' begins a path.
    qsizetype slash = -1;
    for (qsizetype i = colon + 3; i < url.size() && slash < 0; ++i) {
        const char16_t c = url[i].unicode();
        if (c == u'?' || c == u'#')
            return QStringView();
        if (c == u'/')
            slash = i;
    }
    if (slash < 0)
        return QStringView();
    qsizetype end = url.size();
    for (const char16_t stop : {u'?', u'#'}) {
        const qsizetype at = url.indexOf(stop, slash);
        if (at >= 0)
            end = std::min(end, at);
    }
    const QStringView path = url.sliced(slash, end - slash);
    // QUrl decodes some escapes, and so decides where one may change what the path begins
    // with; one further on (a provider's encoded password) changes nothing kind() reads.
    if (path.first(std::min<qsizetype>(path.size(), kPlainPrefix)).contains(u'%'))
        return std::nullopt;
    return path;
}

/// Text of a name or a value, without the control characters a few playlists carry.
QString cleanText(QByteArrayView bytes)
{
    // Control characters are ASCII: the bytes tell whether there are any to drop.
    const bool clean = std::none_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x20 || c == 0x7f; });
    QString text = QString::fromUtf8(bytes);
    if (!clean)
        text.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
    return text.trimmed();
}

struct Attribute {
    QByteArrayView key; // as written: compared without case
    QByteArrayView value;

    bool is(QByteArrayView name) const
    {
        return key.size() == name.size() && key.compare(name, Qt::CaseInsensitive) == 0;
    }
};
// An #EXTINF line rarely has more than a dozen attributes: they stay on the stack.
using Attributes = QVarLengthArray<Attribute, 16>;

/// Reads `key=value` pairs (values quoted with " or ', or bare up to a blank or a
/// comma) from the start of text, and leaves text at what follows them: for an
/// #EXTINF line that is the comma before the name.
Attributes readAttributes(QByteArrayView &text)
{
    Attributes out;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        while (i < n && isSpace(text[i]))
            ++i;
        if (i >= n || text[i] == ',')
            break;
        const qsizetype keyStart = i;
        while (i < n && text[i] != '=' && !isSpace(text[i]) && text[i] != ',')
            ++i;
        const QByteArrayView key = text.sliced(keyStart, i - keyStart);
        if (i >= n || text[i] != '=')
            continue; // a stray word: neither an attribute nor the name's comma
        ++i; // '='
        QByteArrayView value;
        if (i < n && (text[i] == '"' || text[i] == '\'')) {
            const char quote = text[i++];
            const qsizetype valueStart = i;
            while (i < n && text[i] != quote)
                ++i;
            value = text.sliced(valueStart, i - valueStart);
            if (i < n)
                ++i; // closing quote
        } else {
            const qsizetype valueStart = i;
            while (i < n && !isSpace(text[i]) && text[i] != ',')
                ++i;
            value = text.sliced(valueStart, i - valueStart);
        }
        out.append({key, value});
    }
    text = text.sliced(i);
    return out;
}

double toHours(QByteArrayView value)
{
    bool ok = false;
    const double hours = value.toByteArray().trimmed().toDouble(&ok);
    return ok && hours > -48 && hours < 48 ? hours : 0;
}

int toDays(QByteArrayView value)
{
    bool ok = false;
    const int days = value.toByteArray().trimmed().toInt(&ok);
    return ok && days > 0 ? std::min(days, 3650) : 0;
}

void splitGuideUrls(QByteArrayView value, QStringList &into)
{
    for (const QByteArray &part : value.toByteArray().split(',')) {
        const QString url = cleanText(part);
        if (!url.isEmpty() && !into.contains(url))
            into.append(url);
    }
}

/// The `|User-Agent=…&Referer=…` suffix some playlists put after an address.
void readHeaderSuffix(QByteArrayView suffix, PlaylistEntry &entry)
{
    for (const QByteArray &pair : suffix.toByteArray().split('&')) {
        const qsizetype eq = pair.indexOf('=');
        if (eq <= 0)
            continue;
        const QByteArray key = pair.first(eq).trimmed().toLower();
        const QString value = cleanText(QByteArray::fromPercentEncoding(pair.sliced(eq + 1)));
        if (key == "user-agent")
            entry.userAgent = value;
        else if (key == "referer" || key == "referrer")
            entry.referrer = value;
    }
}

} // namespace

PlaylistEntry::Kind PlaylistEntry::kind() const
{
    const auto movie = [](QStringView path) {
        return path.startsWith(QLatin1String("/movie/")) || path.startsWith(QLatin1String("/series/"));
    };
    // Asked for every entry of a playlist: the plain form is read without parsing the address.
    if (const auto path = plainPath(url))
        return movie(*path) ? Kind::Movie : Kind::Live;
    return movie(QUrl(url).path()) ? Kind::Movie : Kind::Live;
}

bool PlaylistEntry::playable() const
{
    const QString scheme = QUrl(url).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

PlaylistReader::PlaylistReader(QUrl base, std::function<void(PlaylistEntry &&)> onEntry)
    : m_base(std::move(base))
    , m_onEntry(std::move(onEntry))
{
}

void PlaylistReader::feed(QByteArrayView chunk)
{
    m_bytes += chunk.size();
    while (!chunk.isEmpty()) {
        const qsizetype newline = chunk.indexOf('\n');
        const QByteArrayView piece = newline < 0 ? chunk : chunk.first(newline);
        if (!m_dropping) {
            if (m_partial.size() + piece.size() > kMaxLineBytes) {
                m_partial.clear();
                m_dropping = true;
            } else if (newline < 0) {
                m_partial.append(piece);
            } else if (m_partial.isEmpty()) {
                line(piece);
            } else {
                m_partial.append(piece);
                line(m_partial);
                m_partial.clear();
            }
        }
        if (newline < 0)
            break;
        m_dropping = false;
        chunk = chunk.sliced(newline + 1);
    }
}

PlaylistReader::Verdict PlaylistReader::finish()
{
    if (!m_dropping && !m_partial.isEmpty())
        line(m_partial);
    m_partial.clear();
    m_dropping = false;
    if (m_notPlaylist)
        return Verdict::NotPlaylist;
    return m_entries > 0 ? Verdict::Playlist : Verdict::Empty;
}

void PlaylistReader::line(QByteArrayView text)
{
    if (m_firstLine) {
        if (text.startsWith("\xEF\xBB\xBF"))
            text = text.sliced(3);
        const QByteArrayView first = trimmed(text);
        if (first.isEmpty())
            return; // leading blank lines
        m_firstLine = false;
        // An error page or a JSON answer where the playlist should be: nothing of it is read.
        if (first.startsWith('<') || first.startsWith('{') || first.startsWith('['))
            m_notPlaylist = true;
    }
    if (m_notPlaylist)
        return;
    text = trimmed(text);
    if (text.isEmpty())
        return;
    if (startsWithNoCase(text, "#EXTM3U"))
        headerLine(text.sliced(7));
    else if (startsWithNoCase(text, "#EXTINF:"))
        infoLine(text.sliced(8));
    else if (text.startsWith('#'))
        optionLine(text);
    else
        addressLine(text);
}

void PlaylistReader::headerLine(QByteArrayView attributes)
{
    // A second header (two playlists joined) only adds its attributes.
    for (const Attribute &a : readAttributes(attributes)) {
        if (a.is("url-tvg") || a.is("x-tvg-url"))
            splitGuideUrls(a.value, m_header.guideUrls);
        else if (a.is("tvg-shift") || a.is("x-tvg-shift"))
            m_header.tvgShiftHours = toHours(a.value);
        else if (a.is("catchup"))
            m_header.catchup = cleanText(a.value).toLower();
        else if (a.is("catchup-source"))
            m_header.catchupSource = cleanText(a.value);
        else if (a.is("catchup-days"))
            m_header.catchupDays = toDays(a.value);
    }
}

void PlaylistReader::infoLine(QByteArrayView text)
{
    // An #EXTINF with no address before the next one is dropped.
    m_pending = PlaylistEntry();
    m_hasPending = true;
    m_pending.group = m_lastGroup;
    m_pending.tvgShiftHours = m_header.tvgShiftHours;
    m_pending.catchup = m_header.catchup;
    m_pending.catchupSource = m_header.catchupSource;
    m_pending.catchupDays = m_header.catchupDays;

    while (!text.isEmpty() && isSpace(text.front()))
        text = text.sliced(1);
    qsizetype i = 0;
    while (i < text.size() && !isSpace(text[i]) && text[i] != ',')
        ++i;
    bool ok = false;
    const double duration = text.first(i).toByteArray().toDouble(&ok);
    m_pending.duration = ok ? duration : -1;
    text = text.sliced(i);

    int archiveDays = 0;
    for (const Attribute &a : readAttributes(text)) {
        if (a.is("tvg-id"))
            m_pending.tvgId = cleanText(a.value);
        else if (a.is("tvg-name"))
            m_pending.tvgName = cleanText(a.value);
        else if (a.is("tvg-logo"))
            m_pending.logo = cleanText(a.value);
        else if (a.is("group-title"))
            m_pending.group = cleanText(a.value);
        else if (a.is("tvg-chno") || a.is("tvg-lcn") || a.is("ch-number"))
            m_pending.channelNumber = cleanText(a.value);
        else if (a.is("tvg-shift"))
            m_pending.tvgShiftHours = toHours(a.value);
        else if (a.is("catchup"))
            m_pending.catchup = cleanText(a.value).toLower();
        else if (a.is("catchup-source"))
            m_pending.catchupSource = cleanText(a.value);
        else if (a.is("catchup-days"))
            m_pending.catchupDays = toDays(a.value);
        else if (a.is("timeshift") || a.is("tvg-rec"))
            archiveDays = std::max(archiveDays, toDays(a.value));
        else if (a.is("http-user-agent"))
            m_pending.userAgent = cleanText(a.value);
        else if (a.is("http-referrer") || a.is("http-referer"))
            m_pending.referrer = cleanText(a.value);
        else if (a.is("radio"))
            m_pending.radio = a.value.compare("true", Qt::CaseInsensitive) == 0 || a.value == "1";
    }
    if (m_pending.catchupDays == 0)
        m_pending.catchupDays = archiveDays;
    if (archiveDays > 0 && m_pending.catchup.isEmpty())
        m_pending.catchup = QStringLiteral("shift");
    // The name is everything after the comma that ends the attributes; names may hold commas.
    if (text.startsWith(','))
        m_pending.name = cleanText(text.sliced(1));
}

void PlaylistReader::optionLine(QByteArrayView text)
{
    if (startsWithNoCase(text, "#EXTGRP:")) {
        const QString group = cleanText(text.sliced(8));
        if (m_hasPending) {
            if (m_pending.group.isEmpty() || m_pending.group == m_lastGroup)
                m_pending.group = group;
        } else {
            m_lastGroup = group;
        }
        return;
    }
    if (m_hasPending && startsWithNoCase(text, "#EXTVLCOPT:")) {
        const QByteArrayView option = trimmed(text.sliced(11));
        const qsizetype eq = option.indexOf('=');
        if (eq <= 0)
            return;
        const QByteArray key = option.first(eq).toByteArray().trimmed().toLower();
        const QString value = cleanText(option.sliced(eq + 1));
        if (key == "http-user-agent")
            m_pending.userAgent = value;
        else if (key == "http-referrer" || key == "http-referer")
            m_pending.referrer = value;
    }
    // #KODIPROP and every other comment line between an entry and its address are skipped.
}

void PlaylistReader::addressLine(QByteArrayView text)
{
    PlaylistEntry entry;
    if (m_hasPending)
        entry = std::move(m_pending);
    else {
        entry.group = m_lastGroup;
        entry.tvgShiftHours = m_header.tvgShiftHours;
        entry.catchup = m_header.catchup;
        entry.catchupSource = m_header.catchupSource;
        entry.catchupDays = m_header.catchupDays;
    }
    m_hasPending = false;
    m_pending = PlaylistEntry();
    m_lastGroup.clear();

    const qsizetype bar = text.indexOf('|');
    if (bar >= 0) {
        readHeaderSuffix(text.sliced(bar + 1), entry);
        text = trimmed(text.first(bar));
    }
    QString address = cleanText(text);
    if (address.isEmpty())
        return;
    // Nearly every address names its scheme: only the others are parsed and resolved.
    if (!hasScheme(address) && m_base.isValid()) {
        const QUrl url(address);
        if (url.isRelative())
            address = m_base.resolved(url).toString();
    }
    entry.url = address;
    if (entry.name.isEmpty())
        entry.name = !entry.tvgName.isEmpty() ? entry.tvgName : QUrl(address).fileName();
    if (entry.name.isEmpty())
        entry.name = address;

    const size_t key = qHashMulti(0, entry.name, entry.url);
    if (m_seen.contains(key)) {
        ++m_duplicates;
        return;
    }
    m_seen.insert(key);
    ++m_entries;
    if (m_onEntry)
        m_onEntry(std::move(entry));
}

QList<PlaylistEntry> PlaylistReader::readAll(QByteArrayView body, const QUrl &base, Verdict *verdict,
                                             PlaylistHeader *header)
{
    QList<PlaylistEntry> out;
    PlaylistReader reader(base, [&out](PlaylistEntry &&e) { out.append(std::move(e)); });
    reader.feed(body);
    const Verdict v = reader.finish();
    if (verdict)
        *verdict = v;
    if (header)
        *header = reader.header();
    return out;
}
