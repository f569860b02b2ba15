#pragma once

// What the optimizer tests share: an engine that records what a run asks of it and can
// hold each back test at a latch, a price store of daily bars, and the dialog opened over
// them in a folder of its own.
#include "DialogTestSupport.h"

#include "ChartDialogs/OptimizeEngine.h"
#include "ChartDialogs/OptimizeIds.h"
#include "ChartDialogs/OptimizeMainDlg.h"
#include "ChartDialogs/OptimizeStrategyPages.h"

#include "ChartKernel/PacketMemory.h"

#include <QDate>
#include <QTemporaryDir>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace optimizer_tests {

// The engine of the tests. Every CalcOptimize first counts itself as entered, then, while
// the latch is closed, waits for a permit, so a test knows exactly which combination the
// worker is in.
class FakeEngine final : public IOptimizeEngine {
public:
    struct Calc {
        int accumulate;
        int first;
        QString name;
        double values[10];
    };

    void SetPaths(const QString&, const QString&, const QString&) override {}
    void SetPacketMemory(const CPacketMemory* store, int slot) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (slot == 0)
            storeRows = store ? store->GetPacketSize() : -1;
    }
    void SetRunInputs(const OptimizeRunInputs& in) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        inputs = in;
    }
    void SetSettings(const tagOptimizeSetup& s, const tagOptimizePayoff&) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        setup = s;
    }
    void SetLogic(const tagOptimizeLogic& logic) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_logic = logic;
    }
    int CalcOptimize(int accumulate, int first) override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        Calc calc{accumulate, first, m_logic.strLogicName, {}};
        for (int i = 0; i < 10; ++i)
            calc.values[i] = m_logic.FuncParam[i].dValue;
        calcs.push_back(calc);
        m_wake.notify_all();
        m_wake.wait(lock, [this] { return m_open || m_permits > 0; });
        if (!m_open)
            --m_permits;
        return calcResult;
    }
    void CalcPreResults(int) override {}
    QString GetOptimizeResultInfo(ENOptResultColInfo column) const override
    {
        return QStringLiteral("%1").arg(int(column) * 100);
    }
    bool WriteResults(const QString& name, const QString& label) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        written.append(name + u'|' + label);
        return true;
    }
    bool FlushResults() override { return true; }

    // The latch: closed, each back test waits for one permit.
    void Close()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = false;
    }
    void Release(int permits = 1)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_permits += permits;
        }
        m_wake.notify_all();
    }
    void Open()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_open = true;
        }
        m_wake.notify_all();
    }
    // Waits until n back tests have been entered; false after two seconds.
    bool WaitEntered(int n)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_wake.wait_for(lock, std::chrono::seconds(2), [&] { return int(calcs.size()) >= n; });
    }
    int Entered()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return int(calcs.size());
    }
    std::vector<Calc> Calcs()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return calcs;
    }
    QStringList Written()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return written;
    }

    int calcResult = 1;
    int storeRows = -1;
    OptimizeRunInputs inputs;
    tagOptimizeSetup setup;

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_open = true;
    int m_permits = 0;
    tagOptimizeLogic m_logic;
    std::vector<Calc> calcs;
    QStringList written;
};

// Daily bars from 2024/03/01 on, each closing at close.
inline std::unique_ptr<CPacketMemory> DailyStore(int rows, double close = 1000)
{
    auto store = std::make_unique<CPacketMemory>();
    store->ResetPacket(PST_OHLCV);
    for (int i = 0; i < rows; ++i) {
        const QDate day = QDate(2024, 3, 1).addDays(i);
        tagPacketCoreData bar;
        bar.dDateTime = day.year() * 10000 + day.month() * 100 + day.day();
        bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = close;
        bar.dVolume = 1000;
        store->AddBasic(bar);
    }
    return store;
}

// A stepped variable (type 4 whole, 5 real) or a plain one.
inline tagFuctionParam Variable(const char* name, int type, double value, double start = 0, double end = 0,
                                double step = 0)
{
    tagFuctionParam param;
    param.strName = QString::fromUtf8(name);
    param.nType = type;
    param.dValue = value;
    param.dStart = start;
    param.dEnd = end;
    param.dIncrement = step;
    return param;
}

inline tagOptimizeLogic Strategy(const char* name, std::initializer_list<tagFuctionParam> params)
{
    tagOptimizeLogic logic;
    logic.strLogicName = QString::fromUtf8(name);
    logic.nParamCount = int(params.size());
    int i = 0;
    for (const tagFuctionParam& param : params)
        logic.FuncParam[i++] = param;
    return logic;
}

