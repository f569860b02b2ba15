// One object's item of a special-chart block's title line: the marker, the object's texts
// at one bar (the price and volume texts here, those of indicators and cycle items in their
// own file), the element title rectangles the title hit test reads, and where the next item
// goes.
#include "CalcBlock.h"
#include "CheckedPacketValue.h"

#include "CaptionPieces.h"
#include "LeadingNumber.h"
#include "TitlePieces.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"
#include "platform/GdiPen.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace {

constexpr int kBuyItem = -100;
constexpr int kSellItem = -200;

const std::array<const char*, 9> kPeriodUnits = {"틱", "초", "분", "시", "일", "주", "월", "분기", "년"};


// The texts of one item drawn one after another along its row.
struct TitleRow {
    CCalcBlock& block;
    QPainter* dc;
    CRect row; // left: the next text's x; top, right (the wrap edge) and bottom of the row
    COLORREF colour;
    int lineStart = -1; // where the row's texts began: a wrapped line starts there again

    // Draws the text at the pen position and moves past it (by gap beyond its width); the
    // text's x and width in the out arguments for an element rectangle. A text that would
    // run past the wrap edge goes on a line of its own below.
    void Put(const QString& text, int gap = 1, int* at = nullptr, int* width = nullptr)
    {
        const int w = block.GetTextWidth(dc, text);
        if (lineStart < 0)
            lineStart = row.left;
        // A closing bracket stays with the text it closes: only what follows it wraps.
        if (row.left > lineStart && row.left + w > row.right) {
            const TitleBracketSplit split = SplitClosingBracket(
                text, row.left, row.right, [&](const QString& piece) { return block.GetTextWidth(dc, piece); });
            if (!split.kept.isEmpty()) {
                const int close = block.GetTextWidth(dc, split.kept);
                block.SetTextColor(dc, colour);
                block.DrawTitleText(dc, split.kept, RECT{row.left, row.top, row.left + close + 1, row.bottom}, colour);
                row.left += close + 1;
                Put(split.rest, gap, at, width);
                return;
            }
        }
        if (row.left > lineStart && row.left + w > row.right) {
            const int height = row.bottom - row.top;
            row.top = row.bottom;
            row.bottom = row.top + height;
            row.left = lineStart;
        }
        block.SetTextColor(dc, colour);
        block.DrawTitleText(dc, text, RECT{row.left, row.top, row.right, row.bottom}, colour);
        if (at)
            *at = row.left;
        if (width)
            *width = w;
        row.left += w + gap;
    }
};

QString Doubled(QString name)
{
    return name.replace(u'&', QStringLiteral("&&"));
}

bool IsPointChart(ENPriceKindType kind)
{
    return kind == 15 || kind == 36;
}

} // namespace

COLORREF CCalcBlock::GetTitleTextColor() const
{
    const COLORREF text = m_pBasicBlock->GetBlockTextColor();
    if (m_pBasicBlock->GetBackGroundType() == 0 && text == m_pBasicBlock->GetBlockBGColor())
        return InvertColor(text);
    return text;
}

QString CCalcBlock::GetTitleValueText(double value, const CObjectIndex* object) const
{
    if (value != DBL_MAX && m_nVolFmtOption != 0)
        value = GetDepressedValue(value, m_nVolFmtOption);
    return GetYPacketStringOfFormat(value, GetObjFloatPoint(object), m_nPriceFmtOption);
}

