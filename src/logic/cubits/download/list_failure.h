#pragma once
// Why a list of the catalogue was not updated, and the short message that tells
// the viewer: which list, and what went wrong with it.
#include <QString>

struct ListAnswer;

namespace listfailure {

enum class Reason {
    Refused, ///< the provider turned the account away (401, 403)
    Status, ///< any other status but 200
    Reset, ///< the connection broke before the answer was whole
    Timeout, ///< the provider stopped sending
    Unreachable, ///< no connection to the provider
    Unreadable, ///< an answer that is not a list of records
    Empty, ///< an empty list over stored rows: what is stored was kept
    NoAccount, ///< no active account, or one without a usable address
};

/// The reason of a failed request, read from its status and error text.
Reason reasonOf(const ListAnswer &answer);

/// The translated short message: the list named by its request action
/// ("get_vod_streams", "get_live_categories", ...), then the reason.
QString message(const QString &action, Reason reason, int status = 0);

} // namespace listfailure
