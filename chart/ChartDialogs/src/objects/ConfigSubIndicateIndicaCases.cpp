// The objects page's indicators shown in layouts of their own: the moving-average family in
// its grid, the spread object with its coefficients, and the investor and trade-history
// market items with their combos.
#include "ChartDialogs/ConfigSubIndicate.h"

#include "objects/IndicaControls.h"

#include "ChartDialogs/ConfigSubIndicateIds.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartWidgets/XListCtrl.h"

namespace indica_cases {

using namespace indicate_page;

// The scale type a compare-analysis record must carry before loadSpreadValues fills the spread
// controls.
constexpr int kSpreadScale = 9;

// Exact, case-sensitive match against a list built once, on the first call. The put-call ratio has
// to stay in it although it has no investor mode: loadMarketItemValues excludes it from the mode
// combo but still gives it the unit combo.
bool IsInvestorItem(const QString& name)
{
    static const QStringList names = {
        QStringLiteral("투자자별_기관합계"), QStringLiteral("투자자별_금융투자"), QStringLiteral("투자자별_외국인(합계)"),
        QStringLiteral("투자자별_보험"),     QStringLiteral("투자자별_투신"),     QStringLiteral("투자자별_사모"),
        QStringLiteral("투자자별_은행"),     QStringLiteral("투자자별_종금저축"), QStringLiteral("투자자별_기금공제"),
        QStringLiteral("투자자별_지방국제"), QStringLiteral("투자자별_기타"),     QStringLiteral("투자자별_개인"),
        QStringLiteral("투자자별_외국인"),   QStringLiteral("투자자별_외국인(비등록)"), QStringLiteral("파생분석_풋콜레이쇼")};
    return names.contains(name);
}

// The entry of an account: the first from the second on (then the first) whose text begins
// with it without regard to case; the first when none does.
int AccountEntry(const QComboBox& accounts, const QString& account)
{
    const int count = accounts.count();
    // Counting from 1 and wrapping with the remainder puts the first entry last: three entries are
    // tried as 1, 2, 0. An empty combo never enters the loop, so the remainder by zero cannot
    // occur and the result is 0.
    for (int n = 1; n <= count; ++n) {
        const int entry = n % count;
        if (accounts.itemText(entry).startsWith(account, Qt::CaseInsensitive))
            return entry;
    }
    return 0;
}

} // namespace indica_cases

void CConfigSubIndicate::showAverageLayout(const QString& name)
{
    using namespace indicate_page;
    // The grid holds a colour, thickness and check box per period, so the single-line controls
    // give way to it.
    showControls({IDC_LINE_LIST, IDC_LINE_COLOUR, IDC_LINE_STYLE, IDC_LINE_WEIGHT, IDC_DRAW_TYPE,
                  IDC_LINE_COLOUR_LABEL, IDC_LINE_STYLE_LABEL, IDC_LINE_WEIGHT_LABEL, IDC_DRAW_TYPE_LABEL,
                  IDC_CONDITION_GROUP, IDC_BASIC_GROUP, IDC_TITLE, IDC_DEFAULT_DECIMALS, IDC_TITLE_DISPLAY,
                  IDC_DECIMALS_SPIN, IDC_DECIMALS},
                 false);
    showControls({IDC_MA_GRID, IDC_PERIOD_SIGNAL, IDC_SIGNAL_CALC_LABEL, IDC_SIGNAL_CALC, IDC_MA_PRESET_GROUP}, true);
    showControls({IDC_CLOSE_RATIO}, name == QStringLiteral("가격이동평균"));
    showControls({IDC_GRID_PRICE}, name != QStringLiteral("거래량이동평균"));
    const bool ribbon = indicator_core::IsRibbon(name);
    showControls({IDC_MA_START_LABEL, IDC_MA_END_LABEL, IDC_MA_STEP_LABEL, IDC_MA_START, IDC_MA_END, IDC_MA_STEP,
                  IDC_MA_START_SPIN, IDC_MA_END_SPIN, IDC_MA_STEP_SPIN, IDC_MA_RENEW},
                 ribbon);
    // The preset buttons and the start, end and step fields exclude each other: a ribbon takes its
    // periods from a range, the other averages from single presets.
    for (const UINT id : IDC_MA_PRESET)
        showControls({id}, !ribbon);
}

// Fills the controls that showAverageLayout chose. The range fields are written for a ribbon
// alone, while the grid is refilled for every average.
void CConfigSubIndicate::loadAverageValues(CProperty_INDICA& record)
{
    using namespace indicate_page;
    showControls({IDC_DRAW_COLOUR2, IDC_DRAW_COLOUR1, IDC_MARKER, IDC_DRAW_BASE, IDC_BAR_BASE, IDC_DRAW_FORM_LABEL,
                  IDC_DRAW_FILL, IDC_DRAW_FILL2},
                 false);
    if (indicator_core::IsRibbon(record.m_logicName)) {
        const indicator_core::NetRange range = indicator_core::ShownNetRange(record);
        setText(IDC_MA_START, QString::number(range.start));
        setText(IDC_MA_END, QString::number(range.end));
        setText(IDC_MA_STEP, QString::number(range.step));
    }
    refillAverageGrid(record);
    setChecked(IDC_PERIOD_SIGNAL, record.m_nmaPeriodSignal);
    // The box is shown for this one average, so for the others it is left as it was.
    if (record.m_logicName == QStringLiteral("가격이동평균"))
        setChecked(IDC_CLOSE_RATIO, record.m_nmaPriceRatio);
}

