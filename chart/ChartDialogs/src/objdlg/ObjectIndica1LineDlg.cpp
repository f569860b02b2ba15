/*
 * Edits the properties of an indicator drawn as one line, with m_LogicIndicaDB as the record that
 * the controls show and change. InitLogicProperty has to run first: it bounds the record's counts,
 * binds and fills the controls and shows the values. Picks of pen and draw type go to the record
 * or its guard at once, while SaveLogicProperty collects the rest, after CheckBeforeSave has had
 * its say. The reset button loads the indicator's definition into the record and shows everything
 * again through LoadLogicProperty.
 */
#include "ChartDialogs/ObjectIndica1LineDlg.h"

#include "compact/CompactControls.h"
#include "compact/SpinButtonCtrl.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/DBSubINDICA.h"
#include "ChartKernel/TextUtil.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/ListCtrlEx.h"

#include "platform/MessageBox.h"
#include "platform/Sound.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace ids = object_dialog_ids;

namespace one_line_dialog {

const QString kBoxIndicator = QStringLiteral("Box지표");
// Both limits are themselves allowed: CheckBeforeSave accepts 2 and 30.
constexpr int kLeastBoxRatio = 2;
constexpr int kMostBoxRatio = 30;

} // namespace one_line_dialog

CObjectIndica1LineDlg::CObjectIndica1LineDlg(QWidget* parent) : CObjectDialog<CDialog>(ids::IDD_OBJECT_INDICA_1LINE, parent)
{
}

CObjectIndica1LineDlg::~CObjectIndica1LineDlg() = default;

UINT CObjectIndica1LineDlg::ApplyMessage() const
{
    return WM_CHART_INDICA_APPLY;
}

// Goes by the exact name in the record. The answer decides the number of draw types, whether the
// line colour is read-only and whether the first variable is checked before saving.
bool CObjectIndica1LineDlg::IsBoxIndicator() const
{
    return m_LogicIndicaDB.strName == one_line_dialog::kBoxIndicator;
}

void CObjectIndica1LineDlg::InitLogicProperty()
{
    tagLogicIndicaDB& r = m_LogicIndicaDB;
    // The counts must lie within their arrays before anything uses them: the parameter list is cut
    // with first(nParamCount), where a count beyond the array is undefined behaviour and a
    // negative one would turn into a huge size_t.
    r.nLineCount = object_dialog::ClampCount(r.nLineCount, int(r.lines.size()));
    r.nParamCount = object_dialog::ClampCount(r.nParamCount, int(r.params.size()));
    // The caption's "1Line" is a placeholder: for an indicator named RSI, "1Line Indicate
    // Property" becomes "RSI Indicate Property".
    setWindowTitle(windowTitle().replace(QStringLiteral("1Line"), r.strName));

    m_signalColour = BindDlgItem<CColourPicker>(ids::IDC_LOGIC_COLOUR_SIGNAL);
    m_signalStyle = BindDlgItem<CLineStyleComboBox>(ids::IDC_LOGIC_COMBO_SIGNAL_STYLE);
    m_signalWidth = BindDlgItem<CLineThickComboBox>(ids::IDC_LOGIC_COMBO_SIGNAL_WIDTH);
    m_signalDrawType = BindDlgItem<CDrawTypeComboBox>(ids::IDC_LOGIC_COMBO_SIGNAL_DRAWTYPE);
    m_signalCalc = BindDlgItem<QComboBox>(ids::IDC_LOGIC_COMBO_SIGNAL_CALC);
    m_signalSpin = BindDlgItem<CSpinButtonCtrl>(ids::IDC_LOGIC_SPIN_SIGNAL_PERIOD);
    if (m_signalStyle) {
        m_signalStyle->SetDefaultLineStyles(1, object_dialog::kPenItemHeight);
        // Qt emits activated for the user's picks, not when code sets the index, so ShowSignal can
        // fill the combos without setting off the guard. The guard gets the stored style and width
        // and both combos, because the two settings are judged as a pair.
        QObject::connect(m_signalStyle, &QComboBox::activated, this, [this] {
            std::array<int, 30>& s = m_LogicIndicaDB.nSettings;
            object_dialog::GuardPen(indicator_core::PenEdit::Style, int(m_signalStyle->GetCurLineStyle()),
                                    s[LIS_SIGNAL_STYLE], s[LIS_SIGNAL_WIDTH], m_signalStyle, m_signalWidth);
        });
    }
    if (m_signalWidth) {
        m_signalWidth->SetDefaultLineThicks(object_dialog::kPenItemHeight);
        QObject::connect(m_signalWidth, &QComboBox::activated, this, [this] {
            std::array<int, 30>& s = m_LogicIndicaDB.nSettings;
            object_dialog::GuardPen(indicator_core::PenEdit::Width, m_signalWidth->GetCurLineThick(),
                                    s[LIS_SIGNAL_STYLE], s[LIS_SIGNAL_WIDTH], m_signalStyle, m_signalWidth);
        });
    }
    if (m_signalDrawType)
        m_signalDrawType->SetDefaultDrawTypes(5, 0);
    // The stored calculation is an index into these names, so their order gives the saved number
    // its meaning.
    if (m_signalCalc)
        m_signalCalc->addItems(CListCtrlEx::MovingAverageNames());
    if (m_signalSpin) {
        m_signalSpin->SetBuddy(qobject_cast<QLineEdit*>(GetDlgItem(ids::IDC_LOGIC_EDIT_SIGNAL_PERIOD)));
        m_signalSpin->SetRange(1, kMostSignalPeriod);
    }

    // "Box지표" is drawn also as boxes (type 6), in the colours its boxes take.
    m_line.Init(IsBoxIndicator() ? 6 : 5);
    if (IsBoxIndicator() && m_line.Colour())
        m_line.Colour()->SetReadOnly(TRUE);
    m_drawOptions.Init();
    // The base values meet their editor only here: neither loading nor saving hands them over
    // again. Attach therefore comes before Init and Fill.
    m_baseEditor.Attach(r.bases, r.nBaseCount);
    m_baseEditor.Init();

    // The values are shown only after the lists are filled. ShowSignal compares the calculation
    // index with the combo's count, so on an empty combo it would select nothing.
    ShowTitle();
    ShowLine();
    ShowSignal();
    m_variables.Fill(std::span<const tagFuctionParam>(r.params).first(size_t(r.nParamCount)));
    m_baseEditor.Fill();
    object_dialog::ChangeDlgSize(*this, m_bCollapsed, kDetailHeight, ids::IDC_ALLDLG_BUTTON_DETAIL);
}

