/*
 * Edits a point and figure chart's box size and reversal count, either through a list of presets
 * or typed by hand. The last row of the list is the user's own entry and opens the two fields; the
 * other rows fill them and lock them. Preset texts depend on BoxLevel, so the list is rebuilt
 * whenever the values are shown, including after a change of the price range. Clicking a row
 * changes just the controls, and the chart receives the result in SavePropertyInfo.
 */
#include "ChartDialogs/ConfigSubChartTypePnF.h"

#include "config/charttype/ChartTypeFields.h"

#include "ChartDialogs/ConfigSubChartTypePaneIds.h"
#include "ChartKernel/SpecialPresets.h"
#include "ChartWidgets/NumberEditBox.h"
#include "ChartWidgets/ReportListCtrl.h"

#include "platform/MessageBox.h"

#include <cfloat>

namespace chart_type_pnf {

// The preset whose box a refused box size falls back to, and the count a refused count takes.
constexpr int kFallbackPreset = 3;
constexpr int kFallbackReversal = 3;

inline const QString kZeroBoxText = QStringLiteral("전환값은 0이 될수 없습니다");
inline const QString kZeroCountText = QStringLiteral("전환칸은 0보다 적을수 없습니다");

// A preset row "box x count" split at its "x"; false for a row without one ("User").
bool SplitPreset(const QString& row, QString& box, QString& count)
{
    // Splits at the first small "x", so "2.5x3" gives "2.5" and "3". Both outputs stay untouched
    // when it returns false, and ShowChartValues keeps its own texts in that case.
    const qsizetype x = row.indexOf(QLatin1Char('x'));
    if (row.isEmpty() || x < 0)
        return false;
    box = row.left(x);
    count = row.mid(x + 1);
    return true;
}

} // namespace chart_type_pnf


CConfigSubChartTypePnF::CConfigSubChartTypePnF(QWidget* parent) : CConfigSubChartTypePane(kPaneId, parent) {}

CConfigSubChartTypePnF::~CConfigSubChartTypePnF() = default;

BOOL CConfigSubChartTypePnF::OnInitDialog()
{
    using namespace chart_type_pane::pnf;
    CConfigSubChartTypePane::OnInitDialog();
    // Enter and Escape pressed on this page are taken by the filter.
    SwallowEnterAndEscape();
    auto* boxSize = BindDlgItem<CNumberEditBox>(IDC_BOX_SIZE);
    if (boxSize)
        boxSize->SetType(3);
    m_pBoxSize = boxSize;
    auto* reversal = BindDlgItem<CNumberEditBox>(IDC_REVERSAL);
    if (reversal)
        reversal->SetType(2);
    m_pReversal = reversal;
    m_pPresets = BindDlgItem<CReportListCtrl>(IDC_PRESETS);
    if (m_pPresets)
        QObject::connect(m_pPresets, &QTreeWidget::itemClicked, this,
                         [this](QTreeWidgetItem* item) { onPresetClicked(m_pPresets->RowOf(item)); });
    ShowChartValues();
    return TRUE;
}

void CConfigSubChartTypePnF::OnPriceRangeChanged()
{
    ShowChartValues();
}

void CConfigSubChartTypePnF::ShowChartValues()
{
    using namespace chart_type_pane::pnf;
    CProperty_BASE* chart = GetChart();
    if (!chart || !IsCreated() || !m_pPresets || !m_pBoxSize || !m_pReversal)
        return;
    const CProperty_PRICE& price = chart->m_price;
    SetChecked(IDC_ANGLE_SQUARE, price.m_angleSquare != 0);
    SetChecked(IDC_SHOW_DATE, chart_type::PnFShowDate(*chart) != 0);
    // The list must be filled before the preset is looked up, as the row count and the row text
    // are both read from it below.
    FillPresetList(m_pPresets, GetPNFPresetTexts(BoxLevel()));
    QString box = AmountText(price.m_calcRatio, 0);
    QString count = CountText(price.m_calcSize);
    // A stored preset shows the numbers of its current row in place of the saved ones, because the
    // row texts follow the price level. The user preset, and a type outside the list, show the
    // saved ratio and count.
    if (price.m_calcType != PNF_USER_PRESET && price.m_calcType >= 0 && price.m_calcType < m_pPresets->GetItemCount()) {
        QString rowBox;
        QString rowCount;
        if (chart_type_pnf::SplitPreset(m_pPresets->GetItemText(price.m_calcType, 0), rowBox, rowCount)) {
            box = rowBox;
            count = rowCount;
        }
    }
    m_pBoxSize->setText(box);
    m_pReversal->setText(count);
    SelectRow(m_pPresets, price.m_calcType);
    // The row is read back from the list, so a type that SelectRow could not select arrives as -1.
    enableFields(SelectedRow(m_pPresets));
}

