/*
 * Resolves a frame id to one of three targets and passes the call on: the frame's window, the same
 * window as a CChartWnd, or its main pane. Which one is used depends on where the operation is
 * implemented, so adding an object may go to the pane while deleting it goes to the window. Some
 * methods do more than forward: they hold a wait cursor, put the control's own options back after
 * a template, or choose between two searches. Skin colours, logo settings and derived extra data
 * go to the whole frame list instead of one id. The settings near the end live in the control
 * itself and are partly passed on to what already exists.
 */
#pragma once

// The interface's frame operations that reach one frame's chart window or its main pane by
// the frame id: objects, comparison items, user data, date lists, tool tips, selection
// regions, user lines and the frame's display settings. With no frame of that id an
// operation does nothing and answers the failure value its kind has (-1 for counts and
// kinds, 0 for results, an empty text, a default record). Compiled once for both controls
// by ChartCtrlInstances.cpp.

#include "ChartHost/ChartCtrlBase.h"

#include "ChartHost/ChartCtrl.h"

#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "ChartManager.h"
#include "ChartTaskAllBar.h"
#include "ChartWnd.h"
#include "ChartWndWaitCursor.h"

#include <cfloat>

namespace chart_ctrl_frame_ops {

// The pane's colour and style answers in the interface's types.
inline int ColourOut(int result, DWORD colour, unsigned long& out)
{
    // Written whatever the result says, so the caller's variable is overwritten even when the
    // result reports a failure. DWORD has 32 bits and unsigned long at least as many, so the cast
    // loses nothing.
    out = static_cast<unsigned long>(colour);
    return result;
}

} // namespace chart_ctrl_frame_ops

// Narrows the frame's window to CChartWnd for the operations the general window type does not
// offer. A dynamic_cast of null gives null, so a missing frame and a window of another class end
// in the same null and callers need a single test.
template <class Interface> CChartWnd* CChartCtrlBase<Interface>::FrameChartWnd(int frameId)
{
    return dynamic_cast<CChartWnd*>(FrameWindow(frameId));
}

// ===== Value names, items and the frame's texts

template <class Interface> void CChartCtrlBase<Interface>::SetValueNames(int frameId, const QString& close, const QString& volume)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetValueNames(close, volume);
}

// The loop stops at the smaller of the list's size and the shown count, and the count is taken as
// at least 1. With four frames in the list and m_nChartFrameSize 2, frames 0 and 1 take the names;
// with m_nChartFrameSize 0 the first frame still does. Frames further along the list are not
// touched.
template <class Interface> void CChartCtrlBase<Interface>::SetValueNames(const QString& close, const QString& volume)
{
    // Every frame the control shows.
    for (int i = 0; i < m_arChartManager.size() && i < std::max(m_nChartFrameSize, 1); ++i)
        if (ChartFrame* frame = m_arChartManager[i]; frame && frame->GetChartWnd() && frame->GetChartWnd()->GetBasicBlock())
            frame->GetChartWnd()->GetBasicBlock()->SetValueNames(close, volume);
}

template <class Interface> void CChartCtrlBase<Interface>::UpdateDeriveExtraData(tagPacketCoreDataExtra extra, int position)
{
    // Goes through the whole list, not just the shown frames as SetValueNames does. Empty entries
    // and windows that are no CChartWnd become null in the condition and are skipped.
    for (ChartFrame* frame : std::as_const(m_arChartManager))
        if (auto* wnd = frame ? dynamic_cast<CChartWnd*>(frame->GetChartWnd()) : nullptr)
            wnd->UpdateDeriveExtraData(extra, position);
}

template <class Interface> void CChartCtrlBase<Interface>::SetBaseCodeName(short frameId, const char16_t* name)
{
    // A null name is passed on as an empty text. Any other name is read up to its terminating
    // zero, so the host must end it with one.
    if (CChartWnd* wnd = FrameChartWnd(frameId))
        wnd->SetBaseCodeName(name ? QString::fromUtf16(name) : QString());
}

template <class Interface> int CChartCtrlBase<Interface>::GetCurrencyDataType(long frameId)
{
    CBasicBlock* pane = FramePane(int(frameId));
    // The answer is the pane's currency scale type, so a change to the values of that setting also
    // changes what the host reads through this method.
    return pane ? pane->GetCurrencyScaleType() : -1;
}

template <class Interface> void CChartCtrlBase<Interface>::SetShowWeekDate(int frameId, int show)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetShowWeekDate(show);
}

template <class Interface> void CChartCtrlBase<Interface>::SetEmptyFillDataType(int frameId, EnNADataFillType type)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetEmptyFillDataType(int(type));
}

template <class Interface> void CChartCtrlBase<Interface>::AddFormMenuItem(int frameId, const QString& text)
{
    if (CChartWnd* wnd = FrameChartWnd(frameId))
        wnd->AddFormMenuItem(text);
}

// The text is the only handle on an item, so the host has to give the same text it used with
// AddFormMenuItem.
template <class Interface> void CChartCtrlBase<Interface>::DelFormMenuItem(int frameId, const QString& text)
{
    if (CChartWnd* wnd = FrameChartWnd(frameId))
        wnd->DelFormMenuItem(text);
}

// ===== Date lists

template <class Interface> int CChartCtrlBase<Interface>::AdjustMarketDTList(int frameId, const QString& name, int redraw)
{
    CChartWnd* wnd = FrameChartWnd(frameId);
    // -1 here, but 0 in AdjustDTList: a host that calls both must not test them for the same
    // failure value.
    if (!wnd)
        return -1;
    // A named variable, so that it lives until the method returns and covers the whole adjustment;
    // an unnamed temporary would be gone before the next line. It stands after the null test, so a
    // call for a missing frame never creates it.
    const chart_host::WaitCursor wait;
    return wnd->AdjustMarketDTList(name, redraw);
}

// Addresses one series by block, object and element, where AdjustMarketDTList finds it by name.
template <class Interface> int CChartCtrlBase<Interface>::AdjustDTList(int frameId, int block, int object, int element, int redraw)
{
    CChartWnd* wnd = FrameChartWnd(frameId);
    if (!wnd)
        return 0;
    const chart_host::WaitCursor wait;
    return wnd->AdjustDTList(block, object, element, redraw);
}

// ===== Templates and settings of a frame

