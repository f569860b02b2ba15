/*
 * Edits the signal mark of a chart: its look, its date and value, its memo text and the order
 * attached to it. InitTextDlg loads m_ANALSignalInfo into the controls and SaveTextInfo reads them
 * back. The order type, position and event pass through the members m_nOrderType, m_nOrderPos and
 * m_nOrderEvent, which exchange moves to or from the controls. A new date doesn't wait for the
 * save: onPickerChanged writes it into the record at once.
 */
#include "ChartDialogs/AnalysisMarkDlgs.h"

#include "ChartDialogs/MarkToolDialogIds.h"
#include "ChartDialogs/ToolDialogIds.h"
#include "ChartDialogs/ToolDialogRules.h"
#include "tools/MarkToolControls.h"
#include "tools/MarkToolTemplates.h"

#include "ChartKernel/ChartMessages.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/FlatDateTimeCtrl.h"
#include "ChartWidgets/SignalTypeComboBox.h"

#include <QLineEdit>
#include <QRadioButton>

using namespace tool_dialog_ids;

CAnalysisSignalDlg::CAnalysisSignalDlg(QWidget* parent) : CAnalysisToolDlg(mark_ids::IDD_ANALYSIS_SIGNAL_DLG, parent)
{
    // Both settings are read by the shared tool dialog code, so they are made before any control
    // is bound.
    m_eSpinRule = ToolSpinRule::IndexAndValueAlways;
    m_bPickOnlyWhenChanged = true;
}

UINT CAnalysisSignalDlg::ApplyMessage() const
{
    return WM_CHART_ANAL_SIGNAL_APPLY;
}

void CAnalysisSignalDlg::InitTextDlg()
{
    tagANALSignalInfo& r = m_ANALSignalInfo;
    BindFontPart(IDC_TOOL_FONT_NAME, IDC_TOOL_FONT_STYLE, IDC_TOOL_FONT_SIZE, true);
    ShowFont(r.font);
    mark_ctl::BindColourPicker(*this, mark_ids::IDC_TEXT_COLOUR, r.crTextColor);
    mark_ctl::BindColourPicker(*this, mark_ids::IDC_BACK_COLOUR, r.crSignalColor);
    // The mark's style and width are free of each other: a dashed line keeps its width.
    mark_ctl::BindLineLists(*this, mark_ids::IDC_SIGNAL_STYLE, mark_ids::IDC_SIGNAL_WIDTH, r.nSignalStyle,
                            r.nSignalWidth);

    BindXEditor(IDC_TOOL_X_PICKER, mark_ids::IDC_X_TEXT, mark_ids::IDC_X_SPIN, mark_ids::IDC_X_BUDDY);
    SetupXEditor();
    // Connected before SetXDateTime fills the picker, so that fill may call onPickerChanged too;
    // its comparison with the stored value ends the call when nothing differs.
    if (m_pXPicker)
        connect(m_pXPicker, &QDateTimeEdit::dateChanged, this, [this] { onPickerChanged(); });

    m_pSignalType = BindDlgItem<CSignalTypeComboBox>(mark_ids::IDC_SIGNAL_TYPE);
    if (m_pSignalType) {
        // The list is filled before the record's type is selected in it.
        m_pSignalType->SetDefaultSignalStyles(14);
        m_pSignalType->SetCurSignalStyle(DWORD(r.nSignalType));
    }

    BindYEditor(IDC_TOOL_Y_EDIT, mark_ids::IDC_POINT_SNAPS);
    // The mark has a single point, and the calls below work on the current one, so the index is
    // set first.
    m_nCurPoint = 0;
    ShowYValue();
    SetXDateTime();
    mark_ctl::ClearRadios(m_pSnapRadios);
    CheckSnapRadio();

    mark_ctl::SetChecked(*this, mark_ids::IDC_SHOW_DATE, r.bDateTime != 0);
    mark_ctl::SetChecked(*this, mark_ids::IDC_USER_TEXT_SHOW, r.bExtra != 0);
    mark_ctl::SetChecked(*this, mark_ids::IDC_SIGNAL_TODAY_ONLY, r.bNowXPos != 0);
    mark_ctl::SetChecked(*this, mark_ids::IDC_SHOW_VOLUME, r.bValueLine != 0);
    if (auto* memo = qobject_cast<QLineEdit*>(GetDlgItem(mark_ids::IDC_USER_TEXT)))
        memo->setText(r.strLabel);
    m_pOrderPos = BindComboBox(mark_ids::IDC_SIGNAL_ORDER_POS);
    if (m_pOrderPos)
        m_pOrderPos->addItems(mark_templates::SignalOrderPosItems());
    m_pOrderEvent = BindComboBox(mark_ids::IDC_SIGNAL_ORDER_EVENT);
    if (m_pOrderEvent)
        m_pOrderEvent->addItems(mark_templates::SignalOrderEventItems());
    // The three members must hold the record's values before exchange(false) shows them, and the
    // lists above must already have their items.
    m_nOrderType = r.nOrderType;
    m_nOrderPos = r.bOrderPos;
    m_nOrderEvent = r.bOrderEvent;
    if (auto* volume = qobject_cast<QLineEdit*>(GetDlgItem(mark_ids::IDC_SIGNAL_VOLUME)))
        volume->setText(QString::asprintf("%d", r.nExtra));

    // The price radios stay the user's without price data (the frame's buy/sell rule
    // needs prices anyway); only the order part goes.
    if (m_bPriceProperty) {
        ApplySnapRadioRules();
    } else {
        // Disabled controls still take part in exchange, so the order choices shown in them are
        // read back at a save like the others.
        for (const UINT id : mark_ids::IDC_SIGNAL_ORDER_TYPES)
            mark_ctl::SetEnabled(*this, id, false);
        mark_ctl::SetEnabled(*this, mark_ids::IDC_SIGNAL_VOLUME, false);
        mark_ctl::SetEnabled(*this, mark_ids::IDC_SIGNAL_ORDER_POS, false);
        mark_ctl::SetEnabled(*this, mark_ids::IDC_SIGNAL_ORDER_EVENT, false);
    }
    exchange(false);
    OnDetail();
}

