/*
 * Brings an object's stored lines up to date when the last bar changes or new bars arrive, without
 * rebuilding the object. The entry points for indicators, general formulas and patterns settle the
 * bar count, prepare the calculator, get the results and write them element by element into the
 * object. The parsing type decides whether a value is overwritten, appended, or appended with the
 * oldest dropped; a request for the whole series is turned down with 0. Indicators and moving
 * averages first try FollowLastBar and calculate full results only when it declines. General
 * formulas and patterns also carry along the object's count of values equal to 1.0.
 */
#include "ChartPaint/BasicBlock.h"

#include "FormulaResultCopy.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "FormulaCalc/Calculator.h"
#include "FormulaCalc/LastBarFormula.h"

#include <array>
#include <vector>

namespace {

// One value of an element following the change: type 1 over the last value, type 2
// appended, type 3 appended with the oldest dropped. A line shifted back (lastAvail) puts
// the value at its last available position.
void WriteFollowing(CObjectIndex& object, int element, ENDataParsingType type, double value, bool lastAvail = false)
{
    // An element without a packet takes no value, and the caller is not told. The packet itself is
    // used only for the shifted append at the last available position; the other writes go through
    // the object.
    CPacketMemory* packet = object.GetObjElement(element) ? object.GetObjElement(element)->GetElementPacket() : nullptr;
    if (!packet)
        return;
    switch (type) {
    case DPT_LAST_BAR:
        lastAvail ? object.UpdateObjLogicLastAvailData(element, value) : object.UpdateObjLogicData(element, value);
        break;
    case DPT_APPENDED:
        lastAvail ? object.AddObjLogicLastAvailData(element, value) : object.AddObjLogicData(element, value);
        break;
    case DPT_APPENDED_DROPPED:
        if (lastAvail)
            packet->AddShiftLastAvail(PDT_CLOSE, value, 1);
        else
            object.AddShiftObjLogicData(element, value);
        break;
    default:
        break;
    }
}


// An element that had no value yet is given empty values in front up to the result's start.
void PadToStart(CObjectIndex& object, int element, int start)
{
    // Acts only while the valid start is below 1, so once a start of 1 or more is set, later calls
    // leave the element alone.
    if (object.GetObjValidStart(element) >= 1 || start < 0)
        return;
    // The empty values go in at position 0, which keeps the stored values at the end of the
    // series. With 5 values stored and a start of 19, 14 empty ones are inserted and the old
    // values end up at 14 to 18.
    while (object.GetObjPacketCount(element, PDT_CLOSE) < start)
        object.InsertObjLogicData(element, 0, DBL_MAX);
    object.SetObjValidStart(element, start);
}

// What an object's followed lines were made from, in bytes: numbers as they are, texts in
// UTF-16 with their lengths.
struct LastBarKey {
    // Two keys are equal only if the same items were added in the same order, so whatever decides
    // how a line is calculated has to be added here by the caller.
    QByteArray bytes;
    // Copies the raw memory of the value, so it suits plain numbers and enums only; a type holding
    // a pointer would put an address into the key. A QString takes the overload below, which is
    // preferred to the template.
    template <typename T> LastBarKey& operator<<(T value)
    {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        return *this;
    }
    // The length goes in ahead of the characters so that neighbouring texts cannot run together:
    // "1" and "23" give other bytes than "12" and "3".
    LastBarKey& operator<<(const QString& text)
    {
        *this << text.size();
        bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        return *this;
    }
};

// A change to the last bar is one step whatever count says. For new bars a negative count becomes
// 0, and the loops over the steps then do not run.
int StepCount(ENDataParsingType type, int count)
{
    return type == DPT_LAST_BAR ? 1 : std::max(count, 0);
}

} // namespace

// A count of 0 or more is taken as given; a negative one asks for the block's own count, the bars
// plus m_WeightSize. Without bars the answer is -1, which the entry points catch with their test
// for dataCount < 0.
int CBasicBlock::RealDataCount(int dataCount) const
{
    if (dataCount >= 0)
        return dataCount;
    return m_PacketTotSize < 1 ? -1 : m_PacketTotSize + m_WeightSize;
}