CRect CCalcBlock::DrawObjTitle(QPainter* pDC, int nObj, CRect rc, int nIndex, int* pGap)
{
    int gap = 5;
    if (pGap)
        *pGap = gap;
    CObjectIndex* object = m_arrObject.value(nObj);
    if (!pDC || !object || object->GetObjElementCount() < 1)
        return CRect(rc.left, rc.top, rc.right, rc.top);
    const CBasicBlock& pane = *m_pBasicBlock;
    const int S = pane.GetStartIndex(), E = pane.GetEndIndex();
    int j = nIndex;
    if (object->GetObjectKindType() != OBJECT_KIND_PRICE) {
        if (j < 0)
            j = E;
        j = std::max(S, std::min(j, E));
    }

    const int H = GetTextHeight(pDC, QStringLiteral("차트"));
    const int mid = (rc.top + rc.top + H) / 2;
    SetBkMode(pDC, 1);
    const bool selected = object->GetElmSelectedIndex() >= 0;
    if (!m_bTitleLayoutOnly)
        DrawTitleMarker(*this, pDC, rc.left, mid, selected);
    NoteTitleShape(QStringLiteral("marker"), CRect(rc.left - 1, mid - 7, rc.left + 9, mid + 8), selected ? 1 : 0);
    const COLORREF text = GetTitleTextColor();
    SetTextColor(pDC, text);
    SetBkColor(pDC, pane.GetBlockBGColor());
    TitleRow row{*this, pDC, CRect(rc.left + 8, rc.top, rc.right, rc.top + H), text};

    switch (object->GetObjectKindType()) {
    case OBJECT_KIND_PRICE:
        if (!DrawPriceObjTitle(row.dc, *object, row.row, rc.left, j, text))
            return CRect(row.row.left, rc.top, rc.right, rc.top + H);
        break;
    case OBJECT_KIND_VOLUME:
        row.Put(object->GetObjLogicName());
        if (pane.GetTitleDspType() == 2 || pane.GetTitleDspType() == 3)
            row.Put(QStringLiteral("(%1) ").arg(GetTitleValueText(CheckedValueAt(pane.GetPacket(7), PDT_VOLUME, j), object)));
        break;
    case OBJECT_KIND_INDICATOR:
    case OBJECT_KIND_CYCLE:
        row.row.left = DrawObjTitleTexts(pDC, nObj, row.row, j, row.row.left, text);
        break;
    default:
        break;
    }

    // Whether the next object's item still fits on this row.
    const int x = row.row.left;
    if (nObj < int(m_arrObject.size()) - 1)
        gap = GetTitleObjWidth(pDC, nObj + 1, j);
    if (pGap)
        *pGap = gap;
    const int top = row.row.top;
    if (x >= rc.right - gap)
        return CRect(x, top + H, rc.right, top + 2 * H);
    return CRect(x, top, rc.right, top + H);
}

bool CCalcBlock::DrawPriceObjTitle(QPainter* pDC, CObjectIndex& price, CRect& row, int left, int j, COLORREF text)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const ENPriceKindType K = m_nPriceKind;
    const int P = pane.GetTitleDspType();
    const QString code = pane.GetBaseCodeName();
    TitleRow put{*this, pDC, row, text};
    const auto done = [&](bool withEnd) {
        row = put.row;
        return withEnd;
    };

    if (K == 24) {
        // The pie's slices by name, in the colours of their slices; a zero slice is none.
        const CPacketMemory* prices = pane.GetPacket(0);
        int k = 0;
        for (int r = 0; prices && r < prices->GetPacketSize(); ++r) {
            const double close = prices->GetValue(PDT_CLOSE, r);
            if (close == DBL_MAX)
                break;
            if (close == 0.0)
                continue;
            put.colour = pane.GetGroupBodyColor(k++ % 10);
            const QString name = pane.GetUserXDTString(r);
            put.Put(P == 0 ? name : QStringLiteral("%1(%2)").arg(name, QString::asprintf("%.2f", close)));
        }
    } else if (K == 25) {
        const QStringList parts = code.split(u'/');
        if (parts.size() > 1 && pane.GetChartFrameType() == 6) {
            if (pane.GetGroupDataCount() > 1) {
                for (int n = 0; n < parts.size(); ++n) {
                    const bool last = n == parts.size() - 1;
                    put.colour = last ? pane.GetGroupLineColor(n) : pane.GetGroupBodyColor(n);
                    put.Put(parts.at(n));
                }
            }
        } else {
            put.Put(code);
        }
        return done(false);
    } else if (K == 42) {
        put.Put(code + u' ');
        return done(false);
    } else if (K == 36) {
        put.Put(code + u' ');
        put.Put(m_strWork);
        return done(false);
    } else if (P == 0) {
        const int frame = pane.GetChartFrameType();
        CObjectElement* first = price.GetObjElement(0);
        if (IsPolylineKind() && (frame == 1 || frame == 2 || frame == 7 || frame == 8) && first)
            put.colour = first->GetLineColor();
        int at = 0, width = 0;
        put.Put(Doubled(code) + u' ', 1, &at, &width);
        if (first)
            first->SetElmTitleRect(at, row.top, at + width + 1, row.bottom);
        return done(false);
    }

    if (LeadingNumber(pane.GetBaseCodeMarket()) == TITLE_ONE_TICK_MARKET && (j == kBuyItem || j == kSellItem)) {
        const bool buy = j == kBuyItem;
        const QString side = buy ? QStringLiteral("매수") : QStringLiteral("매도");
        const int w = GetTextWidth(pDC, side);
        if (int(pane.Get1TickBSImpType()) == (buy ? 1 : 2)) {
            const QPen oldPen = pDC->pen();
            const QBrush oldBrush = pDC->brush();
            const CRect frame(left - 2, row.top - 2, put.row.left + w + 1, row.bottom + 1);
            if (!m_bTitleLayoutOnly) {
                pDC->setPen(MakePen(PS_SOLID, 1, pane.GetBlockTextColor()));
                pDC->setBrush(Qt::NoBrush);
                Rectangle(pDC, frame.left, frame.top, frame.right, frame.bottom);
                pDC->setPen(oldPen);
                pDC->setBrush(oldBrush);
            }
            NoteTitleShape(QStringLiteral("frame"), frame.ToQRect().adjusted(-1, -1, 1, 1), pane.GetBlockTextColor());
        }
        put.Put(side, 2);
        return done(false);
    }

    DrawPriceValueTitle(put.dc, price, put.row, put.colour, j, text);
    return done(true);
}