template <class Interface> void CChartCtrlBase<Interface>::ChangeChartTemplProperty(int frameId, CProperty_BASE* record)
{
    CChartWnd* wnd = FrameChartWnd(frameId);
    // Both are needed: a null record leaves the frame as it was, including the two options set
    // further down.
    if (!wnd || !record)
        return;
    // The template has to go in before the two option calls. Whatever it does to the frame's
    // options, the control's values are then the last ones written; in the reverse order they
    // could be lost.
    wnd->ChangeChartTemplProperty(record, -1);
    // The record carries no drawing options: the frame keeps the control's.
    wnd->SetANALItemLink(m_bANALItemLink);
    wnd->SetANALPeriodChange(m_bANALPeriodChange);
}

template <class Interface> void CChartCtrlBase<Interface>::LoadChartTemplEvent(int frameId, const QString& name,
                                                                             ENChartDataEventType event, int value)
{
    if (CChartWnd* wnd = FrameChartWnd(frameId))
        wnd->LoadChartTemplEvent(name, int(event), value);
}

// Works in two steps on two targets: the pane changes its period information, then the window
// draws. The pane is always given 0, so the host's redraw argument never reaches it.
template <class Interface> void CChartCtrlBase<Interface>::ChangeMultiPeriodInfo(int frameId, int redraw)
{
    CBasicBlock* pane = FramePane(frameId);
    if (!pane)
        return;
    // The host steps the view forward; its second argument only says whether to redraw.
    pane->ChangeMultiPeriodInfo(0);
    // Exactly 1 asks for the redraw. With 0, 2 or -1 the pane has already changed, but nothing is
    // drawn from here.
    if (redraw != 1)
        return;
    // Drawing belongs to the window, which is looked up separately by the same id; having found
    // the pane does not supply it.
    if (ChartFrameWindow* wnd = FrameWindow(frameId))
        wnd->RedrawChart();
}

// ===== Tool tips

template <class Interface> double CChartCtrlBase<Interface>::GetTooltipDate(int frameId, int exact)
{
    ChartFrameWindow* window = FrameWindow(frameId);
    // DBL_MAX stands for "no date", because 0 could be taken for a date value. GetTooltipIndex
    // uses -1 for the same purpose, as 0 is a valid index.
    return window ? window->GetTooltipDate(exact) : DBL_MAX;
}

template <class Interface> int CChartCtrlBase<Interface>::GetTooltipIndex(int frameId, int exact)
{
    ChartFrameWindow* window = FrameWindow(frameId);
    return window ? window->GetTooltipIndex(exact) : -1;
}

template <class Interface> int CChartCtrlBase<Interface>::SetForceTextTooltip(int frameId)
{
    ChartFrameWindow* window = FrameWindow(frameId);
    return window ? window->SetForceTextTooltip() : 0;
}

// ===== A frame's bars by position

template <class Interface> void CChartCtrlBase<Interface>::ReShowScrollBar(int index, int show)
{
    // The index is a position in the frame list, not a control id. QList::value gives a null
    // pointer for a position out of range, so -1 or a number past the end falls through the cast
    // and nothing happens; operator[] would not allow that.
    if (auto* manager = dynamic_cast<CChartManager*>(m_arChartManager.value(index)))
        manager->ReShowScrollBar(show, 1);
}

// Takes a list position as ReShowScrollBar does. A frame id given here by mistake would reach
// another frame or none, without any sign.
template <class Interface> void CChartCtrlBase<Interface>::ReShowTitleBar(int index, int show)
{
    if (auto* manager = dynamic_cast<CChartManager*>(m_arChartManager.value(index)))
        manager->ReShowTitleBar(show, 1);
}

// ===== Comparison items

template <class Interface> void CChartCtrlBase<Interface>::ChangeCompareScaleType(int frameId, int type, double value)
{
    // The frame's function tool "비교차트타입" with the type and value.
    if (ChartFrameWindow* wnd = FrameWindow(frameId))
        wnd->ChangeFUNCToolType(142, type, value);
}

// Takes the same way through the window as ChangeCompareScaleType. The tool number, 143 instead of
// 142, is all that tells the two requests apart, so the pair must stay distinct.
template <class Interface> void CChartCtrlBase<Interface>::ChangeComparePosType(int frameId, int type, double value)
{
    if (ChartFrameWindow* wnd = FrameWindow(frameId))
        wnd->ChangeFUNCToolType(143, type, value);
}

// Turns the pane's comparison base index into the date and time stored at that place in the price
// data. With 120 records and base index 40 it answers the value of record 40; with no pane, no
// price data or an index outside the data it answers DBL_MAX.
template <class Interface> double CChartCtrlBase<Interface>::GetComparePosDateTime(int frameId)
{
    CBasicBlock* pane = FramePane(frameId);
    // -1 for a missing pane lets the one range test below handle this case too.
    const int index = pane ? pane->GetCompareBaseIndex() : -1;
    const CPacketMemory* prices = pane ? pane->GetPacket(ENPacketMemoryType(0)) : nullptr;
    // The null test has to come first, as the size is read through the same pointer. The last
    // valid index is the size less one: of 120 records 119 passes and 120 does not. An empty
    // series lets no index through.
    if (!prices || index < 0 || index >= prices->GetPacketSize())
        return DBL_MAX;
    return prices->GetValue(PDT_DATETIME, index);
}

template <class Interface> int CChartCtrlBase<Interface>::GetComparePosIndex(int frameId)
{
    CBasicBlock* pane = FramePane(frameId);
    // The index is answered as the pane holds it, without a check against the amount of data;
    // GetComparePosDateTime makes that check before it reads.
    return pane ? pane->GetCompareBaseIndex() : -1;
}

template <class Interface> void CChartCtrlBase<Interface>::SetCompareDrawCandle(int frameId, int candle)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetCompareDrawCandle(candle);
}

template <class Interface> int CChartCtrlBase<Interface>::IsCompareDrawCandle(int frameId)
{
    CBasicBlock* pane = FramePane(frameId);
    // -1 counts as true in a plain condition, so a host has to rule it out before it uses the
    // answer as yes or no. The same holds for IsCompareZeroLine.
    return pane ? pane->IsCompareDrawCandle() : -1;
}

template <class Interface> void CChartCtrlBase<Interface>::SetCompareZeroLine(int frameId, int zeroLine)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetCompareZeroLine(zeroLine);
}

template <class Interface> int CChartCtrlBase<Interface>::IsCompareZeroLine(int frameId)
{
    CBasicBlock* pane = FramePane(frameId);
    return pane ? pane->IsCompareZeroLine() : -1;
}

// The host chooses just the type; the pane's second argument is fixed to 0 here.
template <class Interface> void CChartCtrlBase<Interface>::SetCompareBaseScale(int frameId, int type)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetCompareBaseScale(type, 0);
}