int CBasicBlock::CalcPivotDemarkReal(CObjectIndex& object, ENDataParsingType type, int n, int dataCount)
{
    // From PPT_DAY upwards the levels come from the bar before the last, which a change to the
    // last bar does not touch, so nothing is written.
    if (type == DPT_LAST_BAR)
        return 0;
    const int elements = object.GetObjElementCount();
    if (m_PacketPeriodType < PPT_DAY) {
        // The day's lines hold for every bar of the day.
        for (int e = 0; e < elements; ++e) {
            CPacketMemory* packet = object.GetObjElement(e)->GetElementPacket();
            for (int s = 0; s < n && packet; ++s)
                type == DPT_APPENDED ? object.AddObjLogicSameLastData(e) : packet->AddShiftSameLast(PDT_CLOSE, 1);
        }
        return 1;
    }
    const CPacketMemory* main = m_PacketMemory[0];
    if (!main)
        return 0;
    // With dataCount 100 the newest bar is 99 and the levels are made from bar 98, whose prices no
    // longer depend on the newest bar.
    const std::vector<double> levels = PivotDemarkLevels(object.GetObjLogicName(), main->GetBasic(dataCount - 2));
    // The level's index is the element's index. Elements beyond the levels, three for Demark and
    // five otherwise, get nothing.
    for (int e = 0; e < elements && e < int(levels.size()); ++e)
        WriteFollowing(object, e, type, levels[e]);
    return 1;
}

// The levels run from the highest to the lowest. For high 110, low 100, close 105 and open 102,
// the pivot is 105 and the levels are 115, 110, 105, 100 and 95; Demark gives x = 425 and the
// levels 112.5, 105 and 102.5.
std::vector<double> CBasicBlock::PivotDemarkLevels(const QString& logicName, const tagPacketCoreData& bar)
{
    const double h = bar.dHigh, l = bar.dLow, c = bar.dClose, o = bar.dOpen;
    if (logicName.compare(QLatin1String("Demark"), Qt::CaseInsensitive) == 0) {
        // The price counted twice depends on the candle: the high when it closed above its open,
        // the low when below, the close when both are equal. So x is the sum of four prices in
        // each case.
        const double x = c > o ? 2 * h + l + c : c < o ? h + 2 * l + c : h + l + 2 * c;
        return {x / 2 - l, (2 * c + h + l) / 4, x / 2 - h};
    }
    const double p = (h + l + c) / 3;
    return {p + (h - l), 2 * p - l, p, 2 * p - h, p - (h - l)};
}

int CBasicBlock::CalcBoxIndicatorReal(CObjectIndex& object, CCalculator& calc, ENDataParsingType type, int n,
                                      int dataCount)
{
    // The box length is the first parameter cut to a whole number. Without a parameter it is 0,
    // and the test below then returns before anything is divided by it.
    const int period = object.GetLogicVarCount() > 0 ? int(object.GetLogicFuncParam(0).dValue) : 0;
    CPacketMemory* packet = object.GetObjElement(0)->GetElementPacket();
    if (period < 1 || !packet)
        return 0;
    // The whole series is compressed again: the bars of the current box all end with its
    // new record, the earlier boxes are left as they are.
    std::array<CPacket, 6> boxes;
    calc.Basic_Compress(boxes.data(), period, 0);
    // Collects bar r from the six compressed columns into one record, column c going to field c.
    auto record = [&](int r) {
        tagPacketCoreData box;
        for (int c = 0; c < 6; ++c)
            box.field(c) = boxes[c].GetValue(r);
        box.dExtra = 1.0;
        return box;
    };
    const int last = dataCount - 1;
    // For a change to the last bar the range is empty, so no record is added and only the rewrite
    // of the current box below takes effect.
    const int firstNew = type == DPT_LAST_BAR ? dataCount : dataCount - n;
    for (int r = firstNew; r < dataCount; ++r)
        type == DPT_APPENDED ? object.AddObjLogicBasicData(0, record(r)) : object.AddShiftObjLogicBasicData(0, record(r));
    // The series now ends at the last bar: its index of bar r is r less the bars it lacks.
    const int offset = dataCount - packet->GetPacketSize();
    // With a period of 5 and 23 bars, last is 22 and the box starts at 22 / 5 * 5 = 20, so bars 20
    // to 22 are rewritten. If the packet holds only 20 records the offset is 3 and they lie at 17
    // to 19. The offset has to be taken after the appends, which change the packet's size.
    for (int r = (last / period) * period; r < dataCount; ++r)
        if (r - offset >= 0)
            packet->UpdateBasic(r - offset, record(r));
    return 1;
}

