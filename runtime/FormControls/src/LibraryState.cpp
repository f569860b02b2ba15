#include "LibraryState.h"

#include "platform/Window.h"

namespace formcontrols {

const QStringList& MarketNames()
{
    static const QStringList names{
        QStringLiteral("ALL"),        QStringLiteral("HOSE"),      QStringLiteral("HNX"),  QStringLiteral("UPCOM"),
        QStringLiteral("VN30"),       QStringLiteral("HNX30"),     QStringLiteral("HOSE INDEX"),
        QStringLiteral("HNX INDEX"),  QStringLiteral("FUND"),      QStringLiteral("ETF"),
    };
    return names;
}

UINT DateTimeEditMessage()
{
    // Registered on first use rather than when the library loads, so that loading the
    // library touches no shared state of the user's session.
    static const UINT message = RegisterWindowMessage(QStringLiteral("WM_DATETIME_EDIT"));
    return message;
}

} // namespace formcontrols