template <class Interface> int CChartCtrlBase<Interface>::GetChartCompareCount(int frameId)
{
    CBasicBlock* pane = FramePane(frameId);
    // -1 tells a missing frame from a frame without comparison items, which a plain 0 could not.
    return pane ? pane->GetCompareObjCount(0) : -1;
}

template <class Interface> QString CChartCtrlBase<Interface>::GetCompareSubName(int frameId, int index)
{
    CBasicBlock* pane = FramePane(frameId);
    // An empty text can mean a missing frame as well as an empty name in the pane.
    // GetChartCompareCount tells the two apart, because it answers -1 without a pane.
    return pane ? pane->GetCompareSubName(index) : QString();
}

template <class Interface> QString CChartCtrlBase<Interface>::GetCompareSubCode(int frameId, int index)
{
    CBasicBlock* pane = FramePane(frameId);
    return pane ? pane->GetCompareSubCode(index) : QString();
}

// A setter with an answer: the text the pane returns is handed back, and it is empty when there is
// no pane.
template <class Interface> QString CChartCtrlBase<Interface>::SetCompareSubName(int frameId, int index, const QString& name)
{
    CBasicBlock* pane = FramePane(frameId);
    return pane ? pane->SetCompareSubName(index, name) : QString();
}

template <class Interface> QString CChartCtrlBase<Interface>::SetCompareSubCode(int frameId, int index, const QString& code)
{
    CBasicBlock* pane = FramePane(frameId);
    return pane ? pane->SetCompareSubCode(index, code) : QString();
}

// The kind comes as a plain int and is cast to the enumeration without a check, so the host must
// pass a value the enumeration knows. The target is a float and is passed on without rounding.
template <class Interface>
int CChartCtrlBase<Interface>::MoveChartCompareIndex(int frameId, int kind, int source, int object, float target, int relayout)
{
    CBasicBlock* pane = FramePane(frameId);
    return pane ? pane->MoveChartCompareIndex(ENObjectKindType(kind), source, object, target, relayout) : 0;
}

template <class Interface> void CChartCtrlBase<Interface>::SetCompareEventType(int frameId, int type)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetCompareEventType(type);
}

template <class Interface> int CChartCtrlBase<Interface>::GetCompareEventType(int frameId)
{
    CBasicBlock* pane = FramePane(frameId);
    return pane ? pane->GetCompareEventType() : -1;
}

// Removing goes to the window, by name here and by block and ordinal in DelCompareChartIndex,
// although the comparison getters and setters above ask the pane directly.
template <class Interface> int CChartCtrlBase<Interface>::DelChartCompareObject(int frameId, const QString& name, int flag)
{
    CChartWnd* wnd = FrameChartWnd(frameId);
    return wnd ? wnd->DelChartCompareObject(name, flag) : 0;
}

template <class Interface> int CChartCtrlBase<Interface>::DelCompareChartIndex(int frameId, int block, int ordinal)
{
    CChartWnd* wnd = FrameChartWnd(frameId);
    return wnd ? wnd->DelCompareChartIndex(block, ordinal) : 0;
}

// Block and n say which object is meant; name, code, market and division are its new item and
// travel together, so the host has to supply all four even when one of them changes.
template <class Interface>
int CChartCtrlBase<Interface>::ChangeChartCompareObject(int frameId, int block, int n, const QString& name,
                                                        const QString& code, int market, int division)
{
    CBasicBlock* pane = FramePane(frameId);
    return pane ? pane->ChangeChartCompareObject(block, n, name, code, market, division) : 0;
}

template <class Interface> int CChartCtrlBase<Interface>::ReposCurrencyLists(int frameId, int separate, int block, int resize)
{
    CBasicBlock* pane = FramePane(frameId);
    if (!pane)
        return -1;
    pane->ReposCurrencyLists(separate, block, resize);
    // The answer is the host's own argument, not a result of the pane: a call with separate 1
    // gives 1 once the pane is found. It therefore says just that the frame exists, and a separate
    // of -1 could not be told from a missing frame.
    return separate;
}

// ===== Objects

template <class Interface> void CChartCtrlBase<Interface>::DeleteChartObjKind(int frameId, int type)
{
    // The int becomes the enumeration unchecked; a number it does not know is passed on as it is.
    if (CChartWnd* wnd = FrameChartWnd(frameId))
        wnd->DeleteChartObjKind(ENBlockDeleteType(type));
}

template <class Interface> int CChartCtrlBase<Interface>::GetChartKindObjCount(int frameId, ENObjectKindType kind, int priceBlockOnly)
{
    CBasicBlock* pane = FramePane(frameId);
    return pane ? pane->GetChartKindObjCount(kind, priceBlockOnly) : -1;
}

// Completes GetChartKindObjCount: that method gives the number of objects of a kind, this one the
// name of the n-th. A loop up to the count runs zero times for a missing frame, because the count
// is then -1.
template <class Interface> QString CChartCtrlBase<Interface>::GetChartKindObjName(int frameId, ENObjectKindType kind, int n)
{
    CBasicBlock* pane = FramePane(frameId);
    return pane ? pane->GetChartKindObjName(kind, n) : QString();
}

template <class Interface> int CChartCtrlBase<Interface>::GetFMIndicaElmSize(int frameId, const QString& name, int byPosition)
{
    CBasicBlock* pane = FramePane(frameId);
    return pane ? pane->GetFMIndicaElmSize(name, byPosition) : -1;
}

// The element parameter is an output that just the pane can fill. Without the frame it keeps the
// caller's value, so the caller should set it beforehand or test the text for being empty.
template <class Interface>
QString CChartCtrlBase<Interface>::GetFMIndicaElmName(int frameId, const QString& name, int n, int& element, int byPosition)
{
    CBasicBlock* pane = FramePane(frameId);
    return pane ? pane->GetFMIndicaElmName(name, n, element, byPosition) : QString();
}

template <class Interface> int CChartCtrlBase<Interface>::GetFMIndicaFloatPoint(int frameId, int block, int position)
{
    CBasicBlock* pane = FramePane(frameId);
    return pane ? pane->GetFMIndicaFloatPoint(block, position) : -1;
}

template <class Interface> int CChartCtrlBase<Interface>::GetChartObjectCount(int frameId, int block)
{
    CBasicBlock* pane = FramePane(frameId);
    // The kind is fixed to -1, so the host cannot narrow this count by kind; GetChartKindObjCount
    // takes a kind for that purpose.
    return pane ? pane->GetBlockObjectCount(block, ENObjectKindType(-1)) : -1;
}

template <class Interface>
int CChartCtrlBase<Interface>::ChangePrcProperty(int frameId, long kind, unsigned long colour1, unsigned long colour2, int value)
{
    CBasicBlock* pane = FramePane(frameId);
    return pane ? pane->ChangePrcProperty(kind, colour1, colour2, value) : 0;
}

