// The pieces of an object's legend: the texts of every object kind as the title row draws
// them and the width twin measures them, in their colours, with the element each one names.
#include "DrawBlock.h"
#include "LeadingNumber.h"

#include "LogicObjectSupport.h"
#include "MovingAverageNames.h"
#include "TitlePieces.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/MarketCodes.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"
#include "ChartDialogs/ToolRecords.h"
#include "platform/GdiColor.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {


// Indexed straight from a type 3 logic parameter, so the order is part of the data's meaning: a
// stored 0 reads "종가" and a stored 4 "(고+저)/2". Inserting or reordering entries would relabel
// settings that already exist.
const std::array<const char*, 11> kPriceFieldNames = {
    "종가", "시가", "고가", "저가", "(고+저)/2", "(고+저+종)/3", "최대허용손실", "최대수익대비하락", "최대목표수익",
    "최소가격변화", "당일시간청산",
};

// Indexed by the packet period type in TitlePeriodText. DrawPriceTitle relies on the same order
// when it treats types below 4, tick to hour, apart from days and longer.
const std::array<const char*, 9> kPeriodUnits = {"틱", "초", "분", "시", "일", "주", "월", "분기", "년"};

QString PriceFieldName(int index)
{
    // The value comes out of a double parameter, so it is checked against both ends of the table;
    // a value outside gives an empty name instead of a read past the array.
    return index >= 0 && index < int(kPriceFieldNames.size()) ? QString::fromUtf8(kPriceFieldNames[index]) : QString();
}

// Needs text that contains a decimal point. The loop stops at the first character that is not a
// zero, so a whole number such as "100" would come out as "1". Both callers format with fixed
// decimals, which keeps the point in place.
QString CutZeros(QString text, bool keepOneDecimal)
{
    while (text.endsWith(u'0'))
        text.chop(1);
    // The point is reached only when all decimals were zeros: "20.0000" has become "20." here and
    // ends as "20.0" with keepOneDecimal, or as "20" without it.
    if (text.endsWith(u'.')) {
        if (keepOneDecimal)
            text += u'0';
        else
            text.chop(1);
    }
    return text;
}

// The parts of the title the pane and the object choose: P the pane's code, O the object's
// (0: the pane's applies).
struct Codes {
    int P = 0;
    int O = 0;
    // False as soon as the object has a code of its own, whatever the pane says. With P 3 and O 2,
    // pane({3}) is false and only object({2}) matches, so a test that names both sets never mixes
    // the two sources.
    bool pane(std::initializer_list<int> set) const { return O == 0 && std::find(set.begin(), set.end(), P) != set.end(); }
    // Does not look at P. A set that contains 0 therefore also matches an object that has no code
    // of its own, which DrawIndicatorTitle uses when it decides on the name.
    bool object(std::initializer_list<int> set) const { return std::find(set.begin(), set.end(), O) != set.end(); }
    int inForce() const { return O != 0 ? O : P; }
};

} // namespace

QString TitleParamNumber(double value)
{
    // Keeps at least one decimal, so a decimal setting stays distinguishable from a whole one: 2
    // gives "2.0", 12.5 gives "12.5".
    return CutZeros(QString::asprintf("%.4f", value), true);
}

QString TitlePercentNumber(double value)
{
    // Drops the point too when nothing follows it: 5 gives "5", 2.5 gives "2.5".
    return CutZeros(QString::asprintf("%.2f", value), false);
}

// Gives the arrow, the amount and the percentage of a change, or `flat` when there is nothing to
// compare. The sign lives in the arrow and in the full-width plus or minus, so the amount itself
// is taken as larger minus smaller.
QString TitleChangeText(double close, double previous, int decimals, int comma, int* direction, const QString& flat)
{
    // Written before the early return, so a caller that passes a pointer reads 0 for the flat text
    // and not an unset value.
    if (direction)
        *direction = 0;
    // DBL_MAX is the marker for a missing value. The zero test protects the division by `previous`
    // below.
    if (close == DBL_MAX || previous == DBL_MAX || previous == 0.0 || close == previous)
        return flat;
    const bool rise = close > previous;
    if (direction)
        *direction = rise ? 1 : -1;
    const double diff = rise ? GetDiffValueOfFloat(close, previous, decimals, 0) : GetDiffValueOfFloat(previous, close, decimals, 0);
    // The percentage is relative to the earlier value: 105 against 100 gives "5.00" with the rise
    // arrow, 95 against 100 gives "5.00" with the fall arrow.
    const QString percent = QString::asprintf("%.2f", std::fabs(close - previous) / previous * 100.0);
    const QString amount = GetYPacketStringOfFormat(diff, decimals, comma);
    return rise ? QStringLiteral("▲%1 ＋%2%").arg(amount, percent) : QStringLiteral("▼%1 －%2%").arg(amount, percent);
}

// Joins an object's settings into one comma-separated text such as "5,20". Each piece is built
// with its own trailing comma and the last one gives it up, so a case added to the switch has to
// end in a comma as well.
QString TitleLogicParamText(const CObjectIndex& object, bool strategyTypes, bool shortAverages)
{
    QString text;
    // The count is the object's own figure; the clamp turns a negative one into no text and keeps
    // the index passed to GetLogicFuncParam below LOGIC_PARAM_ROOM.
    const int count = std::clamp(object.GetLogicVarCount(), 0, LOGIC_PARAM_ROOM);
    for (int i = 0; i < count; ++i) {
        const tagFuctionParam param = object.GetLogicFuncParam(i);
        int type = param.nType;
        // For strategies, types 4 and 5 are shown like 0 and 1, a whole number and a trimmed
        // decimal. Without the flag they fall into the default case and add no text.
        if (strategyTypes && (type == 4 || type == 5))
            type -= 4;
        QString piece;
        switch (type) {
        case 0:
            // "%.f" prints no decimals and rounds, so 20 appears as "20" and not as "20.0".
            piece = QString::asprintf("%.f,", param.dValue);
            break;
        case 1:
            piece = TitleParamNumber(param.dValue) + u',';
            break;
        case 2: {
            QString name = MovingAverageMethodName(int(param.dValue));
            // Shortens the method's name by the word for moving average, wherever it occurs in it.
            // DrawIndicatorTitle asks for this on frames other than 0.
            if (shortAverages)
                name.remove(QStringLiteral("이평"));
            piece = name + u',';
            break;
        }
        case 3:
            piece = PriceFieldName(int(param.dValue)) + u',';
            break;
        default:
            break;
        }
        // Removes every comma in the last piece, not just the trailing one.
        if (i == count - 1)
            piece.remove(u',');
        text += piece;
    }
    return text;
}

QString CDrawBlock::MakeLogicParamText(const CObjectIndex& object, bool strategyTypes, bool shortAverages) const
{
    return TitleLogicParamText(object, strategyTypes, shortAverages);
}

COLORREF CDrawBlock::TitleTextColor() const
{
    // Without a block the colour starts as 0, which is black in a COLORREF, and still goes through
    // AvoidBackground like the line colours do.
    const COLORREF text = m_pBasicBlock ? m_pBasicBlock->GetBlockTextColor() : COLORREF(0);
    return AvoidBackground(text);
}