int CBasicBlock::CalcMovingAverageReal(CObjectIndex& object, CCalculator& calc, ENDataParsingType type, int n,
                                       int dataCount, int flag)
{
    // With flag 1 a last-bar change is reported as done without writing anything, unless the
    // object has this logic name.
    if (flag == 1 && type == DPT_LAST_BAR && object.GetObjLogicName() != QStringLiteral("거래량이동평균"))
        return 1;
    calc.SetCalcDataParsing(type);
    const MovingAverageSetup setup = GetMovingAverageSetup(object);
    if (setup.selector >= -1 && setup.selector <= 3) {
        LastBarKey key;
        // The leading 1 keeps these keys apart from those of the formula indicators, which start
        // with 2. The line styles belong in the key because they decide which lines are
        // calculated.
        key << 1 << setup.field << setup.type;
        for (int i = 0; i < object.GetObjElementCount(); ++i)
            key << object.GetObjElement(i)->GetElmLogicName() << object.GetObjElement(i)->GetLineStyle();
        // A name that is not a number converts to 0, so such an element counts as not calculated,
        // here as in the full calculation below.
        const auto period = [&](int e) { return object.GetObjElement(e)->GetElmLogicName().toInt(); };
        const auto calculated = [&](int e) {
            return object.GetObjElement(e)->GetLineStyle() != LINE_STYLE_HIDDEN && period(e) > 0;
        };
        const auto compile = [&](int e) {
            return CLastBarFormula::ColumnAverage(setup.field, period(e), ENMovingAvgCalcType(setup.type));
        };
        if (FollowLastBar(object, calc, type, n, dataCount, key.bytes, compile, calculated))
            return 1;
    }
    const int last = dataCount - 1;
    int code = -1;
    for (int i = 0; i < object.GetObjElementCount(); ++i) {
        CObjectElement* element = object.GetObjElement(i);
        const int period = element->GetElmLogicName().toInt();
        if (element->GetLineStyle() == LINE_STYLE_HIDDEN || period <= 0)
            continue;
        CPacket average;
        // The code returned for one line is handed to the next call. While it is negative, the
        // values written for the line are empty.
        code = CalcMovingAverage(calc, setup, period, average, code);
        // Without any average a last-bar change keeps the stored value. For new bars the loop goes
        // on, since the line needs an entry for each of them to stay in step with the bars.
        if (average.GetPacketSize() <= 0 && type == DPT_LAST_BAR)
            continue;
        if (code >= 0)
            PadToStart(object, i, average.GetStartIndex());
        const FormulaCopyWindow window(average);
        auto value = [&](int b) { return code < 0 ? DBL_MAX : window.Masked(average, b); };
        // Goes from the oldest new bar to the newest because each append lands at the end: with
        // last 99 and n 3, bars 97, 98 and 99.
        for (int b = last - n + 1; b <= last; ++b)
            WriteFollowing(object, i, type, value(b));
    }
    return 1;
}

