#include "ChartBox/SheetObjects.h"

#include "ChartBoxLog.h"
#include "SeriesFormula.h"
#include "SheetAnalysis.h"

#include "ChartBox/ScriptText.h"

#include "LogService/Log.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <cmath>
#include <utility>

QVector<double> CDataSet::Series(const QString& column) const
{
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

CGraphBase::~CGraphBase() = default;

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

QVector<double> CGraphBase::ComputeLine(const CGraphLineProp& line, QVector<double> reuse) const
{
    const CSheet* sheet = m_pFrame ? m_pFrame->GetSheet() : nullptr;
    if (!sheet)
        return {};
    const CDataSet& data = sheet->GetDataSet();
    // A user indicator's line is the Python text its editor checked, with the same
    // arguments filled in, computed in the sheet's engine. A failing text draws nothing (the
    // engine has reported why); without an engine the plain reader reads what it can.
    chartbox::CSheetAnalysis* analysis = sheet->GetAnalysis();
    if (IsScriptRecord(m_prop) && analysis) {
        const QString text = chartbox::PrepareScriptText(line.m_strFormula, m_prop.m_lArgs, 5);
        if (text.isEmpty() || !analysis->Evaluate(text, data, reuse))
            return {};
        return reuse;
    }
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
    for (int i = 0; i < m_prop.m_arrLines.size(); ++i)
        m_values << ComputeLine(m_prop.m_arrLines[i], i < before.size() ? std::move(before[i]) : QVector<double>());
}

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
    if (any && (m_nKind == kBar || m_prop.m_arrLines.value(0).m_nDrawType == 2 ||
                m_prop.m_arrLines.value(0).m_nDrawType == 4))
        low = std::min(low, 0.0);
    for (const CBaseLineProp& base : m_prop.m_arrBaseLines) {
        if (!any)
            break;
        low = std::min(low, base.m_dValue);
        high = std::max(high, base.m_dValue);
    }
    return any;
}

int CGraphBase::WriteChartProperty(const QString& path, int) const
{
    const QByteArray body = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + m_prop.ToXml().toUtf8();
    return WriteFileAtomically(path, body) ? 1 : 0;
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
    m_values.clear();
    const CSheet* sheet = m_pFrame ? m_pFrame->GetSheet() : nullptr;
    chartbox::CSheetAnalysis* analysis = sheet ? sheet->GetAnalysis() : nullptr;
    if (!analysis || m_sysTrade.m_strName.isEmpty())
        return;
    const CDataSet& data = sheet->GetDataSet();
    long args[5];
    for (int i = 0; i < 5; ++i)
        args[i] = m_sysTrade.m_nArgValues[i];
    for (int signal = 0; signal < kSignals; ++signal) {
        // The texts in the order of the editor's tabs: buy, sell, buy exit, sell exit.
        const QString text = chartbox::PrepareScriptText(m_sysTrade.m_strTexts[signal], args, 5);
        QVector<double> values;
        if (text.isEmpty() || !analysis->Evaluate(text, data, values))
            values.clear();
        m_values << values;
    }
}

std::unique_ptr<CGraphBase> CGraphSysTrade::Clone(CSubFrame* frame) const
{
    auto copy = std::make_unique<CGraphSysTrade>(frame, m_prop);
    copy->CopyValuesFrom(*this);
    copy->m_sysTrade = m_sysTrade;
    copy->m_order = m_order;
    return copy;
}