QString CDrawBlock::TitleValueText(double value, int decimals) const
{
    // The missing-value marker must skip the scaling; otherwise the formatter would receive some
    // ordinary large number instead of DBL_MAX.
    if (value != DBL_MAX && m_nDepressUnit != 0)
        value = GetDepressedValue(value, m_nDepressUnit);
    return GetYPacketStringOfFormat(value, decimals, m_nValueFormat);
}

QString CDrawBlock::TitleObjectName(const CObjectIndex& object) const
{
    QString name = object.GetObjLogicName();
    // The buy or sell mark is added only for the one-tick market while m_bFX1Tick is 1; any other
    // type keeps the plain name. DrawCompareTitle later searches this text for the closing ">" to
    // widen the mark, so the angle brackets are part of the agreement between the two.
    if (m_pBasicBlock && LeadingNumber(m_pBasicBlock->GetBaseCodeMarket()) == TITLE_ONE_TICK_MARKET && m_bFX1Tick == 1) {
        if (object.Get1TickBSImpType() == 1)
            name += QStringLiteral("<매수>");
        else if (object.Get1TickBSImpType() == 2)
            name += QStringLiteral("<매도>");
    }
    return name;
}

// Says whether indicator and strategy values are read at the bar moved by the store's own shift.
// Type 2 does so at all times, types 0 and 3 only while the real-packet flag is set, and other
// types never; without a block the answer is no.
bool CDrawBlock::IsShiftedTitleValue() const
{
    if (!m_pBasicBlock)
        return false;
    const int change = m_pBasicBlock->GetTitleChgType();
    return change == 2 || ((change == 0 || change == 3) && m_pBasicBlock->IsRealPacketTitleChg());
}

namespace {

// The change of a value against the one before: its text and colour by the direction.
struct ChangePiece {
    QString text;
    int direction = 0; // 1 rise, -1 fall, 0 none
};

// Bundles TitleChangeText's text and direction so that callers can pick a colour from the result.
// The flat text is left to the default argument.
ChangePiece PriceChange(double close, double previous, int decimals, int comma)
{
    ChangePiece change;
    change.text = TitleChangeText(close, previous, decimals, comma, &change.direction);
    return change;
}

// The two-sided form: three decimals below a hundredth of a percent, the plain difference, the
// one-tick market's own notation.
ChangePiece SideChange(double value, double previous, int decimals, int comma, int market, int paneDecimals)
{
    // Missing, zero or unchanged values share one fixed text with direction 0, which callers draw
    // in their neutral colour. The zero test also guards the division below.
    if (value == DBL_MAX || previous == DBL_MAX || previous == 0.0 || value == previous)
        return {QStringLiteral("0.0 0.00%"), 0};
    const bool rise = value > previous;
    const double diff = rise ? value - previous : previous - value;
    const double rate = std::fabs(value - previous) / previous * 100.0;
    // A very small move would vanish at two decimals: 1000.04 against 1000 is 0.004%, which prints
    // as "0.004" here and would be "0.00" otherwise.
    const QString percent = QString::asprintf(std::fabs(rate) < 0.01 ? "%.3f" : "%.2f", rate);
    // In the one-tick market the amount is formatted with one decimal fewer than the pane's
    // packet; elsewhere the object's own decimals apply.
    const QString amount = market == TITLE_ONE_TICK_MARKET ? GetDecimalFloatFormat(diff, paneDecimals - 1, 1, comma)
                                                        : GetYPacketStringOfFormat(diff, decimals, comma);
    return rise ? ChangePiece{QStringLiteral("▲%1 ＋%2%").arg(amount, percent), 1}
                : ChangePiece{QStringLiteral("▼%1 －%2%").arg(amount, percent), -1};
}

// Turns a missing store or a negative index into DBL_MAX, so title code can format the result
// without checking first. An index past the end is passed on to GetValue as it is.
double ValueAt(const CPacketMemory* store, ENPacketDataType column, int index)
{
    return store && index >= 0 ? store->GetValue(column, index) : DBL_MAX;
}

// Pulls an index back to the last bar that holds data in the column: with data up to bar 99, index
// 120 becomes 99 and 50 stays 50. Without a store, or with a column that has no data, the index
// comes back unchanged, so it may still lie outside the data.
int LastWithData(const CPacketMemory* store, ENPacketDataType column, int index)
{
    if (!store)
        return index;
    const int last = store->GetLastAvailIndex(column);
    return last >= 0 ? std::min(index, last) : index;
}

} // namespace

// Opens a pass: while this object lives, MakeObjectTitle keeps the titles it builds. It must
// outlive all title calls that are meant to share them, and passes must not nest, because the
// state sits in the block and the inner destructor would end the outer pass.
CDrawBlock::TitlesOfPass::TitlesOfPass(const CDrawBlock& block) : m_block(block)
{
    m_block.m_bTitlesOfPass = true;
    m_block.m_PassTitles.clear();
    // Titles already made while planning are taken over only when a part region is set; otherwise
    // the pass starts empty. The move has to come before the clear below, which also brings the
    // moved-from list into a known empty state.
    if (m_block.m_pBasicBlock && !m_block.m_pBasicBlock->GetPartRegion().isEmpty())
        m_block.m_PassTitles = std::move(m_block.m_PlanTitles);
    m_block.m_PlanTitles.clear();
    m_block.m_PassTitleLines.clear();
}

// Ends the pass. The cached titles are dropped because they are keyed by object address, which
// means nothing once objects change, while the title lines are handed on as those of the last
// pass.
CDrawBlock::TitlesOfPass::~TitlesOfPass()
{
    m_block.m_bTitlesOfPass = false;
    m_block.m_PassTitles.clear();
    m_block.m_LastPassTitleLines = std::move(m_block.m_PassTitleLines);
    m_block.m_PassTitleLines.clear();
}

// Returns a title from the pass's cache or builds and stores it, so drawing and measuring within
// one pass see identical pieces. The key is the object's address and the bar: an object changed in
// the middle of a pass keeps its earlier title, and one that moves in memory is no longer found.
TitlePieces CDrawBlock::MakeObjectTitle(const CObjectIndex& object, int dataIndex, bool* withTail) const
{
    // Outside a pass nothing is stored and each call builds afresh.
    if (!m_bTitlesOfPass)
        return BuildObjectTitle(object, dataIndex, withTail);
    for (const PassTitle& made : m_PassTitles)
        if (made.object == &object && made.dataIndex == dataIndex) {
            if (withTail)
                *withTail = made.withTail;
            return made.pieces;
        }
    // Collected locally even when the caller passes no pointer, so the stored entry can answer a
    // later call that does ask for it.
    bool tail = true;
    TitlePieces pieces = BuildObjectTitle(object, dataIndex, &tail);
    m_PassTitles.push_back(PassTitle{&object, dataIndex, pieces, tail});
    if (withTail)
        *withTail = tail;
    return pieces;
}