// A zigzag can move points it has already drawn, so after writing the new bars this also walks
// back over the stored ones. The direction of the last leg is read from the last two result
// values, equal values counting as rising.
void CBasicBlock::FollowZigZag(CObjectIndex& object, int element, const CPacket& result, ENDataParsingType type,
                               int n, int dataCount)
{
    const FormulaCopyWindow window(result);
    const int size = result.GetPacketSize();
    const double lastValue = result.GetValue(size - 1);
    const double before = result.GetValue(size - 2);
    const int direction = before <= lastValue ? 1 : -1;
    const int firstNew = type == DPT_LAST_BAR ? dataCount - 1 : dataCount - n;
    for (int b = firstNew; b < dataCount; ++b) {
        const double v = window.Masked(result, b);
        WriteFollowing(object, element, type, v);
        const double previous = result.GetValue(b - 1);
        // Moves the valid end to a new bar whose value runs against the final direction. If the
        // result ends in 10, 12, 11 and the last two bars are new, the direction is -1 and the end
        // is set to the bar of 12.
        if (type != DPT_LAST_BAR && v != DBL_MAX && previous != DBL_MAX && (direction == -1 ? v > previous : v < previous))
            object.SetObjValidEnd(element, b);
    }
    // The stored tail is rewritten backwards while the values continue the last leg.
    const int offset = dataCount - object.GetObjPacketCount(element, PDT_CLOSE);
    double later = DBL_MAX;
    // The offset is the number of bars the stored series lacks at its front, so the walk stops at
    // the first stored value at the latest.
    for (int k = firstNew - 1; k >= 0 && k - offset >= 0; --k) {
        const double v = window.Masked(result, k);
        // If the stored bars before the new one should read 9, 12, 8, 10 and the last leg rises,
        // 10 and 8 are rewritten and the walk stops at 12, which is above 8 and belongs to the leg
        // before. Empty values are written too but take no part in the comparison.
        if (later != DBL_MAX && v != DBL_MAX && (direction == 1 ? v > later : v < later))
            break;
        object.UpdateObjLogicData(element, PDT_CLOSE, k - offset, v);
        if (v != DBL_MAX)
            later = v;
    }
}

