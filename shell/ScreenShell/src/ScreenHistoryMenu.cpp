// The screen-history popup of the empty screen area: the screens open now and those closed
// before, newest first, from the local table HistoryMenuScreen; choosing one opens it.
#include "ScreenShell/MainFrame.h"

#include "ScreenShell/ShellGlobals.h"

#include "Memory/MemoryImpl.h"

#include <QHash>
#include <QMenu>

namespace {

// An entry's command is this plus its screen number.
constexpr int kHistoryCommandBase = 92010;
constexpr int kHistoryGroupSize = 10;

// Adds the screens of one open type ('O' open, 'C' closed); a group whose query fails
// adds nothing.
void addHistoryGroup(QMenu& popup, QHash<int, QString>& screens, QChar openType)
{
    if (!g_pApplication)
        return;
    MASTER_RESULT rows;
    QString error;
    const QString sql = QStringLiteral("SELECT ScreenNo, ScreenNm FROM HistoryMenuScreen WHERE OpenType = '%1' "
                                       "ORDER BY cur_time DESC, rowid DESC LIMIT %2")
                            .arg(openType)
                            .arg(kHistoryGroupSize);
    if (!g_pApplication->ExecSql16(sql, &error, &rows))
        return;
    if (rows.isEmpty()) {
        popup.addAction(CMemoryImpl::I18NScreen(QStringLiteral("None")));
        return;
    }
    for (const QStringList& row : std::as_const(rows)) {
        if (row.size() < 2)
            continue;
        const int command = kHistoryCommandBase + row.at(0).toInt();
        popup.addAction(row.at(1))->setData(command);
        screens.insert(command, row.at(0));
    }
}

} // namespace

void CMainFrame::ShowScreenHistoryMenu(const QPoint& point)
{
    QMenu popup(this);
    QHash<int, QString> screens;
    popup.addAction(QStringLiteral("<<Opened Screen>>"));
    popup.addSeparator();
    addHistoryGroup(popup, screens, QLatin1Char('O'));
    popup.addSeparator();
    popup.addAction(QStringLiteral("<<Previoes Screen>>"));
    popup.addSeparator();
    addHistoryGroup(popup, screens, QLatin1Char('C'));

    const QAction* chosen = popup.exec(point);
    if (!chosen || !g_pApplication)
        return;
    // The screen number as the table has it: the command id alone would lose its leading
    // zeros.
    const QString screenNo = screens.value(chosen->data().toInt());
    if (!screenNo.isEmpty())
        g_pApplication->OpenScreen(m_hWnd, screenNo, QString(), 0);
}