// Chooses the builder by object kind. The builders use m_pBasicBlock without checking it, and the
// early return here is what makes that possible. `withTail` stays true except where DrawPriceTitle
// reports false.
TitlePieces CDrawBlock::BuildObjectTitle(const CObjectIndex& object, int dataIndex, bool* withTail) const
{
    TitlePieces pieces;
    if (withTail)
        *withTail = true;
    if (!m_pBasicBlock)
        return pieces;
    switch (object.GetObjectKindType()) {
    case OBJECT_KIND_PRICE: {
        const bool tail = DrawPriceTitle(pieces, object, dataIndex);
        if (withTail)
            *withTail = tail;
        break;
    }
    case OBJECT_KIND_VOLUME:
        DrawVolumeTitle(pieces, object, dataIndex);
        break;
    case OBJECT_KIND_INDICATOR:
        DrawIndicatorTitle(pieces, object, dataIndex);
        break;
    case OBJECT_KIND_COMPARE:
        DrawCompareTitle(pieces, object, dataIndex);
        break;
    case OBJECT_KIND_MARKET:
    case OBJECT_KIND_COMPARE_ANALYSIS:
        DrawAnalysisObjTitle(pieces, object, dataIndex);
        break;
    case OBJECT_KIND_SWING:
        DrawSwingPointTitle(pieces, object);
        break;
    case OBJECT_KIND_STRATEGY:
        // Strategy, signal, region, fill and pattern objects show a legend only when their own
        // name switch is on; otherwise the title comes back empty. The other kinds are not asked.
        if (object.IsShowTitleName() == 1)
            DrawOptimizeTitle(pieces, object, dataIndex);
        break;
    case OBJECT_KIND_SIGNAL:
    case OBJECT_KIND_REGION:
    case OBJECT_KIND_FILL:
        if (object.IsShowTitleName() == 1)
            DrawLogicObjTitle(pieces, object);
        break;
    case OBJECT_KIND_PATTERN:
        if (object.IsShowTitleName() == 1)
            DrawPatternTitle(pieces, object);
        break;
    case OBJECT_KIND_ISSUE:
        DrawIssueObjTitle(pieces, object);
        break;
    default:
        break;
    }
    return pieces;
}

namespace {

// The defaults describe plain text: element -1 ties it to no element and NoRect gives it no part
// in an element's rectangle.
TitlePiece Piece(QString text, COLORREF colour, int element = -1, TitlePiece::RectRule rect = TitlePiece::NoRect)
{
    TitlePiece piece;
    piece.text = std::move(text);
    piece.colour = colour;
    piece.element = element;
    piece.rect = rect;
    return piece;
}

// Same as Piece, but marked as the title's name. The flag is separate from `element`, so a name
// can also stand for an element, as in DrawCompareTitle.
TitlePiece NamePiece(QString text, COLORREF colour, int element = -1, TitlePiece::RectRule rect = TitlePiece::NoRect)
{
    TitlePiece piece = Piece(std::move(text), colour, element, rect);
    piece.name = true;
    return piece;
}

} // namespace

// Only the pane's code counts here; the object's own code is not consulted.
void CDrawBlock::DrawVolumeTitle(TitlePieces& pieces, const CObjectIndex& object, int dataIndex) const
{
    const int P = m_pBasicBlock->GetTitleDspType();
    const COLORREF text = TitleTextColor();
    // Code 4 shows the bare value, but in list mode no value is written, so the name must stay or
    // the row would be empty.
    if (!(P == 4 && !m_bTitleListMode)) {
        const QString title = m_pBasicBlock->GetVolumeObjTitle();
        pieces.push_back(NamePiece(title.isEmpty() ? object.GetObjLogicName() : title, text));
    }
    // Codes 2 and 3 put the value in brackets after the name, code 4 leaves the brackets out
    // because no name precedes it.
    if ((P == 2 || P == 3 || P == 4) && !m_bTitleListMode) {
        const QString value = TitleValueText(ValueAt(m_pBasicBlock->GetPacket(0), PDT_VOLUME, dataIndex),
                                             GetObjFloatPoint(&object));
        pieces.push_back(Piece(P == 4 ? value + u' ' : QStringLiteral("(%1) ").arg(value), text));
    }
}

// Builds the title in order: the name, one piece for each visible line, then the signal line.
// Where the settings text goes depends on the number of lines: a single line carries it in its own
// text, several lines leave it to the name they share.
void CDrawBlock::DrawIndicatorTitle(TitlePieces& pieces, const CObjectIndex& object, int dataIndex) const
{
    const Codes c{m_pBasicBlock->GetTitleDspType(), object.GetTitleObjDspType()};
    const int n = object.GetObjElementCount();
    const int frame = m_pBasicBlock->GetChartFrameType();
    const int decimals = GetObjFloatPoint(&object);
    const QString logicName = object.GetObjLogicName();
    const COLORREF block = TitleTextColor();
    COLORREF current = block;
    // With a single line the name takes that line's colour; with several, the name stays in the
    // block's colour and each line sets its own in the loop.
    if (n == 1)
        current = AvoidBackground(object.GetObjElement(0)->GetLineColor());

    // Stays empty unless a code asks for settings: 1, 3 or 5 from the pane, 1, 3 or 6 from the
    // object. The later texts test for an empty S instead of repeating the codes.
    const QString S = object.GetLogicVarCount() > 0 && (c.pane({1, 3, 5}) || c.object({1, 3, 6}))
                          ? MakeLogicParamText(object, false, frame != 0)
                          : QString();
    QString name = TitleObjectName(object);
    // For object code 1 no line pieces follow, so the name has to hold the settings even with one
    // line, for example "name(5,20) ".
    if (!S.isEmpty() && (n > 1 || c.pane({0}) || c.O == 1))
        name += u'(' + S + QStringLiteral(") ");
    // The position the name will take, if there is one. For codes that omit it, this index ends up
    // at the first line piece, which SeparateTitleNameFromLines recognises by its element number.
    const qsizetype namePiece = pieces.size();
    // The name is left out for code 4, from the object or from a pane in force, and for object
    // code 6, which shows the settings alone in the branch below.
    if ((c.O == 0 && c.P != 4) || !c.object({0, 4, 6})) {
        pieces.push_back(NamePiece(name, current));
    } else if (c.O == 6) {
        QString params = S + u' ';
        if (frame != 0)
            params.replace(u',', u' ');
        pieces.push_back(NamePiece(params, current));
    }

    // The value index of the last line piece, which the signal's value follows.
    int valueIndex = dataIndex;
    const bool shifted = IsShiftedTitleValue();
    // Keeps state from one line to the next, so next() must be called in drawing order and only
    // for lines that really get a piece.
    TitleSelectionFont font{object.GetElmSelectedIndex()};
    // The average ribbon and the codes outside these sets stop at the name and write no line
    // pieces.
    if (logicName != AverageRibbonName() && (c.pane({0, 1, 2, 3, 4}) || c.object({2, 3, 4, 5}))) {
        // A result of 0 or more means the values come from the block's packet 2 under that column,
        // and the element's own store serves only for the shift.
        const int option = GetOptionPacketIndex(logicName);
        const bool cloud = logicName == QStringLiteral("일목균형지표") || object.GetSPIndicaObject() == 2;
        for (int i = 0; i < n; ++i) {
            const CObjectElement* element = object.GetObjElement(i);
            if (IsHiddenElement(element))
                continue;
            const CPacketMemory* store = element->GetElementPacket();
            if (!store)
                continue;
            if (n > 1)
                current = AvoidBackground(element->GetLineColor());
            // The store's shift is added only when IsShiftedTitleValue says so. The index of the
            // last visible line is kept, since the signal's value is read at the same bar.
            int index = dataIndex + (shifted ? store->GetShiftXSize() : 0);
            valueIndex = index;
            double value = DBL_MAX;
            if (option >= 0) {
                const CPacketMemory* options = m_pBasicBlock->GetPacket(2);
                value = options && index >= 0 ? options->GetValue(ENPacketOptionType(option), index) : DBL_MAX;
            } else if (logicName == QStringLiteral("거래대금")) {
                value = ValueAt(m_pBasicBlock->GetPacket(1), PDT_CLOSE, index);
            } else if (cloud && (store->GetShiftXSize() != 0 || i == 4) && index > store->GetLastAvailIndex(PDT_CLOSE)) {
                // A cloud's shifted lines, and its fifth line, hold their last value when the bar
                // lies past their data, instead of showing a missing one.
                value = store->GetLastAvailValue(PDT_CLOSE);
            } else {
                value = ValueAt(store, PDT_CLOSE, index);
            }
            const QString v = TitleValueText(value, decimals);
            const QString line = element->GetElmLogicName();
            QString text;
            // Name only: pane code 0, object code 5, or list mode, which overrides any code that
            // would show a value.
            if (c.pane({0}) || c.O == 5 || m_bTitleListMode)
                text = line + u' ';
            else if (n == 1) {
                // With line "RSI", S "14" and v "55.20", code 4 gives "55.20 ", pane code 1 gives
                // "RSI(14) " and code 3 gives "RSI(14:55.20) ". Code 2 leaves S empty and gives
                // "RSI(55.20) ".
                if (c.O == 4 || c.pane({4}))
                    text = v + u' ';
                else if (c.O == 1 || c.pane({1}))
                    text = S.isEmpty() ? line + u' ' : QStringLiteral("%1(%2) ").arg(line, S);
                else
                    text = S.isEmpty() ? QStringLiteral("%1(%2) ").arg(line, v) : QStringLiteral("%1(%2:%3) ").arg(line, S, v);
            } else if (c.inForce() == 4) {
                // From here on there are several lines, whose settings already stand in the name,
                // so these texts hold only a line's name, its value or both.
                text = v + u' ';
            } else if (c.inForce() == 1) {
                text = line + u' ';
            } else {
                text = QStringLiteral("%1(%2) ").arg(line, v);
            }
            TitlePiece piece = Piece(text, current, i, TitlePiece::SetRect);
            piece.font = font.next(i);
            pieces.push_back(piece);
        }
    }
    // Must run before the signal line is added: the helper counts all pieces behind the name as
    // lines, and a signal piece would hide the case of a single line.
    SeparateTitleNameFromLines(pieces, namePiece, object);
    DrawSignalLineTitle(pieces, object, valueIndex, font.wasSelected || font.selected >= 0);
}

