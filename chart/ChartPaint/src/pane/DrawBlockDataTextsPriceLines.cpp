// The price and volume lines of the data window and tooltips at the bar under the mouse: the
// prices as the chart style shows them with their change against the previous close, the
// bar's change and volume, the trades of the strategy report chart and one band of a
// volume-at-price chart.
#include "DrawBlock.h"
#include "LeadingNumber.h"

#include "DataTextsSupport.h"

#include "TitlePieces.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// The frame whose texts stop early.
constexpr int SHORT_TEXT_FRAME = 2;
// The volume-at-price bands: share (open), top (high), bottom (low) and volume (close).
constexpr int VOLUME_AT_PRICE_STORE = 4;

// Each word ends in a colon and a line break, so a side word put in front of it makes a complete
// line. An unlisted code yields an empty string, which MouseTradeEventLine takes as "no line".
QString ExitWord(int code)
{
    switch (code) {
    case 10: return QStringLiteral("손절매:\n");
    case 11: return QStringLiteral("최대손익:\n");
    case 12: return QStringLiteral("목표수익:\n");
    case 13: return QStringLiteral("허용청산:\n");
    case 14: return QStringLiteral("시간청산:\n");
    default: return QString();
    }
}

} // namespace

// The code is a trade event stored as a number in a price column. Values 0 to 3 are plain entries
// and exits; larger ones carry a side and an exit reason. For example, 110 becomes 110 - 100 = 10
// and gives "매수손절매:", while 212 becomes 212 - 200 = 12 and gives "매도목표수익:". The value 200 itself
// still counts as the buy side, but leaves 100, which has no word, so the result is empty.
QString CDrawBlock::MouseTradeEventLine(double code)
{
    // DBL_MAX marks a missing value and has to be rejected before the conversion, because turning
    // a double that large into an int is undefined.
    if (code == DBL_MAX || code < 0)
        return QString();
    const int value = int(code);
    switch (value) {
    case 0: return QStringLiteral("매수진입:\n");
    case 1: return QStringLiteral("매수청산:\n");
    case 2: return QStringLiteral("매도진입:\n");
    case 3: return QStringLiteral("매도청산:\n");
    default: break;
    }
    if (value < 10)
        return QString();
    // An exit of the buy side (up to 200) or the sell side; an unknown exit gives no line.
    const QString exit = ExitWord(value <= 200 ? value - 100 : value - 200);
    if (exit.isEmpty())
        return QString();
    return (value <= 200 ? QStringLiteral("매수") : QStringLiteral("매도")) + exit;
}

// Tells whether a bar lies beyond what the object may show in the shifted area on the right. With
// an end index of 80 and an object shift of 26, bar 106 is still shown and bar 107 is hidden.
// Nothing is hidden when the end index is the last bar of the data. The pane pointer is used
// unchecked here, so callers must have tested it, as GetObjMousePosDatas does.
bool CDrawBlock::IsMouseIndexHidden(const CObjectIndex& object, int dataIndex) const
{
    const CBasicBlock& pane = *m_pBasicBlock;
    return pane.GetShiftXSize() > 0 && dataIndex > pane.GetEndIndex() + object.CalcObjShiftXSize()
           && pane.GetEndIndex() != pane.GetPacketTotSize() - 1;
}

// All lines of a request go through here, so that the text and the width of its widest line grow
// together. Pass one line per call: the width is measured on the whole string given. The data
// window (selector 10000) and a block without a device context leave the width as it was.
void CDrawBlock::AddMouseTextLine(MouseTextRequest& request, const QString& line)
{
    request.text += line;
    if (request.selector != 10000 && m_pDC)
        request.width = std::max(request.width, GetTextWidth(m_pDC, line));
}

// Value and base must be in the same unit, since they are compared directly, while valueText is
// already formatted. A value of 105 on a base of 100 gives "(＋5.00%)" at two decimals. The line
// ends in a line break, which callers rely on when they insert a pointer before its last
// character.
QString CDrawBlock::MouseChangeLine(const QString& label, const QString& valueText, double value, double base,
                                    int compact) const
{
    // Without a base there is nothing to compare with, and compact texts leave out the change;
    // both get the plain value.
    if (base == DBL_MAX || compact)
        return QStringLiteral("%1:%2\n").arg(label, valueText);
    // Dividing by the absolute base keeps the percentage positive, so the sign comes from the
    // comparison below alone: -40 on a base of -50 reads ＋20%. A zero base would divide by zero
    // and shows N/A instead.
    const QString percent = base == 0.0 ? QStringLiteral("N/A")
                                        : GetYPacketStringOfFormat(std::fabs(value - base) / std::fabs(base) * 100.0, 2,
                                                                   m_nValueFormat);
    const QString sign = value > base ? QStringLiteral("＋") : value < base ? QStringLiteral("－") : QString();
    return QStringLiteral("%1:%2 (%3%4%)\n").arg(label, valueText, sign, percent);
}

