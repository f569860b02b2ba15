// The shipped catalogue on the sample's chart screen 0501: every entry of every item library
// of the chart's system folder is added as the task bar adds it (its search list, a double
// click on the entry's row; a strategy through its variable dialog, confirmed), and then it
// stands where its scale kind puts it (over the price, in the volume pane, in a block of its
// own), draws, names itself in its legend with its variables, has a value axis whose labels
// lie in its values' range, holds the values the formula calculator computes from the same
// formulas on the same bars, and goes again with the chart's removal by name. Items of an
// industry or a derivatives chart are not offered on this stock chart (their data comes only
// there), and refused, as the chart says, when named all the same.
#include "ChartScreenSupport.h"
#include "SampleRunSupport.h"

#include "ChartTaskAllBar.h"
#include "pane/DrawBlock.h"
#include "TaskPage.h"
#include "pane/TitlePieces.h"
#include "axes/YLayer.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/ItemLibrary.h"
#include "ChartDialogs/OptimizeIds.h"
#include "ChartDialogs/OptimizeMainDlg.h"
#include "ChartHost/ChartCtrl.h"
#include "ChartKernel/DBSubFILL.h"
#include "ChartKernel/DBSubINDICA.h"
#include "ChartKernel/DBSubPATTERN.h"
#include "ChartKernel/DBSubREGION.h"
#include "ChartKernel/DBSubSIGNAL.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BasicBlock.h"
#include "FormulaCalc/Calculator.h"
#include "platform/Archive.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <cmath>

namespace catalogue_screen {

// Indicators no picker lists and the task bar's search leaves out on every chart.
const QStringList kNeverListed = {QStringLiteral("거래대금"), QStringLiteral("일간누적거래대금")};

void CloseNotice()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->windowTitle() == QStringLiteral("Emergency Notice"))
            top->close();
}

bool IsValue(double v)
{
    return v != DBL_MAX && v != -DBL_MAX && std::isfinite(v);
}

// The formulas of a definition with its variables, read from its file as the formula manager
// saved it: what the calculator is given to compare the chart's series with.
struct Definition {
    QStringList formulas;
    QList<tagFuctionParam> params;
    int scale = -1; // an indicator's or fill's class code
    QString error;
};

template <class Variables> QList<tagFuctionParam> ParamsOf(const Variables& variables)
{
    QList<tagFuctionParam> params;
    for (const auto& v : variables) {
        tagFuctionParam p;
        p.strName = v.m_name;
        p.nType = v.m_type;
        p.dValue = v.m_value;
        params.append(p);
    }
    return params;
}

template <class Record> bool Read(const QString& path, Record& record, Definition& out)
{
    return ReadArchiveFile(ResolvePath(path), record, &out.error);
}

Definition ReadDefinition(const CItemLibrary& library, int kind, const QString& name)
{
    Definition d;
    const QString path = library.ItemFile(kind, library.GetObjFileNameFromDBName(kind, name), 0);
    switch (kind) {
    case OBJECT_KIND_INDICATOR: {
        CDBSubINDICA r;
        if (Read(path, r, d)) {
            // The moving averages are named by their periods and computed by their averaging.
            const bool average = r.m_lines.value(0).m_formula.isEmpty() && r.m_lines.value(0).m_lineName.toInt() > 0;
            const QString column = r.m_category == 1 ? QStringLiteral("V") : QStringLiteral("C");
            for (const CDBSubINDICA_ELM& line : r.m_lines)
                d.formulas.append(average ? QStringLiteral("MA(%1, %2, Type)").arg(column, line.m_lineName) : line.m_formula);
            d.params = ParamsOf(r.m_variables);
            d.scale = r.m_category;
        }
        break;
    }
    case OBJECT_KIND_SIGNAL: {
        CDBSubSIGNAL r;
        if (Read(path, r, d))
            d.formulas = {r.m_formula}, d.params = ParamsOf(r.m_variables);
        break;
    }
    case OBJECT_KIND_REGION: {
        CDBSubREGION r;
        if (Read(path, r, d))
            d.formulas = {r.m_formula}, d.params = ParamsOf(r.m_variables);
        break;
    }
    case OBJECT_KIND_PATTERN: {
        CDBSubPATTERN r;
        if (Read(path, r, d))
            d.formulas = {r.m_formula}, d.params = ParamsOf(r.m_variables);
        break;
    }
    case OBJECT_KIND_FILL: {
        CDBSubFILL r;
        if (Read(path, r, d))
            d.formulas = {r.m_upperFormula, r.m_lowerFormula}, d.params = ParamsOf(r.m_variables), d.scale = r.m_category;
        break;
    }
    default:
        break;
    }
    return d;
}

