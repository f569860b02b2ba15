/*
 * Writes a day summary as fixed-position text over a record that starts all blank, so that a
 * skipped field stays blank and the others keep their places.
 */
#include "ChartHead.h"

#include "ChartHost/HeadRecord.h"

namespace chartbox {

namespace {

// The text into its field: the number right-aligned, the price format left-aligned.
void PutField(std::u16string& record, ENHeadField field, const QString& text, bool right)
{
    const tagHeadField f = kHeadRecordFields[field];
    // Tested before anything is written, since longer text would run into the neighbouring field.
    if (text.size() > f.width)
        return;
    // For a field at offset 20 with width 10, "71500" aligned right starts at 25 and ends at 29.
    const int start = f.offset + (right ? f.width - int(text.size()) : 0);
    for (int i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        record[size_t(start + i)] = unit < u' ' ? u' ' : unit;
    }
}

void PutNumber(std::u16string& record, ENHeadField field, double value, int decimals)
{
    PutField(record, field, QString::number(value, 'f', decimals), true);
}

} // namespace

std::u16string HeadRecordFromAnswer(const ChartTrAnswer& answer)
{
    std::u16string record(size_t(HEAD_RECORD_UNITS), u' ');
    const ChartTrHead& head = answer.head;
    const int decimals = answer.decimals;
    const QString format = head.priceFormat.isEmpty() ? QString::number(decimals) : head.priceFormat;
    // Cut to the width first, because PutField would leave out an overlong format altogether.
    PutField(record, HEAD_PRICE_FORMAT, format.left(kHeadRecordFields[HEAD_PRICE_FORMAT].width), false);
    const std::pair<ENHeadField, double> prices[] = {
        {HEAD_TODAY_OPEN, head.todayOpen}, {HEAD_TODAY_HIGH, head.todayHigh}, {HEAD_TODAY_LOW, head.todayLow},
        {HEAD_PREV_OPEN, head.prevOpen},   {HEAD_PREV_HIGH, head.prevHigh},   {HEAD_PREV_LOW, head.prevLow},
        {HEAD_PREV_CLOSE, head.prevClose}, {HEAD_UPPER_LIMIT, head.upperLimit}, {HEAD_LOWER_LIMIT, head.lowerLimit},
    };
    for (const auto& [field, value] : prices)
        PutNumber(record, field, value, decimals);
    // The ratio keeps its own decimals: a price format without decimals must not round it to a
    // whole number.
    PutNumber(record, HEAD_RATIO, head.ratio, kChartTrRatioDecimals);
    return record;
}

} // namespace chartbox
