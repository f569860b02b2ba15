/*
 * Fills the value series that a pane's graphs draw, from bar columns, the plain formula reader or
 * the sheet's script engine. Refresh picks the source; script texts go out through AskFor and come
 * back through OnAnswer under the slot they were asked for. That slot indexes m_values, m_versions
 * and m_errors alike, so it has to exist before its answer can be stored. The strategy graph asks
 * for its signals in the same way and back-tests them once no answer is outstanding.
 */
#include "ChartBox/SheetObjects.h"

#include "ChartBoxLog.h"
#include "SeriesFormula.h"

#include "ChartBox/SheetAnalysis.h"

#include "ChartBox/ScriptText.h"
#include "CommonKit/XMLData.h"

#include "LogService/Log.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

QVector<double> CDataSet::Series(const QString& column) const
{
    // The member pointer settles the column once, so the loop compares no names. An unknown name,
    // or one in another letter case, leaves it null and gives an empty series.
    double ChartBar::*field = nullptr;
    if (column == QLatin1String("open"))
        field = &ChartBar::open;
    else if (column == QLatin1String("high"))
        field = &ChartBar::high;
    else if (column == QLatin1String("low"))
        field = &ChartBar::low;
    else if (column == QLatin1String("close"))
        field = &ChartBar::close;
    else if (column == QLatin1String("volume"))
        field = &ChartBar::volume;
    if (!field)
        return {};
    QVector<double> out;
    out.reserve(m_bars.size());
    for (const ChartBar& bar : m_bars)
        out << bar.*field;
    return out;
}

CGraphBase::CGraphBase(CSubFrame* frame, int kind, const CChartPropData& prop)
    : CPropertyObject(QStringLiteral("GRAPH")), m_nKind(kind), m_pFrame(frame), m_prop(prop)
{
    m_prop.m_nGraphKind = kind;
    SetPropW(QStringLiteral("ANAL"), prop.m_strName);
    SetPropW(QStringLiteral("KIND"), kind);
}

// The callback made in AskFor holds a bare this, so open requests are cancelled before the graph
// goes. The engine is reached through the frame and its sheet, which must still exist here.
CGraphBase::~CGraphBase()
{
    if (chartbox::CSheetAnalysis* analysis = Analysis())
        analysis->Cancel(this);
}

chartbox::CSheetAnalysis* CGraphBase::Analysis() const
{
    const CSheet* sheet = m_pFrame ? m_pFrame->GetSheet() : nullptr;
    return sheet ? sheet->GetScriptAnal() : nullptr;
}

// Sends the version held along with the text, so that the answer can be limited to what changed
// since; 0 stands for holding nothing. On false nothing was asked, and the caller has to clear the
// slot itself.
bool CGraphBase::AskFor(int slot, const QString& text)
{
    chartbox::CSheetAnalysis* analysis = Analysis();
    if (!analysis || text.isEmpty())
        return false;
    const std::uint64_t held = slot < m_versions.size() ? m_versions[slot] : 0;
    analysis->Evaluate(this, slot, text, held,
                       [this, slot](const chartbox::SheetAnswer& answer) { OnAnswer(slot, answer); });
    return true;
}

void CGraphBase::OnAnswer(int slot, const chartbox::SheetAnswer& answer)
{
    if (StoreAnswer(slot, answer))
        Redraw();
}

// The slot is checked against the present sizes, because the lines may have changed since the
// question was asked.
bool CGraphBase::StoreAnswer(int slot, const chartbox::SheetAnswer& answer)
{
    if (slot < 0 || slot >= m_values.size() || slot >= m_errors.size())
        return false;
    QVector<double>& values = m_values[slot];
    if (m_versions.size() < m_values.size())
        m_versions.resize(m_values.size());
    if (answer.ok) {
        // The values the line holds, with what differs from them.
        values.resize(answer.count);
        // Copies only from first up to, not including, last; the rest must already be right from
        // the held version. With 100 values held and an answer of count 101, first 99 and last
        // 101, the series grows to 101 and two doubles are written.
        if (answer.last > answer.first)
            std::memcpy(values.data() + answer.first, answer.values + answer.first,
                        sizeof(double) * size_t(answer.last - answer.first));
        m_versions[slot] = answer.version;
        m_errors[slot].clear();
    } else {
        // The version drops to 0 together with the values; otherwise the next answer could bring a
        // changed range for a series that no longer holds the rest.
        values.clear();
        m_versions[slot] = 0;
        m_errors[slot] = answer.error;
    }
    m_strError.clear();
    for (const QString& error : std::as_const(m_errors))
        if (!error.isEmpty()) {
            m_strError = error;
            break;
        }
    return true;
}

