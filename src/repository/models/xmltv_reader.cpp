#include "repository/models/xmltv_reader.h"

#include <QHash>
#include <QXmlStreamReader>

namespace {

// Days from 1970-01-01 to a civil date (proleptic Gregorian), for any year.
qint64 daysFromCivil(qint64 y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + qint64(doe) - 719468;
}

bool leapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int digitsAt(QStringView text, qsizetype at, int count, bool *ok)
{
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const QChar c = text.at(at + i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            *ok = false;
            return 0;
        }
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

enum class Field { None, Title, SubTitle, Description, Category, EpisodeNum, Rating, RatingValue };

// HTML names that slip into providers' texts; anything else is kept as written.
QString htmlEntity(const QString &name)
{
    static const QHash<QString, QString> names{
        {QStringLiteral("nbsp"), QString(QChar(0x00A0))},   {QStringLiteral("ndash"), QString(QChar(0x2013))},
        {QStringLiteral("mdash"), QString(QChar(0x2014))},  {QStringLiteral("hellip"), QString(QChar(0x2026))},
        {QStringLiteral("laquo"), QString(QChar(0x00AB))},  {QStringLiteral("raquo"), QString(QChar(0x00BB))},
        {QStringLiteral("copy"), QString(QChar(0x00A9))},   {QStringLiteral("reg"), QString(QChar(0x00AE))},
        {QStringLiteral("eacute"), QString(QChar(0x00E9))}, {QStringLiteral("egrave"), QString(QChar(0x00E8))},
        {QStringLiteral("uuml"), QString(QChar(0x00FC))},   {QStringLiteral("ouml"), QString(QChar(0x00F6))},
        {QStringLiteral("auml"), QString(QChar(0x00E4))},   {QStringLiteral("szlig"), QString(QChar(0x00DF))},
    };
    return names.value(name, QLatin1String("&amp;") + name + QLatin1Char(';'));
}

class HtmlNames : public QXmlStreamEntityResolver {
public:
    QString resolveUndeclaredEntity(const QString &name) override { return htmlEntity(name); }
};

void appendCapped(QString &to, QStringView text, qsizetype cap)
{
    if (to.size() >= cap)
        return;
    to.append(text.left(cap - to.size()));
}

} // namespace

namespace xmltv {

std::optional<qint64> parseTime(QStringView text)
{
    text = text.trimmed();
    qsizetype digits = 0;
    while (digits < text.size() && text.at(digits).isDigit() && text.at(digits).unicode() < 128)
        ++digits;
    if (digits != 8 && digits != 12 && digits != 14)
        return std::nullopt;
    bool ok = true;
    const int year = digitsAt(text, 0, 4, &ok);
    const int month = digitsAt(text, 4, 2, &ok);
    const int day = digitsAt(text, 6, 2, &ok);
    const int hour = digits >= 12 ? digitsAt(text, 8, 2, &ok) : 0;
    const int minute = digits >= 12 ? digitsAt(text, 10, 2, &ok) : 0;
    const int second = digits == 14 ? digitsAt(text, 12, 2, &ok) : 0;
    static constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (!ok || month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 60)
        return std::nullopt;
    const int monthDays = kMonthDays[month - 1] + (month == 2 && leapYear(year) ? 1 : 0);
    if (day > monthDays)
        return std::nullopt;
    qint64 seconds = daysFromCivil(year, unsigned(month), unsigned(day)) * 86400 + hour * 3600 + minute * 60 + second;

    QStringView zone = text.mid(digits).trimmed();
    if (zone.isEmpty() || zone == QLatin1String("Z") || zone == QLatin1String("UTC") || zone == QLatin1String("GMT"))
        return seconds;
    const QChar sign = zone.at(0);
    if (sign != QLatin1Char('+') && sign != QLatin1Char('-'))
        return std::nullopt;
    zone = zone.mid(1);
    QString compact = zone.toString();
    compact.remove(QLatin1Char(':'));
    if (compact.size() != 4)
        return std::nullopt;
    const int zh = digitsAt(compact, 0, 2, &ok);
    const int zm = digitsAt(compact, 2, 2, &ok);
    if (!ok || zh > 23 || zm > 59)
        return std::nullopt;
    const qint64 offset = zh * 3600 + zm * 60;
    // The time is written in its zone: UTC is that time minus the zone's offset.
    seconds += sign == QLatin1Char('+') ? -offset : offset;
    return seconds;
}

QString episodeFromXmltvNs(QStringView text)
{
    // "season/seasons . episode/episodes . part/parts", each counted from 0, any may be empty.
    const QList<QStringView> parts = text.split(QLatin1Char('.'));
    if (parts.size() < 2)
        return QString();
    auto number = [](QStringView part) -> std::optional<int> {
        const QStringView first = part.split(QLatin1Char('/')).value(0).trimmed();
        bool ok = false;
        const int n = first.toInt(&ok);
        return ok && n >= 0 ? std::optional<int>(n + 1) : std::nullopt;
    };
    const std::optional<int> season = number(parts.at(0));
    const std::optional<int> episode = number(parts.at(1));
    QStringList out;
    if (season)
        out << QStringLiteral("S%1").arg(*season);
    if (episode)
        out << QStringLiteral("E%1").arg(*episode);
    return out.join(QLatin1Char(' '));
}

} // namespace xmltv

struct XmltvReader::Impl {
    QXmlStreamReader xml;
    HtmlNames names;
    int depth = 0;
    bool sawRoot = false;
    bool inProgramme = false;
    bool programmeUsable = false;
    GuideProgramme programme;
    QString startText;
    QString stopText;
    Field field = Field::None;
    int fieldDepth = 0;
    QString text; // the text of the element being read
    QString episodeSystem;
    QString episodeOnScreen;
    QString episodeNs;
    QString episodeOther;
    QStringList categories;