// Settles how the name meets the first line piece: a name that the only line repeats is removed,
// any other name gets a space after it. It returns at once when nothing follows the name, or when
// the piece at that position belongs to an element and so is no name.
void SeparateTitleNameFromLines(TitlePieces& pieces, qsizetype namePiece, const CObjectIndex& object)
{
    if (namePiece < 0 || namePiece + 1 >= qsizetype(pieces.size()) || pieces[size_t(namePiece)].element >= 0)
        return;
    TitlePiece& name = pieces[size_t(namePiece)];
    // A name with settings already ends in a space after its bracket, so it needs no separator and
    // is not compared with the line.
    if (name.text.isEmpty() || name.text.endsWith(u' '))
        return;
    const qsizetype lines = qsizetype(pieces.size()) - namePiece - 1;
    const TitlePiece& first = pieces[size_t(namePiece + 1)];
    const CObjectElement* element = first.element >= 0 ? object.GetObjElement(first.element) : nullptr;
    // For name "RSI" and the single piece "RSI(55.20) " the title would read the name twice. The
    // comparison uses the element's logic name, not the piece's text, which may also hold the
    // value.
    if (lines == 1 && element && element->GetElmLogicName() == name.text) {
        pieces.erase(pieces.begin() + namePiece);
        return;
    }
    name.text += u' ';
}

// Adds the signal line as one or two pieces, both tied to TITLE_SIGNAL_ELEMENT. `boldBefore` tells
// it whether an earlier line touched the selected font, in which case an unselected signal has to
// switch back to the block's font explicitly.
void CDrawBlock::DrawSignalLineTitle(TitlePieces& pieces, const CObjectIndex& object, int valueIndex,
                                       bool boldBefore) const
{
    const CObjectElement* signal = object.GetObjSigElement();
    if (IsHiddenElement(signal))
        return;
    const Codes c{m_pBasicBlock->GetTitleDspType(), object.GetTitleObjDspType()};
    const int n = object.GetObjElementCount();
    const int selected = object.GetElmSelectedIndex();
    const TitlePiece::FontSwitch font = selected == 1 || selected == TITLE_SIGNAL_ELEMENT
                                            ? TitlePiece::SelectedFont
                                            : (boldBefore ? TitlePiece::BlockFont : TitlePiece::KeepFont);
    const COLORREF colour = AvoidBackground(signal->GetLineColor());
    // Method and period as "method(9)", built for the same codes as the indicator's own settings
    // and empty for the others.
    const QString S2 = c.pane({3, 1, 5}) || c.object({3, 1, 6})
                           ? QStringLiteral("%1(%2)").arg(MovingAverageMethodName(signal->GetSignalCalcType()))
                                 .arg(signal->GetSignalPeriod())
                           : QString();
    QString name = QStringLiteral("Signal");
    if (!S2.isEmpty() && (n > 1 || c.pane({0}) || c.O == 5))
        name = QStringLiteral("Signal(") + S2 + QStringLiteral(") ");
    // Code 4 shows the value without the word "Signal".
    const bool nameSkipped = c.O == 4 || c.pane({4});
    if (!nameSkipped) {
        // Object code 6 shows just the settings in brackets and ends there, since that code
        // carries no value.
        TitlePiece piece = Piece(c.O == 6 ? u'(' + S2 + QStringLiteral(") ") : name, colour, TITLE_SIGNAL_ELEMENT,
                                 TitlePiece::SetRect);
        piece.font = font;
        pieces.push_back(piece);
        if (c.O == 6)
            return;
    }
    const int code = c.inForce();
    QString text;
    // List mode suppresses the value. Under code 4 the name is already skipped, so in list mode
    // the signal then adds nothing at all.
    if (!m_bTitleListMode && (nameSkipped || code == 2 || code == 3)) {
        const QString v = TitleValueText(ValueAt(signal->GetElementPacket(), PDT_CLOSE, valueIndex),
                                         GetObjFloatPoint(&object));
        text = nameSkipped ? v + u' ' : (S2.isEmpty() ? QStringLiteral("(%1) ").arg(v) : QStringLiteral("(%1:%2) ").arg(S2, v));
    } else if (code == 1) {
        text = QStringLiteral("(%1) ").arg(S2);
    } else {
        return;
    }
    // A value after the name widens the rectangle the name has set, so both count as one target.
    // When the name is skipped, the value sets the rectangle itself and also carries the font
    // switch the name would have made.
    TitlePiece piece = Piece(text, colour, TITLE_SIGNAL_ELEMENT, nameSkipped ? TitlePiece::SetRect : TitlePiece::ExtendRight);
    if (nameSkipped)
        piece.font = font;
    pieces.push_back(piece);
}

