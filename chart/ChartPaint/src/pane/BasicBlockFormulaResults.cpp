/*
 * Turns an object's formulas into the value series of its elements. A result function hands the
 * object's parameters to the calculator, runs it per element or through CalcIndicatorLines, and
 * copies the CPacket results into the object with their valid start and shift. The parameters must
 * be handed over before calculating, since the calculator holds them as state, as it does the
 * current formula. FormulaCopyWindow decides which values are copied, and DBL_MAX marks bars
 * without one. Results are appended, so the length and alignment chosen here decide which bar a
 * value falls on.
 */
#include "ChartPaint/BasicBlock.h"

#include "FormulaResultCopy.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "FormulaCalc/Calculator.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Such an object has its lines copied at their own length, without being fitted to the pane's bar
// count.
bool IsCloudObject(const CObjectIndex& object)
{
    return object.GetObjLogicName() == QStringLiteral("일목균형지표") || object.GetSPIndicaObject() == 2;
}

// One element's result appended to its series so that it ends at the last of n bars: a
// shorter result is padded in front, a longer one copied whole (unmaskedLonger) or cut to n.
// A constant of one value fills all n bars. Returns the number of 1.0 values added.
int AppendAligned(CObjectIndex& object, int element, const CPacket& result, int n, bool constant,
                  bool unmaskedLonger)
{
    const FormulaCopyWindow window(result);
    const int size = result.GetPacketSize();
    int ones = 0;
    std::vector<double> values;
    values.reserve(size_t(std::max(size, n)));
    // Counting is done while values are added, so padding with DBL_MAX does not count as a signal,
    // while a constant 1.0 counts once per bar.
    auto add = [&](double v) {
        if (v == 1.0)
            ++ones;
        values.push_back(v);
    };
    if (constant && size == 1) {
        for (int k = 0; k < n; ++k)
            add(result.GetValue(0));
    } else if (size < n) {
        // The padding goes in front so that the newest value meets the newest bar: with 97 results
        // for 100 bars, three DBL_MAX come first and the results take bars 3 to 99.
        for (int k = 0; k < n - size; ++k)
            add(DBL_MAX);
        for (int k = 0; k < size; ++k)
            add(window.Masked(result, k));
    } else if (size > n && unmaskedLonger) {
        // The extra values beyond n are kept here, and the window is not applied to them.
        for (int k = 0; k < size; ++k)
            add(result.GetValue(k));
    } else {
        // With equal sizes this is a one-to-one copy; a longer result that may not be kept whole
        // loses what lies past its first n values.
        for (int k = 0; k < n; ++k)
            add(window.Masked(result, k));
    }
    object.AddObjLogicValues(element, values.data(), int(values.size()));
    return ones;
}

// The zig-zag line copied with its last turn as the element's valid end.
void AppendZigZag(CObjectIndex& object, int element, const CPacket& result)
{
    const FormulaCopyWindow window(result);
    int direction = 0;
    int lastTurn = 0;
    double previous = DBL_MAX;
    // A turn is noted on the first bar that moves the other way, one after the peak or trough. For
    // 10, 12, 14, 13 the direction is up from bar 1 and the turn is at bar 3. Equal neighbours
    // change nothing.
    for (int k = 0; k < result.GetPacketSize(); ++k) {
        if (!window.Inside(k)) {
            object.AddObjLogicData(element, DBL_MAX);
            continue;
        }
        const double v = result.GetValue(k);
        if (k > 0) {
            if (direction == 0)
                direction = v > previous ? 1 : previous > v ? -1 : 0;
            else if (direction == -1 && v > previous)
                lastTurn = k, direction = 1;
            else if (direction == 1 && previous > v)
                lastTurn = k, direction = -1;
        }
        object.AddObjLogicData(element, v);
        previous = v;
    }
    // This replaces a valid start set before the call. Without any turn the valid end stays at 0.
    object.SetObjValidStart(element, 0);
    object.SetObjValidEnd(element, lastTurn);
}

