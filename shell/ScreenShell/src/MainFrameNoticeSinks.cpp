// Where the notices go: the frame's alarm and emergency popups unless a sink is set, and
// the immediate end of the process after a network failure.
#include "ScreenShell/MainFrame.h"

#include <cstdlib>

namespace {

// The exit code of a process that is still running, which the immediate end passes on.
constexpr int kStillActive = 259;

} // namespace

void CMainFrame::PassAlarmNotice(const QString& code, const QString& headline, const QString& text,
                                 const QString& body)
{
    if (m_noticeSinks.alarm) {
        m_noticeSinks.alarm(code, headline, text, body);
        return;
    }
    ShowAlarmNotice(code, headline, text, body);
}

int CMainFrame::PassEmergencyNotice(int level, const QString& text1, const QString& text2)
{
    if (m_noticeSinks.emergency)
        return m_noticeSinks.emergency(level, text1, text2);
    return ShowEmergencyNotice(level, text1, text2);
}

bool CMainFrame::EndProcessAtOnce()
{
    if (m_noticeSinks.endProcess) {
        m_noticeSinks.endProcess();
        return true;
    }
    std::_Exit(kStillActive);
}