void CObjectIndica1LineDlg::ShowTitle()
{
    const std::array<int, 30>& s = m_LogicIndicaDB.nSettings;
    m_decimals.Show(s[LIS_DECIMALS]);
    m_title.Show(s[LIS_SHOW_TITLE], s[LIS_TITLE_MODE]);
}

void CObjectIndica1LineDlg::ShowLine()
{
    m_line.Show(m_LogicIndicaDB.lines[0]);
    m_drawOptions.Load(m_LogicIndicaDB.lines[0]);
}

void CObjectIndica1LineDlg::ShowSignal()
{
    const std::array<int, 30>& s = m_LogicIndicaDB.nSettings;
    if (m_signalColour)
        m_signalColour->SetColour(COLORREF(s[LIS_SIGNAL_COLOR]));
    if (m_signalStyle)
        m_signalStyle->SetCurLineStyle(DWORD(s[LIS_SIGNAL_STYLE]));
    if (m_signalWidth)
        m_signalWidth->SetCurLineThick(s[LIS_SIGNAL_WIDTH]);
    if (m_signalDrawType)
        m_signalDrawType->SetCurDrawType(s[LIS_SIGNAL_DRAW_TYPE]);
    // An index outside the list leaves the selection as it is.
    if (m_signalCalc && s[LIS_SIGNAL_CALC] >= 0 && s[LIS_SIGNAL_CALC] < m_signalCalc->count())
        m_signalCalc->setCurrentIndex(s[LIS_SIGNAL_CALC]);
    if (auto* period = qobject_cast<QLineEdit*>(GetDlgItem(ids::IDC_LOGIC_EDIT_SIGNAL_PERIOD)))
        period->setText(QString::number(s[LIS_SIGNAL_PERIOD]));
    // A negative mark setting: the indicator offers no buy and sell marks.
    const bool offered = s[LIS_SIGNAL_BUY_SELL] >= 0;
    compact::EnableItem(*this, ids::IDC_LOGIC_CHECK_SIGNAL_MARK, offered);
    if (offered)
        compact::SetChecked(*this, ids::IDC_LOGIC_CHECK_SIGNAL_MARK, s[LIS_SIGNAL_BUY_SELL] != 0);
}

// Refreshes every block after the record has changed beneath the controls. It does not bound
// nParamCount again, so whoever changes the record must keep that count within params.
void CObjectIndica1LineDlg::LoadLogicProperty()
{
    ShowTitle();
    ShowLine();
    ShowSignal();
    const tagLogicIndicaDB& r = m_LogicIndicaDB;
    m_variables.Fill(std::span<const tagFuctionParam>(r.params).first(size_t(r.nParamCount)));
    m_baseEditor.Fill();
}

