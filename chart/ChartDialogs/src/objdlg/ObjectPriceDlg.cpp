/*
 * Sets the calculation options of six kinds of price chart through one shared template.
 * InitLogicProperty shows the controls that the kind in m_enPriceKind needs and fills them from
 * the stored values, OnListClick and OnComboChange adjust the fields to the user's choice, and
 * CheckBeforeSave tests the input and writes m_Info. Fields change their meaning with the kind:
 * the period field holds the box value for point and figure but the averaging period for
 * counterclockwise.
 */
#include "ChartDialogs/ObjectPriceDlg.h"

#include "compact/CompactControls.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/PricePropertyKeys.h"
#include "ChartKernel/SpecialPresets.h"
#include "ChartKernel/TextUtil.h"

#include "ChartWidgets/ListCtrlEx.h"
#include "ChartWidgets/ListNotify.h"
#include "ChartWidgets/ReportListCtrl.h"

#include "platform/MessageBox.h"
#include "platform/PreTranslateChain.h"

#include <QComboBox>
#include <QLineEdit>

using namespace logic_dialog_ids;

namespace {

// The kinds the switches below handle. With another value InitLogicProperty sets up no
// kind-specific controls, and CheckBeforeSave accepts without writing.
enum PriceKind { kThreeBreak = 10, kPointFigure = 11, kCounterClockwise = 12, kRenko = 13, kKagi = 14, kScatter = 15 };

// Index of the ratio entry in the Renko and Kagi combo; index 0 is the value entry.
constexpr int kRatioMode = 1;

// "%.3f", "N/A" for no value.
QString NumberText(double value)
{
    return value == DBL_MAX ? QStringLiteral("N/A") : QString::asprintf("%.3f", value);
}

// "%.3f" without its trailing zeros and point.
QString TrimmedNumberText(double value)
{
    QString text = NumberText(value);
    if (value == DBL_MAX)
        return text;
    // The text has three decimals, so the loop stops at the point at the latest and zeros of the
    // whole part survive: 2.500 becomes 2.5, and 100.000 becomes 100. and then 100.
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

} // namespace

CObjectPriceDlg::CObjectPriceDlg(QWidget* parent) : CObjectDialog<CKDialog>(IDD_OBJECT_PRICE, parent) {}

BOOL CObjectPriceDlg::OnInitDialog()
{
    m_list = BindDlgItem<CReportListCtrl>(IDC_PRICE_LIST);
    if (m_list) {
        m_list->InsertColumn(0, QStringLiteral("Name"), LVCFMT_LEFT, m_list->width() - 17);
        m_list->setHeaderHidden(true);
        m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
        QObject::connect(m_list, &QTreeWidget::itemClicked, this,
                         [this](QTreeWidgetItem* item) { OnListClick(m_list->RowOf(item)); });
    }
    static const UINT chartRadios[] = {IDC_PRICE_RADIO_KAGI, IDC_PRICE_RADIO_SWING};
    compact::MakeRadioGroup(*this, chartRadios);
    setWindowTitle(QStringLiteral("중첩 차트 설정"));
    CObjectDialog<CKDialog>::OnInitDialog();
    // Enter and Escape close this dialog, as its template's keys do.
    CPreTranslateChain::Unregister(this);
    return TRUE;
}

// Supplies the price from which the preset rows are built. It gives 0.0 when there is no packet
// memory and also when GetMaxMinValue reports DBL_MAX, its sign for no value.
double CObjectPriceDlg::HighestClose() const
{
    if (!m_pPacketMemory)
        return 0.0;
    double max = 0.0;
    double min = 0.0;
    if (m_pPacketMemory->GetMaxMinValue(0, -1, PDT_CLOSE, max, min, 1, 0) == DBL_MAX)
        return 0.0;
    return max;
}

// Replaces the rows, appending in the order given, so that a row's number is its place in the
// preset list. m_nCalcType and CalcObj_Type depend on that match.
void CObjectPriceDlg::FillList(const QStringList& rows)
{
    if (!m_list)
        return;
    m_list->DeleteAllItems();
    for (const QString& row : rows)
        m_list->InsertItem(m_list->GetItemCount(), row);
}

void CObjectPriceDlg::InitLogicProperty()
{
    m_combo = m_drawOptions.MarkerCombo();
    // Qt emits activated only for a choice made by the user, so the setCurrentIndex calls below do
    // not run OnComboChange.
    if (m_combo)
        QObject::connect(m_combo, &QComboBox::activated, this, [this](int index) { OnComboChange(index); });
    if (QWidget* group = GetDlgItem(IDC_PRICE_GROUP))
        group->setProperty("title", PriceProperty::KindName(m_enPriceKind));
    // These two radio buttons are not in the table below, so showOnly does not touch them; they
    // are hidden here and only the Kagi case shows them again.
    compact::ShowItem(*this, IDC_PRICE_RADIO_KAGI, false);
    compact::ShowItem(*this, IDC_PRICE_RADIO_SWING, false);
    static const UINT all[] = {IDC_PRICE_LABEL_COMBO, IDC_PRICE_COMBO,       IDC_PRICE_LABEL_RATIO,
                               IDC_PRICE_EDIT_RATIO,  IDC_PRICE_LIST,        IDC_PRICE_LABEL_PERIOD,
                               IDC_PRICE_EDIT_PERIOD, IDC_PRICE_LABEL_X,     IDC_PRICE_LABEL_BOXES,
                               IDC_PRICE_EDIT_BOXES};
    // Sets each control of the table either way, so a control that a kind does not name is hidden.
    auto showOnly = [this](std::initializer_list<UINT> shown) {
        for (const UINT id : all)
            compact::ShowItem(*this, id, std::find(shown.begin(), shown.end(), id) != shown.end());
    };
    auto setText = [this](UINT id, const QString& text) {
        if (QWidget* item = GetDlgItem(id))
            item->setProperty("text", text);
    };
    auto edit = [this](UINT id) { return qobject_cast<QLineEdit*>(GetDlgItem(id)); };
    switch (m_enPriceKind) {
    case kThreeBreak:
        showOnly({IDC_PRICE_LABEL_COMBO, IDC_PRICE_COMBO});
        setText(IDC_PRICE_LABEL_COMBO, QStringLiteral("전환칸수"));
        if (m_combo) {
            m_combo->clear();
            m_combo->addItems({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")});
            // The entries run from 2 to 5, so the index is the count less 2: a count of 3 selects
            // index 1, and CheckBeforeSave adds the 2 again.
            m_combo->setCurrentIndex(m_nCalcInfo - 2);
        }
        break;
    case kPointFigure: {
        showOnly({IDC_PRICE_LIST, IDC_PRICE_LABEL_PERIOD, IDC_PRICE_EDIT_PERIOD, IDC_PRICE_LABEL_X,
                  IDC_PRICE_LABEL_BOXES, IDC_PRICE_EDIT_BOXES});
        setText(IDC_PRICE_LABEL_PERIOD, QStringLiteral("전환값"));
        // The list is filled first because the preset's text is read back from its row below.
        FillList(GetPNFPresetTexts(HighestClose()));
        if (m_nCalcType != PNF_USER_PRESET) {
            const QString text = m_list ? m_list->GetItemText(m_nCalcType, 0) : QString();
            // The row text is cut at its x: a row reading 0.5x3 would put 0.5 into the first field
            // and 3 into the second. Without an x the stored numbers are shown instead. Both
            // fields are then locked, since a preset is not meant to be typed over.
            const qsizetype x = text.indexOf(u'x');
            if (x >= 0) {
                edit(IDC_PRICE_EDIT_PERIOD)->setText(text.left(x));
                edit(IDC_PRICE_EDIT_BOXES)->setText(text.mid(x + 1));
            } else {
                edit(IDC_PRICE_EDIT_PERIOD)->setText(TrimmedNumberText(m_dCalcInfo));
                edit(IDC_PRICE_EDIT_BOXES)->setText(QString::number(m_nCalcInfo));
            }
            compact::EnableItem(*this, IDC_PRICE_EDIT_PERIOD, false);
            compact::EnableItem(*this, IDC_PRICE_EDIT_BOXES, false);
        }
        // The preset number comes from outside this method, so it is checked against the rows
        // before one is selected.
        if (m_list && m_nCalcType >= 0 && m_nCalcType < m_list->GetItemCount()) {
            m_list->SetItemState(m_nCalcType, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            m_list->EnsureVisible(m_nCalcType, FALSE);
        }
        break;
    }
    case kCounterClockwise:
        showOnly({IDC_PRICE_LIST, IDC_PRICE_LABEL_PERIOD, IDC_PRICE_EDIT_PERIOD});
        FillList(CListCtrlEx::MovingAverageNames());
        if (m_list && m_nCalcType >= 0 && m_nCalcType < m_list->GetItemCount())
            m_list->SetItemState(m_nCalcType, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        edit(IDC_PRICE_EDIT_PERIOD)->setText(QString::number(m_nCalcInfo));
        break;
    case kRenko:
    case kKagi:
        showOnly({IDC_PRICE_LABEL_COMBO, IDC_PRICE_COMBO, IDC_PRICE_LABEL_RATIO, IDC_PRICE_EDIT_RATIO, IDC_PRICE_LIST});
        if (m_combo) {
            m_combo->clear();
            m_combo->addItems({QStringLiteral("값"), QStringLiteral("비율")});
            // For these two kinds m_nCalcInfo is the mode, not a count: 0 for value and 1 for
            // ratio.
            m_combo->setCurrentIndex(m_nCalcInfo);
        }
        // The rows have to be in place before ShowReverseValue, which in value mode takes the
        // preset's text from the list.
        FillList(GetReversePresetTexts(HighestClose()));
        ShowReverseValue(m_nCalcInfo);
        if (m_enPriceKind == kKagi) {
            compact::ShowItem(*this, IDC_PRICE_RADIO_KAGI, true);
            compact::ShowItem(*this, IDC_PRICE_RADIO_SWING, true);
            compact::SetChecked(*this, IDC_PRICE_RADIO_KAGI, m_bKagi == 1);
            compact::SetChecked(*this, IDC_PRICE_RADIO_SWING, m_bKagi == 0);
        }
        break;
    case kScatter:
        showOnly({IDC_PRICE_LABEL_COMBO, IDC_PRICE_COMBO});
        setText(IDC_PRICE_LABEL_COMBO, QStringLiteral("표현방식"));
        if (m_combo) {
            // Entries already in the combo are kept. The stored style is the index itself, with no
            // offset.
            if (m_combo->count() == 0) {
                m_combo->addItems({QStringLiteral("○"), QStringLiteral("□"), QStringLiteral("Χ"), QStringLiteral("┼"),
                                   QStringLiteral("◇")});
            }
            m_combo->setCurrentIndex(m_nScatterStyle);
        }
        break;
    default:
        break;
    }
}

// Renko and Kagi: the ratio (ratio mode, list disabled) or the value of the preset row (value
// mode; the value typed for "User").
void CObjectPriceDlg::ShowReverseValue(int mode)
{
    auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(IDC_PRICE_EDIT_RATIO));
    if (!edit)
        return;
    const bool ratio = mode != 0;
    compact::EnableItem(*this, IDC_PRICE_LIST, !ratio);
    // One field serves two stored numbers: m_dCalcInfo in ratio mode and m_dCalcValue for the user
    // preset. In ratio mode it is open for typing whichever preset is stored.
    if (ratio) {
        edit->setText(NumberText(m_dCalcInfo));
        compact::EnableItem(*this, IDC_PRICE_EDIT_RATIO, true);
        return;
    }
    if (m_nCalcType != REVERSE_USER_PRESET) {
        edit->setText(m_list ? m_list->GetItemText(m_nCalcType, 0) : QString());
        compact::EnableItem(*this, IDC_PRICE_EDIT_RATIO, false);
    } else {
        edit->setText(NumberText(m_dCalcValue));
        compact::EnableItem(*this, IDC_PRICE_EDIT_RATIO, true);
    }
}

// Has an effect for point and figure only. A preset row copies its two numbers into the fields and
// locks them.
void CObjectPriceDlg::OnListClick(int row)
{
    if (m_enPriceKind != kPointFigure || !m_list || row < 0 || m_list->GetItemCount() == 0)
        return;
    // The last row is the user's own entry: in a list of five, row 4. It opens the fields and
    // leaves their text, so the numbers of the preset shown before can serve as a start.
    const bool user = row == m_list->GetItemCount() - 1;
    if (!user) {
        const QString text = m_list->GetItemText(row, 0);
        const qsizetype x = text.indexOf(u'x');
        if (x >= 0) {
            qobject_cast<QLineEdit*>(GetDlgItem(IDC_PRICE_EDIT_PERIOD))->setText(text.left(x));
            qobject_cast<QLineEdit*>(GetDlgItem(IDC_PRICE_EDIT_BOXES))->setText(text.mid(x + 1));
        }
    }
    compact::EnableItem(*this, IDC_PRICE_EDIT_PERIOD, user);
    compact::EnableItem(*this, IDC_PRICE_EDIT_BOXES, user);
}

void CObjectPriceDlg::OnComboChange(int selection)
{
    // The scatter combo picks a marker, and no other control depends on it.
    if (m_enPriceKind == kScatter)
        return;
    if (selection == 0)
        compact::EnableItem(*this, IDC_PRICE_LIST, true);
    if (selection == 1) {
        compact::EnableItem(*this, IDC_PRICE_EDIT_PERIOD, true);
        compact::EnableItem(*this, IDC_PRICE_EDIT_RATIO, true);
    }
    // Runs last so that ShowReverseValue settles the final state: it enables the list in value
    // mode only and opens the field for ratio mode or the user preset.
    if (m_enPriceKind == kRenko || m_enPriceKind == kKagi)
        ShowReverseValue(selection);
}

// Gives the first selected row, or -1 without a list or a selection. CheckBeforeSave then keeps
// the CalcObj_Type already in m_Info.
int CObjectPriceDlg::SelectedRow() const
{
    if (!m_list)
        return -1;
    for (int row = 0; row < m_list->GetItemCount(); ++row) {
        if (m_list->GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED)
            return row;
    }
    return -1;
}

// Shows the message, then puts the focus on the field with its text selected, ready to be
// replaced. The result is always false, so CheckBeforeSave can return the call directly.
bool CObjectPriceDlg::Refuse(const QString& text, UINT id)
{
    MessageBox(this, text, QString());
    if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(id))) {
        edit->setFocus();
        edit->selectAll();
    }
    return false;
}

// Writes the fields of the kind; false (after the message) when a value is refused. A
// count, box value, period, ratio or value must be above 0: the chart cannot build bricks,
// boxes or averages of none.
bool CObjectPriceDlg::CheckBeforeSave()
{
    // A missing field reads as 0.0, which the tests below refuse like an entered zero.
    auto number = [this](UINT id) {
        const auto* edit = qobject_cast<const QLineEdit*>(GetDlgItem(id));
        return edit ? GetLeadingNumber(edit->text()) : 0.0;
    };
    const int combo = m_combo ? m_combo->currentIndex() : -1;
    const int row = SelectedRow();
    switch (m_enPriceKind) {
    case kThreeBreak:
        m_Info.CalcObjI_Info = combo + 2;
        return true;
    case kPointFigure: {
        const double box = number(IDC_PRICE_EDIT_PERIOD);
        // The number is cut to a whole one before the test, so 0.9 turns into 0 and is refused.
        const int reversal = int(number(IDC_PRICE_EDIT_BOXES));
        // Both tests come before the first write, so refused input leaves m_Info unchanged. The
        // other kinds with a test keep the same order.
        if (reversal <= 0)
            return Refuse(QStringLiteral("전환칸은 0보다 적을수 없습니다"), IDC_PRICE_EDIT_BOXES);
        if (box <= 0.0)
            return Refuse(QStringLiteral("전환값은 0이 될수 없습니다"), IDC_PRICE_EDIT_PERIOD);
        m_Info.CalcObjD_Info = box;
        if (row >= 0)
            m_Info.CalcObj_Type = row;
        m_Info.CalcObjI_Info = reversal;
        return true;
    }
    case kCounterClockwise: {
        const int period = int(number(IDC_PRICE_EDIT_PERIOD));
        if (period < 1)
            return Refuse(QStringLiteral("기간값은 0이 될수 없습니다"), IDC_PRICE_EDIT_PERIOD);
        if (row >= 0)
            m_Info.CalcObj_Type = row;
        m_Info.CalcObjI_Info = period;
        return true;
    }
    case kRenko:
    case kKagi: {
        const double value = number(IDC_PRICE_EDIT_RATIO);
        if (value <= 0.0)
            return Refuse(QStringLiteral("전환값은 0이 될수 없습니다"), IDC_PRICE_EDIT_RATIO);
        m_Info.CalcObjI_Info = combo;
        // Each mode writes its own number and leaves the other's in m_Info: ratio mode does not
        // touch CalcObj_Type or CalcObjD_Value, and value mode does not touch CalcObjD_Info.
        if (combo == kRatioMode) {
            m_Info.CalcObjD_Info = value;
        } else {
            if (row >= 0)
                m_Info.CalcObj_Type = row;
            m_Info.CalcObjD_Value = value;
        }
        if (m_enPriceKind == kKagi)
            m_Info.CalcObj_KagiSwing = compact::IsChecked(*this, IDC_PRICE_RADIO_KAGI) ? 1 : 0;
        return true;
    }
    case kScatter:
        m_Info.CalcObj_Scatter = combo;
        return true;
    default:
        return true;
    }
}

UINT CObjectPriceDlg::ApplyMessage() const
{
    return WM_CHART_COMPLEX_PRICE_APPLY;
}
