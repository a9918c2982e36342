#include "logic/cubits/download/list_failure.h"

#include "repository/api/iptv_api.h"

namespace listfailure {

namespace {
bool mentions(const QString &text, std::initializer_list<const char *> words)
{
    for (const char *word : words) {
        if (text.contains(QLatin1String(word), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// The key's translation; the English text when no translation of it is loaded.
QString text(const char *id, const char *english)
{
    // qtTrId hands back the id itself when it finds no translation, so a result equal to the id
    // means "missing" and the English text is used.
    const QString translated = qtTrId(id);
    return translated == QLatin1String(id) ? QString::fromUtf8(english) : translated;
}
} // namespace

Reason reasonOf(const ListAnswer &answer)
{
    switch (answer.failure) {
    case ListAnswer::Failure::Status:
        return answer.status == 401 || answer.status == 403 ? Reason::Refused : Reason::Status;
    case ListAnswer::Failure::NoAccount:
    case ListAnswer::Failure::NoGuide:
    case ListAnswer::Failure::InvalidAddress: return Reason::NoAccount;
    case ListAnswer::Failure::TimedOut: return Reason::Timeout;
    case ListAnswer::Failure::Unreadable: return Reason::Unreadable;
    case ListAnswer::Failure::Connection:
        // A 200 whose body broke off, or a connection the provider dropped, reads as cut;
        // anything else as a provider that could not be reached.
        if (answer.status == 200 || mentions(answer.error, {"closed", "reset", "broken", "premature", "interrupted"}))
            return Reason::Reset;
        return Reason::Unreachable;
    case ListAnswer::Failure::None: break;
    }
    // An answer that arrived whole but is not a list of records.
    return Reason::Unreadable;
}

QString message(const QString &action, Reason reason, int status)
{
    QString list;
    if (action == QLatin1String("playlist"))
        list = text("fail_playlist", "The playlist");
    else if (action == QLatin1String(IpTvApi::kLiveStreams))
        list = text("fail_lives", "Live TV");
    else if (action == QLatin1String(IpTvApi::kVodStreams))
        list = text("fail_movies", "Movies");
    else if (action == QLatin1String(IpTvApi::kSeries))
        list = text("fail_series", "Series");
    else if (action == QLatin1String(IpTvApi::kGuide))
        list = text("fail_guide", "Programme guide");
    else if (action == QLatin1String(IpTvApi::kLiveCategories))
        list = text("fail_live_caty", "Live TV categories");
    else if (action == QLatin1String(IpTvApi::kVodCategories))
        list = text("fail_movie_caty", "Movie categories");
    else
        list = text("fail_series_caty", "Series categories");
    QString why;
    switch (reason) {
    case Reason::Refused: why = text("fail_refused", "the provider refused the account (%1)").arg(status); break;
    case Reason::Status: why = text("fail_status", "the provider answered with error %1").arg(status); break;
    case Reason::Reset: why = text("fail_reset", "the connection was cut"); break;
    case Reason::Timeout: why = text("fail_timeout", "the provider stopped answering"); break;
    case Reason::Unreachable: why = text("fail_unreachable", "the provider could not be reached"); break;
    case Reason::Unreadable: why = text("fail_unreadable", "the answer could not be read"); break;
    case Reason::Empty: why = text("fail_empty", "the provider sent an empty list, what was stored is kept"); break;
    case Reason::NoAccount: why = text("fail_account", "the account has no usable address"); break;
    }
    return text("fail_line", "%1 not updated: %2").arg(list, why);
}

} // namespace listfailure
