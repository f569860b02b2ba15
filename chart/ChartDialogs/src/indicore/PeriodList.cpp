/*
 * Translates between the lines of a moving average record and the rows of a period grid, and
 * builds the ready-made sets of averages. A row carries a thickness index in place of style and
 * width, and ThicknessIndex and PenOfThicknessIndex convert between the two. Gaps are filled with
 * undrawn entries named "0".
 */
#include "ChartDialogs/IndicatorCore.h"

#include <algorithm>
#include <array>

namespace indicator_core {

namespace {

constexpr std::array<COLORREF, kAverageRows> kPresetColours = {0x0000FF, 0x000000, 0x0099FF, 0x669933, 0x001BA1,
                                                               0x5E0000, 0x008080, 0x6BB7BD, 0x00A5FF, 0xA9A9A9};
// The object dialog's "2개": red and blue.
constexpr std::array<COLORREF, 2> kTwoAverageColours = {0x0000FF, 0xFF0000};
// A grid names its row in the low word of a message.
constexpr int kMostGridRow = 0xFFFF;

QList<int> PresetPeriods(int count)
{
    switch (count) {
    case 2: return {5, 20};
    case 3: return {5, 20, 60};
    case 4: return {5, 10, 20, 60};
    case 5: return {5, 10, 20, 60, 120};
    case 7: return {5, 10, 20, 60, 120, 200, 300};
    case 10: return {5, 10, 20, 30, 60, 100, 150, 200, 300, 400};
    default: return {};
    }
}

} // namespace

// Solid widths 1 to 4 map to 0 to 3, and a wider one also to 3; a patterned pen takes the last
// choice whatever its width. Hidden gives 0 as well, so PenOfThicknessIndex turns it into a solid
// line of width 1.
int ThicknessIndex(int style, int width)
{
    if (style == kHiddenStyle)
        return 0;
    if (style != kSolidStyle)
        return kThicknessChoices - 1;
    return std::clamp(width - 1, 0, 3);
}

std::optional<Pen> PenOfThicknessIndex(int index)
{
    if (index == kThicknessChoices - 1)
        return Pen{kDottedStyle, 1};
    if (index < 0 || index >= kThicknessChoices)
        return std::nullopt;
    return Pen{kSolidStyle, index + 1};
}

PeriodRow RowOfLine(const Line& line)
{
    return {line.m_style != kHiddenStyle, line.m_lineName, line.m_color, ThicknessIndex(line.m_style, line.m_weight),
            line.m_lineValue3 != 0};
}

PeriodRow FillerRow()
{
    return {false, QStringLiteral("0"), kFillerColour, 0, false};
}

Line FillerLine()
{
    Line line;
    line.m_lineName = QStringLiteral("0");
    line.m_color = kFillerColour;
    line.m_style = kHiddenStyle;
    line.m_weight = 1;
    return line;
}

bool IsTenRowAverage(const QString& name)
{
    return name == QStringLiteral("가격이동평균") || name == QStringLiteral("거래량이동평균");
}

bool IsRibbon(const QString& name)
{
    return name == QStringLiteral("이평그물지표");
}

bool IsAverageFamily(const QString& name)
{
    return IsTenRowAverage(name) || IsRibbon(name);
}

QList<PeriodRow> PeriodRows(const CProperty_INDICA& record)
{
    // The two ten-row averages show kAverageRows rows even with fewer lines; the fixed count also
    // means that lines beyond it are not listed.
    const int count = IsTenRowAverage(record.m_logicName) ? kAverageRows : int(record.m_lines.size());
    QList<PeriodRow> rows;
    for (int i = 0; i < count; ++i)
        rows.append(i < record.m_lines.size() ? RowOfLine(record.m_lines[i]) : FillerRow());
    return rows;
}

bool AppendFillerLines(CProperty_INDICA& record, int row)
{
    if (row < 0 || row > kMostGridRow)
        return false;
    // Three lines and row 5 grow to six lines, the new ones hidden.
    while (record.m_lines.size() <= row)
        record.m_lines.append(FillerLine());
    return true;
}

PeriodText CheckPeriodText(const QString& text)
{
    if (text.isEmpty())
        return PeriodText::Empty;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return PeriodText::NotDigits;
    }
    // "00" is Zero, while "007" is Ok.
    return text.count(QLatin1Char('0')) == text.size() ? PeriodText::Zero : PeriodText::Ok;
}

COLORREF PresetColour(int row)
{
    return row >= 0 && row < kAverageRows ? kPresetColours[size_t(row)] : kFillerColour;
}

std::optional<Preset> AveragePreset(int count, PresetRule rule)
{
    const QList<int> periods = PresetPeriods(count);
    if (periods.isEmpty())
        return std::nullopt;
    Preset preset;
    bool afterTwenty = false;
    for (int row = 0; row < kAverageRows; ++row) {
        // periods holds only count entries, so drawn must be tested before periods[row] is read.
        const bool drawn = row < count;
        const QString period = drawn ? QString::number(periods[row]) : QStringLiteral("0");
        const bool twenty = drawn && periods[row] == 20;
        int thickness = twenty ? 1 : 0;
        // afterTwenty is updated only after this test, so with 5 and 20 the index 1 given here
        // starts at row 2, on the undrawn rows; row 1 has it from twenty.
        if (rule == PresetRule::ObjectsPage && count == 2 && afterTwenty)
            thickness = 1;
        afterTwenty = afterTwenty || twenty;
        preset.rows.append({drawn, period, PresetColour(row), thickness, false});
        if (!drawn)
            continue;
        Line line;
        line.m_lineName = period;
        line.m_color = PresetColour(row);
        if (rule == PresetRule::ObjectDialog && count == 2)
            line.m_color = row == 0 ? kTwoAverageColours[0] : kTwoAverageColours[1];
        line.m_style = kSolidStyle;
        // The row marks the 20 average with index 1 under every rule, but the line itself gets
        // width 2 only for the moving average dialog.
        line.m_weight = rule == PresetRule::MovingAverageDialog && twenty ? 2 : 1;
        preset.lines.append(line);
    }
    return preset;
}

} // namespace indicator_core
