/*
 * Builds a net of moving average lines with evenly spaced periods and writes it into an indicator
 * record. The NetRule says how many lines there are, how they are coloured, whether existing lines
 * are reused and whether the range is stored. ApplyNet clamps and checks the range first, then
 * takes the lines from NetLines; ShownNetRange reads a stored range back.
 */
#include "ChartDialogs/IndicatorCore.h"

#include <algorithm>

namespace indicator_core {

namespace {

constexpr int kFixedNetLines = 25;
constexpr int kAccentEvery = 5;

COLORREF LineColour(qsizetype line, const NetRule& rule)
{
    if ((line + 1) % kAccentEvery != 0 || rule.accents.isEmpty())
        return kFillerColour;
    qsizetype accent = (line + 1) / kAccentEvery - 1;
    if (rule.cycleAccents)
        accent %= rule.accents.size();
    return accent < rule.accents.size() ? rule.accents[accent] : kFillerColour;
}

} // namespace

NetSpan ClampNet(qint64 start, qint64 end, qint64 step, const NetRule& rule)
{
    if (!rule.clampsToSpins)
        return {start, end, step};
    // Clamping comes before the check, so 30 to 25 becomes 20 to 25 and passes.
    return {std::clamp<qint64>(start, 0, 20), std::clamp<qint64>(end, 0, 1000), std::clamp<qint64>(step, 0, 100)};
}

NetRule ObjectsPageNet()
{
    NetRule rule;
    rule.accents = {0x000000, 0x0000FF, 0x008000, 0xFF00FF, 0xFF0000};
    return rule;
}

NetRule CompactEditorNet()
{
    NetRule rule = ObjectsPageNet();
    rule.storesRange = false;
    return rule;
}

NetRule MovingAverageDialogNet()
{
    NetRule rule;
    rule.count = NetRule::Count::ToEnd;
    rule.accents = {0x000000, 0x0000FF, 0x008000, 0xFF00FF, 0xFF0000, 0x5E0000,
                    0x008080, 0x6BB7BD, 0x00A5FF, 0xA9A9A9, 0x3F85CD, 0x8B8B00};
    rule.cycleAccents = true;
    rule.keepsLines = false;
    rule.clampsToSpins = true;
    return rule;
}

NetRule ObjectDialogNet()
{
    NetRule rule;
    rule.accents = {0x0000FF, 0x000000, 0x0099FF, 0x669933, 0x001BA1};
    rule.storesRange = false;
    rule.keepsLines = false;
    return rule;
}

NetCheck CheckNet(qint64 start, qint64 end, qint64 step)
{
    if (start >= end)
        return NetCheck::StartNotBelowEnd;
    if (step < 1)
        return NetCheck::StepBelowOne;
    return NetCheck::Ok;
}

QString NetMessage(NetCheck check)
{
    switch (check) {
    case NetCheck::StartNotBelowEnd: return QStringLiteral("시작값이 종료값보다 클수 없습니다");
    case NetCheck::StepBelowOne: return QStringLiteral("중가값이 0보다 적을수 없습니다");
    case NetCheck::Ok: break;
    }
    return {};
}

QList<NetLine> NetLines(qint64 start, qint64 end, qint64 step, const NetRule& rule)
{
    const NetSpan range = ClampNet(start, end, step, rule);
    QList<NetLine> lines;
    // A step of 0 must be caught before the division below.
    if (CheckNet(range.start, range.end, range.step) != NetCheck::Ok)
        return lines;
    // From 5 to 60 by 5, ToEnd gives 55 / 5 + 1 = 12 lines. Fixed25 runs on to 125, and the 13
    // lines past 60 are hidden.
    const qint64 count = rule.count == NetRule::Count::Fixed25 ? kFixedNetLines
                                                               : (range.end - range.start) / range.step + 1;
    for (qint64 n = 0; n < count; ++n) {
        const qint64 period = range.start + n * range.step;
        const int style = period > range.end ? kHiddenStyle : kSolidStyle;
        lines.append({period, LineColour(n, rule), {style, 1}});
    }
    return lines;
}

NetCheck ApplyNet(CProperty_INDICA& record, qint64 start, qint64 end, qint64 step, const NetRule& rule)
{
    const NetSpan range = ClampNet(start, end, step, rule);
    const NetCheck check = CheckNet(range.start, range.end, range.step);
    // A refused range leaves the record as it was.
    if (check != NetCheck::Ok)
        return check;
    const QList<NetLine> lines = NetLines(start, end, step, rule);
    // With the same number of lines only name, colour, style and width are overwritten, so the
    // other fields of each line survive; otherwise all lines are made anew.
    const bool inPlace = rule.keepsLines && record.m_lines.size() == lines.size();
    if (!inPlace)
        record.m_lines.clear();
    for (qsizetype k = 0; k < lines.size(); ++k) {
        if (!inPlace)
            record.m_lines.append(Line());
        Line& line = record.m_lines[k];
        line.m_lineName = QString::number(lines[k].period);
        line.m_color = lines[k].colour;
        line.m_style = lines[k].pen.style;
        line.m_weight = lines[k].pen.width;
    }
    if (rule.storesRange) {
        // The record's ribbon fields: the first and last period and the step.
        record.m_calculationInfo = int(range.start);
        record.m_calculationType = int(range.end);
        record.m_calculationValue1 = double(range.step);
    }
    return check;
}

NetRange ShownNetRange(const CProperty_INDICA& record)
{
    const std::optional<int> step = WholePart(record.m_calculationValue1);
    // A step such as 0.5 has the whole part 0 and counts as no stored range.
    if (record.m_calculationType <= 0 || !step || *step <= 0)
        return {};
    return {record.m_calculationInfo, record.m_calculationType, *step};
}

} // namespace indicator_core