// The calculator's own result of a formula over the pane's bars with the given variables.
CPacket Compute(CBasicBlock& pane, const QString& formula, const QList<tagFuctionParam>& params)
{
    CCalculator calc;
    CPacketMemory padded;
    pane.PrepareCalculator(calc, padded, 0, 0);
    calc.SetCalcInfoParam(int(params.size()), params.data());
    calc.SetCalcInfoFormular(formula);
    return calc.Calculate(DPT_WHOLE, -1, 0);
}

QString LegendOf(const CBasicBlock& pane, const CDrawBlock& block, const CObjectIndex& object)
{
    QString text;
    for (const TitlePiece& piece : block.MakeObjectTitle(object, pane.GetEndIndex(), nullptr))
        text += piece.text;
    return text;
}

// The values of an element's series (empty values included).
QList<double> Series(const CObjectElement* element)
{
    QList<double> values;
    const CPacketMemory* store = element ? element->GetElementPacket() : nullptr;
    for (int i = 0; store && i < store->GetPacketSize(); ++i)
        values.append((*store)[i]);
    return values;
}

QImage Picture(const ChartScreen& s)
{
    return s.widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool Differs(const QImage& a, const QImage& b)
{
    return a.size() != b.size() || a != b;
}

// Confirms the strategy dialog an added strategy opens with its variables, as a user does.
class StrategyDialogConfirm {
public:
    StrategyDialogConfirm()
    {
        m_timer.setInterval(50);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* dialog = dynamic_cast<COptimizeMainDlg*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            ++confirmed;
            QTest::mouseClick(dialog->GetDlgItem(optimize_ids::IDC_OPT_CLOSE), Qt::LeftButton);
            if (dialog->isVisible())
                dialog->EndDialog(IDCANCEL);
        });
        m_timer.start();
    }
    int confirmed = 0;

private:
    QTimer m_timer;
};

} // namespace catalogue_screen

namespace {

using namespace catalogue_screen;

TEST(IndicatorCatalogue, EveryShippedItemAddsFromTheTaskBarDrawsAndGoes)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    auto* control = static_cast<CChartCtrl*>(s.chart);
    CChartTaskAllBar* bar = control->GetTaskBar();
    ASSERT_TRUE(bar) << "the chart screen shows no task bar";
    CloseNotice();
    ASSERT_TRUE(WaitUntil([&] { return bar->isVisible() && bar->width() > 20; })) << "the task bar is not shown";
    CBasicBlock& pane = *s.pane;
    const CItemLibrary library(pane.GetPathChtSys(), pane.GetPathChtUser());
    const QString pictures = QDir::tempPath() + QStringLiteral("/indicator-catalogue");
    QDir().mkpath(pictures);
    StrategyDialogConfirm strategyDialogs;

