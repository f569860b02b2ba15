// The base-line pieces shared by the chart-object and special-chart blocks.
#include "BaseLinePieces.h"
#include "RendererObjects.h"

#include "ChartKernel/ValueFormat.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/Drawing.h"
#include "platform/GdiPen.h"
#include "platform/Sound.h"

#include <algorithm>
#include <cfloat>

namespace {

// Values this close to a line count as on it.
constexpr double kBreakoutTolerance = double(float(1e-5));

bool IsUserBaseLine(int kind)
{
    return kind >= BASE_LINE_FIRST_USER && kind < BASE_LINE_KIND_COUNT;
}

} // namespace

// The percent flag counts for user kinds only; on a standard kind it is ignored.
bool IsPercentBaseLine(const tagBaseLineEntry& entry)
{
    return IsUserBaseLine(entry.nKind) && entry.nPercent == 1;
}

// The bounds 0 and 100 themselves are on the scale, at its lowest and highest value.
bool IsPercentOffScale(const tagBaseLineEntry& entry, double value)
{
    return IsPercentBaseLine(entry) && (value < 0.0 || value > 100.0);
}

// On a scale from 100 to 200, 25 percent gives 100 + 100 * 25 / 100 = 125. A scale with max equal
// to min gives that value for any percent.
double PercentOfScale(double percent, double max, double min)
{
    return min + (max - min) * percent / 100.0;
}

double BaseLineValue(const CBasicBlock& pane, const tagBaseLineEntry& entry)
{
    return entry.nKind < BASE_LINE_FIRST_USER ? pane.GetBaseLineValue(entry.nKind, 0) : entry.dValue;
}

QString BaseLineLabel(const tagBaseLineEntry& entry, const QString& valueText)
{
    const int kind = entry.nKind;
    if (!IsUserBaseLine(kind))
        return QStringLiteral("[%1]%2").arg(BaseLineKindName(kind), valueText);
    // A user line named Stop with value text 105 and the percent flag becomes "[Stop]105%";
    // without a name it is "105%".
    const QString name = entry.strText.Text();
    QString label = name.isEmpty() ? valueText : QStringLiteral("[%1]%2").arg(name, valueText);
    if (entry.nPercent == 1)
        label += QLatin1Char('%');
    return label;
}

QString BaseLineBreakoutText(const QString& code, const QString& valueText, const QString& name, bool upward)
{
    // The three texts go in through one arg call, which fills all the places in a single pass, so
    // a percent sign inside the value text is not taken for a place marker.
    return upward ? QStringLiteral("%1 %2위치 %3 상향돌파").arg(code, valueText, name)
                  : QStringLiteral("%1 %2위치 %3 하향돌파").arg(code, valueText, name);
}

void DrawBaseLineAcross(CDrawing& drawing, CGlobalMemDC* memDC, QPainter* dc, const CRect& block, int y,
                        const tagBaseLineEntry& entry)
{
    RendererObjects objects(drawing, memDC, dc);
    // Width 0 selects the dotted style but still needs a pen one pixel wide, hence the lower bound
    // of 1.
    objects.Select(objects.MakePen(entry.nWidth == 0 ? PS_DOT : PS_SOLID, std::max(entry.nWidth, 1), entry.crColor));
    drawing.Line(dc, block.left, y, block.right, y);
}

void DrawBaseLineLabel(CDrawing& drawing, QPainter* dc, const CRect& block, int position, int y, int textHeight,
                       const QString& label)
{
    const int w = drawing.GetTextWidth(dc, label);
    // For a line at y = 100 and text 12 high the box runs from 87 to 99, which leaves the line's
    // own row free. The left and right edges are filled in below by position.
    RECT box{0, y - textHeight - 1, 0, y - 1};
    if (position == 0) {
        box.left = block.left + 1;
        box.right = block.left + w + 1;
    } else if (position == 1) {
        box.left = block.right - w - 1;
        box.right = block.right - 1;
    } else {
        // With the middle at 100 and text 40 wide the box runs from 79 to 119, one pixel left of
        // centre.
        const int mid = (block.left + block.right) / 2;
        box.left = mid - w / 2 - 1;
        box.right = mid + w / 2 - 1;
    }
    drawing.DrawTextW(dc, label, &box, 0);
}

// A move that stops on the line reports nothing; the next draw reports the side it leaves to. For
// a line at 100, going from 99 to 100 gives 0 and then from 100 to 101 gives 1. Leaving back down
// to 99 gives -1, although the close was never above the line.
int BaseLineCrossing(double previous, double value, double last)
{
    if (previous == DBL_MAX || last == DBL_MAX)
        return 0;
    const int before = CompareFloat(previous, value, kBreakoutTolerance);
    const int now = CompareFloat(last, value, kBreakoutTolerance);
    if (before <= 0 && now == 1)
        return 1;
    if (before >= 0 && now == -1)
        return -1;
    return 0;
}

void TellBaseLineBreakout(const CBasicBlock& pane, const tagBaseLineEntry& entry, const QString& valueText,
                          int direction)
{
    // The result of BaseLineCrossing can be passed on unchecked, since 0 shows no message and
    // makes no sound.
    if (direction == 0)
        return;
    const QString shown = IsPercentBaseLine(entry) ? valueText + QLatin1Char('%') : valueText;
    pane.MessageDisplay(
        BaseLineBreakoutText(pane.GetBaseCodeName(), shown, BaseLineKindName(entry.nKind), direction > 0), 0);
    // This value asks Windows for the simple beep rather than one of the sounds tied to a message
    // icon.
    MessageBeep(0xFFFFFFFF);
}
