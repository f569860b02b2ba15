/*
 * Edits the properties of a market indicator held in m_LogicIndicaMarketDB. The object's kind and
 * scale type decide which extra fields apply: operands with an operator for a spread, a period for
 * a statistic, or a check box for cumulative data. InitLogicProperty sets these up, and
 * SaveLogicProperty uses the same tests to decide what to read back, so the two must stay in step.
 * The reset button reads the indicator's definition file straight into the record and then
 * refreshes the controls it affects.
 */
#include "ChartDialogs/ObjectIndicaCOMDlg.h"

#include "ChartDialogs/IndicaSettingsReader.h"
#include "ChartDialogs/ItemFiles.h"
#include "compact/CompactControls.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/ItemFileNames.h"
#include "ChartKernel/TextUtil.h"

#include "ChartWidgets/ColourPicker.h"

#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Sound.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace ids = object_dialog_ids;

namespace com_dialog {

// The scale values count only together with kCompareAnalysisKind: kind 6 with scale 9 is a spread
// and with scales 10 to 13 a statistic, while kind 5 with scale 11 is neither.
constexpr int kSpreadScale = 9;
constexpr int kFirstStatisticScale = 10;
constexpr int kLastStatisticScale = 13;
constexpr int kCycleKind = 5;
constexpr int kCompareKind = 3;
constexpr int kCompareAnalysisKind = 6;
constexpr int kCycleSubKind = 3;

// A missing control, or one that is not a line edit, gives an empty text, which SaveSpread treats
// as nothing entered.
QString EditText(const CDialog& dialog, UINT id)
{
    const auto* edit = qobject_cast<const QLineEdit*>(dialog.GetDlgItem(id));
    return edit ? edit->text() : QString();
}

// Serves fields and labels alike by trying one type after the other; an id that matches neither is
// ignored.
void SetText(CDialog& dialog, UINT id, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(dialog.GetDlgItem(id)))
        edit->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(dialog.GetDlgItem(id)))
        label->setText(text);
}

} // namespace com_dialog

namespace object_dialog {

// Fills the record from the section for its scale type. It returns false only before the first
// write, so a caller can count on an unchanged record after a failure. Keys missing from the file
// take the defaults given here, such as -1 for the decimals and 1 for the title.
bool ReadMarketDefinition(const QString& sysFolder, tagLogicIndicaMarketDB& r)
{
    // The system folder's file alone; a name that would leave the folder names none.
    const QString file = FindItemFile(&GetPath_Logic_Indica, sysFolder, sysFolder, r.strName, QStringLiteral(".ind"));
    const QString section = GetYScaleSectionName(r.nYScaleType);
    if (file.isEmpty() || section.isEmpty())
        return false;
    const CIndicaSettingsReader read(ResolvePath(file), section);
    r.nDecimal = read.Int(QStringLiteral("FloatPoint"), -1);
    r.bShowTitle = read.Int(QStringLiteral("Title"), 1);
    r.nTitleMode = read.Int(QStringLiteral("TitleObjDsp"), 0);
    // The record has room for five lines.
    const int lines = read.Count(QStringLiteral("SUBDB_CNT"), 0, int(r.lines.size()));
    // With no lines in the file the result is still true: decimals and title are the new ones,
    // while the lines and base values stay as they were.
    if (lines <= 0)
        return true;
    // The file numbers its lines from 1 and the array from 0, so SUBDB_Color1 goes into lines[0].
    // Lines beyond the count keep their values.
    for (int i = 1; i <= lines; ++i) {
        tagLogicIndicaLine& line = r.lines[size_t(i - 1)];
        line.crColor = COLORREF(read.Int("SUBDB_Color%1", i, 0));
        line.nStyle = read.Int("SUBDB_Style%1", i, 0);
        line.nWidth = read.Int("SUBDB_Weight%1", i, 1);
        line.nDrawType = read.Int("SUBDB_DrawType%1", i, 0);
    }
    // ReadBases fills the array and returns how many entries it holds; the two belong together and
    // are set in one step.
    r.nBaseCount = read.ReadBases(r.bases);
    return true;
}

} // namespace object_dialog

