/*
 * Serves as both the symbol palette (mode 0) and the property dialog of a placed symbol (mode 1).
 * Choices of symbol, font, colour and fill go straight into the record behind m_pSymbolInfo and
 * show in the preview. That pointer may be null, so the handlers test it before they write, and
 * the controls then show defaults. InitSymbolDlg binds and connects the controls on a full pass
 * and otherwise just shows the record again. Closing depends on the mode: the property dialog ends
 * itself, while the palette sends the chart window a message.
 */
#include "ChartDialogs/AnalysisMarkDlgs.h"

#include "ChartDialogs/DialogResources.h"
#include "ChartDialogs/MarkToolDialogIds.h"
#include "ChartDialogs/ToolDialogIds.h"
#include "ChartDialogs/ToolDialogRules.h"
#include "tools/MarkToolControls.h"

#include "ChartKernel/ChartMessages.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/HotStatic.h"
#include "ChartWidgets/WidgetMessages.h"

#include "platform/MessageBox.h"
#include "platform/Window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace symbol_dlg {

constexpr COLORREF kWhite = 0xFFFFFF;

// The symbol buttons need consecutive ids from IDC_SYMBOL_FIRST on, since the symbol's index is
// the id minus that base. The upper end is exclusive.
bool isSymbolButton(UINT id)
{
    return id >= mark_ids::IDC_SYMBOL_FIRST && id < mark_ids::IDC_SYMBOL_FIRST + UINT(CHART_MARK_SYMBOL_COUNT);
}

} // namespace symbol_dlg

CAnalysisSymbolDlg::CAnalysisSymbolDlg(QWidget* parent) : CAnalysisToolDlg(mark_ids::IDD_ANALYSIS_SYMBOL_DLG, parent)
{
    m_eSpinRule = ToolSpinRule::IndexAndValueAlways;
    m_bPickOnlyWhenChanged = true;
}

UINT CAnalysisSymbolDlg::ApplyMessage() const
{
    return WM_CHART_ANAL_SYMBOL_APPLY;
}

BOOL CAnalysisSymbolDlg::CreateSymbolToolDlg(QWidget* parent)
{
    // Set before Create, so whatever runs during creation already finds the chart window.
    SetParentWnd(WindowFromObject(parent));
    // A scoped object: it stays alive until Create has returned.
    chart_dialogs::DllInstanceSwitcher switcher;
    return Create(mark_ids::IDD_ANALYSIS_SYMBOL_DLG, parent);
}

void CAnalysisSymbolDlg::InitControls()
{
    // The full pass comes first, because the later steps need bound controls.
    InitSymbolDlg(1);
    if (m_nSymbolDlgMode == 0)
        SetWindowHeight(height() - kPaletteCut);
    else
        OnDetail();
    // Comes after the height change, since the position is clamped with the dialog's current
    // height.
    placeNearPoint();
}

