// The pane's base lines (previous day's and today's prices, limits, pivot and Demark levels,
// four user values) across the price block, their labels, and the breakout alerts of the
// last close crossing one of them between two draws.
#include "DrawBlock.h"

#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"
#include "platform/GdiPen.h"
#include "platform/GdiRaster.h"
#include "platform/Sound.h"

#include <QPainter>
#include <QScopeGuard>

namespace {

constexpr int kFirstPivotDemarkKind = 12;
constexpr int kLastPivotDemarkKind = 19;
constexpr int kFirstUserKind = 20;
constexpr int kLastUserKind = 23;
// The close line itself: crossing it is no breakout.
constexpr int kCloseLineEntry = 7;
// Values this close to a line count as on it.
constexpr double kBreakoutTolerance = double(float(1e-5));

bool IsUserKind(int kind)
{
    return kind >= kFirstUserKind && kind <= kLastUserKind;
}

bool IsPercentUserLine(const tagBaseLineEntry& entry)
{
    return IsUserKind(entry.nKind) && entry.nPercent == 1;
}

} // namespace

QString CDrawBlock::BaseLineLabel(const tagBaseLineEntry& entry, const QString& valueText)
{
    const int kind = entry.nKind;
    if (!IsUserKind(kind))
        return QStringLiteral("[%1]%2").arg(BaseLineKindName(kind), valueText);
    const QString name = entry.strText.Text();
    QString label = name.isEmpty() ? valueText : QStringLiteral("[%1]%2").arg(name, valueText);
    if (entry.nPercent == 1)
        label += QLatin1Char('%');
    return label;
}

QString CDrawBlock::BaseLineBreakoutText(const QString& code, const QString& valueText, const QString& name,
                                         bool upward)
{
    return upward ? QStringLiteral("%1 %2위치 %3 상향돌파").arg(code, valueText, name)
                  : QStringLiteral("%1 %2위치 %3 하향돌파").arg(code, valueText, name);
}

int CDrawBlock::BaseLineDecimals() const
{
    return m_nForcedDecimals >= 0 ? m_nForcedDecimals : m_pBasicBlock->GetPacketFloatingPoint();
}

void CDrawBlock::DrawBaseLines()
{
    if (!m_pBasicBlock || !m_pDC)
        return;
    CBasicBlock& pane = *m_pBasicBlock;
    const tagBaseLineInfo info = pane.GetBaseLineInfo();
    if (pane.GetBaseLineCount() <= 0 || info.nShow == 0)
        return;

    const bool labels = info.nLabelPos >= 0;
    const int textHeight = GetTextHeight(m_pDC, QStringLiteral("텍스트"));
    const COLORREF oldText = labels ? SetTextColor(m_pDC, pane.GetBlockTextColor()) : 0;
    SetPenMode(m_pDC, R2_COPYPEN);
    const COLORREF oldBack = SetBkColor(m_pDC, pane.GetBlockBGColor());
    const auto restore = qScopeGuard([&] {
        if (labels)
            SetTextColor(m_pDC, oldText);
        SetBkColor(m_pDC, oldBack);
    });

    const RendererRange range = GetRendererRange(GetPriceObject());
    if (!range.IsDrawable() || range.max == range.min)
        return;
    const CPacketMemory* prices = pane.GetPacket(0);
    const double last = prices ? prices->GetLastValue(PDT_CLOSE) : DBL_MAX;
    const int decimals = BaseLineDecimals();
    const int mid = (m_rcBlock.left + m_rcBlock.right) / 2;

    for (int i = 0; i < BASE_LINE_KIND_COUNT; ++i) {
        const tagBaseLineEntry& entry = info.lines[size_t(i)];
        if (entry.nOn == 0)
            continue;
        const int kind = entry.nKind;
        const double v = kind < kFirstUserKind ? pane.GetBaseLineValue(kind, 0) : entry.dValue;
        if (kind >= kFirstPivotDemarkKind && kind <= kLastPivotDemarkKind)
            m_bPivotDemarkBase = 1;
        if (v == DBL_MAX)
            continue;
        const bool percent = IsPercentUserLine(entry);
        if (percent && (v < 0.0 || v > 100.0))
            continue;
        const double placed = percent ? range.min + (range.max - range.min) * v / 100.0
                                      : ToRendererValue(v, range.percent);
        const int y = HorzBaseLineRow(placed, range.max, range.min);
        if (y < 0)
            continue;
        DrawHorzLineAcross(y, entry.nWidth == 0 ? PS_DOT : PS_SOLID, std::max(entry.nWidth, 1), entry.crColor);

        if (labels && entry.nLabel == 1) {
            const double shown = m_nDepressUnit != 0 ? GetDepressedValue(v, m_nDepressUnit) : v;
            const QString label =
                BaseLineLabel(entry, GetYPacketStringOfFormat(shown, decimals, m_nValueFormat));
            const int tw = GetTextWidth(m_pDC, label);
            RECT box{0, y - textHeight - 1, 0, y - 1};
            if (info.nLabelPos == 0) {
                box.left = m_rcBlock.left + 1;
                box.right = m_rcBlock.left + tw + 1;
            } else if (info.nLabelPos == 1) {
                box.left = m_rcBlock.right - tw - 1;
                box.right = m_rcBlock.right - 1;
            } else {
                box.left = mid - tw / 2 - 1;
                box.right = mid + tw / 2 - 1;
            }
            DrawTextW(m_pDC, label, &box, 0);
        }
        if (i == kCloseLineEntry)
            pane.SetScrollPosForceRedraw(1);
        else if (info.nCrossNotice == 1)
            AlertBaseLineBreakout(entry, v, last);
    }
    m_dBasePrevLastClose = last;
}

void CDrawBlock::AlertBaseLineBreakout(const tagBaseLineEntry& entry, double value, double last)
{
    // Without a close now or at the previous draw (the first draw after new data) nothing
    // has crossed.
    const double previous = m_dBasePrevLastClose;
    if (previous == DBL_MAX || last == DBL_MAX)
        return;
    const int before = CompareFloat(previous, value, kBreakoutTolerance);
    const int now = CompareFloat(last, value, kBreakoutTolerance);
    const bool upward = before <= 0 && now == 1;
    const bool downward = !upward && before >= 0 && now == -1;
    if (!upward && !downward)
        return;
    QString valueText = GetYPacketStringOfFormat(value, BaseLineDecimals(), m_nValueFormat);
    if (IsPercentUserLine(entry))
        valueText += QLatin1Char('%');
    CBasicBlock& pane = *m_pBasicBlock;
    pane.MessageDisplay(BaseLineBreakoutText(pane.GetBaseCodeName(), valueText, BaseLineKindName(entry.nKind), upward), 0);
    MessageBeep(0xFFFFFFFF);
}
