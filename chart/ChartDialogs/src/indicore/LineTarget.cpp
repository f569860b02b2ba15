/*
 * Collects pointers to the pen and draw fields of a line or of the record's signal line, so one
 * piece of editing code can write to either. The pointers lead into the record itself and hold
 * only while its lines are neither moved nor removed.
 */
#include "ChartDialogs/IndicatorCore.h"
#include "ChartDialogs/ObjectFieldNames.h"

namespace indicator_core {

namespace {

constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlue = 0xFF0000;

} // namespace

LineTarget TargetOfLine(Line& line)
{
    using namespace object_fields;
    return {&line.m_color,     &line.m_style,      &line.m_weight,       &line.m_drawType,
            &DrawOption(line), &DrawOption2(line), &Bar1(line),          &Bar2(line),
            &ColorBase(line),  &BarColorBase(line), &ShowYValue(line),   false};
}

LineTarget TargetOfSignalLine(CProperty_INDICA& record)
{
    using namespace object_fields;
    return {&record.m_signalColor,        &record.m_signalStyle,         &record.m_signalWeight,
            &record.m_signalDrawType,     &SignalDrawOption(record),     &SignalDrawOption2(record),
            &SignalBar1(record),          &SignalBar2(record),           &SignalColorBase(record),
            &SignalBarColorBase(record),  &SignalYValue(record),         true};
}

std::optional<LineTarget> LineTargetOfRow(CProperty_INDICA* record, int row)
{
    if (!record)
        return std::nullopt;
    // The signal line takes row 1 only beside a single line; with two or more lines row 1 is
    // m_lines[1].
    if (record->m_lines.size() == 1 && row == 1)
        return TargetOfSignalLine(*record);
    if (row < 0 || row >= record->m_lines.size())
        return std::nullopt;
    return TargetOfLine(record->m_lines[row]);
}

void ApplyDrawTypeDefaults(const LineTarget& target, int drawType)
{
    // For these types the two options hold colours; otherwise option is a plain 1 and option2
    // stays as it was.
    if (drawType == 2 || drawType == 6 || drawType == 9) {
        *target.option = qint32(kRed);
        *target.option2 = qint32(kBlue);
    } else {
        *target.option = 1;
    }
    if (drawType == 2 || drawType == 9)
        *target.colourBase = 1;
    if (drawType == 1) {
        *target.bar1 = qint32(kRed);
        *target.bar2 = qint32(kBlue);
        *target.barColourBase = 0;
    }
}

} // namespace indicator_core
