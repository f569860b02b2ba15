// The counter-clockwise curve's series: per price bar the moving average of the close
// (the record's close) against the moving average of the volume (its volume).

#include "CalcBlock.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/Packet.h"
#include "ChartKernel/PacketMemory.h"
#include "FormulaCalc/Calculator.h"

// Returns 1 only when one record is appended. A full rebuild, a last-bar update and every early
// exit return 0, so 0 does not mean failure.
int CCalcBlock::CalcCounterClockwiseData(CObjectIndex* price, ENDataParsingType type, int)
{
    CBasicBlock& pane = *m_pBasicBlock;
    CPacketMemory* prices = pane.GetPacket(0);
    CPacketMemory* series = pane.GetPacket(7);
    if (!price || !prices || !series)
        return 0;
    // A range that starts and ends on the same bar, such as 0 to 0, produces nothing.
    const int s = std::max(prices->GetStartIndex(), 0);
    const int e = prices->GetEndIndex();
    if (e < 0 || e == s)
        return 0;

    const int n = prices->GetPacketSize();
    CPacket closes;
    closes.Copy(prices->GetPacket(PDT_CLOSE), n);
    CPacket volumes;
    volumes.Copy(prices->GetPacket(PDT_VOLUME), n);

    // Negative settings are raised to 0 before they reach the calculator.
    CCalculator calc;
    calc.SetCalcInfoSignal(std::max(price->GetCalcObjI_Info(), 0),
                           ENMovingAvgCalcType(std::max(price->GetCalcObj_Type(), 0)));
    const CPacket priceAverage = calc.CalculateSignal(DPT_WHOLE, &closes, closes.GetFirstAvailIndex());
    const CPacket volumeAverage = calc.CalculateSignal(DPT_WHOLE, &volumes, volumes.GetFirstAvailIndex());
    if (priceAverage.GetPacketSize() <= 0 || volumeAverage.GetPacketSize() <= 0)
        return 0;

    // The two averages may start on different bars. With starts of 19 and 20, record 19 holds a
    // price average but DBL_MAX for volume, and the drawing begins at record 20.
    const int priceStart = priceAverage.GetStartIndex();
    const int volumeStart = volumeAverage.GetStartIndex();
    series->SetValidStartIndex(priceStart);
    // An empty series is filled whole whatever the type, so the branches below always have earlier
    // records.
    if (type == DPT_WHOLE || series->GetPacketSize() == 0) {
        for (int i = 0; i < n; ++i) {
            const double x = i < priceStart ? DBL_MAX : priceAverage.GetValue(i);
            const double y = i < volumeStart ? DBL_MAX : volumeAverage.GetValue(i);
            AddCalcPacket(i, x, DBL_MAX, DBL_MAX, DBL_MAX, y, 0);
        }
        return 0;
    }
    if (type == DPT_APPENDED) {
        AddCalcPacket(n - 1, priceAverage.GetLastValue(), DBL_MAX, DBL_MAX, DBL_MAX, volumeAverage.GetLastValue(), 0);
        return 1;
    }
    // Both averages were recalculated over all bars, yet only the newest record is rewritten.
    if (type == DPT_LAST_BAR)
        UpdateLastCalcBarAt(n - 1, priceAverage.GetLastValue(), DBL_MAX, DBL_MAX, volumeAverage.GetLastValue());
    return 0;
}