CObjectIndicaCOMDlg::CObjectIndicaCOMDlg(QWidget* parent) : CObjectDialog<CKDialog>(ids::IDD_OBJECT_INDICA_COM, parent) {}

CObjectIndicaCOMDlg::~CObjectIndicaCOMDlg() = default;

UINT CObjectIndicaCOMDlg::ApplyMessage() const
{
    return WM_CHART_MARKET_INDICA_APPLY;
}

bool CObjectIndicaCOMDlg::IsSpread() const
{
    return m_nObjectKind == com_dialog::kCompareAnalysisKind && m_nScaleType == com_dialog::kSpreadScale;
}

bool CObjectIndicaCOMDlg::IsStatistic() const
{
    return m_nObjectKind == com_dialog::kCompareAnalysisKind && m_nScaleType >= com_dialog::kFirstStatisticScale
           && m_nScaleType <= com_dialog::kLastStatisticScale;
}

// An option of -1 means that the indicator has no such choice. Saving writes 0 or 1, so an
// indicator that offers the box goes on offering it.
bool CObjectIndicaCOMDlg::OffersCumulative() const
{
    // A cycle's option is its period, which a check would overwrite with 0 or 1.
    const int kind = m_nObjectKind;
    return kind != com_dialog::kCompareAnalysisKind && kind != com_dialog::kCompareKind
           && kind != com_dialog::kCycleKind && m_LogicIndicaMarketDB.nMarketOption != -1;
}

// Returns a reference into the record, so what callers write lands there directly. The clamp keeps
// a wrong selection inside the array: with five lines, -1 gives lines[0] and 7 gives lines[4].
tagLogicIndicaLine& CObjectIndicaCOMDlg::SelectedLine()
{
    tagLogicIndicaMarketDB& r = m_LogicIndicaMarketDB;
    return r.lines[size_t(std::clamp(m_nSelLine, 0, int(r.lines.size()) - 1))];
}

