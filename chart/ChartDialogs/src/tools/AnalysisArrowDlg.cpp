/*
 * Runs the settings window for an arrow mark: its size, colour, date and price, with a glyph that
 * previews the result. CreateArrowToolDlg creates the window, and InitArrowDlg binds the controls
 * on its first run and copies the record m_ANALArrowInfo into them on each run. Size and colour
 * picks go straight into that record and the preview, while the X and Y editors and the apply path
 * come from the base class.
 */
#include "ChartDialogs/AnalysisMarkDlgs.h"

#include "ChartDialogs/DialogResources.h"
#include "ChartDialogs/MarkToolDialogIds.h"
#include "tools/MarkToolControls.h"

#include "ChartKernel/ChartMessages.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/HotStatic.h"
#include "ChartWidgets/WidgetMessages.h"

#include "platform/Window.h"

#include <QComboBox>

namespace arrow_dlg {

// The glyph of each direction; any other direction shows the up arrow.
QString arrowGlyph(int direction)
{
    switch (direction) {
    case 1: return QStringLiteral("↓");
    case 2: return QStringLiteral("←");
    case 3: return QStringLiteral("→");
    default: return QStringLiteral("↑");
    }
}

} // namespace arrow_dlg

CAnalysisArrowDlg::CAnalysisArrowDlg(QWidget* parent) : CAnalysisToolDlg(mark_ids::IDD_ANALYSIS_ARROW_DLG, parent)
{
    m_eSpinRule = ToolSpinRule::IndexAndValueAlways;
    m_bPickOnlyWhenChanged = true;
}

UINT CAnalysisArrowDlg::ApplyMessage() const
{
    return WM_CHART_ANAL_ARROW_APPLY;
}

int CAnalysisArrowDlg::PreviewPointSize(int arrowSize)
{
    // The size index is the record's nLeftRatio: 0 gives 9 points, 1 gives 14 and 2 gives 24. An
    // index outside the list falls back to the smallest.
    switch (arrowSize) {
    case 1: return 14;
    case 2: return 24;
    default: return 9;
    }
}

BOOL CAnalysisArrowDlg::CreateArrowToolDlg(QWidget* parent)
{
    SetParentWnd(WindowFromObject(parent));
    // Stays in scope until Create has returned, so the whole creation runs under it.
    chart_dialogs::DllInstanceSwitcher switcher;
    return Create(mark_ids::IDD_ANALYSIS_ARROW_DLG, parent);
}

void CAnalysisArrowDlg::InitArrowDlg(int firstTime)
{
    // Binding and connecting happen once; a second connect would run the size handler twice for
    // each pick. Later calls skip to the refresh below.
    if (firstTime == 1) {
        m_pSize = BindComboBox(mark_ids::IDC_ARROW_SIZE);
        if (m_pSize) {
            m_pSize->addItems({QStringLiteral("Small"), QStringLiteral("Medium"), QStringLiteral("Large")});
            // activated fires for a user's pick only, so the setCurrentIndex below does not write
            // back into the record.
            connect(m_pSize, &QComboBox::activated, this, [this](int index) {
                m_ANALArrowInfo.nLeftRatio = index;
                showPreviewFont();
            });
        }
        m_pArrowColour = mark_ctl::BindColourPicker(*this, mark_ids::IDC_ARROW_COLOUR, m_ANALArrowInfo.crTextColor);
        m_pPreview = BindDlgItem<CHotStatic>(mark_ids::IDC_ARROW_PREVIEW);
        BindXEditor(mark_ids::IDC_MARK_X_PICKER, mark_ids::IDC_MARK_X_TEXT, mark_ids::IDC_MARK_X_SPIN,
                    mark_ids::IDC_MARK_X_BUDDY);
        // The second slot gets 0 instead of a control id, so IDC_MARK_SNAPS[1] is not bound here.
        BindYEditor(mark_ids::IDC_MARK_Y_EDIT,
                    {mark_ids::IDC_MARK_SNAPS[0], 0, mark_ids::IDC_MARK_SNAPS[2], mark_ids::IDC_MARK_SNAPS[3],
                     mark_ids::IDC_MARK_SNAPS[4], mark_ids::IDC_MARK_SNAPS[5], mark_ids::IDC_MARK_SNAPS[6]});
    }
    if (m_pSize)
        m_pSize->setCurrentIndex(m_ANALArrowInfo.nLeftRatio);
    if (m_pArrowColour)
        m_pArrowColour->SetColour(m_ANALArrowInfo.crTextColor);
    if (m_pPreview) {
        m_pPreview->setText(arrow_dlg::arrowGlyph(m_ANALArrowInfo.nDirection));
        m_pPreview->backColor(0xFFFFFF);
        m_pPreview->InitStatic();
        m_pPreview->textColor(m_ANALArrowInfo.crTextColor);
        showPreviewFont();
    }
    // The arrow's point, in a group the window does not show.
    m_nCurPoint = 0;
    SetupXEditor();
    SetXDateTime();
    ShowYValue();
    CheckSnapRadio();
    ApplySnapRadioRules();
}

void CAnalysisArrowDlg::showPreviewFont()
{
    if (!m_pPreview)
        return;
    m_pPreview->setFont(nullptr, PreviewPointSize(m_ANALArrowInfo.nLeftRatio), 700, 0, L"굴림");
    m_pPreview->update();
}

LRESULT CAnalysisArrowDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // lParam carries the id of the picker that closed. Other pickers and messages go on to the
    // base class.
    if (message == WM_COLOURPICKER_CLOSEUP && UINT(lParam) == mark_ids::IDC_ARROW_COLOUR && m_pArrowColour) {
        m_ANALArrowInfo.crTextColor = m_pArrowColour->GetColour();
        if (m_pPreview) {
            m_pPreview->textColor(m_ANALArrowInfo.crTextColor);
            m_pPreview->update();
        }
        return 0;
    }
    return CAnalysisToolDlg::WindowProc(message, wParam, lParam);
}
