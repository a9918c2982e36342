#include "helpers/load_failure.h"

namespace loadfailure {

QString text(What what, FetchFailure failure, int status)
{
    QString reason;
    switch (failure) {
    case FetchFailure::None: return QString();
    case FetchFailure::NoAnswer: reason = qtTrId("load_reason_no_answer"); break;
    case FetchFailure::Refused: reason = qtTrId("load_reason_refused").arg(status); break;
    case FetchFailure::ServerError: reason = qtTrId("load_reason_server").arg(status); break;
    case FetchFailure::Unreadable: reason = qtTrId("load_reason_unreadable"); break;
    }
    switch (what) {
    case What::Guide: return qtTrId("load_failed_guide").arg(reason);
    case What::Details: return qtTrId("load_failed_details").arg(reason);
    case What::Seasons: return qtTrId("load_failed_seasons").arg(reason);
    }
    return QString();
}

} // namespace loadfailure