void CObjectIndicaCOMDlg::InitLogicProperty()
{
    tagLogicIndicaMarketDB& r = m_LogicIndicaMarketDB;
    r.nLineCount = object_dialog::ClampCount(r.nLineCount, int(r.lines.size()));
    const QString caption = QStringLiteral("%1 속성 설정").arg(r.strName);
    setWindowTitle(caption);
    SetSkinCaption(caption);

    // Cycles and compared items are drawn as lines or as their own boxes only.
    const bool cycle = m_nObjectKind == com_dialog::kCycleKind || m_nObjectKind == com_dialog::kCompareKind
                       || (m_nObjectKind == 0 && m_nObjectSubKind == com_dialog::kCycleSubKind);
    if (CDrawTypeComboBox* types = m_line.DrawType())
        types->SetDrawTypeCycle(cycle ? TRUE : FALSE);
    m_line.Init(5);
    m_drawOptions.Init();
    ShowTitleAndLine();
    m_baseEditor.Attach(r.bases, r.nBaseCount);
    m_baseEditor.Init();
    m_baseEditor.Fill();

    m_operator = BindDlgItem<QComboBox>(ids::IDC_COM_COMBO_OPERATOR);
    // The index in this list is what nMarketOption stores for a spread, and SaveSpread compares
    // the same index with kDivideOperator. A changed order would alter the meaning of saved
    // spreads and the test for division by zero.
    if (m_operator)
        m_operator->addItems({QStringLiteral("＋"), QStringLiteral("－"), QStringLiteral("×"), QStringLiteral("÷")});
    // The template shows this box, so it is hidden first and brought back only in the last branch
    // below, for the kinds that offer it.
    compact::ShowItem(*this, ids::IDC_COM_CHECK_CUMULATIVE, false);
    if (m_nObjectKind == com_dialog::kCompareAnalysisKind) {
        compact::ShowItem(*this, ids::IDC_LOGIC_BUTTON_INIT, false);
        if (m_nScaleType == com_dialog::kSpreadScale) {
            com_dialog::SetText(*this, ids::IDC_COM_LABEL_SPREAD1, QStringLiteral("x %1").arg(m_strSourceName1));
            com_dialog::SetText(*this, ids::IDC_COM_LABEL_SPREAD2, QStringLiteral("x %1").arg(m_strSourceName2));
            com_dialog::SetText(*this, ids::IDC_COM_EDIT_SPREAD1, object_dialog::SpreadText(r.dSpread1));
            com_dialog::SetText(*this, ids::IDC_COM_EDIT_SPREAD2, object_dialog::SpreadText(r.dSpread2));
            if (m_operator && r.nMarketOption >= 0 && r.nMarketOption < m_operator->count())
                m_operator->setCurrentIndex(r.nMarketOption);
        } else if (IsStatistic()) {
            // A statistic borrows the first spread field for its period. Label and field are
            // hidden in the template and have to be shown here.
            compact::ShowItem(*this, ids::IDC_COM_LABEL_SPREAD1, true);
            compact::ShowItem(*this, ids::IDC_COM_EDIT_SPREAD1, true);
            com_dialog::SetText(*this, ids::IDC_COM_EDIT_SPREAD1, object_dialog::SpreadText(r.dSpread1));
            com_dialog::SetText(*this, ids::IDC_LOGIC_LABEL_OPTION, QStringLiteral(" 기간값"));
        }
    } else if (m_nObjectKind == com_dialog::kCompareKind) {
        compact::ShowItem(*this, ids::IDC_LOGIC_BUTTON_INIT, false);
    } else if (OffersCumulative()) {
        compact::ShowItem(*this, ids::IDC_COM_CHECK_CUMULATIVE, true);
        compact::SetChecked(*this, ids::IDC_COM_CHECK_CUMULATIVE, r.nMarketOption != 0);
    }
    object_dialog::ChangeDlgSize(*this, m_bCollapsed, kDetailHeight, ids::IDC_COMDLG_BUTTON_DETAIL);
}

// Shared by the first display and the reset, so both show the same line, the one SelectedLine
// picks.
void CObjectIndicaCOMDlg::ShowTitleAndLine()
{
    const tagLogicIndicaMarketDB& r = m_LogicIndicaMarketDB;
    m_decimals.Show(r.nDecimal);
    m_title.Show(r.bShowTitle, r.nTitleMode);
    m_line.Show(SelectedLine());
    m_drawOptions.Load(SelectedLine());
}

// The spread fields, the operator and the cumulative box are left alone, because
// ReadMarketDefinition does not touch the values behind them.
void CObjectIndicaCOMDlg::LoadLogicProperty()
{
    ShowTitleAndLine();
    m_baseEditor.Fill();
}

// The guard receives references to the selected line's style and width, together with both combos,
// so the pair is settled as soon as the user picks and not at saving.
void CObjectIndicaCOMDlg::OnSelchangeLogicComboLinestyle()
{
    tagLogicIndicaLine& line = SelectedLine();
    object_dialog::GuardPen(indicator_core::PenEdit::Style, int(m_line.Style()->GetCurLineStyle()), line.nStyle,
                            line.nWidth, m_line.Style(), m_line.Width());
}

void CObjectIndicaCOMDlg::OnSelchangeLogicComboLineweight()
{
    tagLogicIndicaLine& line = SelectedLine();
    object_dialog::GuardPen(indicator_core::PenEdit::Width, m_line.Width()->GetCurLineThick(), line.nStyle,
                            line.nWidth, m_line.Style(), m_line.Width());
}