// "Box지표": every bar carries the compressed bar of its box of `period` bars.
int CalcBoxIndicator(CObjectIndex& object, CCalculator& calc, int dataCount)
{
    calc.SetCalcInfoFormular(object.GetObjLogicFormular(0));
    std::array<CPacket, 6> boxes;
    // The box length is the object's first parameter; without parameters it is 0.
    const int period = object.GetLogicVarCount() > 0 ? int(object.GetLogicFuncParam(0).dValue) : 0;
    calc.Basic_Compress(boxes.data(), period, 0);
    object.SetObjValidStart(0, boxes[0].GetStartIndex());
    for (int r = 0; r < dataCount; ++r) {
        tagPacketCoreData box;
        // The six packets are the columns of one bar, in the order field() numbers them.
        for (int c = 0; c < 6; ++c)
            box.field(c) = boxes[c].GetValue(r);
        box.dExtra = 1.0;
        object.AddObjLogicBasicData(0, box);
    }
    return 1;
}

} // namespace

// The price field and averaging of the moving-average family, from the object's parameters.
CBasicBlock::MovingAverageSetup CBasicBlock::GetMovingAverageSetup(const CObjectIndex& object) const
{
    // The object's scale gives the starting field, and the parameters may then change it. Type 2
    // sets the averaging and type 3 the selector; when a type occurs twice, the later one wins.
    MovingAverageSetup setup;
    setup.field = object.GetObjYScaleType() == YSCALE_VOLUME ? PDT_VOLUME : PDT_CLOSE;
    const int count = std::clamp(object.GetLogicVarCount(), 0, LOGIC_PARAM_ROOM);
    for (int i = 0; i < count; ++i) {
        const tagFuctionParam param = object.GetLogicFuncParam(i);
        if (param.nType == 2) {
            setup.type = int(param.dValue);
        } else if (param.nType == 3) {
            setup.selector = int(param.dValue);
            // Selectors 1 to 3 double as column numbers and 0 stands for the close. Others leave
            // the field alone; 4 and 5 lead to calculations that take no field.
            if (setup.selector >= 1 && setup.selector <= 3)
                setup.field = Get1TickBSPacket(ENPacketDataType(setup.selector), object.Get1TickBSImpType());
            else if (setup.selector == 0)
                setup.field = Get1TickBSPacket(PDT_CLOSE, object.Get1TickBSImpType());
        }
    }
    return setup;
}

int CBasicBlock::CalcMovingAverage(CCalculator& calc, const MovingAverageSetup& setup, int period, CPacket& out,
                                   int previousCode) const
{
    const auto type = ENMovingAvgCalcType(setup.type);
    switch (setup.selector) {
    case -1:
    case 0:
    case 1:
    case 2:
    case 3:
        return calc.Basic_MovingAVG(ENPacketDataType(setup.field), &out, period, type, 0);
    case 4:
        return calc.Basic_MovingAVG_MD(&out, period, type, 0);
    case 5:
        return calc.Basic_MovingAVG_TP(&out, period, type, 0);
    // An unknown selector calculates nothing: out stays as passed in, and the code of the previous
    // element is returned.
    default:
        return previousCode;
    }
}

