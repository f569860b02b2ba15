/*
 * Keeps the scale settings of a chart's axes as named properties and the ranges they show as plain
 * members. The X axis shows a span of bar indexes, and its setters pass through SetShownRange,
 * which holds the span inside the item count. The Y axis holds a manual and an automatic value
 * range side by side and picks one when it is read. Both can copy their settings from another
 * axis, and both produce the label texts.
 */
#include "ChartBox/SheetObjects.h"

#include "AxisLabels.h"

#include <algorithm>

namespace {

// The order matters: the X axis constructor chooses its defaults by index. Property names are a
// key followed by a unit, such as GRIDYEAR, and CopyScaleProp builds the same names.
const char* const kUnits[4] = {"YEAR", "MONTH", "WEEK", "TIME"};
const char* const kUnitKeys[5] = {"GRID", "LINETYPE", "LINEWIDTH", "LINECOLOR", "TEXTCOLOR"};

} // namespace

CXAxis::CXAxis(const QString& name) : CPropertyObject(name)
{
    // Year and month lines shown, week and time lines hidden, all grey solid 1 pt.
    for (int u = 0; u < 4; ++u) {
        const QString unit = QLatin1String(kUnits[u]);
        SetPropW(QStringLiteral("GRID") + unit, u < 2 ? 1 : 0);
        SetPropW(QStringLiteral("LINETYPE") + unit, u == 0 ? 0 : 2);
        SetPropW(QStringLiteral("LINEWIDTH") + unit, 1);
        SetPropW(QStringLiteral("LINECOLOR") + unit, QStringLiteral("#c0c0c0"), kPropColor);
        SetPropW(QStringLiteral("TEXTCOLOR") + unit, QStringLiteral("#000000"), kPropColor);
    }
    SetPropW(QStringLiteral("SCALETYPE"), 0);
    SetPropW(QStringLiteral("FIXEDSCALECNT"), 0);
}

void CXAxis::CopyScaleProp(const CXAxis* source)
{
    if (!source || source == this)
        return;
    for (const char* unit : kUnits)
        for (const char* key : kUnitKeys) {
            const QString name = QLatin1String(key) + QLatin1String(unit);
            QString text;
            // A property the source lacks leaves this axis's own value in place.
            if (source->GetPropW(name, text))
                SetPropW(name, text);
        }
    SetPropW(QStringLiteral("SCALETYPE"), source->GetPropScaleType());
    SetPropW(QStringLiteral("FIXEDSCALECNT"), source->GetPropFixedScaleCnt());
}

int CXAxis::GetPropScaleType() const
{
    return GetPropInt(QStringLiteral("SCALETYPE"));
}

void CXAxis::SetPropScaleType(int type)
{
    SetPropW(QStringLiteral("SCALETYPE"), type);
}

int CXAxis::GetPropFixedScaleCnt() const
{
    return GetPropInt(QStringLiteral("FIXEDSCALECNT"));
}

// Takes the source's counts together with its shown range, so the range needs no new clamping
// here.
void CXAxis::FollowXAxis(const CXAxis* source)
{
    if (!source || source == this)
        return;
    CopyScaleProp(source);
    m_nDataCount = source->m_nDataCount;
    m_nRightSpan = source->m_nRightSpan;
    m_nFirstShown = source->m_nFirstShown;
    m_nLastShown = source->m_nLastShown;
}

void CXAxis::SetRightSpan(int span)
{
    m_nRightSpan = std::max(0, span);
    // The item count may have shrunk, so the same range is clamped again.
    SetShownRange(m_nFirstShown, m_nLastShown);
}

void CXAxis::SetDataCount(int bars)
{
    // Must be worked out before the count changes. With 100 items, a last of 99 (or -1, nothing
    // shown yet) moves to the new end, while 80 stays put if it still fits. The first index is
    // kept, so following the end widens the range.
    const bool showedLast = m_nLastShown < 0 || m_nLastShown >= GetItemCount() - 1;
    m_nDataCount = std::max(0, bars);
    SetShownRange(m_nFirstShown, showedLast ? GetItemCount() - 1 : m_nLastShown);
}