// All the arguments are integers told apart by position, so two swapped ones still compile. Their
// order must match the pane's method exactly.
template <class Interface>
int CChartCtrlBase<Interface>::ChangeElmProperty(int frameId, long kind, long block, long object, long element, long drawType,
                                                 unsigned long colour, long style, long weight, long a, long b, int redraw)
{
    CBasicBlock* pane = FramePane(frameId);
    return pane ? pane->ChangeElmProperty(kind, block, object, element, drawType, colour, style, weight, a, b, redraw) : 0;
}

// The order differs from ChangeElmProperty: here the three plain values follow the draw type and
// the two colours come last, while there the colour comes directly after the draw type.
template <class Interface>
int CChartCtrlBase<Interface>::ChangeObjDrawType(int frameId, int block, int object, int drawType, int a, int b, int c,
                                                 unsigned long colour1, unsigned long colour2)
{
    CBasicBlock* pane = FramePane(frameId);
    return pane ? pane->ChangeObjDrawType(block, object, drawType, a, b, c, colour1, colour2) : 0;
}

template <class Interface>
int CChartCtrlBase<Interface>::GetObjectIndexProperty(int frameId, int block, int position, unsigned long& colour, int& style,
                                                      int& weight)
{
    CBasicBlock* pane = FramePane(frameId);
    // Without a pane colour, style and weight keep what the caller had in them; the 0 is the one
    // sign that they were not filled.
    if (!pane)
        return 0;
    DWORD value = 0;
    return chart_ctrl_frame_ops::ColourOut(pane->GetObjectIndexProperty(block, position, value, style, weight), value, colour);
}

// Finds the object by kind and name, where GetObjectIndexProperty takes its block and position.
template <class Interface>
int CChartCtrlBase<Interface>::GetObjectProperty(int frameId, int kind, const QString& name, unsigned long& colour, int& style,
                                                 int& weight)
{
    CBasicBlock* pane = FramePane(frameId);
    if (!pane)
        return 0;
    DWORD value = 0;
    return chart_ctrl_frame_ops::ColourOut(pane->GetObjectProperty(ENObjectKindType(kind), name, value, style, weight), value,
                                           colour);
}

// Fills four references through the pane: name, code, market and gubun. All four stay untouched
// when there is no pane, so they mean nothing unless the answer has been checked.
template <class Interface>
int CChartCtrlBase<Interface>::GetObjectCommInfo(int frameId, int block, int position, QString& name, QString& code,
                                                 int& market, int& gubun)
{
    CBasicBlock* pane = FramePane(frameId);
    return pane ? pane->GetObjectCommInfo(block, position, name, code, market, gubun) : 0;
}

// The y-scale type is fixed to 6, as in the short form below and in ChangeMarketPriceObject, so
// the host cannot choose it for market objects; AddUserChartObject leaves it open. A change of
// that number has to be made in all three places.
template <class Interface>
void CChartCtrlBase<Interface>::AddMarketChartObject(int frameId, const QString& name, int block, ENObjectIndicaType drawType,
                                                     unsigned long colour, int style, int weight, int notify, int option)
{
    if (CChartWnd* wnd = FrameChartWnd(frameId))
        wnd->AddMarketChartObject(ENObjectYScaleType(6), name, block, drawType, COLORREF(colour), style, weight, notify, option);
}

// The short form goes to another method of the window, AddMKChartObj, and passes no block, draw
// type, colour, style or weight. Whatever those become is settled there, not here.
template <class Interface> void CChartCtrlBase<Interface>::AddMarketChartObject(int frameId, const QString& name, int notify, int option)
{
    if (CChartWnd* wnd = FrameChartWnd(frameId))
        wnd->AddMKChartObj(ENObjectYScaleType(6), name, notify, option);
}

template <class Interface>
void CChartCtrlBase<Interface>::ChangeMarketChartObject(int frameId, const QString& name, const QString& division, int value,
                                                        int notify)
{
    if (CChartWnd* wnd = FrameChartWnd(frameId))
        wnd->ChangeMarketChartObject(name, division, value, notify);
}

template <class Interface>
void CChartCtrlBase<Interface>::ChangeMarketPriceObject(int frameId, const QString& name, int block, ENObjectIndicaType drawType,
                                                        unsigned long colour, int style, int weight, int notify, int option)
{
    if (CChartWnd* wnd = FrameChartWnd(frameId))
        wnd->ChangeMarketPriceObject(ENObjectYScaleType(6), name, block, drawType, COLORREF(colour), style, weight, notify,
                                     option);
}

// Deletes by name and kind through the window, while AddUserChartObject adds through the pane.
// Work the window does around a deletion therefore has no counterpart here when an object is
// added.
template <class Interface>
void CChartCtrlBase<Interface>::DelUserChartObject(int frameId, const QString& name, ENObjectKindType kind, int resize)
{
    if (CChartWnd* wnd = FrameChartWnd(frameId))
        wnd->DelUserChartObject(name, kind, resize);
}

template <class Interface>
void CChartCtrlBase<Interface>::AddUserChartObject(int frameId, const QString& name, ENObjectKindType kind,
                                                   ENObjectYScaleType yScale, int block, ENObjectIndicaType drawType,
                                                   unsigned long colour, int style, int weight, int option)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->AddUserChartObj(name, kind, yScale, block, drawType, COLORREF(colour), style, weight, option);
}

// The key distinguishes entries together with name and kind; DelFMChartObjectIndex takes the same
// three, so the host has to remember the key it passed. The parameter block is handed on as a raw
// pointer, neither tested nor copied here, and must stay valid at least until the call returns.
template <class Interface>
void CChartCtrlBase<Interface>::AddFMChartObjectIndex(int frameId, const QString& name, ENObjectKindType kind,
                                                      ENObjectYScaleType yScale, int block, int key,
                                                      ENObjectIndicaType drawType, unsigned long colour, int style,
                                                      int weight, int a, int b, tagFuctionParam* params)
{
    if (CChartWnd* wnd = FrameChartWnd(frameId))
        wnd->AddFMChartObjectIndex(name, kind, yScale, block, key, drawType, COLORREF(colour), style, weight, a, b, params);
}

template <class Interface>
void CChartCtrlBase<Interface>::DelFMChartObjectIndex(int frameId, const QString& name, ENObjectKindType kind, int key, int unused)
{
    // The last argument is forwarded in spite of its name, because the window's method has a place
    // for it.
    if (CChartWnd* wnd = FrameChartWnd(frameId))
        wnd->DelFMChartObjectIndex(name, kind, key, unused);
}