int CBasicBlock::CalcMovingAverageFamily(CObjectIndex& object, CCalculator& calc)
{
    const MovingAverageSetup setup = GetMovingAverageSetup(object);
    // Starting below zero means that with an unknown selector the elements are filled with
    // DBL_MAX, because no calculation ever raises the code.
    int code = -1;
    // Remembers the last length that was not zero, so an element with an empty average still gets
    // a full row of empty values. Before the first average, the pane's bar count serves.
    int lastSize = m_PacketTotSize;
    std::vector<double> values;
    for (int i = 0; i < object.GetObjElementCount(); ++i) {
        CObjectElement* element = object.GetObjElement(i);
        if (element->GetLineStyle() == LINE_STYLE_HIDDEN)
            continue;
        // The element's name is its period as text, such as "20". Text that is no number converts
        // to 0, and the element is skipped.
        const int period = element->GetElmLogicName().toInt();
        if (period <= 0)
            continue;
        CPacket average;
        code = CalcMovingAverage(calc, setup, period, average, code);
        element->SetVolumeCalculate(calc.IsVolumeCalculate());
        if (average.GetPacketSize() > 0)
            lastSize = average.GetPacketSize();
        object.SetObjValidStart(i, average.GetStartIndex());
        const FormulaCopyWindow window(average);
        values.resize(size_t(std::max(lastSize, 0)));
        // Masked's values read in place: the average's own values where it holds them.
        const double* held = average.GetPacket();
        const int heldSize = held ? average.GetPacketSize() : 0;
        for (int k = 0; k < lastSize; ++k) {
            // An average needs a full period of bars: with period 5, bars 0 to 3 are blanked and
            // the first value is at bar 4.
            const bool empty = code < 0 || k < period - 1 || !window.Inside(k);
            values[size_t(k)] = empty ? DBL_MAX : k >= 0 && k < heldSize ? held[k] : CHART_EMPTY_VALUE;
        }
        object.AddObjLogicValues(i, values.data(), lastSize);
    }
    return 1;
}

// Calculates the lines of an indicator and, if wanted, its signal line. Box and moving-average
// indicators branch off to their own functions and return before the signal step. Returns 0 for a
// null argument or when nothing was calculated.
int CBasicBlock::CalcFMIndicaResult(CObjectIndex* object, CCalculator* calc, int dataCount)
{
    if (!object || !calc)
        return 0;
    HandOverParams(*object, *calc);
    const QString name = object->GetObjLogicName();
    const int n = std::min(object->GetObjElementCount(), kMaxFormulaElements);
    const bool signalWanted = IsSignalLineWanted(*object);

    if (name.compare(QStringLiteral("Box지표"), Qt::CaseInsensitive) == 0)
        return CalcBoxIndicator(*object, *calc, dataCount);
    if (IsMovingAverageLogic(name))
        return CalcMovingAverageFamily(*object, *calc);
    // An intraday pane draws these day lines from its daily series only.
    if (IsPivotOrDemarkLogic(name) && m_PacketPeriodType < PPT_DAY
        && (!m_PacketMemory[6] || m_PacketMemory[6]->GetPacketSize() <= 0))
        return 0;

    // The lines are calculated together before copying starts, so a result of 0 leaves the object
    // untouched.
    auto [results, constant, calculated] = CalcIndicatorLines(*object, *calc, -1);
    if (calculated == 0)
        return 0;

    const bool cloud = IsCloudObject(*object);
    int lastStart = 0;
    int lastSize = 0;
    for (int i = 0; i < n; ++i) {
        const CPacket& result = results[i];
        // An unusable line is passed over: its element stays empty, and the lines after it are
        // still copied.
        if (!IsUsableResult(result))
            continue;
        // These end up describing the last usable line, and the signal section below takes its
        // length from them.
        lastStart = result.GetStartIndex();
        lastSize = result.GetPacketSize();
        object->SetObjValidStart(i, result.GetStartIndex());
        // This test comes first, so a cloud object is copied this way even if one of its formulas
        // is a zig-zag.
        if (cloud) {
            const FormulaCopyWindow window(result);
            std::vector<double> values(size_t(std::max(result.GetPacketSize(), 0)));
            for (int k = 0; k < result.GetPacketSize(); ++k)
                values[size_t(k)] = window.Masked(result, k);
            object->AddObjLogicValues(i, values.data(), int(values.size()));
            object->SetObjShiftXSize(i, result.GetShiftXSize());
        } else if (IsZigZagFormula(object->GetObjLogicFormular(i))) {
            object->SetZiaZagFormular(1);
            AppendZigZag(*object, i, result);
        } else {
            object->SetObjShiftXSize(i, result.GetShiftXSize());
            AppendAligned(*object, i, result, dataCount, constant[i], true);
        }
    }
    if (!signalWanted)
        return 1;

    // The signal line: an average of the one line, over as many bars as the line holds.
    CObjectElement* sigElement = object->GetObjSigElement();
    // Period and averaging type must be set before CalculateSignal runs.
    calc->SetCalcInfoSignal(sigElement->GetSignalPeriod(), sigElement->GetSignalCalcType());
    CPacket line;
    bool hasSignal = false;
    int signalStart = lastStart;
    if (IsUsableResult(results[0])) {
        line = calc->CalculateSignal(DPT_WHOLE, &results[0], 0);
        hasSignal = true;
        signalStart = line.GetStartIndex();
    }
    object->SetObjSigValidStart(signalStart);
    sigElement->SetShiftXSize(results[0].GetShiftXSize());
    // Bars before the signal's start are blanked: with 100 bars and a start at 8, bars 0 to 7 hold
    // DBL_MAX.
    for (int k = 0; k < lastSize; ++k)
        object->AddObjSigLogicData(hasSignal && k >= signalStart ? line.GetValue(k) : DBL_MAX);
    return 1;
}