// Pass 1 to bind and connect as well; any other value only refreshes. Repeating the full pass
// would connect the handlers again, and each click would then run them more than once.
void CAnalysisSymbolDlg::InitSymbolDlg(int full)
{
    const tagANALSymbolInfo defaults;
    // Refers to the live record or to local defaults, without a copy, so the display code below
    // needs no null test for r.
    const tagANALSymbolInfo& r = m_pSymbolInfo ? *m_pSymbolInfo : defaults;
    if (full == 1) {
        BindFontPart(mark_ids::IDC_SYMBOL_FONT_NAME, mark_ids::IDC_SYMBOL_FONT_STYLE, mark_ids::IDC_SYMBOL_FONT_SIZE,
                     true);
        for (QComboBox* list : {m_pFontName, m_pFontStyle, m_pFontSize}) {
            // activated fires on the user's choice and not on index changes made in code, so
            // ShowFont below doesn't write back into the record.
            if (list)
                connect(list, &QComboBox::activated, this, [this, list] {
                    if (!m_pSymbolInfo)
                        return;
                    tagANALFontInfo& font = m_pSymbolInfo->font;
                    // Only a chosen item counts; a size typed without choosing one is not taken.
                    if (list == m_pFontName)
                        font.strFontName = list->currentText();
                    else if (list == m_pFontSize)
                        font.nFontSize = tool_dialogs::EditWholeNumber(list->currentText());
                    else {
                        font.nFontWeight = tool_dialogs::ToolFontWeightOfStyle(list->currentIndex());
                        font.nFontItalic = tool_dialogs::ToolFontItalicOfStyle(list->currentIndex());
                    }
                    showPreviewFont();
                });
        }
        m_pFillColour = mark_ctl::BindColourPicker(*this, mark_ids::IDC_SYMBOL_FILL_COLOUR, symbol_dlg::kWhite);
        m_pTextColour = mark_ctl::BindColourPicker(*this, mark_ids::IDC_SYMBOL_COLOUR, 0);
        m_pPreview = BindDlgItem<CHotStatic>(mark_ids::IDC_SYMBOL_PREVIEW);
        for (int i = 0; i < CHART_MARK_SYMBOL_COUNT; ++i) {
            if (auto* button = qobject_cast<QPushButton*>(GetDlgItem(mark_ids::IDC_SYMBOL_FIRST + UINT(i))))
                button->setCheckable(true);
        }
        if (QCheckBox* fill = mark_ctl::CheckBoxOf(*this, mark_ids::IDC_SYMBOL_FILL))
            connect(fill, &QAbstractButton::clicked, this, [this] { onFill(); });
        BindXEditor(mark_ids::IDC_MARK_X_PICKER, mark_ids::IDC_MARK_X_TEXT, mark_ids::IDC_MARK_X_SPIN,
                    mark_ids::IDC_MARK_X_BUDDY);
        BindYEditor(mark_ids::IDC_MARK_Y_EDIT, mark_ids::IDC_MARK_SNAPS);
    }
    ShowFont(r.font);
    if (m_pFillColour)
        m_pFillColour->SetColour(r.crBackColor);
    if (m_pTextColour)
        m_pTextColour->SetColour(r.crTextColor);
    // Remembers the fill colour apart from the preview, which shows white while the fill is off.
    m_clrLastFill = r.crBackColor;
    if (m_pPreview) {
        m_pPreview->setText(GetChartMarkSymbol(r.nSymbolIndex));
        m_pPreview->textColor(r.crTextColor);
        m_pPreview->backColor(r.nFillBack == 1 ? r.crBackColor : symbol_dlg::kWhite);
        m_pPreview->InitStatic();
        showPreviewFont();
    }
    // The chosen symbol shows pressed (the first one without a record).
    const int symbol = m_pSymbolInfo ? r.nSymbolIndex : 0;
    // Holds a button id, not an index: symbol 3 gives IDC_SYMBOL_FIRST + 3. An index outside the
    // table gives -1 and no button shows pressed.
    m_nPressedSymbol = symbol >= 0 && symbol < CHART_MARK_SYMBOL_COUNT ? int(mark_ids::IDC_SYMBOL_FIRST) + symbol : -1;
    for (int i = 0; i < CHART_MARK_SYMBOL_COUNT; ++i)
        mark_ctl::SetChecked(*this, mark_ids::IDC_SYMBOL_FIRST + UINT(i),
                             int(mark_ids::IDC_SYMBOL_FIRST) + i == m_nPressedSymbol);

    SetupXEditor();
    // The value is shown but not typed here.
    if (m_pYEdit)
        m_pYEdit->setEnabled(false);
    m_nCurPoint = 0;
    if (m_pSymbolInfo) {
        ShowYValue();
        SetXDateTime();
        mark_ctl::ClearRadios(m_pSnapRadios);
        CheckSnapRadio();
        mark_ctl::SetChecked(*this, mark_ids::IDC_SYMBOL_FILL, r.nFillBack == 1);
    }
    // Goes before the exception below; run after it, the rules could disable that radio again.
    ApplySnapRadioRules();
    // On a buy/sell chart the symbol may still take the open.
    if (m_bBuySellPrice == 1 && m_bPriceProperty == 1 && m_pSnapRadios[1])
        m_pSnapRadios[1]->setEnabled(true);
}

void CAnalysisSymbolDlg::showPreviewFont()
{
    if (!m_pPreview)
        return;
    const tagANALFontInfo defaults;
    const tagANALFontInfo& font = m_pSymbolInfo ? m_pSymbolInfo->font : defaults;
    // The wide string is a temporary that ends with this statement, so the name pointer is good
    // only during the call.
    m_pPreview->setFont(nullptr, font.nFontSize, font.nFontWeight, font.nFontItalic,
                        font.strFontName.toStdWString().c_str());
    m_pPreview->update();
}

// The buttons are checkable, so a click has already toggled one when its command arrives. The
// method then restores the rule that only the chosen symbol is pressed.
void CAnalysisSymbolDlg::onSymbol(UINT id)
{
    if (!isVisible() || !m_pSymbolInfo) {
        // The button's own toggle undone: nothing was chosen.
        mark_ctl::SetChecked(*this, id, int(id) == m_nPressedSymbol);
        return;
    }
    m_pSymbolInfo->nSymbolIndex = int(id - mark_ids::IDC_SYMBOL_FIRST);
    // With symbol 5 pressed and 2 clicked, 5 is released and 2 stays down. A click on 5 itself
    // skips this step, and the call below presses it again.
    if (m_nPressedSymbol >= 0 && UINT(m_nPressedSymbol) != id)
        mark_ctl::SetChecked(*this, UINT(m_nPressedSymbol), false);
    mark_ctl::SetChecked(*this, id, true);
    m_nPressedSymbol = int(id);
    if (m_pPreview) {
        m_pPreview->setText(GetChartMarkSymbol(m_pSymbolInfo->nSymbolIndex));
        m_pPreview->update();
    }
}