// Finds the entry by name and key, without the kind that adding and deleting take. The colour is
// cast to the 32-bit COLORREF on the way.
template <class Interface>
int CChartCtrlBase<Interface>::ChangeFMObjectPropertyIndex(int frameId, int unused, const QString& name, int key,
                                                           unsigned long colour, int style, int weight, int redraw,
                                                           tagFuctionParam* params)
{
    CBasicBlock* pane = FramePane(frameId);
    return pane ? pane->ChangeFMObjectPropertyIndex(unused, name, key, COLORREF(colour), style, weight, redraw, params) : 0;
}

template <class Interface>
int CChartCtrlBase<Interface>::GetFMObjectPropertyIndex(int frameId, int unused, const QString& name, int calcType,
                                                        unsigned long& colour, int& style, int& weight, int& value,
                                                        tagFuctionParam* params)
{
    CBasicBlock* pane = FramePane(frameId);
    // Without a pane none of the references is written and the parameter block is not touched.
    if (!pane)
        return 0;
    DWORD found = 0;
    return chart_ctrl_frame_ops::ColourOut(
        pane->GetFMObjectPropertyIndex(unused, name, calcType, found, style, weight, value, params), found, colour);
}

// Goes to the pane and has no answer, so the host cannot tell from this call whether the element
// was added. The five integers after the draw type are handed on by position.
template <class Interface>
void CChartCtrlBase<Interface>::AddUserObjectElement(int frameId, const QString& name, ENObjectKindType kind, int block,
                                                     int position, int addToExisting, const QString& element,
                                                     ENObjectIndicaType drawType, int a, int b, int c, int d, int e)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->AddUserObjectElement(name, kind, block, position, addToExisting, element, drawType, a, b, c, d, e);
}

// Answers 1 or 0, and gives the place found through block and object. The pane's two searches
// answer differently, one with a result and one with a kind, and this method brings them to one
// form.
template <class Interface>
int CChartCtrlBase<Interface>::GetObjectBlockIndex(int frameId, ENObjectKindType kind, const QString& name, int& block,
                                                   int& object)
{
    CBasicBlock* pane = FramePane(frameId);
    if (!pane)
        return 0;
    // The price and the volume are found by kind, every other object by its name.
    if (kind == ENObjectKindType(0) || kind == ENObjectKindType(1))
        return pane->FindChartKindObj(kind, block, object);
    // The name search answers the kind it found, with -1 for none: a found kind of 3 gives 1, and
    // -1 gives 0. The kind the host asked for plays no part in this comparison.
    return pane->GetUserDataPacket(name, block, object) == ENObjectKindType(-1) ? 0 : 1;
}

// ===== User data series

template <class Interface>
ENObjectKindType CChartCtrlBase<Interface>::GetUserDataPacket(int frameId, const QString& name, int& block, int& object)
{
    CChartWnd* wnd = FrameChartWnd(frameId);
    // -1 is also the kind that GetObjectBlockIndex reads as "not found", so a missing frame looks
    // to the caller like a missing object. Block and object are then left unwritten.
    return wnd ? wnd->GetUserDataPacket(name, block, object) : ENObjectKindType(-1);
}

template <class Interface> void CChartCtrlBase<Interface>::ClearUserDataPacket(int frameId, const QString& name)
{
    if (CChartWnd* wnd = FrameChartWnd(frameId))
        wnd->ClearUserDataPacket(name);
}

template <class Interface> int CChartCtrlBase<Interface>::AddUserXDTString(int frameId, const QString& text, int front)
{
    CChartWnd* wnd = FrameChartWnd(frameId);
    // -1 rather than 0, as in the other adding methods of this section, so a host can use the one
    // test "below zero" for a missing frame.
    return wnd ? wnd->AddUserXDTString(text, front) : -1;
}

template <class Interface> int CChartCtrlBase<Interface>::GetUserXDTString(int frameId, const QString& text)
{
    CChartWnd* wnd = FrameChartWnd(frameId);
    return wnd ? wnd->GetUserXDTString(text) : -1;
}

template <class Interface> int CChartCtrlBase<Interface>::AddUserSameXDTString(int frameId)
{
    CChartWnd* wnd = FrameChartWnd(frameId);
    return wnd ? wnd->AddUserSameXDTString() : -1;
}

// The text comes before the index, the order the other updating methods also keep: first what is
// written, then where.
template <class Interface> int CChartCtrlBase<Interface>::UpdateUserXDTString(int frameId, const QString& text, int index)
{
    CChartWnd* wnd = FrameChartWnd(frameId);
    return wnd ? wnd->UpdateUserXDTString(text, index) : -1;
}

template <class Interface>
int CChartCtrlBase<Interface>::AddUserDataRQType(int frameId, int query, tagPacketCoreData record, int a, int b, int c)
{
    CChartWnd* wnd = FrameChartWnd(frameId);
    return wnd ? wnd->AddUserDataRQType(query, record, a, b, c) : -1;
}

// This form names the series by block, object and element, the next one by object name and
// element. Each goes to the window's method of the same shape, so the name is not turned into a
// place here.
template <class Interface>
int CChartCtrlBase<Interface>::AddUserSameDataBasic(int frameId, int block, int object, int element, int reverse, int position,
                                                    int recalc)
{
    CChartWnd* wnd = FrameChartWnd(frameId);
    return wnd ? wnd->AddUserSameDataBasic(block, object, element, reverse, position, recalc) : -1;
}

template <class Interface>
int CChartCtrlBase<Interface>::AddUserSameDataBasic(int frameId, const QString& name, int element, int reverse, int position,
                                                    int recalc)
{
    CChartWnd* wnd = FrameChartWnd(frameId);
    return wnd ? wnd->AddUserSameDataBasic(name, element, reverse, position, recalc) : -1;
}

// The record is taken by value and copied again into the window's parameter, so the host can reuse
// its own struct for the next call.
template <class Interface>
int CChartCtrlBase<Interface>::AddUserDataBasic(int frameId, int block, int object, int element, tagPacketCoreData record,
                                                int reverse, int position, int recalc)
{
    CChartWnd* wnd = FrameChartWnd(frameId);
    return wnd ? wnd->AddUserDataBasic(block, object, element, record, reverse, position, recalc) : -1;
}

template <class Interface>
int CChartCtrlBase<Interface>::AddUserDataBasic(int frameId, const QString& name, int element, tagPacketCoreData record,
                                                int reverse, int position, int recalc)
{
    CChartWnd* wnd = FrameChartWnd(frameId);
    return wnd ? wnd->AddUserDataBasic(name, element, record, reverse, position, recalc) : -1;
}