// The dialog in the optimizer use over a store, with the fake engine, in a folder of its
// own; created (not shown modally).
struct OptimizerDialog {
    QTemporaryDir dir;
    std::unique_ptr<CPacketMemory> store;
    FakeEngine* engine = nullptr;
    std::unique_ptr<COptimizeMainDlg> dialog;

    explicit OptimizerDialog(int rows = 30, double close = 1000, int periodType = 4)
        : store(DailyStore(rows, close)), dialog(std::make_unique<COptimizeMainDlg>())
    {
        auto fake = std::make_unique<FakeEngine>();
        engine = fake.get();
        dialog->SetEngine(std::move(fake));
        dialog->SetPathChtSys(dir.filePath(QStringLiteral("sys")));
        dialog->SetPathChtUser(dir.filePath(QStringLiteral("user")));
        dialog->SetChtTRNumber(QStringLiteral("0501"));
        dialog->m_nDataCount = rows;
        dialog->m_nPeriodType = periodType;
        dialog->m_strItemName = QStringLiteral("삼성전자");
        dialog->m_strPeriodText = QStringLiteral("1일");
        dialog->m_pPacketMemory[0] = store.get();
    }
    ~OptimizerDialog()
    {
        if (engine)
            engine->Open();
        dialog.reset();
    }
    COptimizeMainDlg& Open()
    {
        chart_dialogs::DllInstanceSwitcher switcher;
        dialog->Create(optimize_ids::IDD_OPTIMIZE_MAIN, nullptr);
        return *dialog;
    }

    // The variable page showing the strategy (the user's cells as the page shows them).
    void ShowOnVariablePage(const tagOptimizeLogic& logic)
    {
        COptimizeSubVariable* page = dialog->VariablePage();
        page->m_OptimizeLogic = logic;
        page->m_strSelectedName = logic.strLogicName;
        page->LoadLogicPropertyDlg(logic.strLogicName, 0);
    }
};

} // namespace optimizer_tests

#include "ChartDialogs/ItemFiles.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/DBSubOPTIMIZE.h"

#include "platform/Paths.h"

namespace optimizer_tests {

// A strategy file in the user's strategy folder, written as the formula manager writes it,
// and listed in the user's library; whether both were written.
inline bool WriteUserStrategy(const QString& userPath, const tagOptimizeLogic& logic)
{
    const QString folder = GetPath_Logic_Optimize(userPath);
    QDir().mkpath(ResolvePath(folder));
    CDBSubOPTIMIZE record;
    for (int kind = 0; kind < 4; ++kind) {
        CDBSubOPTIMIZE_ELM rule;
        rule.m_kind = kind;
        rule.m_formula = QStringLiteral("c > o");
        rule.m_color = 0x0000FF;
        rule.m_signalType = 0;
        rule.m_position = 1;
        record.m_rules.append(rule);
    }
    for (int i = 0; i < logic.nParamCount; ++i) {
        CDBSubOPTIMIZE_VAR variable;
        variable.m_name = logic.FuncParam[i].strName;
        variable.m_type = logic.FuncParam[i].nType;
        variable.m_value = logic.FuncParam[i].dValue;
        variable.m_startValue = logic.FuncParam[i].dStart;
        variable.m_endValue = logic.FuncParam[i].dEnd;
        variable.m_increment = logic.FuncParam[i].dIncrement;
        record.m_variables.append(variable);
    }
    if (SaveItemRecord(ResolvePath(folder + logic.strLogicName + QStringLiteral(".opt")), record) != ItemFileStatus::Ok)
        return false;
    const QString library = folder + QStringLiteral("New_Optimize.dat");
    const int count = GetPrivateProfileInt(QStringLiteral("User"), QStringLiteral("Count"), 0, library);
    return WritePrivateProfileString(QStringLiteral("User"), QStringLiteral("Name%1").arg(count), logic.strLogicName,
                                     library)
           && WritePrivateProfileString(QStringLiteral("User"), QStringLiteral("Count"), QString::number(count + 1),
                                        library);
}

// "OptimizeRunConfig.inf" of the dialog's folders.
inline QString RunConfigPath(const COptimizeMainDlg& dialog)
{
    return ResolvePath(GetPath_Local(dialog.GetPathChtUser(), dialog.GetChtTRNumber())
                       + QStringLiteral("OptimizeRunConfig.inf"));
}

} // namespace optimizer_tests