void CAnalysisSymbolDlg::onFill()
{
    if (!m_pSymbolInfo)
        return;
    // Example: with red chosen, switching the fill off keeps red in crBackColor and turns the
    // preview white; switching it on again brings red back from m_clrLastFill.
    const bool fill = mark_ctl::IsChecked(*this, mark_ids::IDC_SYMBOL_FILL);
    m_pSymbolInfo->nFillBack = fill ? 1 : 0;
    // The colour chosen last stays the fill's, shown again when the fill is back on.
    if (!fill)
        m_pSymbolInfo->crBackColor = m_clrLastFill;
    if (m_pPreview) {
        m_pPreview->backColor(fill ? m_clrLastFill : symbol_dlg::kWhite);
        m_pPreview->InitStatic();
        m_pPreview->update();
    }
}

LRESULT CAnalysisSymbolDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Only the closing of a colour picker is handled here, with the picker's id in lParam;
    // everything else goes to the base.
    if (message != WM_COLOURPICKER_CLOSEUP)
        return CAnalysisToolDlg::WindowProc(message, wParam, lParam);
    if (!m_pSymbolInfo)
        return 0;
    if (UINT(lParam) == mark_ids::IDC_SYMBOL_FILL_COLOUR && m_pFillColour) {
        m_pSymbolInfo->crBackColor = m_pFillColour->GetColour();
        m_clrLastFill = m_pSymbolInfo->crBackColor;
        // With the fill off the new colour is just remembered, and the preview stays white until
        // onFill shows it.
        if (m_pPreview && m_pSymbolInfo->nFillBack == 1) {
            m_pPreview->backColor(m_clrLastFill);
            m_pPreview->InitStatic();
        }
    } else if (UINT(lParam) == mark_ids::IDC_SYMBOL_COLOUR && m_pTextColour) {
        m_pSymbolInfo->crTextColor = m_pTextColour->GetColour();
        if (m_pPreview)
            m_pPreview->textColor(m_pSymbolInfo->crTextColor);
    }
    if (m_pPreview)
        m_pPreview->update();
    return 0;
}

void CAnalysisSymbolDlg::OnCommand(UINT id)
{
    // Symbol buttons are taken first and never reach the base handler.
    if (symbol_dlg::isSymbolButton(id)) {
        onSymbol(id);
        return;
    }
    switch (id) {
    case tool_dialog_ids::IDC_TOOL_APPLY:
    case tool_dialog_ids::IDC_TOOL_SAVE:
    case UINT(IDOK):
        // Nothing to send without a record.
        if (!m_pSymbolInfo)
            return;
        break;
    case tool_dialog_ids::IDC_TOOL_CLOSE:
    // Both ways out go through closeSymbol, as OnCancel does, so the palette isn't ended like a
    // modal dialog.
    case UINT(IDCANCEL): closeSymbol(); return;
    default: break;
    }
    CAnalysisToolDlg::OnCommand(id);
}

void CAnalysisSymbolDlg::OnCancel()
{
    closeSymbol();
}

// The palette tells the chart control, which leaves the symbol tool and hides it; the
// property dialog just ends.
void CAnalysisSymbolDlg::closeSymbol()
{
    if (m_nSymbolDlgMode == 1) {
        EndDialog(IDCANCEL);
        return;
    }
    // The message that applies a symbol also reports the closing; a WPARAM of -1 marks that case.
    if (m_pParentWnd)
        SendMessage(m_pParentWnd, WM_CHART_ANAL_SYMBOL_APPLY, WPARAM(-1), 0);
}

void CAnalysisSymbolDlg::ResizeDetail()
{
    // The step is a fixed height, so collapsing and expanding by turns returns to the same size.
    SetWindowHeight(m_bCollapsed ? height() + kDetailHeight : height() - kDetailHeight);
    m_bCollapsed = !m_bCollapsed;
}

// A placed symbol's dialog opens at the clicked point, kept on the screen.
void CAnalysisSymbolDlg::placeNearPoint()
{
    // A coordinate of -1 means no point was given, and the dialog stays where it is.
    if (m_ptSymbolPos.x() == -1 || m_ptSymbolPos.y() == -1)
        return;
    const QScreen* where = QGuiApplication::screenAt(m_ptSymbolPos);
    // A point outside all screens falls back to the screen the dialog is on.
    if (!where)
        where = screen();
    QPoint at = m_ptSymbolPos;
    if (where) {
        const QRect area = where->availableGeometry();
        // With an area from 0 to 1919 and a width of 400, x = 1800 becomes 1519. The lower bound
        // is applied last, so a dialog wider than the area starts at its left edge.
        at.setX(qMax(area.left(), qMin(at.x(), area.right() - width())));
        at.setY(qMax(area.top(), qMin(at.y(), area.bottom() - height())));
    }
    move(at);
}