int CBasicBlock::CalcFMIndicaResultReal(CObjectIndex* object, CCalculator* calc, ENDataParsingType type, int count,
                                        int dataCount, int flag)
{
    dataCount = RealDataCount(dataCount);
    // A bar dropped at the front moves every bar: a followed state is of no use after it,
    // whichever way the object is calculated now.
    if (object && type == DPT_APPENDED_DROPPED)
        ForgetLastBarState(object);
    if (!object || !calc || dataCount < 0 || type == DPT_WHOLE)
        return 0;
    const int n = StepCount(type, count);
    const QString name = object->GetObjLogicName();
    // Has to come before the key is built and before a formula is compiled, because both read the
    // parameters from the calculator.
    HandOverParams(*object, *calc);
    if (IsPivotOrDemarkLogic(name))
        return CalcPivotDemarkReal(*object, type, n, dataCount);
    if (name == QStringLiteral("Box지표"))
        return CalcBoxIndicatorReal(*object, *calc, type, n, dataCount);
    // For this kind no formula is run: new bars get a record in each element that has a packet,
    // and a change to the last bar leaves the object as it is.
    if (object->GetObjDataKindType() == 6) {
        for (int e = 0; e < object->GetObjElementCount(); ++e) {
            CPacketMemory* packet = object->GetObjElement(e)->GetElementPacket();
            for (int s = 0; s < n && packet && type != DPT_LAST_BAR; ++s)
                type == DPT_APPENDED ? packet->AddLastBasic() : packet->AddShiftLastBasic(1);
        }
        return 1;
    }
    if (IsMovingAverageLogic(name))
        return CalcMovingAverageReal(*object, *calc, type, n, dataCount, flag);

    const int elements = std::min(object->GetObjElementCount(), kMaxFormulaElements);
    const bool signalWanted = IsSignalLineWanted(*object);
    // A success of FollowLastBar returns at once, past the signal line and the special placing of
    // the cloud lines, so objects that need either must take the full way. So must objects with
    // more elements than the key would cover.
    if (!signalWanted && !(name == QStringLiteral("일목균형지표") || object->GetSPIndicaObject() == 2)
        && object->GetObjElementCount() <= kMaxFormulaElements) {
        LastBarKey key;
        key << 2;
        // Parameters, line styles and formulas all go into the key, since a change in one of them
        // makes a state built earlier unfit for the line.
        for (int p = 0; p < calc->m_nParamCount && p < CCalculator::kMaxParamCount; ++p)
            key << calc->m_FuncParam[p].strName << calc->m_FuncParam[p].nType << calc->m_FuncParam[p].dValue;
        const auto formula = [&](int e) { return object->GetObjLogicFormular(e); };
        for (int e = 0; e < elements; ++e)
            key << object->GetObjElement(e)->GetLineStyle() << formula(e);
        const auto calculated = [&](int e) {
            return object->GetObjElement(e)->GetLineStyle() != LINE_STYLE_HIDDEN && !formula(e).isEmpty();
        };
        const auto compile = [&](int e) {
            // A zigzag formula is not compiled: its earlier values may change with the last bar,
            // which is handled by FollowZigZag after the full calculation.
            return IsZigZagFormula(formula(e)) ? nullptr : CLastBarFormula::Compile(formula(e), *calc);
        };
        if (FollowLastBar(*object, *calc, type, n, dataCount, key.bytes, compile, calculated))
            return 1;
    }
    calc->SetCalcDataParsingORG(type);
    const auto [results, constant, calculated] = CalcIndicatorLines(*object, *calc, n);
    // Leaves before any write, so an object for which no line was calculated keeps its stored
    // values.
    if (calculated == 0)
        return 0;

    const bool cloud = object->GetObjLogicName() == QStringLiteral("일목균형지표") || object->GetSPIndicaObject() == 2;
    const int last = dataCount - 1;
    const CPacketMemory* main = m_PacketMemory[0];
    for (int i = 0; i < elements; ++i) {
        const CPacket& result = results[i];
        if (!IsUsableResult(result))
            continue;
        const FormulaCopyWindow window(result);
        const int shift = result.GetShiftXSize();
        PadToStart(*object, i, result.GetStartIndex());
        const QString formula = object->GetObjLogicFormular(i);
        const bool zigzag = IsZigZagFormula(formula);
        if (zigzag) {
            FollowZigZag(*object, i, result, type, n, dataCount);
            continue;
        }
        for (int s = n - 1; s >= 0; --s) {
            const int b = last - s;
            // The fifth cloud line is the close of the bar itself, not the formula's value; the
            // result only has to be non-empty. It goes to the last available position, as for a
            // line shifted back.
            if (cloud && i == 4) {
                const double close = main && result.GetPacketSize() > 0 ? main->GetValue(PDT_CLOSE, b) : DBL_MAX;
                WriteFollowing(*object, i, type, close, true);
            } else if (cloud) {
                // These lines are placed by the end of their window and not by the bar. With end
                // 125, 123 values stored and two bars appended, the steps write results 123 and
                // 124. If the series already reaches the end, or only the last bar changed,
                // position end - 1 is rewritten instead.
                const int end = window.upper;
                const bool inside = window.Inside(last);
                if (object->GetObjPacketCount(i, PDT_CLOSE) < end && type != DPT_LAST_BAR)
                    WriteFollowing(*object, i, type, inside ? result.GetValue(end - s - 1) : DBL_MAX);
                else
                    object->UpdateObjLogicData(i, PDT_CLOSE, end - 1, inside ? result.GetValue(end - 1) : DBL_MAX);
            } else if (constant[i] && result.GetPacketSize() == 1) {
                // A constant is the same at each bar, so a change to the last bar has nothing to
                // write, while a new bar still needs its copy.
                if (type != DPT_LAST_BAR)
                    WriteFollowing(*object, i, type, result.GetValue(0));
            } else {
                // The value for bar b is read at b + shift: with a shift of -3, bar 99 takes
                // result 96, and the negative shift sends it to the last available position.
                WriteFollowing(*object, i, type, window.Masked(result, b + shift), shift < 0);
            }
        }
        // A formula that works per day may change the day's earlier values.
        const int dayChange = result.GetDayChangeSize();
        // kNoValidStart is a marker and not a number of bars, so it must not be used as a
        // distance. With a day change of 30 and last 99, bars 69 to 99 are rewritten.
        if (dayChange > 0 && dayChange != CCalculator::kNoValidStart && name != QLatin1String("Detrend")) {
            for (int k = std::max(0, last - dayChange); k <= last; ++k)
                object->UpdateObjLogicData(i, PDT_CLOSE, k, window.Masked(result, k));
        }
    }
    // Must follow the loop above, because the signal is calculated from the values just stored in
    // element 0.
    if (signalWanted)
        FollowSignalLine(*object, *calc, type, dataCount);
    return 1;
}