// Writes the price object's lines in one of three forms: a volume band, four prices, or one value
// with an optional buy line before it. The bar's change and volume follow where the request allows
// them. Returning false tells GetObjMousePosDatas that the text ends early, and the volume word is
// then not replaced by the volume object's title.
bool CDrawBlock::AppendPriceMouseLines(MouseTextRequest& r, const CObjectIndex& price)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const CPacketMemory* prices = pane.GetPacket(0);
    const int i = r.dataIndex;
    const auto at = [&](int column, int index) { return DataTextValue(prices, column, index); };
    // A missing value has to pass through unchanged, or the unit conversion would turn DBL_MAX
    // into a number that later checks no longer recognise.
    const auto scaled = [&](double v) { return v != DBL_MAX && m_nDepressUnit != 0 ? GetDepressedValue(v, m_nDepressUnit) : v; };
    const int decimals = GetFirstFloatPoint();
    const int frame = pane.GetChartFrameType();
    const int xFormat = pane.GetXAxisDataFormat();
    const bool hidden = IsMouseIndexHidden(price, i);
    // The pointer tells objects apart, so a pane with a single object, the data window and compact
    // texts go without it.
    const bool markClose = m_arrObject.size() > 1 && r.selector != 10000 && r.compact == 0;
    const double previous = pane.GetPrevCloseValue(i);

    // In this mode the data index is the number of a band, not of a bar, so none of the bar lines
    // below apply and the branch returns on its own.
    if (r.bandFlag == 1) {
        const CPacketMemory* bands = pane.GetPacket(VOLUME_AT_PRICE_STORE);
        const CObjectElement* first = price.GetObjElement(0);
        const int count = first ? first->GetSignalSize() - 1 : 0;
        double total = 0.0;
        double waiting = 0.0;
        // Sums the volume of all bands and, apart from that, of the bands with a higher index than
        // the one pointed at. With volumes 10, 20 and 30 and band 0 under the mouse, the total is
        // 60 and the waiting volume 50, which is 83.33%. The first missing volume ends the list.
        for (int b = 0; b < count; ++b) {
            const double volume = DataTextValue(bands, PDT_CLOSE, b);
            if (volume == DBL_MAX)
                break;
            if (volume == 0.0)
                continue;
            total += volume;
            if (b > i)
                waiting += volume;
        }
        const auto priceText = [&](double v) { return GetYPacketStringOfFormat(scaled(v), decimals, m_nValueFormat); };
        const double share = DataTextValue(bands, PDT_OPEN, i);
        AddMouseTextLine(r, QStringLiteral("상위매물대:%1\n").arg(priceText(DataTextValue(bands, PDT_HIGH, i))));
        AddMouseTextLine(r, QStringLiteral("하위매물대:%1\n").arg(priceText(DataTextValue(bands, PDT_LOW, i))));
        AddMouseTextLine(r, QStringLiteral("현재매물량:%1\n").arg(priceText(DataTextValue(bands, PDT_CLOSE, i))));
        // The share is stored as a fraction, so 0.25 prints as 25.00%. A missing share skips the
        // multiplication, which would overflow DBL_MAX to infinity.
        AddMouseTextLine(r, QStringLiteral("현재매물대비율:%1%\n")
                                .arg(GetYPacketStringOfFormat(share == DBL_MAX ? share : share * 100.0, 2, 0)));
        AddMouseTextLine(r, QStringLiteral("총매물량:%1\n").arg(priceText(total)));
        AddMouseTextLine(r, QStringLiteral("대기매물량:%1\n").arg(priceText(waiting)));
        AddMouseTextLine(r, QStringLiteral("대기매물율:%1%\n")
                                .arg(total == 0.0 ? QStringLiteral("N/A")
                                                  : GetYPacketStringOfFormat(waiting / total * 100.0, 2, 0)));
        return true;
    }

    const bool compareCandles = m_nPriceKind == 3 && m_CompareBase[COMPARE_DRAW_CANDLE] == 1;
    // The styles split into those with four prices and those with one value. Line mode overrides
    // the style and forces the single value; a comparison chart (kind 3) follows its own candle
    // setting. A style in neither list writes no price line but can still reach the change and
    // volume lines at the end.
    const bool fourPrices = m_bLineMode == 0 && (IsDataTextKind(m_nPriceKind, {0, 2, 4, 5, 6, 19, 26}) || compareCandles);
    const bool oneValue = m_bLineMode == 1 || IsDataTextKind(m_nPriceKind, {1, 7, 8, 9, 20, 22, 23})
                          || (m_nPriceKind == 3 && m_CompareBase[COMPARE_DRAW_CANDLE] == 0);
    const bool twoPrice = !fourPrices && oneValue && m_bLineMode == 1 && m_bFX1Tick == 1 && !compareCandles;
    const bool pips = twoPrice && LeadingNumber(pane.GetBaseCodeMarket()) == TITLE_ONE_TICK_MARKET;
    int column = PDT_CLOSE;
    double base = previous;

    // The bar's change: skipped in compact texts, band tooltips, the report chart and user X
    // labels.
    const bool changeLines = r.compact == 0 && frame != DATA_TEXT_REPORT_FRAME && xFormat != 100 && xFormat != 110;
    // Writes the amount and the percentage of a change. The arrow or sign carries the direction
    // and the amount stays positive: 95 against 100 gives ▼ with 5 and －5.00%. A missing, zero or
    // equal reference produces the fixed zero lines, so the reader cannot tell "no reference" from
    // "no change".
    const auto addChangeLines = [&](double value, double reference) {
        if (value == DBL_MAX || hidden)
            return;
        const auto amount = [&](double diff) {
            return pips ? GetDecimalFloatFormat(diff, pane.GetPacketFloatingPoint() - 1, 1, m_nValueFormat)
                        : GetYPacketStringOfFormat(diff, decimals, m_nValueFormat);
        };
        if (reference != DBL_MAX && reference != 0.0 && value != reference) {
            const bool rise = value > reference;
            const double percent = std::fabs(value - reference) / std::fabs(reference) * 100.0;
            AddMouseTextLine(r, QStringLiteral("대비:%1%2\n")
                                    .arg(rise ? QStringLiteral("▲") : QStringLiteral("▼"),
                                         amount(rise ? value - reference : reference - value)));
            AddMouseTextLine(r, QStringLiteral("대비율:%1%2%\n")
                                    .arg(rise ? QStringLiteral("＋") : QStringLiteral("－"),
                                         GetYPacketStringOfFormat(percent, 2, m_nValueFormat)));
        } else {
            AddMouseTextLine(r, QStringLiteral("대비:0.0\n"));
            AddMouseTextLine(r, QStringLiteral("대비율:0.00%\n"));
        }
    };

    if (fourPrices) {
        const struct {
            int column;
            const char* label;
            const char* shortLabel;
        } lines[] = {{PDT_OPEN, "시가", "시"}, {PDT_HIGH, "고가", "고"}, {PDT_LOW, "저가", "저"}, {PDT_CLOSE, "종가", "종"}};
        for (const auto& line : lines) {
            const double value = at(line.column, i);
            if (value == DBL_MAX || hidden)
                continue;
            const QString valueText = GetYPacketStringOfFormat(scaled(value), decimals, m_nValueFormat);
            QString text;
            // The report chart stores trades in the price columns: open is the entry price, high
            // the entry time, low the event code and close the exit price. That is why high is
            // formatted as a date and low goes through MouseTradeEventLine, both from the raw
            // value and not the scaled one. Kind 26 shows high and low as plain values.
            if (frame == DATA_TEXT_REPORT_FRAME) {
                if (line.column == PDT_OPEN)
                    text = QStringLiteral("진입가:%1\n").arg(valueText);
                else if (line.column == PDT_CLOSE)
                    text = QStringLiteral("청산가:%1\n").arg(valueText);
                else if (m_nPriceKind == 26)
                    text = QStringLiteral("값:%1\n").arg(valueText);
                else if (line.column == PDT_HIGH)
                    text = QStringLiteral("진입시점:%1\n").arg(GetXPacketStringOfFormat(value, 18, 0, 0));
                else
                    text = MouseTradeEventLine(value);
            } else if (r.compact) {
                text = QStringLiteral("%1:%2\n").arg(QString::fromUtf8(line.shortLabel), valueText);
            } else {
                text = MouseChangeLine(QString::fromUtf8(line.label), valueText, value, previous, 0);
            }
            if (line.column == PDT_CLOSE && markClose && r.hitElement == 0 && text.endsWith(u'\n'))
                text.insert(text.size() - 1, QStringLiteral(" ◀"));
            // An event code without a word leaves the text empty, and then no line is added.
            if (!text.isEmpty())
                AddMouseTextLine(r, text);
        }
    } else if (oneValue) {
        QString label = pane.GetPriceCloseTitle().isEmpty() ? QStringLiteral("종가") : pane.GetPriceCloseTitle();
        // The object may draw its line from the open, high or low. The chosen column also feeds
        // the change lines further down, while their base stays the previous close.
        if (m_bLineMode == 0) {
            switch (price.GetObjLineDataType()) {
            case 0: label = QStringLiteral("시가"), column = PDT_OPEN; break;
            case 1: label = QStringLiteral("고가"), column = PDT_HIGH; break;
            case 2: label = QStringLiteral("저가"), column = PDT_LOW; break;
            default: break;
            }
        } else if (twoPrice) {
            // The buy side first, with its change lines; the sell side is the value line.
            const int buyColumn = GetHighPacketType(0, 0);
            const double buy = at(buyColumn, i);
            // With ratio type 0 the change is measured from the previous close, otherwise from the
            // bar before. On bar 0 the index is held at 0, so the value is compared with itself
            // and the change reads zero.
            const double buyBase = pane.GetYLastRatioType() == 0 ? pane.GetPrevClose() : at(buyColumn, std::max(i - 1, 0));
            if (buy != DBL_MAX && !hidden)
                AddMouseTextLine(r, QStringLiteral("매수:%1%2\n")
                                        .arg(GetYPacketStringOfFormat(scaled(buy), decimals, m_nValueFormat),
                                             markClose && r.hitElement == 0 ? QStringLiteral(" ◀") : QString()));
            addChangeLines(buy, buyBase);
            label = QStringLiteral("매도");
            column = GetLowPacketType(1);
            // The sell side has its own previous close. Label, column and base are all switched
            // here, so the shared value line and the closing change lines below describe the sell
            // price.
            base = pane.GetYLastRatioType() == 0 ? pane.GetPrevClose_Sell() : at(column, std::max(i - 1, 0));
        }
        const double value = at(column, i);
        if (value != DBL_MAX && !hidden) {
            if (xFormat == DATA_TEXT_VALUE_X_AXIS && r.compact)
                label = pane.GetBaseCodeName();
            // The tooltip's Y title is tested last and so wins over the labels chosen above.
            if (r.selector == 200 && !pane.GetToolTipYTitle().isEmpty())
                label = pane.GetToolTipYTitle();
            // In two-price mode element 0 is the buy line, which has had its pointer already;
            // other hits mark the sell line.
            const bool mark = markClose && r.hitElement >= 0 && !(twoPrice && r.hitElement == 0);
            AddMouseTextLine(r, QStringLiteral("%1:%2%3\n")
                                    .arg(label, GetYPacketStringOfFormat(scaled(value), decimals, m_nValueFormat),
                                         mark ? QStringLiteral(" ◀") : QString()));
        }
        if ((frame == SHORT_TEXT_FRAME && int(price.GetObjYScaleType()) == 6) || xFormat == DATA_TEXT_VALUE_X_AXIS)
            return false;
    }

    if (!changeLines)
        return true;
    addChangeLines(at(column, i), base);
    // Two-price charts that count in pips, the short frame and the data window end before the
    // volume.
    if (pips || frame == SHORT_TEXT_FRAME || r.selector == 10000)
        return true;
    const double volume = at(PDT_VOLUME, i);
    if (volume == DBL_MAX || hidden)
        return true;
    // The volume is compared with that of the bar before. Both sides are scaled, so the percentage
    // is not distorted by the display unit.
    AddMouseTextLine(r, MouseChangeLine(QStringLiteral("거래량"), GetYPacketStringOfFormat(scaled(volume), 0, m_nValueFormat),
                                        scaled(volume), scaled(at(PDT_VOLUME, i - 1)), 0));
    return true;
}