    // The legends as the environment page's "이름+변수+값" shows them: name, variables, values.
    pane.SetTitleDspType(3);
    const int priceBlock = pane.GetPriceBlockIndex();
    const int bars = pane.GetPacketTotSize();
    ASSERT_GT(bars, 100);
    for (const int kind : {OBJECT_KIND_INDICATOR, OBJECT_KIND_STRATEGY, OBJECT_KIND_SIGNAL, OBJECT_KIND_PATTERN,
                           OBJECT_KIND_REGION, OBJECT_KIND_FILL}) {
        for (const ItemLibraryEntry& entry : library.ReadSystem(kind)) {
          // Each entry's checks in a call of their own, so that a fatal one ends the entry.
          [&] {
            const QString& name = entry.name;
            SCOPED_TRACE(QStringLiteral("kind %1 \"%2\"").arg(kind).arg(name).toStdString());
            // Volume is the chart's own pane: the entry shows it.
            if (kind == OBJECT_KIND_INDICATOR && name == QStringLiteral("거래량")) {
                CTaskPage::AddToChart(nullptr, s.window, OBJECT_KIND_INDICATOR, 1, name, 0);
                EXPECT_TRUE(pane.GetVolumeChtBlock()) << "no volume pane";
                return;
            }
            // An item the chart starts with goes first, so that it is added afresh.
            int shownBlock = -1, shownPosition = -1;
            if (pane.FindFmChartObj(name, shownBlock, shownPosition) == kind) {
                pane.DelUserChartObj(name, ENObjectKindType(kind), 1);
                ASSERT_EQ(pane.FindFmChartObj(name, shownBlock, shownPosition), -1);
            }
            const int blocks = pane.GetBlockCount();
            const Definition definition = ReadDefinition(library, kind, name);
            ASSERT_TRUE(definition.error.isEmpty()) << definition.error.toStdString();
            s.chart->RedrawChart();
            QCoreApplication::processEvents();
            const QImage before = Picture(s);

            // Typed into the search box, the entry is found as the library spells it.
            // (What a Korean input method composes arrives as the whole text.)
            bar->SearchEdit()->setText(name);
            QListWidget* list = bar->ResultList();
            QListWidgetItem* row = nullptr;
            for (int i = 0; i < list->count() && !row; ++i)
                if (list->item(i)->text() == name && list->item(i)->data(Qt::UserRole).toInt() == kind)
                    row = list->item(i);
            const bool neverListed = kind == OBJECT_KIND_INDICATOR && kNeverListed.contains(name);
            const bool otherMarkets = kind == OBJECT_KIND_INDICATOR && (definition.scale == 2 || definition.scale == 3);
            EXPECT_EQ(row != nullptr, !neverListed && !otherMarkets)
                << "the search list " << (row ? "offers" : "does not offer") << " it";
            const int confirmedBefore = strategyDialogs.confirmed;
            if (row) {
                // The arrow keys move to its row, Enter adds it.
                QLineEdit* edit = bar->SearchEdit();
                for (int i = 0; i < list->count() && list->currentItem() != row; ++i)
                    QTest::keyClick(edit, Qt::Key_Down);
                ASSERT_EQ(list->currentItem(), row) << "the arrow keys do not reach the row";
                if (name == QStringLiteral("RSI"))
                    s.widget->window()->grab().save(pictures + QStringLiteral("/task-bar-search.png"));
                QTest::keyClick(edit, Qt::Key_Return);
            } else {
                int user = 0;
                const int number = kind == OBJECT_KIND_INDICATOR ? library.FindIndicaClassCode(name, user) : -1;
                CTaskPage::AddToChart(nullptr, s.window, ENObjectKindType(kind), number, name, 0);
            }
            bar->SearchEdit()->clear();

            // Industry and derivatives items are refused on a stock chart.
            if (definition.scale == 2 || definition.scale == 3) {
                QTest::qWait(50);
                int block = -1, object = -1;
                EXPECT_EQ(pane.FindFmChartObj(name, block, object), -1) << "an industry or derivatives item was added";
                return;
            }
            int block = -1, position = -1;
            ASSERT_TRUE(WaitUntil([&] { return pane.FindFmChartObj(name, block, position) == kind; }, 5000))
                << "not added";
            if (kind == OBJECT_KIND_STRATEGY) {
                EXPECT_GT(strategyDialogs.confirmed, confirmedBefore) << "no strategy dialog was shown";
            }
            CObjectIndex* object = pane.GetObjectIndex(block, position);
            ASSERT_TRUE(object);
            CDrawBlock* drawBlock = pane.GetDrawBlock(block);
            ASSERT_TRUE(drawBlock);

            // Where its scale kind puts it.
            const int scale = kind == OBJECT_KIND_INDICATOR || kind == OBJECT_KIND_FILL ? definition.scale : 0;
            if (scale == 4) {
                EXPECT_EQ(pane.GetBlockCount(), blocks + 1) << "not in a block of its own";
                EXPECT_EQ(drawBlock->m_arrObject.size(), 1);
            } else if (scale == 1) {
                EXPECT_EQ(drawBlock, pane.GetVolumeChtBlock()) << "not in the volume pane";
            } else {
                EXPECT_EQ(block, priceBlock) << "not over the price";
            }

            // Its series: finite values, and those the calculator computes from its formulas.
            int finite = 0, marks = 0, conditionsHeld = 0;
            const bool box = name == QStringLiteral("Box지표");
            const int elements = object->GetObjElementCount();
            for (int e = 0; e < elements; ++e) {
                // A hidden line (a direction or position beside the drawn lines) is not drawn.
                if (object->GetObjElement(e)->GetLineStyle() == LINE_STYLE_HIDDEN)
                    continue;
                const QList<double> series = Series(object->GetObjElement(e));
                for (const double v : series) {
                    finite += IsValue(v) ? 1 : 0;
                    marks += v == 1.0 ? 1 : 0;
                }
                if (kind == OBJECT_KIND_STRATEGY || box || e >= definition.formulas.size())
                    continue;
                const CPacket direct = Compute(pane, definition.formulas.at(e), definition.params);
                int compared = 0;
                for (int i = 0; i < std::min<int>(int(series.size()), bars); ++i) {
                    const double expected = direct.GetValue(i);
                    if (!IsValue(expected) || i < direct.GetStartIndex() || !IsValue(series.at(i)))
                        continue;
                    conditionsHeld += expected == 1.0 ? 1 : 0;
                    ++compared;
                    ASSERT_NEAR(series.at(i), expected, 1e-9 * std::max(1.0, std::abs(expected)))
                        << "line " << e << " \"" << definition.formulas.at(e).toStdString() << "\" at bar " << i;
                }
                EXPECT_GT(compared, 0) << "line " << e << " \"" << definition.formulas.at(e).toStdString()
                                       << "\" has no value the calculator agrees with";
            }
            EXPECT_GT(finite, 0) << "no finite value";
            // A mark wherever the condition holds on the sample's bars (the double's walk never
            // trades nothing, and RSI rarely leaves 30 to 70 on it: some conditions never hold).
            const bool marked = kind == OBJECT_KIND_SIGNAL || kind == OBJECT_KIND_PATTERN || kind == OBJECT_KIND_REGION;
            if (marked && conditionsHeld > 0) {
                EXPECT_GT(marks, 0) << "no mark where the condition holds";
            }

            // Drawn: the picture changed, the legend names it and its variables' values.
            s.chart->RedrawChart();
            QCoreApplication::processEvents();
            const QImage after = Picture(s);
            after.save(pictures + QLatin1Char('/') + QString::number(kind) + QLatin1Char('-')
                       + QString(name).replace(QLatin1Char('/'), QLatin1Char('_')) + QStringLiteral(".png"));
            EXPECT_TRUE(Differs(before, after)) << "the picture did not change";
            if (kind == OBJECT_KIND_INDICATOR || kind == OBJECT_KIND_FILL) {
                const QString legend = LegendOf(pane, *drawBlock, *object);
                EXPECT_TRUE(legend.contains(name)) << "legend \"" << legend.toStdString() << "\"";
                for (const tagFuctionParam& p : definition.params)
                    if (p.nType == 0) {
                        EXPECT_TRUE(legend.contains(QString::number(p.dValue))) << "legend \"" << legend.toStdString()
                                                                                << "\" without " << p.strName.toStdString();
                    }
            }
            // The value axis of a block of its own labels the range its values and base lines take
            // on screen: at least two labels, none beyond the shown values by more than their span.
            if (scale == 4 && drawBlock->m_pRightYLayer) {
                double high = -DBL_MAX, low = DBL_MAX;
                for (int e = 0; e < elements; ++e) {
                    const CObjectElement* element = object->GetObjElement(e);
                    if (element->GetLineStyle() == LINE_STYLE_HIDDEN)
                        continue;
                    const QList<double> series = Series(element);
                    for (int i = pane.GetStartIndex(); i <= pane.GetEndIndex() && i < series.size(); ++i)
                        if (i >= 0 && IsValue(series.at(i)))
                            high = std::max(high, series.at(i)), low = std::min(low, series.at(i));
                }
                for (int b = 0; b < std::min(object->GetLogicBaseCount(), LOGIC_BASE_ROOM); ++b)
                    high = std::max(high, object->GetLogicBaseParam(b).dValue),
                    low = std::min(low, object->GetLogicBaseParam(b).dValue);
                const double span = std::max(high - low, std::abs(high) * 1e-6 + 1e-9);
                const CYLayer& axis = *drawBlock->m_pRightYLayer;
                EXPECT_GE(axis.m_nLabelCount, 2) << "the value axis has no labels";
                for (int i = 0; i < axis.m_nLabelCount && i < 50; ++i)
                    EXPECT_TRUE(axis.m_dLabelValues[i] >= low - span && axis.m_dLabelValues[i] <= high + span)
                        << "label " << axis.m_dLabelValues[i] << " far from the values " << low << " .. " << high;
            }

            // Removed by name (the chart control's removal), the chart is as it was.
            pane.DelUserChartObj(name, ENObjectKindType(kind), 1);
            EXPECT_EQ(pane.FindFmChartObj(name, block, position), -1) << "not removed";
            EXPECT_EQ(pane.GetBlockCount(), blocks);
          }();
        }
    }
}

} // namespace