// The name with its price, a bracketed change and, for element type 6, open, high and low. The
// brackets are opened in one piece and closed in a later one because the change between them has
// its own colour; the pieces must therefore stay in this order.
void CDrawBlock::DrawCompareTitle(TitlePieces& pieces, const CObjectIndex& object, int dataIndex) const
{
    const CObjectElement* first = object.GetObjElement(0);
    if (!first)
        return;
    const Codes c{m_pBasicBlock->GetTitleDspType(), object.GetTitleObjDspType()};
    const int dsp = c.inForce();
    const COLORREF item = AvoidBackground(first->GetLineColor());
    const int decimals = GetObjFloatPoint(&object);
    QString name = TitleObjectName(object);
    // Any other code shows the name alone, which is then the piece that stands for element 0.
    if (dsp != 2 && dsp != 3 && dsp != 4) {
        // In the two-sided market the single item covers both sides, so "<매수>" becomes "<매수/매도>".
        if (m_bFX1Tick == 1 && name.contains(u'>'))
            name.insert(name.indexOf(u'>'), QStringLiteral("/매도"));
        pieces.push_back(NamePiece(name + u' ', item, 0, TitlePiece::SetRect));
        return;
    }
    const CPacketMemory* store = first->GetElementPacket();
    // A compared series can end before the bar in question; its last close is shown then.
    const int idx = LastWithData(store, PDT_CLOSE, dataIndex);
    double close = ValueAt(store, PDT_CLOSE, idx);
    double previous = DBL_MAX;
    const int market = LeadingNumber(m_pBasicBlock->GetBaseCodeMarket());
    const int ratioType = m_pBasicBlock->GetYLastRatioType();
    const auto changePiece = [&](const ChangePiece& change) {
        const COLORREF colour = change.direction > 0   ? GetCandleColor(1)
                                : change.direction < 0 ? GetCandleColor(-1)
                                                       : item;
        pieces.push_back(Piece(change.text, colour));
    };
    if (m_bFX1Tick == 1) {
        // A column below PDT_CLOSE, such as a negative answer, is raised to PDT_CLOSE so that it
        // can be read.
        const int hiColumn = std::max(GetHighPacketType(0, 1), int(PDT_CLOSE));
        const int loColumn = GetLowPacketType(1);
        const ENPacketDataType hi = ENPacketDataType(hiColumn);
        const double buy = ValueAt(store, hi, LastWithData(store, hi, idx));
        // Ratio type 0 compares with the object's stored previous close, the others with the bar
        // before. At bar 0 that is the bar itself, which gives the unchanged text.
        const double previousBuy = ratioType == 0 ? object.GetObjCompPrevClose() : ValueAt(store, hi, std::max(idx - 1, 0));
        pieces.push_back(NamePiece(QStringLiteral("%1:%2(").arg(name, TitleValueText(close, decimals)), item));
        const ChangePiece change = SideChange(buy, previousBuy, decimals, m_nValueFormat, market,
                                              m_pBasicBlock->GetPacketFloatingPoint());
        pieces.push_back(Piece(change.text, change.direction > 0   ? first->GetUpOutSideColor()
                                            : change.direction < 0 ? first->GetDnOutSideColor()
                                                                   : item));
        pieces.push_back(Piece(QStringLiteral(") "), TitleTextColor()));
        const ENPacketDataType lo = loColumn >= 0 ? ENPacketDataType(loColumn) : PDT_CLOSE;
        // `close` is reused for the sell side, so the shared change piece further down describes
        // the sell price here and the single price in the other branch.
        close = ValueAt(store, lo, idx);
        pieces.push_back(Piece(QStringLiteral("<매도>:%1(").arg(TitleValueText(close, decimals)), item));
        previous = ratioType == 0 ? object.GetObjCompPrevClose_Sell() : ValueAt(store, lo, std::max(idx - 1, 0));
    } else {
        const QString text = dsp == 4 ? QStringLiteral("%1 %2(").arg(name, TitleValueText(close, decimals))
                                      : QStringLiteral("%1 종:%2(").arg(name, TitleValueText(close, decimals));
        pieces.push_back(NamePiece(text, item));
    }
    // The one-sided branch has not set it and always comes through here; the two-sided one does so
    // only when its earlier sell price is missing.
    if (previous == DBL_MAX)
        previous = object.GetObjCompPrevClose(ENPacketPeriodType(m_pBasicBlock->GetPacketPeriodType()), idx, ratioType);
    changePiece(PriceChange(close, previous, decimals, m_nValueFormat));
    const QString closing = first->GetElmIndicaType() == 6
                                ? QStringLiteral(") 시:%1 고:%2 저:%3 ")
                                      .arg(TitleValueText(ValueAt(store, PDT_OPEN, idx), decimals),
                                           TitleValueText(ValueAt(store, PDT_HIGH, idx), decimals),
                                           TitleValueText(ValueAt(store, PDT_LOW, idx), decimals))
                                : QStringLiteral(") ");
    // Of the pieces of this long form only the last sets element 0's rectangle.
    pieces.push_back(Piece(closing, item, 0, TitlePiece::SetRect));
}

void CDrawBlock::DrawAnalysisObjTitle(TitlePieces& pieces, const CObjectIndex& object, int dataIndex) const
{
    const CObjectElement* first = object.GetObjElement(0);
    if (!first)
        return;
    const Codes c{m_pBasicBlock->GetTitleDspType(), object.GetTitleObjDspType()};
    const int dsp = c.inForce();
    const int n = object.GetObjElementCount();
    COLORREF current = n > 1 ? TitleTextColor() : AvoidBackground(first->GetLineColor());
    const int yScale = object.GetObjYScaleType();
    // The setting is shown only for Y scale types 10 to 13, and then only under codes 1 and 3; in
    // all other cases S is empty and the plain name and value form applies.
    const QString S = yScale >= 10 && yScale <= 13 && (c.pane({3, 1}) || c.object({3, 1}))
                          ? QString::asprintf("%.f", object.GetCalcObjD_Info())
                          : QString();
    if (dsp != 4) {
        const QString name = object.GetObjectKindType() == OBJECT_KIND_COMPARE_ANALYSIS
                                 ? QStringLiteral("%1＆%2").arg(m_pBasicBlock->GetBaseCodeName(), TitleObjectName(object))
                                 : TitleObjectName(object);
        pieces.push_back(NamePiece(name, current));
    }
    const bool twoValues = object.GetObjectKindType() == OBJECT_KIND_MARKET && object.GetCalcObjI_Info() == 1;
    // Codes outside these sets end with the name. It then takes over element 0 and its rectangle,
    // since no line piece will do so.
    if (!(c.pane({0, 1, 2, 3, 4}) || c.object({2, 3, 4, 5}))) {
        if (!pieces.empty()) {
            pieces.back().element = 0;
            pieces.back().rect = TitlePiece::SetRect;
        }
        return;
    }
    const int decimals = GetObjFloatPoint(&object);
    TitleSelectionFont font{object.GetElmSelectedIndex()};
    for (int i = 0; i < n; ++i) {
        const CObjectElement* element = object.GetObjElement(i);
        if (IsHiddenElement(element))
            continue;
        if (n > 1)
            current = AvoidBackground(element->GetLineColor());
        const CPacketMemory* store = element->GetElementPacket();
        int at = LastWithData(store, PDT_CLOSE, dataIndex);
        // LastWithData hands a negative index back when it is below the last data bar, so the
        // pane's last bar is used instead.
        if (at < 0)
            at = m_pBasicBlock->GetPacketTotSize() - 1;
        const QString v = TitleValueText(ValueAt(store, PDT_CLOSE, at), decimals);
        QString text;
        // The second value is clamped against its own column, because the volume column may end
        // earlier than the close column.
        if (twoValues)
            text = QStringLiteral("(%1,%2) ").arg(v, TitleValueText(ValueAt(store, PDT_VOLUME, LastWithData(store, PDT_VOLUME, at)),
                                                                     decimals));
        else if (dsp == 4)
            text = v + u' ';
        else if (S.isEmpty())
            text = QStringLiteral("%1(%2) ").arg(element->GetElmLogicName(), v);
        else if (c.O == 1)
            text = QStringLiteral("(%1) ").arg(S);
        else if (c.O == 3)
            text = QStringLiteral("(%1:%2) ").arg(S, v);
        else
            // No text is defined for this code with a setting; the value stands as its sibling does.
            text = QStringLiteral("(%1) ").arg(v);
        TitlePiece piece = Piece(text, current, i, TitlePiece::SetRect);
        piece.font = font.next(i);
        pieces.push_back(piece);
    }
}