// The volume object's own line, compared with the previous bar's volume. It is also written for
// the data window, where AppendPriceMouseLines leaves the volume out, so the figure does not
// appear twice.
void CDrawBlock::AppendVolumeMouseLines(MouseTextRequest& r, const CObjectIndex& volumeObject)
{
    const CPacketMemory* prices = m_pBasicBlock->GetPacket(0);
    const auto scaled = [&](double v) { return v != DBL_MAX && m_nDepressUnit != 0 ? GetDepressedValue(v, m_nDepressUnit) : v; };
    const double volume = scaled(DataTextValue(prices, PDT_VOLUME, r.dataIndex));
    if (volume == DBL_MAX || IsMouseIndexHidden(volumeObject, r.dataIndex))
        return;
    QString line = MouseChangeLine(QStringLiteral("값"), GetYPacketStringOfFormat(volume, 0, m_nValueFormat), volume,
                                   scaled(DataTextValue(prices, PDT_VOLUME, r.dataIndex - 1)), r.compact);
    // The pointer is set for a hit on element 0 or on the whole object (1000), just before the
    // line break that ends the line.
    if ((r.hitElement == 0 || r.hitElement == 1000) && m_arrObject.size() > 1 && r.selector != 10000 && r.compact == 0)
        line.insert(line.size() - 1, QStringLiteral(" ◀"));
    AddMouseTextLine(r, line);
}
