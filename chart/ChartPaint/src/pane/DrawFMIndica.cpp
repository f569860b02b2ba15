// The indicator dispatch: a formula object's cloud, base lines, elements by their draw type,
// signal element and moving-average marks, in the order they lie over each other.
#include "DrawBlock.h"

#include "IndicaNames.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"

#include <algorithm>

namespace {

// A draw type 7 element with this sub-setting is drawn as plain bars.
constexpr int NEWS_AS_BARS = 1;
// Cycle objects (kind 4) that draw their first element on the left scale as well.
constexpr int LEFT_SCALE_LINE = 1;

} // namespace

void CDrawBlock::DrawFMIndica(CObjectIndex* obj, int bSelected)
{
    if (!obj)
        return;
    // The hatched cloud lies under the object's own lines; the filled one the pass paints
    // beneath every object.
    if (IsIchimokuObject(*obj) && obj->IsIchimokuFiilBand() == 0) {
        // This clip covers the cloud alone. It is lifted again so that the first base line pass
        // runs unclipped, whereas the second pass runs inside the clip set below.
        ClipToBlock();
        CallRenderer("DrawIchimokuCloud", &CDrawBlock::DrawIchimokuCloud, obj, bSelected);
        Unclip();
    }
    const bool baseLines = obj->GetLogicBaseCount() > 0;
    if (baseLines)
        CallRenderer("DrawIndicaBaseLine", &CDrawBlock::DrawIndicaBaseLine, obj, 1);

    ClipToBlock();
    // A hidden signal element is treated as none at all, so the later steps need only test the
    // pointer.
    CObjectElement* signal = obj->GetObjSigElement();
    if (IsHiddenElement(signal))
        signal = nullptr;
    // The histogram is drawn before the elements so that they lie over it. The signal's line
    // follows near the end, through DrawIndicaElement.
    if (signal && signal->GetElmIndicaType() == indica::DrawSignalHistogram)
        CallElementRenderer("DrawSignalOscBar", &CDrawBlock::DrawSignalOscBar, obj, signal, bSelected);

    const int selectedIndex = obj->GetElmSelectedIndex();
    // An object with the box name draws its first element at most. The minimum keeps the count at
    // 0 when it has no elements.
    const int count = obj->GetObjLogicName() == indica::BoxName ? std::min(1, obj->GetObjElementCount())
                                                         : obj->GetObjElementCount();
    // Outlives the loop because the left scale line below reuses it. It then holds the state of
    // the last shown element, or bSelected if none was shown.
    int lastSelected = bSelected;
    for (int i = 0; i < count; ++i) {
        CObjectElement* elm = obj->GetObjElement(i);
        if (IsHiddenElement(elm))
            continue;
        // An element is marked when the whole object is selected or when the index is its own.
        // With index 1 of three elements, only the second gets 1.
        lastSelected = bSelected == 1 && (selectedIndex == indica::SelectAll || selectedIndex == i) ? 1 : 0;
        DrawIndicaElement(obj, elm, lastSelected, false);
    }
    // The first element has already been drawn in the loop. This is a second drawing of it, with
    // scale mode 1 for the left scale.
    if (obj->GetObjectKindType() == OBJECT_KIND_MARKET && obj->GetCalcObjI_Info() == LEFT_SCALE_LINE) {
        CObjectElement* first = obj->GetObjElement(0);
        if (!IsHiddenElement(first))
            CallIndicaLine(obj, first, lastSelected, 1);
    }
    if (baseLines)
        CallRenderer("DrawIndicaBaseLine", &CDrawBlock::DrawIndicaBaseLine, obj, 0);

    if (signal) {
        // The signal element has no index in the element list, so its selection is recognised by
        // IsSignalSelection rather than by comparing positions.
        const int signalSelected = bSelected == 1 && indica::IsSignalSelection(selectedIndex) ? 1 : 0;
        DrawIndicaElement(obj, signal, signalSelected, true);
        if (signal->GetSignalBuySell() == 1) {
            TraceDraw("DrawSignalBuySell", [&] { return TraceObject(obj); });
            DrawSignalBuySell(obj);
        }
    }
    DrawIndicaMAExtras(obj);
    Unclip();
}