// The first four elements are read as two pairs: the even one marks the entry and the odd one
// after it the exit, elements 0 and 1 for the long side and 2 and 3 for the short side. A position
// still open gets its profit or loss behind the exit's text.
void CDrawBlock::DrawOptimizeTitle(TitlePieces& pieces, const CObjectIndex& object, int dataIndex) const
{
    const COLORREF block = TitleTextColor();
    pieces.push_back(NamePiece(TitleObjectName(object) + u'(' + MakeLogicParamText(object, true, false) + QStringLiteral(") "),
                               block));
    const CPacketMemory* prices = m_pBasicBlock->GetPacket(0);
    const double lastClose = prices ? prices->GetLastValue(PDT_CLOSE) : DBL_MAX;
    const bool shifted = IsShiftedTitleValue();
    const int decimals = GetObjFloatPoint(&object);
    // Starts at -1, no signal. A hidden element is skipped before its entry is filled, so hiding
    // an entry line also removes the profit text of its pair.
    std::array<int, 4> signalBar{-1, -1, -1, -1};
    TitleSelectionFont font{object.GetElmSelectedIndex()};
    for (int i = 0; i < std::min(object.GetObjElementCount(), 4); ++i) {
        const CObjectElement* element = object.GetObjElement(i);
        if (IsHiddenElement(element))
            continue;
        const CPacketMemory* store = element->GetElementPacket();
        signalBar[i] = store ? store->FindValuePos(PDT_CLOSE, 1.0, 0) : -1;
        const int index = dataIndex + (shifted && store ? store->GetShiftXSize() : 0);
        // With Y scale type -1 the lines show their names without values.
        const QString text = object.GetObjYScaleType() == -1
                                 ? element->GetElmLogicName() + u' '
                                 : QStringLiteral("%1:%2 ").arg(element->GetElmLogicName(),
                                                                TitleValueText(ValueAt(store, PDT_CLOSE, index), decimals));
        TitlePiece piece = Piece(text, AvoidBackground(element->GetLineColor()), i, TitlePiece::SetRect);
        piece.font = font.next(i);
        pieces.push_back(piece);
        // An open position's profit or loss, from an entry price that exists.
        if (object.IstDSPUnpaidPL() != 1 || i % 2 == 0 || signalBar[i - 1] < 0
            || !(signalBar[i] < signalBar[i - 1] || signalBar[i] < 0))
            continue;
        // Reached only for an odd element whose entry bar exists and whose exit is missing or lies
        // before it: entry 40 with exit 30 counts as open, entry 40 with exit 45 as closed.
        const int entryBar = signalBar[i - 1];
        double entry = DBL_MAX;
        // The entry price depends on this setting: 0 takes the next bar's open, 1 the next bar's
        // close, 2 the close of the signal bar itself. Any other value leaves DBL_MAX and so no
        // profit text.
        switch (object.GetMergySameIndex()) {
        case 0:
            entry = ValueAt(prices, PDT_OPEN, entryBar + 1);
            break;
        case 1:
            entry = ValueAt(prices, PDT_CLOSE, entryBar + 1);
            break;
        case 2:
            entry = ValueAt(prices, PDT_CLOSE, entryBar);
            break;
        default:
            break;
        }
        // Both prices serve as divisors below, so zero is refused along with the missing marker.
        if (entry == DBL_MAX || entry == 0.0 || lastClose == DBL_MAX || lastClose == 0.0)
            continue;
        double result = 0.0;
        // The long side gains when the price rises: entry 100 and last close 110 give 10.00%. For
        // the short side the difference is turned round.
        if (i == 1)
            result = (lastClose - entry) / entry * 100.0;
        else if (i == 3)
            result = (entry - lastClose) / lastClose * 100.0;
        else
            continue;
        const COLORREF colour = result > 0.0   ? object.GetOptProfitLineColor()
                                : result < 0.0 ? object.GetOptLossLineColor()
                                               : m_pBasicBlock->GetBlockTextColor();
        TitlePiece profit = Piece(QString::asprintf("미청산손익:%.2f%% ", result), colour);
        // Drawn but left out of the measured width.
        profit.drawOnly = true;
        pieces.push_back(profit);
    }
}

void CDrawBlock::DrawLogicObjTitle(TitlePieces& pieces, const CObjectIndex& object) const
{
    const CObjectElement* first = object.GetObjElement(0);
    if (!first)
        return;
    // A region whose first element has sub info 0 is titled in the block's text colour, all others
    // in the line's.
    const bool plainRegion = object.GetObjectKindType() == OBJECT_KIND_REGION && first->GetSubInfo1() == 0;
    const COLORREF colour = plainRegion ? TitleTextColor() : AvoidBackground(first->GetLineColor());
    const int P = m_pBasicBlock->GetTitleDspType();
    // These objects follow the pane's code alone: 1 and 3 add the settings after the name.
    const QString S = object.GetLogicVarCount() > 0 && (P == 3 || P == 1) ? MakeLogicParamText(object, false, false)
                                                                           : QString();
    const QString name = TitleObjectName(object);
    pieces.push_back(NamePiece(S.isEmpty() ? name : name + u'(' + S + QStringLiteral(") "), colour));
}

void CDrawBlock::DrawPatternTitle(TitlePieces& pieces, const CObjectIndex& object) const
{
    const CObjectElement* first = object.GetObjElement(0);
    if (!first)
        return;
    const COLORREF colour = AvoidBackground(first->GetLineColor());
    const QString name = TitleObjectName(object);
    const QString symbol = GetANALSymbolText(first->GetSubInfo1());
    // Pattern type 6 goes without the symbol in brackets.
    const bool withSymbol = object.GetObjPatternType() != 6;
    // The width twin measures the name and the mark; the count is the legend's own.
    pieces.push_back(NamePiece(withSymbol ? QStringLiteral("%1(%2)").arg(name, symbol) : name, colour));
    TitlePiece count = Piece(QStringLiteral("x%1 ").arg(object.GetLogicPatternCount()), colour);
    count.drawOnly = true;
    pieces.push_back(count);
}