    Impl()
    {
        xml.setNamespaceProcessing(false);
        xml.setEntityResolver(&names);
        // A second line of defence: declarations are refused at the DTD already.
        xml.setEntityExpansionLimit(0);
    }
};

XmltvReader::XmltvReader(OnProgramme onProgramme)
    : m_onProgramme(std::move(onProgramme))
    , m_impl(std::make_unique<Impl>())
{
}

XmltvReader::~XmltvReader() = default;

bool XmltvReader::fail(const QString &error)
{
    if (!m_failed)
        m_error = error;
    m_failed = true;
    return false;
}

bool XmltvReader::feed(QByteArrayView bytes)
{
    if (m_failed)
        return false;
    if (bytes.isEmpty())
        return true;
    m_impl->xml.addData(QByteArray(bytes.data(), bytes.size()));
    return run();
}

bool XmltvReader::finish()
{
    if (m_failed)
        return false;
    if (!run())
        return false;
    if (!m_impl->sawRoot)
        return fail(QStringLiteral("the answer holds no guide (it is empty)"));
    if (!m_done)
        return fail(QStringLiteral("the guide ends in the middle (line %1)").arg(m_impl->xml.lineNumber()));
    return true;
}

bool XmltvReader::run()
{
    Impl &d = *m_impl;
    QXmlStreamReader &xml = d.xml;
    while (!m_done) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        switch (token) {
        case QXmlStreamReader::Invalid:
            if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError)
                return true; // wants more bytes
            return fail(QStringLiteral("the guide is not readable XML: %1 (line %2)")
                            .arg(xml.errorString())
                            .arg(xml.lineNumber()));
        case QXmlStreamReader::DTD:
            if (!xml.entityDeclarations().isEmpty())
                return fail(QStringLiteral("the guide declares entities of its own, which are not read"));
            break;
        case QXmlStreamReader::EndDocument: m_done = true; break;
        case QXmlStreamReader::StartElement: {
            ++d.depth;
            const QStringView name = xml.name();
            if (d.depth == 1) {
                if (name != QLatin1String("tv"))
                    return fail(QStringLiteral("the answer is not a guide (it starts with <%1>)").arg(name));
                d.sawRoot = true;
            } else if (d.depth == 2) {
                if (name == QLatin1String("programme")) {
                    d.inProgramme = true;
                    d.programme = GuideProgramme();
                    d.categories.clear();
                    d.episodeOnScreen.clear();
                    d.episodeNs.clear();
                    d.episodeOther.clear();
                    const QXmlStreamAttributes attributes = xml.attributes();
                    d.programme.channel = attributes.value(QLatin1String("channel")).trimmed().toString();
                    d.startText = attributes.value(QLatin1String("start")).toString();
                    d.stopText = attributes.value(QLatin1String("stop")).toString();
                } else if (name == QLatin1String("channel")) {
                    ++m_channels;
                }
            } else if (d.inProgramme && d.depth == 3) {
                d.text.clear();
                d.fieldDepth = 3;
                if (name == QLatin1String("title"))
                    d.field = Field::Title;
                else if (name == QLatin1String("sub-title"))
                    d.field = Field::SubTitle;
                else if (name == QLatin1String("desc"))
                    d.field = Field::Description;
                else if (name == QLatin1String("category"))
                    d.field = Field::Category;
                else if (name == QLatin1String("episode-num")) {
                    d.field = Field::EpisodeNum;
                    d.episodeSystem = xml.attributes().value(QLatin1String("system")).toString();
                } else if (name == QLatin1String("rating"))
                    d.field = Field::Rating;
                else if (name == QLatin1String("icon")) {
                    d.field = Field::None;
                    if (d.programme.icon.isEmpty())
                        d.programme.icon = xml.attributes().value(QLatin1String("src")).left(kMaxTitle).toString();
                } else
                    d.field = Field::None;
            } else if (d.inProgramme && d.depth == 4 && d.field == Field::Rating && name == QLatin1String("value")) {
                d.field = Field::RatingValue;
                d.fieldDepth = 4;
                d.text.clear();
            }
            break;
        }
        case QXmlStreamReader::Characters:
            if (d.inProgramme && d.field != Field::None && d.field != Field::Rating && d.depth == d.fieldDepth)
                appendCapped(d.text, xml.text(), d.field == Field::Description ? kMaxDescription : kMaxTitle);
            break;
        case QXmlStreamReader::EndElement: {
            if (d.inProgramme && d.depth == d.fieldDepth && d.field != Field::None) {
                const QString value = d.text.trimmed();
                GuideProgramme &p = d.programme;
                switch (d.field) {
                case Field::Title:
                    if (p.title.isEmpty())
                        p.title = value;
                    break;
                case Field::SubTitle:
                    if (p.subTitle.isEmpty())
                        p.subTitle = value;
                    break;
                case Field::Description:
                    if (p.description.isEmpty())
                        p.description = value;
                    break;
                case Field::Category:
                    if (!value.isEmpty() && !d.categories.contains(value) && d.categories.size() < 8)
                        d.categories.append(value);
                    break;
                case Field::EpisodeNum:
                    if (d.episodeSystem == QLatin1String("onscreen")) {
                        if (d.episodeOnScreen.isEmpty())
                            d.episodeOnScreen = value;
                    } else if (d.episodeSystem == QLatin1String("xmltv_ns")) {
                        if (d.episodeNs.isEmpty())
                            d.episodeNs = xmltv::episodeFromXmltvNs(value);
                    } else if (d.episodeOther.isEmpty()) {
                        d.episodeOther = value;
                    }
                    break;
                case Field::RatingValue:
                    if (p.rating.isEmpty())
                        p.rating = value;
                    break;
                case Field::Rating:
                case Field::None: break;
                }
                if (d.field == Field::RatingValue) {
                    d.field = Field::Rating;
                    d.fieldDepth = 3;
                } else {
                    d.field = Field::None;
                    d.fieldDepth = 0;
                }
                d.text.clear();
            } else if (d.inProgramme && d.depth == 3) {
                d.field = Field::None;
                d.fieldDepth = 0;
            }
            if (d.inProgramme && d.depth == 2) {
                d.inProgramme = false;
                GuideProgramme &p = d.programme;
                p.category = d.categories.join(QLatin1String(", "));
                p.episodeNum = !d.episodeOnScreen.isEmpty() ? d.episodeOnScreen
                               : !d.episodeNs.isEmpty()     ? d.episodeNs
                                                            : d.episodeOther.left(64);
                const std::optional<qint64> start = xmltv::parseTime(d.startText);
                if (p.channel.isEmpty() || !start) {
                    ++m_skipped;
                } else {
                    p.start = *start;
                    p.stop = xmltv::parseTime(d.stopText);
                    ++m_programmes;
                    if (!m_onProgramme(std::move(p)))
                        return fail(QStringLiteral("reading was stopped"));
                }
            }
            --d.depth;
            break;
        }
        default: break;
        }
    }
    return true;
}