// Serves both the ordinary elements and the signal element. The signal flag matters for four
// types: period candles, bars or news, and line dots are skipped for a signal, while the signal
// histogram type draws its line only for one. The caller filters out hidden and null elements, as
// elm is used here without a test.
void CDrawBlock::DrawIndicaElement(CObjectIndex* obj, CObjectElement* elm, int selected, bool signal)
{
    switch (int(elm->GetElmIndicaType())) {
    case indica::DrawLine:
        CallIndicaLine(obj, elm, selected, 0);
        break;
    case indica::DrawBars:
        CallElementRenderer("DrawIndicaBar", &CDrawBlock::DrawIndicaBar, obj, elm, selected);
        break;
    case indica::DrawOscBars:
        CallElementRenderer("DrawIndicaOSCBar", &CDrawBlock::DrawIndicaOSCBar, obj, elm, selected);
        break;
    case indica::DrawDots:
        CallElementRenderer("DrawIndicaDot", &CDrawBlock::DrawIndicaDot, obj, elm, selected);
        break;
    case indica::DrawArea:
        CallElementRenderer("DrawIndicaMountain", &CDrawBlock::DrawIndicaMountain, obj, elm, selected);
        break;
    case indica::DrawStep:
        CallElementRenderer("DrawIndicaStep", &CDrawBlock::DrawIndicaStep, obj, elm, selected);
        break;
    case indica::DrawPeriodCandles:
        if (!signal)
            CallElementRenderer("DrawIndicaCandle", &CDrawBlock::DrawIndicaCandle, obj, elm, selected);
        break;
    case indica::DrawBarsOrNews:
        if (signal)
            break;
        if (elm->GetSubInfo1() == NEWS_AS_BARS)
            CallElementRenderer("DrawIndicaBar", &CDrawBlock::DrawIndicaBar, obj, elm, selected);
        else
            CallElementRenderer("DrawIndicaNewsBar", &CDrawBlock::DrawIndicaNewsBar, obj, elm, selected);
        break;
    case indica::DrawSignalHistogram:
        // The signal's histogram went beneath the elements; its line goes over them.
        if (signal)
            CallIndicaLine(obj, elm, selected, 0);
        break;
    case indica::DrawLineDots:
        if (!signal)
            CallElementRenderer("DrawIndicaLineDot", &CDrawBlock::DrawIndicaLineDot, obj, elm, selected);
        break;
    default:
        // Draw type 8 and anything above 10 draw nothing.
        break;
    }
}

// The three extras are independent, so one object can show them all. Period signals apply to every
// moving-average kind named here and to Ichimoku objects, the other two to the price moving
// average alone.
void CDrawBlock::DrawIndicaMAExtras(CObjectIndex* obj)
{
    const QString name = obj->GetObjLogicName();
    const bool priceMA = name == indica::PriceMAName;
    const bool movingAverage =
        priceMA || name == indica::VolumeMAName || name == indica::MARibbonName || IsIchimokuObject(*obj);
    if (movingAverage && obj->IsN_MAPeriodSignal() == 1) {
        TraceDraw("DrawMAPeriodSignal", [&] { return TraceObject(obj); });
        DrawMAPeriodSignal(obj);
    }
    if (priceMA && obj->IsN_MAPriceRatio() == 1) {
        TraceDraw("DrawMAPriceRatio", [&] { return TraceObject(obj); });
        DrawMAPriceRatio(obj);
    }
    // Zero is a valid setting for the region box; only a negative value turns it off.
    if (priceMA && obj->GetMARegionBox() >= 0) {
        TraceDraw("DrawMARegionBox", [&] { return TraceObject(obj); });
        DrawMARegionBox(obj);
    }
}

// The trace is issued before the renderer runs, so it shows which element was being drawn if the
// renderer does not return. Both obj and the renderer must be valid.
void CDrawBlock::CallElementRenderer(const char* name, ElementRenderer renderer, CObjectIndex* obj,
                                     CObjectElement* elm, int selected)
{
    TraceDraw(name, [&] {
        return QStringLiteral("%1,%2,%3").arg(TraceObject(obj), TraceElement(obj, elm)).arg(selected);
    });
    (this->*renderer)(obj, elm, selected);
}

// Lines have their own wrapper because DrawIndicaLine takes a scale mode that the ElementRenderer
// signature has no room for. Mode 0 is the ordinary drawing and 1 the left scale.
void CDrawBlock::CallIndicaLine(CObjectIndex* obj, CObjectElement* elm, int selected, int scaleMode)
{
    TraceDraw("DrawIndicaLine", [&] {
        return QStringLiteral("%1,%2,%3,%4")
            .arg(TraceObject(obj), TraceElement(obj, elm))
            .arg(selected)
            .arg(scaleMode);
    });
    DrawIndicaLine(obj, elm, selected, scaleMode);
}

// Names an element by comparing pointers, not contents: the signal element gives "sig", the third
// list element "2", and one that belongs to neither "other".
QString CDrawBlock::TraceElement(const CObjectIndex* obj, const CObjectElement* elm) const
{
    if (elm == obj->GetObjSigElement())
        return QStringLiteral("sig");
    for (int i = 0; i < obj->GetObjElementCount(); ++i)
        if (obj->GetObjElement(i) == elm)
            return QString::number(i);
    return QStringLiteral("other");
}