void CDrawBlock::DrawSwingPointTitle(TitlePieces& pieces, const CObjectIndex& object) const
{
    const int n = object.GetObjElementCount();
    COLORREF current = n == 1 ? AvoidBackground(object.GetObjElement(0)->GetLineColor()) : TitleTextColor();
    // The value is trimmed by TitlePercentNumber, so 5 reads "(5%) " and 2.5 reads "(2.5%) ".
    pieces.push_back(NamePiece(TitleObjectName(object) + u'(' + TitlePercentNumber(object.GetCalcObj_Value())
                                   + QStringLiteral("%) "),
                               current));
    TitleSelectionFont font{object.GetElmSelectedIndex()};
    for (int i = 0; i < n; ++i) {
        const CObjectElement* element = object.GetObjElement(i);
        // Only a null element is passed over here; hidden ones are not tested for, unlike in the
        // indicator's title.
        if (!element)
            continue;
        if (n > 1)
            current = AvoidBackground(element->GetLineColor());
        TitlePiece piece = Piece(QStringLiteral("%1(%2) ").arg(element->GetElmLogicName(),
                                                               GetANALSymbolText(element->GetSubInfo1())),
                                 current, i, TitlePiece::SetRect);
        piece.font = font.next(i);
        pieces.push_back(piece);
    }
}

void CDrawBlock::DrawIssueObjTitle(TitlePieces& pieces, const CObjectIndex& object) const
{
    const int n = object.GetObjElementCount();
    const COLORREF colour = n == 1 ? AvoidBackground(object.GetObjElement(0)->GetLineColor()) : TitleTextColor();
    pieces.push_back(NamePiece(TitleObjectName(object), colour));
    TitleSelectionFont font{object.GetElmSelectedIndex()};
    for (int i = 0; i < n; ++i) {
        const CObjectElement* element = object.GetObjElement(i);
        if (!element)
            continue;
        // Lines within LOGIC_BASE_ROOM take their colours from the block's issue settings, not
        // from the element. Those beyond have no entry there and use the title's colour.
        const COLORREF own = i < LOGIC_BASE_ROOM ? m_IssueObject.GetLogicBaseParam(i).crColor : colour;
        TitlePiece piece = Piece(element->GetElmLogicName() + u' ', own, i, TitlePiece::SetRect);
        piece.font = font.next(i);
        pieces.push_back(piece);
    }
}

// Frequency and unit together: type 2 with a frequency of 5 gives "5분". A type outside the table
// gives an empty text, which DrawPriceTitle treats like a period that is switched off.
QString CDrawBlock::TitlePeriodText() const
{
    const int period = m_pBasicBlock->GetPacketPeriodType();
    if (period < 0 || period >= int(kPeriodUnits.size()))
        return QString();
    return QStringLiteral("%1%2").arg(m_pBasicBlock->GetPacketFreqValues(period)).arg(QString::fromUtf8(kPeriodUnits[period]));
}

namespace {

// Frames on which a prefix with both options off is dropped, and on which a line-style price may
// colour its prefix like the line.
bool IsListedFrame(int frame)
{
    return frame == 1 || frame == 2 || frame == 7 || frame == 8;
}

// The rule arrives as a price column's double and is truncated to a whole code. An unknown code
// gives an empty string, so the caller can append the result unconditionally.
const char* ExitRuleName(double rule)
{
    switch (int(rule)) {
    case 10:
        return "(StopLoss)";
    case 11:
        return "(MaxProfit_Loss)";
    case 12:
        return "(TargetProfit)";
    case 13:
        return "(CountPayoff)";
    case 14:
        return "(TimePayoff)";
    default:
        return "";
    }
}

} // namespace

