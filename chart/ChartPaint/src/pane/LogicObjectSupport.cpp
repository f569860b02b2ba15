/*
 * Carries saved records into chart objects: loads an object's definition, fills parameter values
 * into element titles, and copies base lines, pens and settings onto the object or its elements.
 * The functions keep no state of their own; what they change is the object or element passed in.
 * Record settings are read from one flat array by slot constants.
 */
#include "LogicObjectSupport.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartPaint/PaneRecords.h"
#include "ChartPaint/BasicBlock.h"
#include "FormulaCalc/NameLists.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int PARAM_TYPE_WHOLE = 0;
constexpr int PARAM_TYPE_REAL = 1;
constexpr int PARAM_TYPE_METHOD = 2;

// The whole part of a value as an int; 0 for a value outside the int range (the empty value).
int WholePart(double value)
{
    // The bound is tested before the cast because converting a double outside the int range is
    // undefined; NaN fails the comparison too and gives 0. The cast cuts toward zero, so -2.9
    // gives -2.
    return std::fabs(value) < 2147483647.0 ? int(value) : 0;
}

} // namespace

QString MovingAverageMethodName(int index)
{
    return formula::MovingAverageKindNames().value(index);
}

EnFXBuySellType PaneOneTickSide(const CBasicBlock* pane, int recordSide)
{
    if (recordSide == 1 || recordSide == 2)
        return EnFXBuySellType(recordSide);
    // Without a pane the record's own side is returned even when it is neither 1 nor 2.
    return pane ? pane->Get1TickBSImpType() : EnFXBuySellType(recordSide);
}

int LoadLogicDefinition(CObjectIndex& object)
{
    const int loaded = object.LoadNewObjLogicDB(1, 0, 0);
    return loaded ? loaded : object.LoadNewObjLogicDB(1, 1, 0);
}

QString FormatElementTitle(const QString& name, const CObjectIndex& object, const QList<LogicParamValue>& values)
{
    // Signs must pair up: "50% line" has one and comes back unchanged.
    const int signs = int(name.count(QLatin1Char('%')));
    if (name.size() < 2 || signs == 0 || signs % 2 != 0)
        return name;
    QString result = name;
    QString text;
    bool replaced = false;
    int from = 0;
    for (int pair = 0; pair < signs / 2; ++pair) {
        // Positions are searched in name, not in result, whose length changes with each
        // replacement.
        const int open = int(name.indexOf(QLatin1Char('%'), from));
        const int close = int(name.indexOf(QLatin1Char('%'), open + 1));
        from = close + 1;
        const QString token = name.mid(open + 1, close - open - 1);
        int match = -1;
        // Value i belongs to the definition's parameter i, so both lists must share one order. The
        // first parameter whose name matches, regardless of case, wins.
        for (int i = 0; i < values.size() && match < 0; ++i)
            if (object.GetLogicFuncParam(i).strName.compare(token, Qt::CaseInsensitive) == 0)
                match = i;
        if (match < 0) {
            // This doesn't count as a replacement: a name whose only token is "%%" is returned
            // with both signs.
            if (token.isEmpty())
                result.replace(QStringLiteral("%%"), QStringLiteral("%"));
            continue;
        }
        // With a parameter named Period of value 20, "MA(%Period%)" becomes "MA(20)" for a
        // whole-number type and "MA(20.00)" for a real one.
        const LogicParamValue& value = values.at(match);
        if (value.nType == PARAM_TYPE_METHOD)
            text = MovingAverageMethodName(WholePart(value.dValue));
        else if (value.nType == PARAM_TYPE_WHOLE)
            text = QString::number(WholePart(value.dValue));
        else if (value.nType == PARAM_TYPE_REAL)
            text = QString::number(value.dValue, 'f', 2);
        // Another type shows the text formatted last.
        result.replace(QLatin1Char('%') + token + QLatin1Char('%'), text);
        replaced = true;
    }
    return replaced ? result : name;
}

double CheckedMethodValue(int type, double value)
{
    if (type != PARAM_TYPE_METHOD)
        return value;
    const double method = std::trunc(value);
    // Only the whole part is tested and an accepted value is returned uncut: 9.7 stays 9.7, while
    // 10 or the unset DBL_MAX becomes 2.
    return method < 0.0 || method > 9.0 ? 2.0 : value;
}

void ApplyBaseParams(CObjectIndex& object, const tagBaseParam* bases, int count)
{
    // A negative count becomes 0 and a larger one is cut to LOGIC_BASE_ROOM; bases must hold at
    // least n entries.
    const int n = std::clamp(count, 0, LOGIC_BASE_ROOM);
    object.SetLogicBaseCount(n);
    for (int i = 0; i < n; ++i)
        object.SetLogicBaseParam(i, bases[i]);
}

void ApplyLinePen(CObjectElement& element, const tagLogicIndicaLine& line)
{
    element.SetLineColor(line.crColor);
    element.SetLineStyle(line.nStyle);
    element.SetLineWeight(line.nWidth);
    element.SetElmIndicaType(line.nDrawType);
    element.SetSubInfo1(line.nSubValues[0]);
    element.SetSubInfo2(line.nSubValues[1]);
    element.SetSubInfo3(line.nSubValues[2]);
    element.SetSubInfo4(line.nSubValues[3]);
    element.SetSubInfo5(line.nSubValues[4]);
}

void ApplyLine(CObjectElement& element, const tagLogicIndicaLine& line)
{
    ApplyLinePen(element, line);
    element.SetElmOSCBaseType(line.nOSCBase);
    element.SetElmBARBaseType(line.nBARBase);
}

void ApplyIndicaObjectSettings(CObjectIndex& object, const tagLogicIndicaDB& record)
{
    const auto& v = record.nSettings;
    object.SetObjFloatPoint(v[LIS_DECIMALS]);
    object.SetTitleObjDspType(v[LIS_TITLE_MODE]);
    object.SetShowTitleName(v[LIS_SHOW_TITLE]);
    object.SetIchimokuFiilBand(v[LIS_FILL_BAND]);
    object.SetIChimokuUpCloud(COLORREF(v[LIS_UP_CLOUD]));
    object.SetIChimokuDnCloud(COLORREF(v[LIS_DOWN_CLOUD]));
    object.SetN_MAPeriodSignal(v[LIS_PERIOD_SIGNAL]);
}

void ApplySignalSettings(CObjectElement& signal, const tagLogicIndicaDB& record)
{
    const auto& v = record.nSettings;
    signal.SetSignalPeriod(v[LIS_SIGNAL_PERIOD]);
    signal.SetSignalCalcType(ENMovingAvgCalcType(v[LIS_SIGNAL_CALC]));
    signal.SetSignalBuySell(v[LIS_SIGNAL_BUY_SELL]);
    signal.SetSubInfo1(v[LIS_SIGNAL_SUB_INFO1]);
    // The five sub-values are read from consecutive slots, so the slots after LIS_SIGNAL_SUB_INFO1
    // must stay together and in this order.
    signal.SetSubInfo2(v[LIS_SIGNAL_SUB_INFO1 + 1]);
    signal.SetSubInfo3(v[LIS_SIGNAL_SUB_INFO1 + 2]);
    signal.SetSubInfo4(v[LIS_SIGNAL_SUB_INFO1 + 3]);
    signal.SetSubInfo5(v[LIS_SIGNAL_SUB_INFO1 + 4]);
    signal.SetElmOSCBaseType(v[LIS_SIGNAL_OSC_BASE]);
    signal.SetElmBARBaseType(v[LIS_SIGNAL_BAR_BASE]);
}