// Rebuilds the grid from the record's period rows. The old rows go first, so repeated calls do not
// pile up duplicates.
void CConfigSubIndicate::refillAverageGrid(const CProperty_INDICA& record)
{
    auto* grid = indica_controls::Item<CXListCtrl>(*this, indicate_page::IDC_MA_GRID);
    if (!grid)
        return;
    grid->DeleteAllItems();
    const QList<indicator_core::PeriodRow> rows = indicator_core::PeriodRows(record);
    for (int row = 0; row < rows.size(); ++row) {
        const indicator_core::PeriodRow& r = rows[row];
        AddXListRowInfo(row, r.drawn, r.period, r.colour, r.thickness, r.yValue);
    }
}

// Adds one period to the grid: column 0 is the drawn check, 1 the period, 2 the colour, 3 the
// thickness and 4 the value check. Returns the row the grid gave it, or a negative number when
// there is no grid or the insertion failed.
int CConfigSubIndicate::AddXListRowInfo(int row, int drawn, const QString& period, COLORREF colour, int thickness,
                                        int yValue)
{
    auto* grid = indica_controls::Item<CXListCtrl>(*this, indicate_page::IDC_MA_GRID);
    if (!grid)
        return -1;
    const int item = grid->InsertItem(row, QString());
    if (item < 0)
        return item;
    // Cells are addressed by the returned item, not by the requested row, in case the two differ.
    grid->SetItemText(item, 1, period);
    grid->SetItemText(item, 2, QString());
    grid->SetItemText(item, 3, QString());
    grid->SetCheckbox(item, 0, drawn ? 1 : 0);
    // Both combo cells get the address of a list owned by the page, so all rows work from the same
    // entries.
    grid->SetComboBox(item, 2, CXListCtrl::kColour, &m_arrPriceField, 4, 0, colour);
    grid->SetComboBox(item, 3, CXListCtrl::kThickness, &m_arrLineWidth, 5, thickness, 0xFFFFFF);
    grid->SetCheckbox(item, 4, yValue ? 1 : 0);
    return item;
}

void CConfigSubIndicate::loadSpreadValues(const CProperty_INDICA& record)
{
    using namespace indicate_page;
    using namespace indica_cases;
    // Both conditions must hold; otherwise the spread controls keep their contents.
    if (record.m_objectKind != indica_controls::kCompareAnalysisKind || record.m_yScaleType != kSpreadScale)
        return;
    const CProperty_BASE* chart = GetChart();
    setText(IDC_SPREAD_LABEL2, QStringLiteral("x %1").arg(chart ? chart->m_data.m_itemName : QString()));
    // The name is copied because remove() edits in place and the record is const. A logic name
    // "ABC_Spread" gives the label "x ABC".
    setText(IDC_SPREAD_LABEL, QStringLiteral("x %1").arg(QString(record.m_logicName).remove(QStringLiteral("_Spread"))));
    setText(IDC_SPREAD1, indicator_core::SpreadText(record.m_calculationValue1));
    setText(IDC_SPREAD2, indicator_core::SpreadText(record.m_calculationValue2));
    setComboIndex(IDC_SPREAD_OPERATOR, record.m_calculationInfo);
}

// Only shows and fills controls, never hides any, so a name that is no market item changes nothing
// here. The first label slot serves both the investor mode and the account; no name takes both
// branches.
void CConfigSubIndicate::loadMarketItemValues(const CProperty_INDICA& record)
{
    using namespace indicate_page;
    using namespace indica_cases;
    const QString& name = record.m_logicName;
    // The market items' data options: "DataGubun" the mode, "ETCGubun" the unit.
    if (IsInvestorItem(name)) {
        if (name != QStringLiteral("파생분석_풋콜레이쇼")) {
            showControls({IDC_VAR_LABEL[0], IDC_INVESTOR_MODE}, true);
            setComboIndex(IDC_INVESTOR_MODE, record.m_frequencyValue);
        }
        showControls({IDC_VAR_LABEL[1], IDC_INVESTOR_UNIT}, true);
        setComboIndex(IDC_INVESTOR_UNIT, record.m_compareTimeSeries);
    }
    if (name == QStringLiteral("매매_내역")) {
        showControls({IDC_VAR_LABEL[0], IDC_ACCOUNT}, true);
        auto* accounts = indica_controls::Item<QComboBox>(*this, IDC_ACCOUNT);
        // AccountEntry answers 0 even for an empty combo, where no such entry exists, hence the
        // count test before it.
        if (accounts && accounts->count() > 0)
            accounts->setCurrentIndex(AccountEntry(*accounts, record.m_compareClass));
    }
}