// Writes the price legend and returns whether the title's tail belongs to it: false for the
// name-only form and for the early exit in the line-coloured form, true otherwise. Missing prices
// or a missing first element return true with no pieces added.
bool CDrawBlock::DrawPriceTitle(TitlePieces& pieces, const CObjectIndex& object, int dataIndex) const
{
    CBasicBlock& pane = *m_pBasicBlock;
    const CObjectElement* first = object.GetObjElement(0);
    const CPacketMemory* prices = pane.GetPacket(0);
    if (!first || !prices)
        return true;
    const int period = pane.GetPacketPeriodType();
    const int frame = pane.GetChartFrameType();
    // The date format is 16 only for periods below a day when the pane has no date changes; all
    // other cases use 18. Minute and hour periods additionally pass the flag on the next line.
    const int sect = period < 4 ? (pane.GetDateChangeSize() <= 0 ? 16 : 18) : 18;
    const int noSeconds = period == 2 || period == 3 ? 1 : 0;
    const int hiColumn = GetHighPacketType(0, 1) >= 0 ? GetHighPacketType(0, 1) : int(PDT_CLOSE);
    const ENPacketDataType hi = ENPacketDataType(hiColumn);
    // Clamped by the same column the price is read from, so date, open, high and low all come from
    // one bar.
    const int idx = LastWithData(prices, hi, dataIndex);
    const int decimals = GetObjFloatPoint(&object);
    const double rawClose = ValueAt(prices, hi, idx);
    const double previous = pane.GetPrevCloseValue(idx);
    const double date = ValueAt(prices, PDT_DATETIME, idx);
    const COLORREF block = TitleTextColor();
    const COLORREF line = AvoidBackground(first->GetLineColor());

    // The prefix: the item's name and the period, as the pane's options ask.
    bool prefixed = frame != 6;
    QString prefix;
    // With both options off there is nothing to prefix, and these panes go on to the forms without
    // one. On other panes `prefixed` stays true with an empty prefix, which under code 0 means no
    // title at all.
    if (prefixed && !pane.IsShowTitleCodeName() && !pane.IsShowTitlePeriod()
        && (pane.IsShowTitleBar() || IsListedFrame(frame)))
        prefixed = false;
    if (prefixed) {
        const QString periodText = pane.IsShowTitlePeriod() ? TitlePeriodText() : QString();
        QString name = pane.IsShowTitleCodeName() ? pane.GetBaseCodeName() : QString();
        // Where text is drawn with mnemonics a single ampersand is taken as an underline mark;
        // doubling it keeps the character visible.
        name.replace(u'&', QStringLiteral("&&"));
        prefix = periodText.isEmpty() ? name : QStringLiteral("%1(%2)").arg(name, periodText);
    }

    const int P = pane.GetTitleDspType();
    if (P == 0) {
        if (prefixed) {
            if (prefix.isEmpty())
                return false;
            const COLORREF colour = IsLineTypeStyle() == 1 && IsListedFrame(frame) ? line : block;
            pieces.push_back(NamePiece(prefix + u' ', colour, 0, TitlePiece::SetRect));
            return false;
        }
        const COLORREF colour = IsLineTypeStyle() == 1 ? line : block;
        const QString name = pane.GetBaseCodeName();
        if (name.contains(u'/') && frame == 6) {
            // A name with slashes on frame 6 lists groups, each part in its group's colour; with a
            // single group no title is written.
            if (pane.GetGroupDataCount() <= 1)
                return false;
            const QStringList parts = name.split(u'/');
            for (int i = 0; i < parts.size(); ++i)
                pieces.push_back(i == 0 ? NamePiece(parts.at(i), pane.GetGroupTextColor(i))
                                        : Piece(parts.at(i), pane.GetGroupTextColor(i)));
        } else {
            pieces.push_back(NamePiece(name, colour));
        }
        // The branches above have each added at least one piece, since splitting a text that
        // contains a slash yields two parts or more, so back() is valid. In a list of groups the
        // last part stands for the element.
        pieces.back().element = 0;
        pieces.back().rect = TitlePiece::SetRect;
        return false;
    }

    const QString closeText = TitleValueText(rawClose, decimals);
    const QString dateText = date != DBL_MAX ? GetXPacketStringOfFormat(date, sect, noSeconds, 0) : QString();
    // Every form except that of frame 6 ends in an open bracket and holds the mark "종:". The
    // change and closing pieces below and the replacement of that mark depend on both, so a new
    // form has to keep them.
    QString first1;
    if (prefixed) {
        if (date != DBL_MAX)
            first1 = QStringLiteral("%1%2 종:%3(").arg(prefix, dateText, closeText);
        else
            first1 = QStringLiteral("%1N/A 종:%2(").arg(prefix, closeText);
    } else if (frame == 6 && date != DBL_MAX) {
        // On frame 6 a bar is a finished trade, and the columns are read accordingly: high as the
        // entry time, date as the exit time, open as the entry price and low as the exit rule.
        first1 = QStringLiteral("진입:%1~청산:%2 진입가:%3 청산가:%4")
                     .arg(GetXPacketStringOfFormat(ValueAt(prices, PDT_HIGH, idx), 18, 1, 0),
                          GetXPacketStringOfFormat(date, 18, 1, 0),
                          TitleValueText(ValueAt(prices, PDT_OPEN, idx), decimals), closeText);
        const double rule = ValueAt(prices, PDT_LOW, idx);
        if (rule != DBL_MAX && rule >= 10)
            first1 += QString::fromUtf8(ExitRuleName(rule));
    } else if (date != DBL_MAX) {
        // Frame 4 shows only the time for periods below a day, the other frames the full date
        // text.
        first1 = frame == 4 && period < 4 ? QStringLiteral("%1 종:%2(").arg(GetXPacketTimeString(date, 0), closeText)
                                          : QStringLiteral("%1 종:%2(").arg(dateText, closeText);
    } else if (pane.GetShiftXSize() != 0 && idx > pane.GetEndIndex()) {
        // A bar past the data shows the date the pane projects for it.
        first1 = QStringLiteral("%1 종:%2(").arg(GetXPacketStringOfFormat(pane.GetPostSpanDateTime(idx), sect, noSeconds, 0),
                                               closeText);
    } else {
        first1 = QStringLiteral("N/A 종:%1(").arg(closeText);
    }
    // The two-sided market names the price as the buy side, and this takes precedence over a close
    // title set on the pane.
    if (m_bFX1Tick == 1)
        first1.replace(QStringLiteral("종:"), QStringLiteral("매수:"));
    else if (!pane.GetPriceCloseTitle().isEmpty())
        first1.replace(QStringLiteral("종:"), pane.GetPriceCloseTitle() + u':');

    // In this form the text takes the line's colour while the bracket stays in the block's, so the
    // bracket is cut out and added as a piece of its own.
    if (m_nPriceKind == 3 && m_CompareBase[COMPARE_DRAW_CANDLE] == 0) {
        pieces.push_back(NamePiece(QString(first1).remove(u'('), line));
        // Ends before the bracket is written, because no change text would follow to close it.
        if (frame == 2 && object.GetObjYScaleType() == 6)
            return false;
        pieces.push_back(Piece(QStringLiteral("("), block));
    } else {
        pieces.push_back(NamePiece(first1, block));
    }
    // A trade's text is complete in itself; change, open, high and low do not apply to it.
    if (frame == 6)
        return true;

    const ChangePiece change = PriceChange(rawClose, previous, decimals, m_nValueFormat);
    pieces.push_back(Piece(change.text, change.direction > 0   ? first->GetUpOutSideColor()
                                        : change.direction < 0 ? first->GetDnOutSideColor()
                                                               : block));
    // Starts with the bracket that closes the change. A line-style price has no open, high and low
    // to show, so only the bracket remains.
    pieces.push_back(Piece(IsLineTypeStyle() == 1
                               ? QStringLiteral(") ")
                               : QStringLiteral(") 시:%1 고:%2 저:%3 ")
                                     .arg(TitleValueText(ValueAt(prices, PDT_OPEN, idx), decimals),
                                          TitleValueText(ValueAt(prices, PDT_HIGH, idx), decimals),
                                          TitleValueText(ValueAt(prices, PDT_LOW, idx), decimals)),
                           block));
    if (m_bFX1Tick == 1) {
        const int loColumn = GetLowPacketType(1);
        const ENPacketDataType lo = loColumn >= 0 ? ENPacketDataType(loColumn) : PDT_CLOSE;
        const double sell = ValueAt(prices, lo, idx);
        // Same choice as for compared items: the stored previous sell close for ratio type 0,
        // otherwise the bar before, held at bar 0.
        const double previousSell = pane.GetYLastRatioType() == 0 ? pane.GetPrevClose_Sell()
                                                                  : ValueAt(prices, lo, std::max(idx - 1, 0));
        pieces.push_back(Piece(QStringLiteral("매도:%1(").arg(TitleValueText(sell, decimals)), block));
        const ChangePiece side = SideChange(sell, previousSell, decimals, m_nValueFormat,
                                            LeadingNumber(pane.GetBaseCodeMarket()), pane.GetPacketFloatingPoint());
        pieces.push_back(Piece(side.text, side.direction > 0   ? first->GetUpOutSideColor()
                                          : side.direction < 0 ? first->GetDnOutSideColor()
                                                               : block));
        pieces.push_back(Piece(QStringLiteral(") "), block));
    }
    return true;
}

// Lets a closing bracket stay on the row of the change it closes when the text behind it has to
// wrap. Returns the part that stays and the part that moves; an empty first part means the whole
// text moves.
TitleBracketSplit SplitClosingBracket(const QString& text, int left, int right,
                                      const std::function<int(const QString&)>& width)
{
    static const QString bracket = QStringLiteral(")");
    // With left 90 and a bracket 5 wide, a right edge of 100 leaves room and the text is split; at
    // 94 it does not fit and the text stays whole. A lone bracket is not split either, as nothing
    // would remain to move.
    if (text.size() < 2 || !text.startsWith(bracket) || left + width(bracket) > right)
        return {QString(), text};
    QString rest = text.mid(1);
    // The spaces only separated the bracket from what follows; kept, they would indent the new
    // row. For ") " the rest becomes empty, which callers must expect.
    while (rest.startsWith(u' '))
        rest.remove(0, 1);
    return {bracket, rest};
}