void CGraphBase::Redraw()
{
    if (CSheet* sheet = m_pFrame ? m_pFrame->GetSheet() : nullptr)
        sheet->ScheduleRedraw();
}

void CGraphBase::SetPropData(const CChartPropData& prop)
{
    m_prop = prop;
    m_prop.m_nGraphKind = m_nKind;
    SetPropW(QStringLiteral("ANAL"), prop.m_strName);
    Refresh();
}

CXAxis* CGraphBase::GetXAxis() const
{
    return m_pXAxis ? m_pXAxis : (m_pFrame ? m_pFrame->GetXAxis() : nullptr);
}

CYAxis* CGraphBase::GetYAxis() const
{
    return m_pYAxis ? m_pYAxis : (m_pFrame ? m_pFrame->GetYAxis() : nullptr);
}

bool CGraphBase::IsScriptRecord(const CChartPropData& prop)
{
    const QString kind = QStringLiteral("UserIndicator");
    return prop.m_strAnalName.compare(kind, Qt::CaseInsensitive) == 0 ||
           prop.m_strName.compare(kind, Qt::CaseInsensitive) == 0;
}

// Computes a line at once, without the engine. A formula that is blank after expansion means the
// close series, and an empty result is logged only when there are bars to compute from.
QVector<double> CGraphBase::ComputeLine(const CGraphLineProp& line) const
{
    const CSheet* sheet = m_pFrame ? m_pFrame->GetSheet() : nullptr;
    if (!sheet)
        return {};
    const CDataSet& data = sheet->GetDataSet();
    const QString formula = chartbox::ExpandFormula(line.m_strFormula, m_prop);
    if (formula.trimmed().isEmpty())
        return data.Series(QStringLiteral("close"));
    QVector<double> values = chartbox::EvaluateSeries(formula, data);
    if (values.isEmpty() && data.GetCount() > 0) {
        CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_WARNING);
        CLog::Log("Graph %s: the formula '%s' is not computed", qUtf8Printable(m_prop.m_strName),
                  qUtf8Printable(formula));
    }
    return values;
}

// Old series are moved aside first, so that script lines can take theirs back by index. Without a
// sheet the graph ends up with no values.
void CGraphBase::Refresh()
{
    QVector<QVector<double>> before = std::exchange(m_values, {});
    const CSheet* sheet = m_pFrame ? m_pFrame->GetSheet() : nullptr;
    if (!sheet)
        return;
    const CDataSet& data = sheet->GetDataSet();
    if (m_nKind == kCandle) {
        // Open, high, low, close.
        for (const char* column : {"open", "high", "low", "close"})
            m_values << data.Series(QLatin1String(column));
        return;
    }
    if (m_nKind == kBar && m_prop.m_arrLines.isEmpty()) {
        m_values << data.Series(QStringLiteral("volume"));
        return;
    }
    // A user indicator's line is the Python text its editor checked, with the same arguments
    // filled in, computed in the sheet's engine; it keeps its values until the new ones
    // come. A text that cannot be asked for draws nothing; without an engine the plain
    // reader reads what it can.
    const bool script = IsScriptRecord(m_prop) && Analysis();
    m_errors = QStringList();
    m_versions.resize(m_prop.m_arrLines.size());
    for (int i = 0; i < m_prop.m_arrLines.size(); ++i) {
        m_errors << QString();
        if (!script) {
            m_values << ComputeLine(m_prop.m_arrLines[i]);
            m_versions[i] = 0;
            continue;
        }
        // Both lists have the slot before the question goes out, because StoreAnswer refuses one
        // beyond their sizes.
        m_values << (i < before.size() ? std::move(before[i]) : QVector<double>());
        if (m_values[i].isEmpty())
            m_versions[i] = 0;
        if (!AskFor(i, chartbox::PrepareScriptText(m_prop.m_arrLines[i].m_strFormula, m_prop.m_lArgs, 5))) {
            m_values[i].clear();
            m_versions[i] = 0;
        }
    }
}