void CCalcBlock::DrawPriceValueTitle(QPainter* pDC, CObjectIndex& price, CRect& row, COLORREF headColour, int j,
                                     COLORREF text)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const ENPriceKindType K = m_nPriceKind;
    TitleRow put{*this, pDC, row, headColour};
    const CPacketMemory* series = pane.GetPacket(7);
    const CPacketMemory* prices = pane.GetPacket(0);

    double close = DBL_MAX, date = DBL_MAX;
    // The current price shown (not an element's close): its change is measured as the value
    // axis' last-price mark measures it, against the pane's previous close.
    bool current = false;
    if (K == 11 && j < 0) {
        // The point-and-figure column still forming: the last real-time value.
        close = m_dLastRealValue;
        current = close != DBL_MAX;
        date = pane.GetPNFLastDateTime();
        j = pane.GetEndIndex();
    } else {
        const CPacketMemory* shown = IsPointChart(K) || K == 18 ? prices : series;
        close = CheckedValueAt(shown, PDT_CLOSE, j);
        // The newest element is still forming: its close is the chart's current price, the
        // value axis' last-price mark.
        if (shown && j == shown->GetPacketSize() - 1 && K != 12 && m_dLastRealValue != DBL_MAX) {
            close = m_dLastRealValue;
            current = true;
        }
        const bool priceDate = IsPointChart(K) || K == 18;
        date = CheckedValueAt(priceDate ? prices : series, PDT_DATETIME, j);
    }

    // Without its price line a profile of time slots names their length alone; one without
    // slots (day bars) shows the price title.
    if (K == 18 && !pane.IsMKProfie_PriceLine() && HasProfileTimeSlots()) {
        m_strShownTitle = QStringLiteral("단위:%1분 ").arg(GetMPSlotMinutes(m_nMPSlotIndex));
        put.Put(m_strShownTitle);
        row = put.row;
        return;
    }

    const QString closeText = GetTitleValueText(close, &price);
    m_strShownClose = closeText;
    const QString dateText = GetXPacketStringOfFormat(date, 18, 0, 0);
    QString head;
    const bool codeName = pane.IsShowTitleCodeName(), period = pane.IsShowTitlePeriod();
    if (pane.IsShowTitleBar() && !codeName && !period && K != 17) {
        head = QStringLiteral("%1 종:%2(").arg(dateText, closeText);
    } else {
        QString prefix;
        if (codeName)
            prefix = Doubled(pane.GetBaseCodeName());
        if (period) {
            const int type = pane.GetPacketPeriodType();
            const QString unit = type >= 0 && type < int(kPeriodUnits.size()) ? QString::fromUtf8(kPeriodUnits[size_t(type)])
                                                                               : QString();
            prefix += QStringLiteral("%1%2").arg(pane.GetPacketFreqValues(type)).arg(unit);
        }
        if (K == 17 && pane.IsShowTitleBar() && !codeName && !period)
            prefix = Doubled(pane.GetBaseCodeName());
        head = date == DBL_MAX ? QStringLiteral("%1 N/A 종:%2(").arg(prefix, closeText)
                               : QStringLiteral("%1 %2 종:%3(").arg(prefix, dateText, closeText);
    }
    put.Put(head);

    // The change against the close before, both taken on the title's scale.
    const double previous = current || K == 18 ? pane.GetPrevCloseValue(-1)
                          : IsPointChart(K)        ? CheckedValueAt(prices, PDT_CLOSE, j - 1)
                                                   : CheckedValueAt(series, PDT_CLOSE, j - 1);
    const auto scaled = [this](double v) {
        return v != DBL_MAX && m_nVolFmtOption != 0 ? GetDepressedValue(v, m_nVolFmtOption) : v;
    };
    int direction = 0;
    const QString change = TitleChangeText(scaled(close), scaled(previous), GetObjFloatPoint(&price), m_nPriceFmtOption,
                                           &direction, QStringLiteral("0.00% 0"));
    m_strShownChange = change;
    if (direction > 0)
        put.colour = 0x0000FF;
    else if (direction < 0)
        put.colour = 0xFF0000;
    put.Put(change);

    put.colour = text;
    const QString tail = GetPriceTitleTail(&price, j);
    m_strShownTitle = head + change + tail;
    put.Put(tail);
    row = put.row;
}