// Shared by the fill, region and signal results. The constants flag lets a one-value formula cover
// all bars, and countOnes stores the number of 1.0 values over the object's elements.
int CBasicBlock::CalcGeneralResult(CObjectIndex& object, CCalculator& calc, int dataCount, bool constants,
                                   bool countOnes)
{
    HandOverParams(object, calc);
    int ones = 0;
    const int n = std::min(object.GetObjElementCount(), kMaxFormulaElements);
    for (int i = 0; i < n; ++i) {
        // An element without a formula stays empty: the calculator would keep the text of
        // the element before it.
        const QString formula = object.GetObjLogicFormular(i);
        if (formula.isEmpty())
            continue;
        calc.SetCalcInfoFormular(formula);
        const CPacket result = calc.Calculate(DPT_WHOLE, -1, 0);
        // Asked while the calculator still holds this element's formula, since the next pass
        // replaces it.
        const int constant = constants ? calc.IsConstFormular() : 0;
        if (!IsUsableResult(result))
            continue;
        object.SetObjValidStart(i, result.GetStartIndex());
        object.SetObjShiftXSize(i, result.GetShiftXSize());
        if (IsZigZagFormula(formula))
            object.SetZiaZagFormular(1);
        ones += AppendAligned(object, i, result, dataCount, constant, true);
    }
    if (countOnes)
        object.SetObjSignalCount(ones);
    return 1;
}

// Constants are allowed here, so a fixed level fills the whole width instead of landing on the
// last bar.
int CBasicBlock::CalcFMFillResult(CObjectIndex* object, CCalculator* calc, int dataCount)
{
    return object && calc ? CalcGeneralResult(*object, *calc, dataCount, true, false) : 0;
}

// Constants are not spread: a single value over 100 bars gives 99 DBL_MAX and then the value. Hits
// are counted.
int CBasicBlock::CalcFMRegionResult(CObjectIndex* object, CCalculator* calc, int dataCount)
{
    return object && calc ? CalcGeneralResult(*object, *calc, dataCount, false, true) : 0;
}

int CBasicBlock::CalcFMSignalResult(CObjectIndex* object, CCalculator* calc, int dataCount)
{
    return object && calc ? CalcGeneralResult(*object, *calc, dataCount, false, true) : 0;
}

void CBasicBlock::PreparePatternCalc(const CObjectIndex& object, CCalculator& calc) const
{
    HandOverParams(object, calc);
    std::array<tagCANDLEPTINFO, LOGIC_PATTERN_ROOM> patterns{};
    // The clamp keeps the copy within the fixed array, and the same count is handed to the
    // calculator.
    const int count = std::clamp(object.GetLogicPatternCount(), 0, LOGIC_PATTERN_ROOM);
    for (int i = 0; i < count; ++i)
        patterns[i] = object.GetLogicCandlePT(i);
    calc.SetCalcInfoPattern(count, patterns.data());
    calc.Set1StepYValue(Get1StepYValue(GetPriceBlockIndex()));
    // This is the value CalcFMPatternResult reads as its mode, so the calculator and the
    // combination step work in the same mode.
    calc.SetPatternCalcType(object.GetObjCompTimeSeries());
}

