#include "config/BaseLineRecord.h"

#include "config/BaseLineIds.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

namespace base_line_page {

namespace {

constexpr std::array<COLORREF, 12> kDefaultColours = {0x000000, 0x0000FF, 0x008000, 0xFF00FF, 0xFF0000, 0x5E0000,
                                                      0x008080, 0x6BB7BD, 0x00A5FF, 0xA9A9A9, 0x3F85CD, 0x8B8B00};

int LabelLength(const NoticeLine& line)
{
    int n = 0;
    while (n < int(line.m_label.size()) && line.m_label[size_t(n)] != 0)
        ++n;
    return n;
}

using DrawnLines = std::array<std::optional<NoticeLine>, kKindCount>;

DrawnLines Drawn(const CProperty_DRAW& d)
{
    DrawnLines drawn;
    for (const NoticeLine& line : d.m_noticeLines) {
        if (line.m_shown == 0 || line.m_lineKind < 0 || line.m_lineKind >= kKindCount ||
            LabelLength(line) > kLabelLength)
            continue;
        drawn[size_t(line.m_lineKind)] = line;
    }
    return drawn;
}

bool SameLine(const NoticeLine& a, const NoticeLine& b)
{
    return a.m_color == b.m_color && a.m_lineStyle == b.m_lineStyle && LabelOf(a) == LabelOf(b) &&
           a.m_level == b.m_level && a.m_ratio == b.m_ratio && a.m_lineValue == b.m_lineValue;
}

} // namespace

COLORREF DefaultColour(int kind)
{
    return kind >= 0 ? kDefaultColours[size_t(kind % 12)] : 0;
}

NoticeLine DefaultLine(int kind)
{
    NoticeLine line;
    line.m_lineKind = -1;
    line.m_color = DefaultColour(kind);
    line.m_level = DBL_MAX;
    line.m_lineValue = 1;
    return line;
}

QString DefaultUserName(int userIndex)
{
    return QStringLiteral("사용자%1").arg(userIndex + 1);
}

int ClampStyle(int style)
{
    return std::clamp(style, 0, kStyleCount - 1);
}

int ClampValuePosition(int position)
{
    return std::clamp(position, -1, 2);
}

QString LabelOf(const NoticeLine& line)
{
    const int n = std::min(LabelLength(line), kLabelLength);
    return QString::fromUtf16(line.m_label.data(), n);
}

void SetLabel(NoticeLine& line, const QString& name)
{
    line.m_label.fill(0);
    const QString cut = name.left(kLabelLength);
    for (int i = 0; i < int(cut.size()); ++i)
        line.m_label[size_t(i)] = cut.at(i).unicode();
}

QString ValueText(double value)
{
    return value == DBL_MAX ? QStringLiteral("0") : QString::asprintf("%.4f", value);
}

double ValueFromText(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

bool SameDrawnBaseLines(const CProperty_DRAW& a, const CProperty_DRAW& b)
{
    if (a.m_alarmLinesShown != b.m_alarmLinesShown || a.m_alarmLineValue != b.m_alarmLineValue ||
        a.m_alarmMessage != b.m_alarmMessage)
        return false;
    const DrawnLines left = Drawn(a);
    const DrawnLines right = Drawn(b);
    for (int k = 0; k < kKindCount; ++k) {
        const std::optional<NoticeLine>& l = left[size_t(k)];
        const std::optional<NoticeLine>& r = right[size_t(k)];
        if (l.has_value() != r.has_value() || (l && !SameLine(*l, *r)))
            return false;
    }
    return true;
}

} // namespace base_line_page