// Calculates the signal over the whole stored line and keeps only its last value.
void CBasicBlock::FollowSignalLine(CObjectIndex& object, CCalculator& calc, ENDataParsingType type, int dataCount)
{
    const CPacketMemory* line = object.GetObjElement(0)->GetElementPacket();
    if (!line)
        return;
    std::vector<double> values(line->GetPacketSize());
    for (int k = 0; k < int(values.size()); ++k)
        values[k] = line->GetValue(PDT_CLOSE, k);
    CPacket source;
    source.Copy(values.data(), int(values.size()));
    // Tells the calculator where the line's real values begin, so that the empty ones padded in
    // front are not taken for data.
    source.SetStartIndex(object.GetObjValidStart(0));
    CObjectElement* sigElement = object.GetObjSigElement();
    calc.SetCalcInfoSignal(sigElement->GetSignalPeriod(), sigElement->GetSignalCalcType());
    const CPacket signal = calc.CalculateSignal(DPT_WHOLE, &source, 0);
    const int last = int(values.size()) - 1;
    // Without a usable signal, or before its start, an empty value is written, which still gives a
    // new bar its entry in the signal line.
    const double value = IsUsableResult(signal) && last >= signal.GetStartIndex() ? signal.GetValue(last) : DBL_MAX;
    if (type == DPT_APPENDED)
        object.AddObjSigLogicData(value);
    else if (type == DPT_LAST_BAR)
        object.UpdateObjSigLogicData(value);
    else
        object.AddShiftObjSigLogicData(value);
}

// Each formula is calculated over the whole series, but in the ordinary case only the last n
// values are written. The count of 1.0 values is shared by the elements and corrected by
// differences, not counted anew.
int CBasicBlock::CalcFMGeneralResultReal(CObjectIndex* object, CCalculator* calc, ENDataParsingType type, int count,
                                         int dataCount, int flag)
{
    dataCount = RealDataCount(dataCount);
    if (!object || !calc || dataCount < 0 || type == DPT_WHOLE)
        return 0;
    const int n = StepCount(type, count);
    HandOverParams(*object, *calc);
    int ones = object->GetObjSignalCount();
    const int last = dataCount - 1;
    const int elements = std::min(object->GetObjElementCount(), kMaxFormulaElements);
    for (int i = 0; i < elements; ++i) {
        const QString formula = object->GetObjLogicFormular(i);
        if (formula.isEmpty())
            continue;
        calc->SetCalcInfoFormular(formula);
        const CPacket result = calc->Calculate(DPT_WHOLE, n, 0);
        const int constant = calc->IsConstFormular() && result.GetPacketSize() == 1;
        if (!IsUsableResult(result))
            continue;
        PadToStart(*object, i, result.GetStartIndex());
        const FormulaCopyWindow window(result);
        for (int s = n - 1; s >= 0; --s) {
            const int b = last - s;
            const double v = constant ? result.GetValue(0) : window.Masked(result, b);
            if (type == DPT_LAST_BAR) {
                if (constant)
                    continue;
                // The old value has to be read before it is overwritten, as the count changes only
                // when the value turns into 1.0 or stops being it. A count of 4 stays 4 for 1.0
                // over 1.0 and falls to 3 for 0.0 over 1.0.
                const double was = object->GetObjLogicData(i, -1);
                object->UpdateObjLogicData(i, v);
                if (was != 1.0 && v == 1.0)
                    ++ones;
                else if (was == 1.0 && v != 1.0 && ones > 0)
                    --ones;
            } else {
                // The oldest bar leaves the series, and its mark the count.
                if (type == DPT_APPENDED_DROPPED && object->GetObjLogicData(i, 0) == 1.0 && ones > 0)
                    --ones;
                // The test of position 0 must come before this call, which drops that value when
                // the type is DPT_APPENDED_DROPPED.
                WriteFollowing(*object, i, type, v);
                if (v == 1.0)
                    ++ones;
            }
        }
        // Formulas that change earlier bars rewrite them.
        const int dayChange = result.GetDayChangeSize();
        // The order matters: a result flagged as turning is handled by its own walk whatever its
        // day change is. Otherwise kNoValidStart replaces the whole line and a positive day change
        // rewrites just the tail.
        if (result.IsTurnUpDnReal()) {
            RewriteTurnedTail(*object, i, result, dataCount);
        } else if (dayChange == CCalculator::kNoValidStart) {
            CPacketMemory whole;
            whole.CopyValues(PDT_CLOSE, result.GetPacket(), 0, result.GetPacketSize() - 1);
            object->CopyObjLogicData(i, &whole);
        } else if (dayChange > 0) {
            for (int k = std::max(0, last - dayChange); k <= last; ++k)
                object->UpdateObjLogicData(i, PDT_CLOSE, k, window.Masked(result, k));
        }
    }
    object->SetObjSignalCount(ones);
    return 1;
}