// Covers the finite values from first to last, both included. low and high are written only if one
// was found, so the caller must look at the result first.
bool CGraphBase::ValueRange(int first, int last, double& low, double& high) const
{
    bool any = false;
    for (const QVector<double>& series : m_values) {
        for (int i = std::max(0, first); i <= last && i < series.size(); ++i) {
            const double v = series[i];
            if (!std::isfinite(v))
                continue;
            low = any ? std::min(low, v) : v;
            high = any ? std::max(high, v) : v;
            any = true;
        }
    }
    // These graphs need zero in the range: values 3 to 7 give 0 to 7, while -4 to 7 stays as it
    // is.
    if (any && (m_nKind == kBar || m_prop.m_arrLines.value(0).m_nDrawType == 2 ||
                m_prop.m_arrLines.value(0).m_nDrawType == 4))
        low = std::min(low, 0.0);
    // Base lines widen a range but never make one: values 45 to 55 with base lines at 30 and 70
    // give 30 to 70.
    for (const CBaseLineProp& base : m_prop.m_arrBaseLines) {
        if (!any)
            break;
        low = std::min(low, base.m_dValue);
        high = std::max(high, base.m_dValue);
    }
    return any;
}

int CGraphBase::WriteChartProperty(QIODevice& file, int depth) const
{
    return CXMLData::WriteString(file, m_prop.ToXml() + QLatin1Char('\n'), depth) ? 1 : 0;
}

std::unique_ptr<CGraphBase> CGraphBase::Clone(CSubFrame* frame) const
{
    auto copy = std::make_unique<CGraphBase>(frame, m_nKind, m_prop);
    copy->CopyValuesFrom(*this);
    return copy;
}

CGraphSysTrade::CGraphSysTrade(CSubFrame* frame, const CChartPropData& prop) : CGraphBase(frame, kSysTrade, prop)
{
    SetObjName(QStringLiteral("GRAPH"));
}

int CGraphSysTrade::LoadSystem(const CSysTradeProp& strategy)
{
    if (strategy.m_strName.isEmpty())
        return 0;
    m_sysTrade = strategy;
    SetPropW(QStringLiteral("STRATEGY"), strategy.m_strName);
    Refresh();
    return 1;
}

void CGraphSysTrade::Refresh()
{
    if (!Analysis() || m_sysTrade.m_strName.isEmpty()) {
        m_values.clear();
        m_trades.clear();
        return;
    }
    long args[5];
    for (int i = 0; i < 5; ++i)
        args[i] = m_sysTrade.m_nArgValues[i];
    m_values.resize(kSignals);
    m_versions.resize(kSignals);
    m_errors = QStringList(QList<QString>(kSignals));
    m_nPending = 0;
    // The texts in the order of the editor's tabs: buy, sell, buy exit, sell exit.
    QStringList texts;
    for (int signal = 0; signal < kSignals; ++signal)
        texts << chartbox::PrepareScriptText(m_sysTrade.m_strTexts[signal], args, 5);
    // Counted in full before the first question, so that an answer arriving during the next loop
    // cannot bring the count to zero early. The engine was checked above, so AskFor fails here
    // only for an empty text, which is not counted.
    for (int signal = 0; signal < kSignals; ++signal)
        m_nPending += !texts[signal].isEmpty();
    for (int signal = 0; signal < kSignals; ++signal)
        if (!AskFor(signal, texts[signal])) {
            m_values[signal].clear();
            m_versions[signal] = 0;
        }
    // With every text empty no answer will come, so the last step is run directly; slot -1 stores
    // nothing and leaves the count alone.
    if (m_nPending == 0)
        OnAnswer(-1, chartbox::SheetAnswer());
}

// Failed answers lower the count as well. With only buy and sell texts given it starts at 2: the
// first answer leaves 1 and returns, the second reaches 0 and starts the back test.
void CGraphSysTrade::OnAnswer(int slot, const chartbox::SheetAnswer& answer)
{
    if (slot >= 0) {
        --m_nPending;
        StoreAnswer(slot, answer);
    }
    // The trades once every signal is in (a failing text holds nowhere).
    if (m_nPending > 0)
        return;
    const CSheet* sheet = m_pFrame ? m_pFrame->GetSheet() : nullptr;
    m_trades = sheet ? BackTest(sheet->GetDataSet().m_bars, m_values, m_sysTrade, m_order.m_nPosition)
                     : QVector<SysTradeTrade>();
    Redraw();
}

// Strategy, order and trades are members of this class, so the base class's Clone would lose them.
std::unique_ptr<CGraphBase> CGraphSysTrade::Clone(CSubFrame* frame) const
{
    auto copy = std::make_unique<CGraphSysTrade>(frame, m_prop);
    copy->CopyValuesFrom(*this);
    copy->m_sysTrade = m_sysTrade;
    copy->m_order = m_order;
    copy->m_trades = m_trades;
    return copy;
}