// Mode 0 passes the pattern through unchanged; the other modes give strictly 1.0 or 0.0. In mode 1
// a formula value of 5.0 gives 0.0, and in mode 2 a pattern of 1.0 with that formula also gives
// 0.0.
double CBasicBlock::CombinePatternValue(int mode, double pattern, double formula)
{
    if (mode == 0)
        return pattern;
    if (mode == 1)
        return formula == 1.0 ? 1.0 : 0.0;
    return pattern == 1.0 && formula == 1.0 ? 1.0 : 0.0;
}

int CBasicBlock::CalcFMPatternResult(CObjectIndex* object, CCalculator* calc, int dataCount)
{
    if (!object || !calc)
        return 0;
    PreparePatternCalc(*object, *calc);
    const int mode = object->GetObjCompTimeSeries();
    const int n = std::min(object->GetObjElementCount(), kMaxFormulaElements);
    std::vector<CPacket> patterns(n), formulas(n);
    for (int i = 0; i < n; ++i) {
        // Mode 1 uses the formula alone and mode 0 the pattern alone, so the unused side is not
        // calculated and its packet stays empty.
        if (mode != 1)
            patterns[i] = object->GetObjPatternType() == 6 ? calc->CalculatePatternLine(DPT_WHOLE, -1, 0)
                                                           : calc->CalculatePattern(DPT_WHOLE, -1, 0);
        const QString formula = object->GetObjLogicFormular(i);
        if (mode != 0 && !formula.isEmpty()) {
            calc->SetCalcInfoFormular(formula);
            formulas[i] = calc->Calculate(DPT_WHOLE, -1, 0);
        }
    }
    int ones = 0;
    for (int i = 0; i < n; ++i) {
        // The formula sets the length whenever it takes part, so in those modes an element without
        // a formula has size 0 and is skipped.
        const CPacket& sized = mode == 0 ? patterns[i] : formulas[i];
        const int size = sized.GetPacketSize();
        if (size <= 0)
            continue;
        // A copy is adjusted so that the result itself stays unchanged. The marker for no valid
        // start becomes 0, which gives the window and the element a real index to begin at.
        CPacket bounds = sized;
        if (bounds.GetStartIndex() == CCalculator::kNoValidStart)
            bounds.SetStartIndex(0);
        const FormulaCopyWindow window(bounds);
        object->SetObjValidStart(i, bounds.GetStartIndex());
        object->SetObjShiftXSize(i, sized.GetShiftXSize());
        if (IsZigZagFormula(object->GetObjLogicFormular(i)))
            object->SetZiaZagFormular(1);
        auto value = [&](int k) {
            // Pattern and formula are read at the same index, while bars outside the window get
            // DBL_MAX and not 0.0, so they show as empty rather than as no match.
            return window.Inside(k) ? CombinePatternValue(mode, patterns[i].GetValue(k), formulas[i].GetValue(k)) : DBL_MAX;
        };
        auto add = [&](double v) {
            if (v == 1.0)
                ++ones;
            object->AddObjLogicData(i, v);
        };
        // A short result is padded in front, as in AppendAligned, but a longer one is cut to its
        // first dataCount values here.
        if (size < dataCount) {
            for (int k = 0; k < dataCount - size; ++k)
                add(DBL_MAX);
            for (int k = 0; k < size; ++k)
                add(value(k));
        } else {
            for (int k = 0; k < dataCount; ++k)
                add(value(k));
        }
    }
    // The count runs over the object's elements together, so two elements with three hits each
    // give 6.
    object->SetObjSignalCount(ones);
    return 1;
}
