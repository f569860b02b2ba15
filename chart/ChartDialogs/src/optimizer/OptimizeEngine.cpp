#include "ChartDialogs/OptimizeEngine.h"

IOptimizeEngine::~IOptimizeEngine() = default;

namespace {

// The back test of FormulaCalc, as the dialog's runs drive it.
class BackTestEngine final : public IOptimizeEngine {
public:
    // A run's result files are rewritten at most once a second, and at its end.
    BackTestEngine() { m_optimizer.SetResultWriteInterval(1000); }
    void SetPaths(const QString& systemPath, const QString& userPath, const QString& trNumber) override
    {
        m_optimizer.SetPathChtSys(systemPath);
        m_optimizer.SetPathChtUser(userPath);
        m_optimizer.SetChtTRNumber(trNumber);
    }
    void SetPacketMemory(const CPacketMemory* store, int slot) override { m_optimizer.SetPacketMemory(store, slot); }
    void SetRunInputs(const OptimizeRunInputs& inputs) override
    {
        m_optimizer.m_nPeriodType = inputs.nPeriodType;
        m_optimizer.m_nMarketCode = inputs.nMarketCode;
        m_optimizer.m_nDataCount = inputs.nDataCount;
        m_optimizer.Set1TickBuySell(inputs.n1TickBuySell == FXBS_BUY || inputs.n1TickBuySell == FXBS_SELL
                                        ? EnFXBuySellType(inputs.n1TickBuySell)
                                        : FXBS_NONE);
        if (inputs.nStartIndex >= 0)
            m_optimizer.m_nCalcStartIndex = inputs.nStartIndex;
        if (inputs.nEndIndex >= 0)
            m_optimizer.m_nLastIndex = inputs.nEndIndex;
        m_optimizer.m_nPriceFormat = inputs.nPriceFormat;
    }
    void SetSettings(const tagOptimizeSetup& setup, const tagOptimizePayoff& payoff) override
    {
        m_optimizer.m_OptimizeSetup = setup;
        m_optimizer.m_OptimizePayoff = payoff;
    }
    void SetLogic(const tagOptimizeLogic& logic) override { m_optimizer.m_OptimizeLogic = logic; }
    int CalcOptimize(int accumulate, int first) override { return m_optimizer.CalcOptimize(accumulate, first); }
    void CalcPreResults(int mode) override { m_optimizer.CalcPreResults(mode); }
    QString GetOptimizeResultInfo(ENOptResultColInfo column) const override
    {
        return m_optimizer.GetOptimizeResultInfo(column);
    }
    bool WriteResults(const QString& name, const QString& label) override
    {
        const bool summary = m_optimizer.WriteResultSummary(name, label);
        const bool history = m_optimizer.WriteResultHistorys(name, label);
        const bool strategy = m_optimizer.WriteResultStrategy(name, label);
        return summary && history && strategy;
    }
    bool FlushResults() override { return m_optimizer.FlushResults(); }

private:
    COptimizer m_optimizer;
};

} // namespace

std::unique_ptr<IOptimizeEngine> MakeBackTestEngine()
{
    return std::make_unique<BackTestEngine>();
}