// Walks back from the block's last bar and writes as it goes; positions from dataCount on have no
// result and become empty.
void CBasicBlock::RewriteTurnedTail(CObjectIndex& object, int element, const CPacket& series, int dataCount) const
{
    double later = DBL_MAX;
    for (int k = m_PacketTotSize - 1; k >= 0; --k) {
        const double v = k >= dataCount ? DBL_MAX : series.GetValue(k);
        // Written before the test, so the mark that ends the walk is stored as well. For a series
        // ending in 1, 0, 0, 1 the last 1 does not stop it, having no value after it; the walk
        // ends at the first 1 once all four are written.
        object.UpdateObjLogicData(element, PDT_CLOSE, k, v);
        // The walk ends at the mark that opened the leg.
        if (v == 1.0 && later != DBL_MAX && later != 1.0)
            break;
        later = v;
    }
}

int CBasicBlock::CalcFMPatternResultReal(CObjectIndex* object, CCalculator* calc, ENDataParsingType type, int count,
                                         int dataCount, int)
{
    dataCount = RealDataCount(dataCount);
    if (!object || !calc || dataCount < 0 || type == DPT_WHOLE)
        return 0;
    const int n = StepCount(type, count);
    PreparePatternCalc(*object, *calc);
    // Mode 0 uses the candle pattern alone, mode 1 the formula alone, and other modes both. The
    // side that is not needed stays an empty packet, and CombinePatternValue is given the mode
    // along with both values.
    const int mode = object->GetObjCompTimeSeries();
    const int elements = std::min(object->GetObjElementCount(), kMaxFormulaElements);
    const int candles = std::clamp(object->GetLogicPatternCount(), 0, LOGIC_PATTERN_ROOM);
    int ones = object->GetObjSignalCount();
    for (int i = 0; i < elements; ++i) {
        CPacket formula, pattern;
        if (mode != 0 && !object->GetObjLogicFormular(i).isEmpty()) {
            calc->SetCalcInfoFormular(object->GetObjLogicFormular(i));
            formula = calc->Calculate(DPT_WHOLE, n, 0);
        }
        if (mode != 1)
            pattern = object->GetObjPatternType() == 6 ? calc->CalculatePatternLine(type, n, 0)
                                                       : calc->CalculatePattern(type, n, 0);
        // The new bars start unmarked; the bars a candle pattern may still end on are looked
        // at again, the new ones with them.
        for (int s = 0; s < n && type != DPT_LAST_BAR; ++s) {
            if (type == DPT_APPENDED_DROPPED && object->GetObjLogicData(i, 0) == 1.0 && ones > 0)
                --ones;
            // The 0.0 is a placeholder that lets the loop below treat old and new bars alike: a
            // new bar that matches goes from 0.0 to 1.0 and is counted once.
            WriteFollowing(*object, i, type, 0.0);
        }
        const int offset = dataCount - object->GetObjPacketCount(i, PDT_CLOSE);
        // With 100 bars and a pattern of 3 candles, a last-bar change looks again at bars 97 to
        // 99, and one new bar at 96 to 99. Without candles a last-bar change still covers bar 99.
        const int first = std::max(0, dataCount - (type == DPT_LAST_BAR ? std::max(candles, 1) : candles + n));
        for (int b = first; b < dataCount; ++b) {
            if (b - offset < 0)
                continue;
            const double v = CombinePatternValue(mode, pattern.GetValue(b), formula.GetValue(b));
            // Read before the update below, so that a bar examined again changes the count only if
            // its mark appears or disappears.
            const double was = object->GetObjLogicData(i, b - offset);
            if (v == 1.0 && was != 1.0)
                ++ones;
            else if (was == 1.0 && v != 1.0 && ones > 0)
                --ones;
            object->UpdateObjLogicData(i, PDT_CLOSE, b - offset, v);
        }
    }
    object->SetObjSignalCount(ones);
    return 1;
}
