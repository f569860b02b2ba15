// The frame skins of the page "화면표시": the list of the system's "FrameSkins.inf" and the
// choice stored in the user's.
#include "ChartDialogs/ConfigMainDlg.h"
#include "ChartDialogs/ConfigSubScreen.h"
#include "config/screen/ChartSkinFiles.h"

#include "ChartKernel/ChartMessages.h"

#include "platform/Window.h"

#include <QComboBox>

using namespace screen_page;

void CConfigSubScreen::LoadFrameSkinList()
{
    if (!m_pFrameSkins)
        return;
    m_pFrameSkins->clear();
    const QString system = SystemFrameSkinFile();
    const SkinFileCount count = ReadFrameSkinCount(system);
    if (ReportDamage(system, count.damaged) || count.count < 1)
        return;
    for (int entry = 0; entry < count.count; ++entry) {
        const QString name = ReadFrameSkinName(system, entry);
        if (!name.isEmpty())
            m_pFrameSkins->addItem(name, entry);
    }
    const QString user = UserFrameSkinFile();
    m_nFrameSkin = ReadFrameSkinSelect(SkinFileExists(user) ? user : system);
    // A number that is not listed selects nothing.
    m_pFrameSkins->setCurrentIndex(m_pFrameSkins->findData(m_nFrameSkin));
}

void CConfigSubScreen::OnScreenButtonFrameApply()
{
    if (!m_pFrameSkins || m_pFrameSkins->currentIndex() < 0)
        return;
    const int chosen = m_pFrameSkins->currentData().toInt();
    if (chosen == m_nFrameSkin)
        return;
    // The chart control reads the choice from the user's file: without it stored nothing
    // changes.
    const QString file = UserFrameSkinFile();
    if (file.isEmpty() || !WriteFrameSkinSelect(file, chosen)) {
        ShowError(SkinFileNotWrittenText(file));
        return;
    }
    m_nFrameSkin = chosen;
    const HWND control = m_pOwnerDlg ? m_pOwnerDlg->GetParentCtrl() : HWND(0);
    if (control)
        SendMessage(control, WM_CHART_FRAME_SKIN_CHANGE, 0, 0);
}