void CXAxis::SetLastShown(int last)
{
    SetShownRange(m_nFirstShown, last);
}

void CXAxis::SetShownRange(int first, int last)
{
    // The last index is settled first because the first is clamped against it. With 100 items,
    // (120, 150) becomes 99 to 99. With none, last is -1 and first is 0, so a loop from first to
    // last does not run.
    m_nLastShown = std::clamp(last, -1, GetItemCount() - 1);
    m_nFirstShown = std::clamp(first, 0, std::max(0, m_nLastShown));
}

// Gives one entry per shown bar that exists, empty where the month is the same as on the bar
// before, so positions match the bars. The first shown bar gets a label whatever its date within
// the month.
QStringList CXAxis::ScaleTexts(const QVector<ChartBar>& bars) const
{
    QStringList texts;
    qint64 lastMonth = -1;
    for (int i = m_nFirstShown; i <= m_nLastShown && i < bars.size(); ++i) {
        // A date with a time loses its last six digits: 20240315093000 becomes 20240315, month
        // 202403 and the label 2024/03. An eight-digit date is used as it is.
        const qint64 date = bars[i].date > 99999999 ? bars[i].date / 1000000 : bars[i].date;
        const qint64 month = date / 100;
        if (month != lastMonth) {
            texts << QStringLiteral("%1/%2").arg(month / 100).arg(month % 100, 2, 10, QLatin1Char('0'));
            lastMonth = month;
        } else {
            texts << QString();
        }
    }
    return texts;
}

CYAxis::CYAxis(const QString& name) : CPropertyObject(name)
{
    SetPropW(QStringLiteral("RANGETYPE"), 0);
    SetPropW(QStringLiteral("SCALETYPE"), 0);
    SetPropW(QStringLiteral("GRID"), 1);
    SetPropW(QStringLiteral("LINETYPE"), 2);
    SetPropW(QStringLiteral("LINEWIDTH"), 1);
    SetPropW(QStringLiteral("LINECOLOR"), QStringLiteral("#c0c0c0"), kPropColor);
    SetPropW(QStringLiteral("TEXTCOLOR"), QStringLiteral("#000000"), kPropColor);
}

void CYAxis::CopyScaleProp(const CYAxis* source)
{
    if (!source || source == this)
        return;
    for (const char* key : {"RANGETYPE", "SCALETYPE", "GRID", "LINETYPE", "LINEWIDTH", "LINECOLOR", "TEXTCOLOR"}) {
        QString text;
        if (source->GetPropW(QLatin1String(key), text))
            SetPropW(QLatin1String(key), text);
    }
    // The manual limits go along with RANGETYPE; the automatic range stays this axis's own.
    m_dManualMin = source->m_dManualMin;
    m_dManualMax = source->m_dManualMax;
}

int CYAxis::SetManualRange(double minimum, double maximum)
{
    // Written as a negation so that NaN is refused too. Equal limits pass; a refusal returns 0 and
    // keeps the earlier range. RANGETYPE is not touched here.
    if (!(minimum <= maximum))
        return 0;
    m_dManualMin = minimum;
    m_dManualMax = maximum;
    return 1;
}

double CYAxis::GetMin() const
{
    return IsManual() ? m_dManualMin : m_dAutoMin;
}

double CYAxis::GetMax() const
{
    return IsManual() ? m_dManualMax : m_dAutoMax;
}

// Accepts the limits in either order: (5, 2) is stored as 2 to 5. The manual range is unaffected.
void CYAxis::SetAutoRange(double minimum, double maximum)
{
    m_dAutoMin = std::min(minimum, maximum);
    m_dAutoMax = std::max(minimum, maximum);
}

QString CYAxis::ScaleText(double value) const
{
    return chartbox::ValueText(value, GetPropInt(QStringLiteral("SCALETYPE")) == 3);
}
