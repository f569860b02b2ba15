// The Ichimoku cloud between the two leading spans: filled polygons split where the spans
// cross, or one hatch line per bar, coloured by the span on top and carried over the
// shifted bars past the last one.
#include "DrawBlock.h"

#include "IndicaNames.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/AnalGeometry.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiRaster.h"

namespace {

const QString SPAN1_FORMULA = QStringLiteral("ichimokusenkouspan1");
const QString SPAN2_FORMULA = QStringLiteral("ichimokusenkouspan2");
const QString SPAN1_NAME = QStringLiteral("선행스팬1");
const QString SPAN2_NAME = QStringLiteral("선행스팬2");
const QString SPAN1_SHORT = QStringLiteral("span1");
const QString SPAN2_SHORT = QStringLiteral("span2");

// Ichimoku's selected element index that marks leading span 1, and span 2.
constexpr int SELECT_SPAN1 = 2;
constexpr int SELECT_SPAN2 = 3;

bool IsSpan(const CObjectElement& elm, const QString& formula, const QString& name, const QString& shortName)
{
    const QString lowerName = elm.GetElmLogicName().toLower();
    return elm.GetLogicFormular().toLower().contains(formula) || lowerName.contains(name)
        || lowerName.contains(shortName);
}

enum CloudColour { CLOUD_NONE = -1, CLOUD_UP, CLOUD_DOWN };

} // namespace

void CDrawBlock::DrawIchimokuCloud(CObjectIndex* obj, int bSelected)
{
    if (!obj || !m_pDC)
        return;
    // The last element that matches each span; an element is tried as span 1 first.
    CObjectElement* span1 = nullptr;
    CObjectElement* span2 = nullptr;
    for (int k = 0; k < obj->GetObjElementCount(); ++k) {
        CObjectElement* elm = obj->GetObjElement(k);
        if (!elm)
            continue;
        if (IsSpan(*elm, SPAN1_FORMULA, SPAN1_NAME, SPAN1_SHORT))
            span1 = elm;
        else if (IsSpan(*elm, SPAN2_FORMULA, SPAN2_NAME, SPAN2_SHORT))
            span2 = elm;
    }
    if (IsHiddenElement(span1) || IsHiddenElement(span2))
        return;
    const CPacketMemory* series1 = span1->GetElementPacket();
    const CPacketMemory* series2 = span2->GetElementPacket();
    const RendererRange range = GetRendererRange(obj);
    if (!series1 || !series2 || !range.IsDrawable())
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    const bool filled = obj->IsIchimokuFiilBand() == 1;
    const bool xor1 = filled && m_nIchimokuFill == 1;
    COLORREF colours[2] = {obj->GetIChimokuUpCloud(), obj->GetIChimokuDnCloud()};

    RendererDC dc(*this);
    CPen* pens[2] = {};
    CBrush* brushes[2] = {};
    if (filled) {
        // A single filled cloud is painted exclusive-or: its colours turned so that over the
        // background they show as they are, and what lies beneath shows through.
        if (xor1) {
            for (COLORREF& c : colours)
                c = XORFillColor(c);
            dc.XOR();
        }
        dc.NullPen();
        for (int c = 0; c < 2; ++c)
            brushes[c] = dc.MakeBrush(colours[c]);
    } else {
        dc.HollowBrush();
        pens[CLOUD_UP] = dc.MakePen(span1->GetLineStyle(), span1->GetLineWeight(), colours[CLOUD_UP]);
        pens[CLOUD_DOWN] = dc.MakePen(span2->GetLineStyle(), span2->GetLineWeight(), colours[CLOUD_DOWN]);
    }
    int current = CLOUD_NONE;
    const auto select = [&](int colour) {
        if (colour == current || colour == CLOUD_NONE)
            return;
        current = colour;
        if (filled)
            dc.Select(brushes[colour]);
        else
            dc.Select(pens[colour]);
    };

    const int first = pane.GetStartIndex();
    const int end = pane.GetEndIndex() + pane.GetShiftXSize();
    const double w = IndicaBarWidth();
    const auto yOf = [&](double v) { return RendererYPos(ToRendererValue(v, range.percent), range.max, range.min, 0); };
    bool firstSegment = true;
    for (int i = first; i < end; ++i) {
        const double a = series1->GetValue(PDT_CLOSE, i);
        const double b = series2->GetValue(PDT_CLOSE, i);
        const double a2 = series1->GetValue(PDT_CLOSE, i + 1);
        const double b2 = series2->GetValue(PDT_CLOSE, i + 1);
        if (a == DBL_MAX || b == DBL_MAX || a2 == DBL_MAX || b2 == DBL_MAX)
            continue;
        if ((a > b && firstSegment) || (a >= b && a2 > b2))
            select(CLOUD_UP);
        else if ((b > a && firstSegment) || (b >= a && b2 > a2))
            select(CLOUD_DOWN);
        else if (current == CLOUD_NONE)
            select(CLOUD_UP);

        const int x = IndicaXCenter(i - first);
        const int x2 = IndicaXCenter(i + 1 - first);
        const int ya = yOf(a);
        const int yb = yOf(b);
        const int ya2 = yOf(a2);
        const int yb2 = yOf(b2);
        if (filled) {
            // Bars two pixels wide leave a fall of span 1 under span 2 unsplit.
            const bool crosses = (int(w) > 2 && a > b && b2 > a2) || (b > a && a2 > b2);
            POINT crossing{};
            if (crosses && GetIntersectPoint({x, ya}, {x2, ya2}, {x, yb}, {x2, yb2}, &crossing)) {
                if (x != x2) {
                    POINT before[3] = {{x, ya}, crossing, {x, yb}};
                    Polygon(m_pDC, before, 3, 1);
                }
                if (a2 > b2)
                    select(CLOUD_UP);
                else if (a2 < b2)
                    select(CLOUD_DOWN);
                if (x != x2) {
                    POINT after[3] = {crossing, {x2, ya2}, {x2, yb2}};
                    Polygon(m_pDC, after, 3, 1);
                }
            } else if (x != x2) {
                POINT band[4] = {{x, ya}, {x2, ya2}, {x2, yb2}, {x, yb}};
                Polygon(m_pDC, band, 4, 1);
            }
        } else {
            Line(m_pDC, x, ya, x, yb);
        }
        firstSegment = false;
    }
    dc.Copy();
    if (bSelected == 1) {
        const int selected = obj->GetElmSelectedIndex();
        if (selected == SELECT_SPAN1 || selected == indica::SelectAll)
            DrawIndicaSelectMarks(obj, span1, range.max, range.min, w, 0);
        if (selected == SELECT_SPAN2 || selected == indica::SelectAll)
            DrawIndicaSelectMarks(obj, span2, range.max, range.min, w, 0);
    }
}
