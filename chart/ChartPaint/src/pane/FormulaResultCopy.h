#pragma once

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/Packet.h"
#include "FormulaCalc/Calculator.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cfloat>
#include <vector>

// The part of a calculator result the pane copies into an object's series: from the start
// index up to the packet size, or up to the end index when the result ends early.
struct FormulaCopyWindow {
    int lower = 0;
    int upper = 0;

    explicit FormulaCopyWindow(const CPacket& result)
        : lower(result.GetStartIndex())
        , upper(result.GetPacketSize())
    {
        const int end = result.GetEndIndex();
        if (end > 0 && end + 1 < upper)
            upper = end + 1;
    }
    bool Inside(int k) const { return k >= lower && k < upper; }
    // The value at k inside the window, else the empty value.
    double Masked(const CPacket& result, int k) const { return Inside(k) ? result.GetValue(k) : DBL_MAX; }
};

// A result worth copying: it did not fail and holds values.
inline bool IsUsableResult(const CPacket& result)
{
    return result.GetStartIndex() != CCalculator::kNoValidStart && result.GetPacketSize() > 0;
}

inline bool IsZigZagFormula(const QString& formula)
{
    return formula.toLower().contains(QLatin1String("zigzag"));
}

// The names the pane calculates itself rather than through the elements' formulas.
inline bool IsMovingAverageLogic(const QString& name)
{
    return name.compare(QStringLiteral("가격이동평균"), Qt::CaseInsensitive) == 0
        || name.compare(QStringLiteral("거래량이동평균"), Qt::CaseInsensitive) == 0
        || name.compare(QStringLiteral("이평그물지표"), Qt::CaseInsensitive) == 0;
}
inline bool IsPivotOrDemarkLogic(const QString& name)
{
    return name.compare(QLatin1String("Pivot"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("Demark"), Qt::CaseInsensitive) == 0;
}

// An object calculated here has at most this many elements.
constexpr int kMaxFormulaElements = 100;

// The object's formula parameters, at most the ten its descriptor keeps room for.
inline void HandOverParams(const CObjectIndex& object, CCalculator& calc)
{
    std::array<tagFuctionParam, LOGIC_PARAM_ROOM> params;
    const int count = std::clamp(object.GetLogicVarCount(), 0, LOGIC_PARAM_ROOM);
    for (int i = 0; i < count; ++i)
        params[i] = object.GetLogicFuncParam(i);
    calc.SetCalcInfoParam(count, params.data());
}

// An indicator of one line draws its signal line when the signal element is shown.
inline bool IsSignalLineWanted(const CObjectIndex& object)
{
    const CObjectElement* signal = object.GetObjSigElement();
    return signal && object.GetObjElementCount() == 1 && signal->GetLineStyle() != LINE_STYLE_HIDDEN;
}

// The formulas of an indicator's shown lines (all of them when the signal line needs them),
// with their constant flags; the number of formulas calculated.
struct IndicatorResults {
    std::vector<CPacket> results;
    std::vector<int> constant;
    int calculated = 0;
};
inline IndicatorResults CalcIndicatorLines(const CObjectIndex& object, CCalculator& calc, int bars)
{
    const int n = std::min(object.GetObjElementCount(), kMaxFormulaElements);
    const bool signalWanted = IsSignalLineWanted(object);
    IndicatorResults out{std::vector<CPacket>(n), std::vector<int>(n, 0), 0};
    for (int i = 0; i < n; ++i) {
        const CObjectElement* element = object.GetObjElement(i);
        const QString formula = element->GetLogicFormular();
        if ((element->GetLineStyle() == LINE_STYLE_HIDDEN && !signalWanted) || formula.isEmpty())
            continue;
        calc.SetCalcInfoFormular(formula);
        out.results[i] = calc.Calculate(DPT_WHOLE, bars, 0);
        out.constant[i] = calc.IsConstFormular();
        ++out.calculated;
    }
    return out;
}