void CConfigSubChartTypePnF::enableFields(int selectedRow)
{
    const int rows = m_pPresets->GetItemCount();
    // With five rows, row 4 opens the fields and rows 0 to 3 lock them. No selection (-1) locks
    // them too, unless the list is empty, where typing is the one way left.
    const bool typed = rows == 0 || selectedRow == rows - 1;
    m_pBoxSize->setEnabled(typed);
    m_pReversal->setEnabled(typed);
}

void CConfigSubChartTypePnF::onPresetClicked(int row)
{
    if (row < 0)
        return;
    QString box;
    QString count;
    // The user row leaves both texts alone, so the numbers of the preset clicked before it serve
    // as a starting point.
    if (row != m_pPresets->GetItemCount() - 1 && chart_type_pnf::SplitPreset(m_pPresets->GetItemText(row, 0), box, count)) {
        m_pBoxSize->setText(box);
        m_pReversal->setText(count);
    }
    enableFields(row);
}

void CConfigSubChartTypePnF::SavePropertyInfo(int)
{
    using namespace chart_type_pane::pnf;
    CProperty_BASE* chart = GetChart();
    if (!chart || !IsCreated() || !m_pPresets)
        return;
    CProperty_BASE& reference = *GetORGChart();
    CProperty_PRICE& price = chart->m_price;
    // A box of 0 or below would divide by zero or never end its boxes.
    const double box = NumberOf(m_pBoxSize);
    // Text that is not a number also arrives here, since NumberOf turns it into 0.
    if (box <= 0) {
        AfxMessageBox(chart_type_pnf::kZeroBoxText);
        int reversal = -1;
        // DBL_MAX means that no box size could be had; the stored ratio then stays and is what the
        // field shows again.
        const double fallback = GetPNFAutoBoxSize(BoxLevel(), chart_type_pnf::kFallbackPreset, reversal);
        if (fallback != DBL_MAX)
            StoreCompared(price.m_calcRatio, reference.m_price.m_calcRatio, fallback, 2);
        m_pBoxSize->setText(AmountText(price.m_calcRatio, 0));
        // Ends the save here: the checks, the preset row and the count keep their stored values.
        return;
    }
    StoreCompared(price.m_calcRatio, reference.m_price.m_calcRatio, box, 2);
    price.m_angleSquare = IsChecked(IDC_ANGLE_SQUARE) ? 1 : 0;
    chart_type::PnFShowDate(*chart) = IsChecked(IDC_SHOW_DATE) ? 1 : 0;
    // Without a selected row the stored preset type is kept.
    if (const int row = SelectedRow(m_pPresets); row >= 0)
        StoreCompared(price.m_calcType, reference.m_price.m_calcType, row, 2);
    int count = WholeNumberOf(m_pReversal);
    // Unlike a refused box, a refused count does not stop the save: 0 is replaced by 3 in the
    // field and then stored.
    if (count < 1) {
        AfxMessageBox(chart_type_pnf::kZeroCountText);
        count = chart_type_pnf::kFallbackReversal;
        m_pReversal->setText(QString::number(count));
    }
    StoreCompared(price.m_calcSize, reference.m_price.m_calcSize, count, 2);
}
