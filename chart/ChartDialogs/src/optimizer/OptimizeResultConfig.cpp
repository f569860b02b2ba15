// "OptResultConfig.otc": a run's setup and stop settings in a fixed little-endian image of
// 352 bytes (144 of the setup, 208 of the stop settings). Text fields have a 4-byte slot
// whose content means nothing in the file: they are written as 0, so no text (the account
// password least of all) ever reaches it.
#include "ChartDialogs/OptimizeResultArea.h"

#include "platform/TextFile.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

namespace {

class ConfigImage {
public:
    explicit ConfigImage(QByteArray& bytes) : m_stream(&bytes, QIODevice::WriteOnly)
    {
        m_stream.setByteOrder(QDataStream::LittleEndian);
        m_stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
    }
    ConfigImage& ints(std::initializer_list<int> values)
    {
        for (int v : values)
            m_stream << qint32(v);
        return *this;
    }
    ConfigImage& reals(std::initializer_list<double> values)
    {
        for (double v : values)
            m_stream << v;
        return *this;
    }
    // Padding and text slots.
    ConfigImage& zero(int count)
    {
        for (int i = 0; i < count; ++i)
            m_stream << qint32(0);
        return *this;
    }

private:
    QDataStream m_stream;
};

} // namespace

QByteArray OptResultConfigImage(const tagOptimizeSetup& s, const tagOptimizePayoff& p)
{
    QByteArray bytes;
    ConfigImage image(bytes);
    image.ints({s.AlarmSound}).zero(1).ints({s.AlarmPopup, s.InvestFundType, s.InvestFund1, s.InvestFund2,
                                             s.InvestFund3, s.EnterTime, s.ExitTime, s.TradePosition, s.TradeFeeType});
    image.zero(1).reals({s.TradeFee1, s.TradeFee2}).ints({s.TradeSlippageType}).zero(1);
    image.reals({s.TradeSlippage1, s.TradeSlippage2}).ints({s.OrderEvent, s.OrderTime, s.nReserved});
    image.zero(4).ints({s.OrderType}).zero(2).ints({s.OrderVolume, s.EnterPos, s.ExitPos}).zero(1);
    // Offset 144: the stop settings.
    image.ints({p.MaxStoploss}).zero(1).reals({p.MaxStoploss1, p.MaxStoploss2});
    image.ints({p.MaxStoplossType, p.MaxStoplossColor, p.MaxStoplossSignal, p.MaxProfit_Loss});
    image.reals({p.MaxProfit_Loss11, p.MaxProfit_Loss12}).ints({p.MaxProfit_LossType1}).zero(1);
    image.reals({p.MaxProfit_Loss21, p.MaxProfit_Loss22});
    image.ints({p.MaxProfit_LossType2, p.MaxProfit_LossColor, p.MaxProfit_LossSignal, p.MaxTargetProfit});
    image.reals({p.MaxTargetProfit1, p.MaxTargetProfit2});
    image.ints({p.MaxTargetProfitType, p.MaxTargetProfitColor, p.MaxTargetProfitSignal, p.WithinData,
                p.WithinDataCount})
        .zero(1);
    image.reals({p.WithinProfitLoss1, p.WithinProfitLoss2});
    image.ints({p.WithinProfitLossType, p.WithinProfitLossColor, p.WithinProfitLossSignal, p.TodayPayOff,
                p.TodayPayOffHour, p.TodayPayOffMin});
    image.reals({p.TodayProfitLoss1, p.TodayProfitLoss2});
    image.ints({p.TodayPayOffType, p.TodayPayOffColor, p.TodayPayOffSignal}).zero(1);
    return bytes;
}

bool WriteOptResultConfig(const QString& folder, const tagOptimizeSetup& setup, const tagOptimizePayoff& payoff)
{
    return WriteFileAtomically(folder + QStringLiteral("\\OptResultConfig.otc"), OptResultConfigImage(setup, payoff));
}