// With save set, controls go to members; otherwise members go to controls. The record itself is
// not touched here.
void CAnalysisSignalDlg::exchange(bool save)
{
    if (save) {
        // Stays -1 if no radio is checked, which SaveTextInfo takes as "leave the record alone".
        m_nOrderType = -1;
        for (size_t i = 0; i < mark_ids::IDC_SIGNAL_ORDER_TYPES.size(); ++i) {
            if (auto* radio = qobject_cast<QRadioButton*>(GetDlgItem(mark_ids::IDC_SIGNAL_ORDER_TYPES[i]));
                radio && radio->isChecked())
                m_nOrderType = int(i);
        }
        if (m_pOrderPos)
            m_nOrderPos = m_pOrderPos->currentIndex();
        if (m_pOrderEvent)
            m_nOrderEvent = m_pOrderEvent->currentIndex();
        return;
    }
    for (size_t i = 0; i < mark_ids::IDC_SIGNAL_ORDER_TYPES.size(); ++i)
        mark_ctl::SetChecked(*this, mark_ids::IDC_SIGNAL_ORDER_TYPES[i], int(i) == m_nOrderType);
    if (m_pOrderPos)
        m_pOrderPos->setCurrentIndex(m_nOrderPos);
    if (m_pOrderEvent)
        m_pOrderEvent->setCurrentIndex(m_nOrderEvent);
}

// Every new date is the point's at once, its bar index -1 when no bar has it.
void CAnalysisSignalDlg::onPickerChanged()
{
    if (!m_pXPicker || !m_pXPicker->date().isValid())
        return;
    // The value is compared first, so showing the date already stored costs no search for its bar.
    const double value = tool_dialogs::XValueOfDate(m_pXPicker->date());
    if (value == m_ANALSignalInfo.points.dXValue[0])
        return;
    m_ANALSignalInfo.points.dXValue[0] = value;
    m_ANALSignalInfo.points.nXIndex[0] = GetXIndexFromValue(value);
}

void CAnalysisSignalDlg::ResizeDetail()
{
    // Measured once, on the first call, while the dialog still has its full height. With a height
    // of 400 and the group at 300 the cut is 95: the dialog shrinks to 305 and later grows back to
    // 400.
    if (m_nCutHeight < 0)
        m_nCutHeight = height() - ControlTop(mark_ids::IDC_SIGNAL_POSITION_GROUP) - 5;
    SetWindowHeight(m_bCollapsed ? height() + m_nCutHeight : height() - m_nCutHeight);
    m_bCollapsed = !m_bCollapsed;
}

void CAnalysisSignalDlg::SaveTextInfo()
{
    tagANALSignalInfo& r = m_ANALSignalInfo;
    // Must run before the order members are tested below, or they would still hold the values from
    // loading.
    exchange(true);
    ReadYEdit();
    mark_ctl::ReadColour(*this, mark_ids::IDC_BACK_COLOUR, r.crSignalColor);
    mark_ctl::ReadColour(*this, mark_ids::IDC_TEXT_COLOUR, r.crTextColor);
    // The style comes back unsigned; cast to int, a value such as 0xFFFFFFFF turns into -1 and the
    // record keeps its type.
    if (m_pSignalType && int(m_pSignalType->GetCurSignalStyle()) >= 0)
        r.nSignalType = int(m_pSignalType->GetCurSignalStyle());
    mark_ctl::ReadLineLists(*this, mark_ids::IDC_SIGNAL_STYLE, mark_ids::IDC_SIGNAL_WIDTH, r.nSignalStyle,
                            r.nSignalWidth);
    ReadFont(r.font);
    r.bDateTime = mark_ctl::IsChecked(*this, mark_ids::IDC_SHOW_DATE) ? 1 : 0;
    r.bExtra = mark_ctl::IsChecked(*this, mark_ids::IDC_USER_TEXT_SHOW) ? 1 : 0;
    // A choice the controls could not show stays as it was.
    if (m_nOrderType >= 0)
        r.nOrderType = m_nOrderType;
    if (m_nOrderPos >= 0)
        r.bOrderPos = BYTE(m_nOrderPos);
    if (m_nOrderEvent >= 0)
        r.bOrderEvent = BYTE(m_nOrderEvent);
    // The field names don't tell their use here: bNowXPos holds the today-only box, bValueLine the
    // show-volume box, bExtra the show-text box and nExtra the order volume.
    r.bNowXPos = mark_ctl::IsChecked(*this, mark_ids::IDC_SIGNAL_TODAY_ONLY) ? 1 : 0;
    r.bValueLine = mark_ctl::IsChecked(*this, mark_ids::IDC_SHOW_VOLUME) ? 1 : 0;
    if (auto* volume = qobject_cast<QLineEdit*>(GetDlgItem(mark_ids::IDC_SIGNAL_VOLUME)))
        r.nExtra = tool_dialogs::EditWholeNumber(volume->text());
    if (auto* memo = qobject_cast<QLineEdit*>(GetDlgItem(mark_ids::IDC_USER_TEXT)))
        r.strLabel = memo->text();
}

bool CAnalysisSignalDlg::PreTranslateKey(QWidget*, QKeyEvent* key)
{
    // The answer rests on the key alone: the widget is ignored and the base version is not called.
    return mark_ctl::IsEscape(key);
}
