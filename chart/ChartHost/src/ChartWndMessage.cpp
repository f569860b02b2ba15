// The chart window's timed message: one small window over the chart, made the first time a
// message is shown and only shown and hidden afterwards.

#include "ChartWnd.h"
#include "TimedMessageWindow.h"

#include "ChartDialogs/MessageDlg.h"

#include <QRect>
#include <QRegion>

void CChartWnd::ShowChartMessage(const QString& text, int milliseconds)
{
    // A chart nobody can see (hidden, or covered by its parents' edges) tells nothing.
    if (!isVisible() || visibleRegion().isEmpty())
        return;
    if (!EnsureTimedMessageWindow(m_pMessageDlg, this))
        return;
    if (text.isEmpty()) {
        m_pMessageDlg->StopMessageDlg(1);
        m_pMessageDlg->hide();
        return;
    }
    // The message up stays until its time ends: a second refusal in a row is not shown.
    if (m_pMessageDlg->isVisible())
        return;
    m_pMessageDlg->StartMessageDlg(text, QRect(), milliseconds);
    m_pMessageDlg->show();
}
