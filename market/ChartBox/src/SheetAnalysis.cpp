#include "SheetAnalysis.h"

#include "ChartBoxLog.h"
#include "SheetAnalysisPrelude.h"
#include "SheetAnalysisPython.h"

#include "LogService/Log.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IScript.h"

#include <QElapsedTimer>

namespace chartbox {

namespace {

const QString kLanguage = QStringLiteral("Python");

} // namespace

std::unique_ptr<CSheetAnalysis> CSheetAnalysis::Create(IApplication* app)
{
    IScript* engine = app ? app->CreateScriptEngine(kLanguage) : nullptr;
    if (!engine)
        return nullptr;
    std::unique_ptr<CSheetAnalysis> analysis(new CSheetAnalysis(app, engine));
    engine->SetRunLimits(kTimeLimitMs, kMemoryLimit);
    if (!engine->SetScriptText(QString::fromUtf8(kSheetPrelude)) ||
        engine->Run(0, QStringLiteral("SheetAnalysis")) != 1) {
        CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_ERROR);
        CLog::Log("A sheet's analysis engine could not be set up (is PyAnalysis installed?)");
        return nullptr;
    }
    return analysis;
}

CSheetAnalysis::CSheetAnalysis(IApplication* app, IScript* engine) : m_pApp(app), m_pEngine(engine) {}

CSheetAnalysis::~CSheetAnalysis()
{
    m_pApp->DestroyScriptEngine(m_pEngine, kLanguage);
}

CSheetAnalysis::BarsStamp CSheetAnalysis::StampOf(const CDataSet& data)
{
    BarsStamp stamp;
    stamp.storage = data.m_bars.constData();
    stamp.count = int(data.m_bars.size());
    if (!data.m_bars.isEmpty()) {
        stamp.first = data.m_bars.first();
        stamp.last = data.m_bars.last();
    }
    return stamp;
}

void CSheetAnalysis::Bind(const CDataSet& data)
{
    const BarsStamp stamp = StampOf(data);
    if (!(stamp == m_bound))
        m_bound = BindBarsToEngine(*m_pEngine, data) ? stamp : BarsStamp();
}

IScript* CSheetAnalysis::BoundEngine(const CDataSet& data)
{
    Bind(data);
    return m_pEngine;
}

bool CSheetAnalysis::Evaluate(const QString& text, const CDataSet& data, QVector<double>& values)
{
    if (m_stopped.contains(text))
        return false;
    Bind(data);
    if (m_bound.count != data.GetCount())
        return false;
    void* result = nullptr;
    QElapsedTimer clock;
    clock.start();
    if (!m_pEngine->CallFunction(QStringLiteral("__sheet_eval"), QString(), result, u"s", &text)) {
        // A failure after the whole time allowed is the limit's stop.
        if (clock.elapsed() >= kTimeLimitMs) {
            if (m_stopped.size() >= kStoppedKept)
                m_stopped.clear();
            m_stopped.insert(text);
            CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_WARNING);
            CLog::Log("A sheet's formula was stopped after %d ms; it is not computed again until it changes",
                      kTimeLimitMs);
        }
        return false;
    }
    const bool read = ReadEngineValues(result, data.GetCount(), values);
    m_pEngine->FreeValue(result);
    return read;
}

} // namespace chartbox