// Has the same shape as AddUserDataBasic, with the unused argument in the element's place. It is
// still forwarded; leaving it out would shift the arguments behind it.
template <class Interface>
int CChartCtrlBase<Interface>::AddMarketDataBasic(int frameId, int block, int object, int unused, tagPacketCoreData record,
                                                  int reverse, int position, int recalc)
{
    CChartWnd* wnd = FrameChartWnd(frameId);
    return wnd ? wnd->AddMarketDataBasic(block, object, unused, record, reverse, position, recalc) : -1;
}

// Adds one number instead of a whole record. This exists just by name; there is no form with block
// and object, and the same goes for InsertUserDataValue.
template <class Interface>
int CChartCtrlBase<Interface>::AddUserDataValue(int frameId, const QString& name, int element, double value, int reverse,
                                                int position, int recalc)
{
    CChartWnd* wnd = FrameChartWnd(frameId);
    return wnd ? wnd->AddUserDataValue(name, element, value, reverse, position, recalc) : -1;
}

// Inserting puts the index before the record, while UpdateUserDataBasic puts the record before the
// index. Keep this in mind when turning one call into the other.
template <class Interface>
int CChartCtrlBase<Interface>::InsertUserDataBasic(int frameId, int block, int object, int element, int index,
                                                   tagPacketCoreData record, int calc)
{
    CChartWnd* wnd = FrameChartWnd(frameId);
    return wnd ? wnd->InsertUserDataBasic(block, object, element, index, record, calc) : -1;
}

template <class Interface>
int CChartCtrlBase<Interface>::InsertUserDataBasic(int frameId, const QString& name, int element, int index,
                                                   tagPacketCoreData record, int calc)
{
    CChartWnd* wnd = FrameChartWnd(frameId);
    return wnd ? wnd->InsertUserDataBasic(name, element, index, record, calc) : -1;
}

template <class Interface>
int CChartCtrlBase<Interface>::InsertMarketDataBasic(int frameId, int block, int object, int countElement, int index,
                                                     tagPacketCoreData record, int calc)
{
    CChartWnd* wnd = FrameChartWnd(frameId);
    return wnd ? wnd->InsertMarketDataBasic(block, object, countElement, index, record, calc) : -1;
}

// Index and value are an int and a double side by side, so swapping them would still compile
// through implicit conversion, with the fraction of the value cut off.
template <class Interface>
int CChartCtrlBase<Interface>::InsertUserDataValue(int frameId, const QString& name, int element, int index, double value,
                                                   int calc)
{
    CChartWnd* wnd = FrameChartWnd(frameId);
    return wnd ? wnd->InsertUserDataValue(name, element, index, value, calc) : -1;
}

// Writes one column of one entry and has no answer. Unlike the adding and inserting methods, which
// give -1, a missing frame goes unnoticed here.
template <class Interface>
void CChartCtrlBase<Interface>::UpdateUserDataValue(int frameId, int block, int object, int element, double value,
                                                    ENPacketDataType column, int index)
{
    if (CChartWnd* wnd = FrameChartWnd(frameId))
        wnd->UpdateUserDataValue(block, object, element, value, column, index);
}

template <class Interface>
void CChartCtrlBase<Interface>::UpdateUserDataValue(int frameId, const QString& name, int element, double value,
                                                    ENPacketDataType column, int index)
{
    if (CChartWnd* wnd = FrameChartWnd(frameId))
        wnd->UpdateUserDataValue(name, element, value, column, index);
}

template <class Interface>
void CChartCtrlBase<Interface>::UpdateUserDataBasic(int frameId, const QString& name, int element, tagPacketCoreData record,
                                                    int index)
{
    if (CChartWnd* wnd = FrameChartWnd(frameId))
        wnd->UpdateUserDataBasic(name, element, record, index);
}

// Replaces a whole record at an index. As with UpdateUserDataValue the host learns nothing about a
// missing frame, so a host that needs to know can ask GetUserDataPacketSize first, which answers
// -1 then.
template <class Interface>
void CChartCtrlBase<Interface>::UpdateUserDataBasic(int frameId, int block, int object, int element, tagPacketCoreData record,
                                                    int index)
{
    if (CChartWnd* wnd = FrameChartWnd(frameId))
        wnd->UpdateUserDataBasic(block, object, element, record, index);
}

template <class Interface>
void CChartCtrlBase<Interface>::UpdateMarketDataBasic(int frameId, int block, int object, int unused, tagPacketCoreData record,
                                                      int index)
{
    if (CChartWnd* wnd = FrameChartWnd(frameId))
        wnd->UpdateMarketDataBasic(block, object, unused, record, index);
}

template <class Interface>
int CChartCtrlBase<Interface>::GetUserDataPacketSize(int frameId, const QString& name, int element, ENPacketDataType column)
{
    CChartWnd* wnd = FrameChartWnd(frameId);
    // 0 can be the size of an empty series, so the missing frame gets -1.
    return wnd ? wnd->GetUserDataPacketSize(name, element, column) : -1;
}

template <class Interface>
int CChartCtrlBase<Interface>::GetUserDataPacketSize(int frameId, int block, int object, int element, ENPacketDataType column)
{
    CChartWnd* wnd = FrameChartWnd(frameId);
    return wnd ? wnd->GetUserDataPacketSize(block, object, element, column) : -1;
}

template <class Interface>
double CChartCtrlBase<Interface>::GetUserDataValue(int frameId, int block, int object, int element, ENPacketDataType column,
                                                   int index, int last)
{
    CChartWnd* wnd = FrameChartWnd(frameId);
    // DBL_MAX again marks the missing value; GetUserDataBasic has no such mark and answers a
    // default record.
    return wnd ? wnd->GetUserDataValue(block, object, element, column, index, last) : DBL_MAX;
}

template <class Interface>
tagPacketCoreData CChartCtrlBase<Interface>::GetUserDataBasic(int frameId, int block, int object, int element, int index, int last)
{
    CChartWnd* wnd = FrameChartWnd(frameId);
    return wnd ? wnd->GetUserDataBasic(block, object, element, index, last) : tagPacketCoreData();
}

template <class Interface>
void CChartCtrlBase<Interface>::ClearChartObjData(int frameId, long blockFlag, int block, int position, int redraw)
{
    // The interface's long is narrowed to the int the window takes, so the flag has to fit into an
    // int.
    if (CChartWnd* wnd = FrameChartWnd(frameId))
        wnd->ClearChartObjData(int(blockFlag), block, position, redraw);
}

// ===== Sell-side reference prices