// Reads the controls back into the record. A missing control or a list with nothing chosen leaves
// the stored value alone, which is why each read is tested first.
void CObjectIndica1LineDlg::SaveLogicProperty()
{
    tagLogicIndicaDB& r = m_LogicIndicaDB;
    std::array<int, 30>& s = r.nSettings;
    s[LIS_DECIMALS] = m_decimals.Read();
    m_title.Save(s[LIS_SHOW_TITLE], s[LIS_TITLE_MODE]);
    m_line.Save(r.lines[0]);
    m_drawOptions.Save(r.lines[0]);
    if (m_signalColour)
        s[LIS_SIGNAL_COLOR] = int(m_signalColour->GetColour());
    // The cast comes before the comparison, so that a "none" value held in an unsigned type also
    // counts as negative.
    if (m_signalStyle && int(m_signalStyle->GetCurLineStyle()) >= 0)
        s[LIS_SIGNAL_STYLE] = int(m_signalStyle->GetCurLineStyle());
    if (m_signalWidth && m_signalWidth->GetCurLineThick() >= 0)
        s[LIS_SIGNAL_WIDTH] = m_signalWidth->GetCurLineThick();
    if (m_signalDrawType && m_signalDrawType->GetCurDrawType() >= 0)
        s[LIS_SIGNAL_DRAW_TYPE] = m_signalDrawType->GetCurDrawType();
    if (m_signalCalc && m_signalCalc->currentIndex() >= 0)
        s[LIS_SIGNAL_CALC] = m_signalCalc->currentIndex();
    if (const auto* period = qobject_cast<const QLineEdit*>(GetDlgItem(ids::IDC_LOGIC_EDIT_SIGNAL_PERIOD))) {
        // A signal of no bars cannot be averaged: the period stays within its spin's range.
        const double typed = std::trunc(GetLeadingNumber(period->text()));
        // Clamped as a double, before the conversion: 12.7 is stored as 12 and 0 as 1, and a
        // number too large for an int comes down to kMostSignalPeriod instead of overflowing.
        s[LIS_SIGNAL_PERIOD] = int(std::clamp(typed, 1.0, double(kMostSignalPeriod)));
    }
    // A disabled box stands for a negative setting. Skipping it keeps that value; writing 0 would
    // make the indicator offer marks the next time it is shown.
    if (QWidget* mark = GetDlgItem(ids::IDC_LOGIC_CHECK_SIGNAL_MARK); mark && mark->isEnabled())
        s[LIS_SIGNAL_BUY_SELL] = compact::IsChecked(*this, ids::IDC_LOGIC_CHECK_SIGNAL_MARK) ? 1 : 0;
    m_variables.Save(std::span<tagFuctionParam>(r.params).first(size_t(r.nParamCount)));
}

// Tests the text in the variable list, not the record, so it can refuse before SaveLogicProperty
// has changed anything. The fraction is cut first: 30.9 counts as 30 and passes, 1.9 counts as 1
// and is refused with a message and a beep.
bool CObjectIndica1LineDlg::CheckBeforeSave()
{
    if (!IsBoxIndicator())
        return true;
    // Apply and OK alike: a compression ratio outside 2 to 30 is never sent.
    const double ratio = std::trunc(GetLeadingNumber(m_variables.ValueText(0)));
    if (ratio >= one_line_dialog::kLeastBoxRatio && ratio <= one_line_dialog::kMostBoxRatio)
        return true;
    MessageBox(this, QStringLiteral("데이터 압축비율은 2~30 범위를 벗어 날수 없습니다"), QString(), MB_OK);
    MessageBeep(MB_OK);
    return false;
}

// Does for the line what the lambda in InitLogicProperty does for the signal pen, on lines[0], the
// one line this dialog edits.
void CObjectIndica1LineDlg::OnSelchangeLogicComboLinestyle()
{
    tagLogicIndicaLine& line = m_LogicIndicaDB.lines[0];
    object_dialog::GuardPen(indicator_core::PenEdit::Style, int(m_line.Style()->GetCurLineStyle()), line.nStyle,
                            line.nWidth, m_line.Style(), m_line.Width());
}

void CObjectIndica1LineDlg::OnSelchangeLogicComboLineweight()
{
    tagLogicIndicaLine& line = m_LogicIndicaDB.lines[0];
    object_dialog::GuardPen(indicator_core::PenEdit::Width, m_line.Width()->GetCurLineThick(), line.nStyle,
                            line.nWidth, m_line.Style(), m_line.Width());
}

// A negative type means that nothing is chosen and changes nothing. Otherwise the type is stored
// at once and the options shown are those that belong to it.
void CObjectIndica1LineDlg::OnSelchangeLogicComboDrawtype()
{
    const int drawType = m_line.DrawType()->GetCurDrawType();
    if (drawType < 0)
        return;
    m_LogicIndicaDB.lines[0].nDrawType = drawType;
    m_drawOptions.Show(drawType);
}

// The definition is read into a local object first, so a failed read leaves the record and the
// controls as they were. On success the signal settings are reset too, by ResetSignal::Copy, and
// the controls are refreshed; no apply message is sent from here.
void CObjectIndica1LineDlg::OnLogicButtonInit()
{
    CDBSubINDICA definition;
    if (object_dialog::ReadIndicaDefinition(m_pChartWnd, m_strPathChtSys, m_LogicIndicaDB.strName, definition)
        != object_dialog::DefinitionRead::Ok)
        return;
    object_dialog::ApplyIndicaDefinition(definition, m_LogicIndicaDB, object_dialog::ResetSignal::Copy);
    LoadLogicProperty();
}