// The type goes into the selected line at once, and the options shown follow it. A negative type,
// with nothing chosen, leaves both alone.
void CObjectIndicaCOMDlg::OnSelchangeLogicComboDrawtype()
{
    const int drawType = m_line.DrawType()->GetCurDrawType();
    if (drawType < 0)
        return;
    SelectedLine().nDrawType = drawType;
    m_drawOptions.Show(drawType);
}

// Checks the entries in local variables and writes to the record only when all are accepted, so a
// refused spread keeps its old operands and operator together. It returns nothing: after the
// message SaveLogicProperty still completes, with the other properties already stored.
void CObjectIndicaCOMDlg::SaveSpread()
{
    tagLogicIndicaMarketDB& r = m_LogicIndicaMarketDB;
    const QString first = com_dialog::EditText(*this, ids::IDC_COM_EDIT_SPREAD1);
    // A statistic uses the first field alone: "20" is stored, "0.5" is refused, and dSpread2 and
    // nMarketOption are not touched.
    if (IsStatistic()) {
        // A statistic over no bars has no value: its period is at least 1.
        if (first.isEmpty() || GetLeadingNumber(first) < 1.0)
            MessageBox(this, QStringLiteral("Spread1값을 입력하세요"), QString(), MB_OK);
        else
            r.dSpread1 = GetLeadingNumber(first);
        return;
    }
    const QString second = com_dialog::EditText(*this, ids::IDC_COM_EDIT_SPREAD2);
    if (first.isEmpty()) {
        MessageBox(this, QStringLiteral("Spread1값을 입력하세요"), QString(), MB_OK);
        return;
    }
    if (second.isEmpty()) {
        MessageBox(this, QStringLiteral("Spread2값을 입력하세요"), QString(), MB_OK);
        return;
    }
    // Without the combo, the operator already in the record is the one tested against the divisor.
    const int op = m_operator ? m_operator->currentIndex() : r.nMarketOption;
    const double divisor = GetLeadingNumber(second);
    // Zero is refused only for division: operands 2 and 0 are accepted with ×, but with ÷ they
    // leave the record as it was.
    if (op == kDivideOperator && divisor == 0.0) {
        MessageBox(this, QStringLiteral("Spread2값에 0을 나눌수 없습니다"), QString(), MB_OK);
        return;
    }
    r.dSpread1 = GetLeadingNumber(first);
    r.dSpread2 = divisor;
    // A negative index means no operator is chosen, so the stored one stays.
    if (op >= 0)
        r.nMarketOption = op;
}

void CObjectIndicaCOMDlg::SaveLogicProperty()
{
    tagLogicIndicaMarketDB& r = m_LogicIndicaMarketDB;
    r.nDecimal = m_decimals.Read();
    m_title.Save(r.bShowTitle, r.nTitleMode);
    m_line.Save(SelectedLine());
    m_drawOptions.Save(SelectedLine());
    // nMarketOption has two uses, the operator of a spread and the cumulative flag of other kinds.
    // OffersCumulative excludes the kind that spreads and statistics belong to, so the two never
    // overwrite each other. For kinds that fit neither branch the option is left as it is.
    if (IsSpread() || IsStatistic())
        SaveSpread();
    else if (OffersCumulative())
        r.nMarketOption = compact::IsChecked(*this, ids::IDC_COM_CHECK_CUMULATIVE) ? 1 : 0;
}

// Unlike the one-line dialog's reset, this reads directly into the record, which works because a
// failed read returns before changing it. The user then hears a beep and sees the name of the file
// concerned, and the controls are not refreshed.
void CObjectIndicaCOMDlg::OnLogicButtonInit()
{
    tagLogicIndicaMarketDB& r = m_LogicIndicaMarketDB;
    if (!object_dialog::ReadMarketDefinition(m_strPathChtSys, r)) {
        MessageBeep(MB_OK);
        object_dialog::Notice(m_pChartWnd, QStringLiteral("%1파일이 존재하지 않습니다")
                                               .arg(object_dialog::IndicaDefinitionFile(m_strPathChtSys, r.strName)));
        return;
    }
    LoadLogicProperty();
}