template <class Interface>
void CChartCtrlBase<Interface>::SetTodayOHL_Sell(int frameId, const char16_t*, short kind, double open, double high, double low)
{
    CBasicBlock* pane = FramePane(frameId);
    // Kind 0 is the one accepted here; a call with any other kind is dropped without a sign. The
    // text parameter has no name because it is not read, so the prices go to the frame's pane
    // whatever code the host passes.
    if (!pane || kind != 0)
        return;
    // Three separate setters, without a redraw from here; the close has no place in this call.
    pane->SetTodayOpen_Sell(open);
    pane->SetTodayHigh_Sell(high);
    pane->SetTodayLow_Sell(low);
}

// The kind decides how much is used. Kind 0 writes all four prices to the pane; kind 2 looks for
// the compared item of the given code and writes its close alone, so open, high and low are
// dropped; any other kind changes nothing.
template <class Interface>
void CChartCtrlBase<Interface>::SetPrevOHLC_Sell(int frameId, const char16_t* code, short kind, double open, double high,
                                                 double low, double close)
{
    CBasicBlock* pane = FramePane(frameId);
    if (!pane)
        return;
    if (kind == 0) {
        pane->SetPrevOpen_Sell(open);
        pane->SetPrevHigh_Sell(high);
        pane->SetPrevLow_Sell(low);
        pane->SetPrevClose_Sell(close);
        // Leaving here means the code is never looked at for kind 0, so a null code does no harm
        // in that case.
        return;
    }
    // The code is turned into a text below and is the search key, so a null one ends the call.
    if (kind != 2 || !code)
        return;
    // The compared item of that code in the FX market.
    constexpr int kFxMarket = 1193;
    // Both start at -1 so that a search which finds nothing leaves them recognisable. Starting at
    // 0 would make a failed search look like the first object of the first block.
    int block = -1, object = -1;
    pane->FindChartObj(QString::fromUtf16(code), kFxMarket, block, object);
    // Both have to be valid before the value is written: block 0 with object 3 passes, while a -1
    // in either leaves the pane unchanged.
    if (block >= 0 && object >= 0)
        pane->SetCompPrevCloseValue_Sell(block, object, close);
}

// ===== Selection regions

template <class Interface> tagSIRegionData CChartCtrlBase<Interface>::GetSIRegionData(int frameId)
{
    CBasicBlock* pane = FramePane(frameId);
    // A missing frame gives a default region, which has no failure sign of its own.
    return pane ? pane->GetSIRegionData() : tagSIRegionData();
}

// The overload is chosen by the argument types: two ints come here, two doubles go to the next
// form. A call that mixes an int and a double is ambiguous and does not compile, so both ends must
// be given in the same type.
template <class Interface>
void CChartCtrlBase<Interface>::SetSI_DataRegion(int frameId, int back, int end, unsigned long colour, int style)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetSI_DataRegion(back, end, colour, style);
}

template <class Interface>
void CChartCtrlBase<Interface>::SetSI_DataRegion(int frameId, double start, double end, unsigned long colour, int style)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetSI_DataRegion(start, end, colour, style);
}

// Has a name of its own instead of being a third overload, and leaves reading the two texts to the
// pane.
template <class Interface>
void CChartCtrlBase<Interface>::SetSI_DataRegionString(int frameId, const QString& start, const QString& end,
                                                       unsigned long colour, int style)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetSI_DataRegionString(start, end, colour, style);
}

// The type of the second argument alone decides its meaning: 5 is a bar, while 5.0 goes to the
// next form and is a date and time. A date held in an integer variable would be taken for a bar
// number.
template <class Interface>
void CChartCtrlBase<Interface>::SetSI_DataPosition(int frameId, int bar, unsigned long colour, int style, int weight)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetSI_DataPosition(bar, colour, style, weight);
}

template <class Interface>
void CChartCtrlBase<Interface>::SetSI_DataPosition(int frameId, double dateTime, unsigned long colour, int style, int weight)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetSI_DataPosition(dateTime, colour, style, weight);
}

template <class Interface> void CChartCtrlBase<Interface>::SetSI_NeedDragRegion(int frameId, int need)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetSI_NeedDragRegion(need);
}

// ===== Disabled chart events

template <class Interface> void CChartCtrlBase<Interface>::InitDisableChartEvent(int frameId)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->InitDisableChartEvent();
}

// Works with the two methods around it on a list the pane keeps: InitDisableChartEvent resets it,
// this one adds an event, IsDisableChartEvent asks for one. The control keeps no copy, so each
// frame has to be set up by its own id.
template <class Interface> int CChartCtrlBase<Interface>::AddDisableChartEvent(int frameId, int event)
{
    CBasicBlock* pane = FramePane(frameId);
    return pane ? pane->AddDisableChartEvent(event) : 0;
}

template <class Interface> int CChartCtrlBase<Interface>::IsDisableChartEvent(int frameId, int event)
{
    CBasicBlock* pane = FramePane(frameId);
    // For a missing frame the 0 reads the same as an event that is not disabled.
    return pane ? pane->IsDisableChartEvent(event) : 0;
}

// ===== User lines

template <class Interface> void CChartCtrlBase<Interface>::InitUserLineInfo(int frameId)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->InitUserLineInfo();
}

// The id passed here is what GetUserLineInfo, SetUserLineInfo and DelUserLineInfo take later, so
// the host has to keep it. The 0 without a pane is the sign that nothing was added.
template <class Interface>
int CChartCtrlBase<Interface>::AddUserSubLine(int frameId, int id, const QString& name, double value, unsigned long colour,
                                              int style, int weight, int flag)
{
    CBasicBlock* pane = FramePane(frameId);
    return pane ? pane->AddUserSubLine(id, name, value, COLORREF(colour), style, weight, flag) : 0;
}

// Takes the same arguments as AddUserSubLine but has no answer, so the host cannot see from it
// whether the line was reached.
template <class Interface>
void CChartCtrlBase<Interface>::SetUserLineInfo(int frameId, int id, const QString& name, double value, unsigned long colour,
                                                int style, int weight, int flag)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetUserLineInfo(id, name, value, COLORREF(colour), style, weight, flag);
}

template <class Interface> tagUserLineInfo CChartCtrlBase<Interface>::GetUserLineInfo(int frameId, int id)
{
    CBasicBlock* pane = FramePane(frameId);
    // An unknown frame yields a default record, not an error. GetUserLineInfoCount answers -1 in
    // that case and can be asked first.
    return pane ? pane->GetUserLineInfo(id) : tagUserLineInfo();
}

template <class Interface> int CChartCtrlBase<Interface>::DelUserLineInfo(int frameId, int id)
{
    CBasicBlock* pane = FramePane(frameId);
    return pane ? pane->DelUserLineInfo(id) : 0;
}

template <class Interface> int CChartCtrlBase<Interface>::GetUserLineInfoCount(int frameId)
{
    CBasicBlock* pane = FramePane(frameId);
    return pane ? pane->GetUserLineInfoCount() : -1;
}

template <class Interface> void CChartCtrlBase<Interface>::SetDelUserLineMode(int frameId, int mode)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetDelUserLineMode(mode);
}

// ===== Skin colours: every frame takes them

template <class Interface>
void CChartCtrlBase<Interface>::ChangeSkinColors(unsigned long colour, int style, int slot, int rebuild, int apply, int redraw)
{
    // Each frame in the list takes the colour, also those beyond the shown count. The control
    // stores nothing here, so a frame made later does not get the colour through this call.
    for (ChartFrame* frame : std::as_const(m_arChartManager))
        if (auto* wnd = frame ? dynamic_cast<CChartWnd*>(frame->GetChartWnd()) : nullptr)
            wnd->ChangeSkinColors(COLORREF(colour), style, slot, rebuild, apply, redraw);
}

template <class Interface>
void CChartCtrlBase<Interface>::ChangeSkinColors(unsigned long c1, unsigned long c2, unsigned long c3, unsigned long c4,
                                                 unsigned long c5, unsigned long c6, unsigned long c7, int redraw)
{
    // The seven colours go over as one braced list in the order c1 to c7, and their position is
    // all that identifies them; a reordering would compile and recolour the wrong parts.
    for (ChartFrame* frame : std::as_const(m_arChartManager))
        if (auto* wnd = frame ? dynamic_cast<CChartWnd*>(frame->GetChartWnd()) : nullptr)
            wnd->ChangeSkinColors({COLORREF(c1), COLORREF(c2), COLORREF(c3), COLORREF(c4), COLORREF(c5), COLORREF(c6),
                                   COLORREF(c7)},
                                  redraw);
}

// ===== The control's own settings

// The workspace record keeps the two carry-over flags in its first two trailing values.
template <class Interface> void CChartCtrlBase<Interface>::SetCodeSync(int sync)
{
    // Just the record is written; no frame is told. GetCodeSync reads this same field and
    // SetPeriodSync uses the next one, so each setter and its getter must be changed together.
    m_totProperty.m_trailingValue1 = sync;
}

template <class Interface> void CChartCtrlBase<Interface>::SetPeriodSync(int sync)
{
    m_totProperty.m_trailingValue2 = sync;
}

template <class Interface> int CChartCtrlBase<Interface>::GetCodeSync()
{
    return m_totProperty.m_trailingValue1;
}

template <class Interface> int CChartCtrlBase<Interface>::GetPeriodSync()
{
    return m_totProperty.m_trailingValue2;
}

// The settings menu compares the mode with 1 at each opening and so follows a change at once. The
// event bar copies it when it is created, and this method does not update a bar that is already
// there.
template <class Interface> void CChartCtrlBase<Interface>::SetFX_Order_Chart(int mode)
{
    // Frames made from now on take it, and so do the bars.
    m_nFXOrderChart = mode;
}

template <class Interface> void CChartCtrlBase<Interface>::SetGlobalDUVChart(int global)
{
    // Stored in the control first, whether or not a task bar exists yet.
    m_bGlobalDUVChart = global;
    // A task bar made already takes it too, for the pages it makes from now on.
    if (m_pTaskBar)
        m_pTaskBar->m_bGlobalDUVChart = global;
}

template <class Interface> void CChartCtrlBase<Interface>::SetLogoWallPaper(int logo)
{
    // The flag is kept in the control as well as sent to the frames, in contrast to the picture's
    // path in SetLogoPathWallPaper.
    m_bLogoWallPaper = logo;
    for (ChartFrame* frame : std::as_const(m_arChartManager))
        if (frame && frame->GetChartWnd())
            frame->GetChartWnd()->SetLogoWallPaper(logo);
}

// The path goes to the frames present at this moment and is not stored in the control, so it has
// to be set again for frames made afterwards.
template <class Interface> void CChartCtrlBase<Interface>::SetLogoPathWallPaper(const QString& path)
{
    for (ChartFrame* frame : std::as_const(m_arChartManager))
        if (frame && frame->GetChartWnd())
            frame->GetChartWnd()->SetLogoPathWallPaper(path);
}

// ===== Operations the graph control's interface adds (the chart control has them as its own)

template <class Interface> void CChartCtrlBase<Interface>::SetBaseCodeMarket(short frameId, const char16_t* market)
{
    // A null market becomes an empty text, as the name does in SetBaseCodeName; this call goes to
    // the pane, the name to the window.
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetBaseCodeMarket(market ? QString::fromUtf16(market) : QString());
}

template <class Interface> int CChartCtrlBase<Interface>::AddUserYDTString(short frameId, const QString& text, int front)
{
    CChartWnd* wnd = FrameChartWnd(frameId);
    return wnd ? wnd->AddUserYDTString(text, front) : -1;
}

template <class Interface>
void CChartCtrlBase<Interface>::AddPacket(short frameId, int kind, tagPacketCoreData record)
{
    if (CChartWnd* wnd = FrameChartWnd(frameId))
        wnd->AddPacket(kind, record);
}

// Has no answer and, like AddPacket, does nothing without the frame, so data for an unknown id is
// dropped unnoticed.
template <class Interface>
void CChartCtrlBase<Interface>::AddTickDatas(int frameId, ENDataParsingType mode, int newTime)
{
    if (CChartWnd* wnd = FrameChartWnd(frameId))
        wnd->AddTickDatas(mode, newTime);
}

// The outside colour comes before the inside one. Both have the same type, so a swap shows on the
// screen and not in the compiler.
template <class Interface>
void CChartCtrlBase<Interface>::SetObjLineDotProperty(int frameId, const QString& name, int element, unsigned long outside,
                                                      unsigned long inside, int fill)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetObjLineDotProperty(name, element, outside, inside, fill);
}

template <class Interface>
void CChartCtrlBase<Interface>::ChangeMarketMapInfo(int frameId, const QString& name, int weightRegion, int redraw)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->ChangeMarketMapInfo(name, weightRegion, redraw);
}

// The call inside has three arguments and so picks the other overload by their number; it does not
// call itself.
template <class Interface> void CChartCtrlBase<Interface>::ChangeFUNCToolType(int tool, int value)
{
    // The graph control's form: every frame, the value as it is.
    ChangeFUNCToolType(tool, value, 0);
}
