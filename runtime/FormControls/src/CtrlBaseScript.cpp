// The common script members of every control: the properties that scripts and the
// designer's property grid see, and the methods scripts call.
#include "FormControls/CtrlBase.h"

#include "CommonKit/UtilFunc.h"
#include "ControlLog.h"
#include "CtrlWindowOps.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/IScript.h"

#include <QVariantList>
#include <QWidget>
#include <algorithm>
#include <limits>

using namespace formcontrols;

namespace {

// The far edge of a side that starts at `edge` and spans `extent` pixels: a script may give
// any number, and the edge stops at the int's ends instead of overflowing.
int EdgeAfter(int edge, int extent)
{
    // The sum is made in 64 bits, where two ints cannot overflow: 2147483600 + 100 comes back as
    // 2147483647.
    const qint64 far = qint64(edge) + extent;
    return int(std::clamp<qint64>(far, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The designer's editor kinds of properties.
using enum CTypeInfo::EditKind;

// The window message that asks the top-most form to move the focus to the window in wParam.
constexpr UINT WM_FORM_SETFOCUS = WM_USER + 23;

// One property as a table row. A null setter makes the property read-only. The list holds the
// choices separated by line breaks, and a choice's position is the number stored: Docking 3 is
// Right, as AdjustDocking reads it.
struct PropertyRow {
    const char* name;
    const char* category;
    const char* format;
    int kind;
    const char* list;
    int (CCtrlBase::*get)(QString&);
    int (CCtrlBase::*set)(const QString&);
};

// Registered in this order; the tab rows only for windowed controls, the font and colour
// rows only for controls that are no ActiveX wrapper.
const PropertyRow kPlacementRows[] = {
    {"Rect", "Appearance", "s", EditReadOnly, nullptr, &CCtrlBase::getRect, nullptr},
    {"Left", "Rect", "i", EditPlain, nullptr, &CCtrlBase::getLeft, &CCtrlBase::setLeft},
    {"Top", "Rect", "i", EditPlain, nullptr, &CCtrlBase::getTop, &CCtrlBase::setTop},
    {"Width", "Rect", "i", EditPlain, nullptr, &CCtrlBase::getWidth, &CCtrlBase::setWidth},
    {"Height", "Rect", "i", EditPlain, nullptr, &CCtrlBase::getHeight, &CCtrlBase::setHeight},
    {"ScreenLeft", "Rect", "i", EditReadOnly, nullptr, &CCtrlBase::getScreenLeft, nullptr},
    {"ScreenTop", "Rect", "i", EditReadOnly, nullptr, &CCtrlBase::getScreenTop, nullptr},
    {"Docking", "Appearance", "i", EditChoice, "None\nLeft\nTop\nRight\nBottom\nBody\n", &CCtrlBase::getDockingType,
     &CCtrlBase::setDockingType},
    {"VAnchor", "Appearance", "i", EditChoice, "None\nMove\nResize\n", &CCtrlBase::getVAnchor, &CCtrlBase::setVAnchor},
    {"HAnchor", "Appearance", "i", EditChoice, "None\nMove\nResize\n", &CCtrlBase::getHAnchor, &CCtrlBase::setHAnchor},
    {"Show", "Appearance", "b", EditBoolean, nullptr, &CCtrlBase::getShow, &CCtrlBase::setShow},
    {"Enable", "Appearance", "b", EditBoolean, nullptr, &CCtrlBase::getEnable, &CCtrlBase::setEnable},
    {"KeepValue", "Appearance", "b", EditBoolean, nullptr, &CCtrlBase::getKeepValue, &CCtrlBase::setKeepValue},
    {"IgnoreRMenu", "Appearance", "b", EditBoolean, nullptr, &CCtrlBase::getIgnoreRMenu, &CCtrlBase::setIgnoreRMenu},
    {"Tooltip", "Appearance", "s", EditPlain, nullptr, &CCtrlBase::getTooltip, &CCtrlBase::setTooltip},
    {"LeftControlName", "LinkPosition", "s", EditPlain, nullptr, &CCtrlBase::getLeftControlName,
     &CCtrlBase::setLeftControlName},
    {"RightControlName", "LinkPosition", "s", EditPlain, nullptr, &CCtrlBase::getRightControlName,
     &CCtrlBase::setRightControlName},
    {"ControlGap", "LinkPosition", "i", EditPlain, nullptr, &CCtrlBase::getControlGap, &CCtrlBase::setControlGap},
};

const PropertyRow kTabRows[] = {
    {"TabStop", "Navigation", "b", EditBoolean, nullptr, &CCtrlBase::getTabStop, &CCtrlBase::setTabStop},
    {"TabOrder", "Navigation", "i", EditPlain, nullptr, &CCtrlBase::getTabOrder, &CCtrlBase::setTabOrder},
};

const PropertyRow kLookRows[] = {
    {"Font", "Appearance", "s", EditFont, nullptr, &CCtrlBase::getFont, &CCtrlBase::setFont},
    {"ForeColor", "Appearance", "s", EditColor, nullptr, &CCtrlBase::getForeColor, &CCtrlBase::setForeColor},
    {"BackColor", "Appearance", "s", EditColor, nullptr, &CCtrlBase::getBackColor, &CCtrlBase::setBackColor},
    {"BorderColor", "Appearance", "s", EditColor, nullptr, &CCtrlBase::getBorderColor, &CCtrlBase::setBorderColor},
};

// The scope accessors turn scope 4 into the group scope, so the list needs no fifth choice.
const PropertyRow kLinkRows[] = {
    {"LinkInfoScope", "LinkInfo", "i", EditChoice, "None\nForm\nCompositeForm\nGroup", &CCtrlBase::getLinkInfoScope,
     &CCtrlBase::setLinkInfoScope},
    {"LinkInfoKey", "LinkInfo", "s", EditPlain, nullptr, &CCtrlBase::getLinkInfoKey, &CCtrlBase::setLinkInfoKey},
    {"LinkIOType", "LinkInfo", "i", EditChoice, "None\nSend\nRecv\nBoth\n", &CCtrlBase::getLinkIOType,
     &CCtrlBase::setLinkIOType},
};

// One script method as a table row, with one format letter for each argument. The rectangle
// handlers unpack with format strings of their own in parseRectArgs and answerRectPart, so a
// format changed here must be changed there too.
struct MethodRow {
    const char* name;
    const char* signature;
    const char* format;
    int (CCtrlBase::*handler)(void*, const QString&, void*&);
    const char* help;
};

const MethodRow kMethodRows[] = {
    {"Update", "()", "", &CCtrlBase::fnUpdate, "Update"},
    {"Redraw", "()", "", &CCtrlBase::fnRedraw, "Redraw"},
    {"SetFocus", "()", "", &CCtrlBase::fnSetFocus, "Claims the input focus"},
    {"GetRealRect", "(flag(l:left,t,r,b,w,h,R:(l,t,r,b))", "s", &CCtrlBase::fnGetRealRect,
     "obtain the size of the actual control"},
    {"SetRealRect", "(nLeft, nTop, nWidth, nHeight)", "iiii", &CCtrlBase::fnSetRealRect,
     "Sets the size of the actual control"},
    {"GetDesignRect", "(flag(l:left,t,r,b,w,h))", "s", &CCtrlBase::fnGetDesignRect,
     "Obtain the design(Reference) size of the control"},
    {"SetDesignRect", "(nLeft, nTop, nWidth, nHeight)", "iiii", &CCtrlBase::fnSetDesignRect,
     "Set the design(Reference) size of the control."},
    {"GetOriginRect", "(flag(l:left,t,r,b,w,h)", "s", &CCtrlBase::fnGetOriginRect,
     "Obtain the first loaded size of the control"},
};

// Turns table rows into registered properties; the row count comes from the array type, so a new
// row needs no other change. The casts hold only for objects that really are a CCtrlBase.
template <std::size_t N>
void addProperties(CCtrlBase& ctrl, const PropertyRow (&rows)[N])
{
    for (const PropertyRow& row : rows) {
        // The lambda copies the member pointer out of the row, so it does not depend on the loop's
        // reference once the loop has moved on.
        CTypeInfo::Getter get = [fn = row.get](CTypeImpl* o, QString& out) {
            return (static_cast<CCtrlBase*>(o)->*fn)(out);
        };
        // Stays default-constructed when the row has no setter.
        CTypeInfo::Setter set;
        if (row.set)
            set = [fn = row.set](CTypeImpl* o, const QString& text) { return (static_cast<CCtrlBase*>(o)->*fn)(text); };
        ctrl.AddPropertyFn(QString::fromLatin1(row.name), QString::fromLatin1(row.category),
                           QString::fromLatin1(row.format), row.kind,
                           row.list ? QString::fromLatin1(row.list) : QString(), QString(), get, set, QString());
    }
}

// The sides and sizes of a rectangle as a script reads them.
struct RectParts {
    int left, top, right, bottom, width, height;
};

// Width and height are the differences of whole sides here; fnGetRealRect fills the parts itself
// because its rectangle has fractions.
RectParts partsOf(const CRect& r)
{
    return {r.left, r.top, r.right, r.bottom, r.Width(), r.Height()};
}

// A side or size by the first letter of the flag: l, t, r, b, w, h, or R for
// "left,top,right,bottom"; "0" for anything else.
QString rectPart(const QString& flag, const RectParts& r)
{
    // Only the first character counts, and its case matters: "right" gives the right side, "R" all
    // four sides. An empty flag is switched on as 0 and so falls to the default.
    switch (flag.isEmpty() ? 0 : flag.at(0).unicode()) {
    case 'l':
        return QString::number(r.left);
    case 't':
        return QString::number(r.top);
    case 'r':
        return QString::number(r.right);
    case 'b':
        return QString::number(r.bottom);
    case 'w':
        return QString::number(r.width);
    case 'h':
        return QString::number(r.height);
    case 'R':
        return QStringLiteral("%1,%2,%3,%4").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom);
    default:
        return QStringLiteral("0");
    }
}

// The script's answer to a call whose arguments did not unpack (the kit logged it).
int refuseArguments(CCtrlBase& ctrl, void*& result)
{
    // The script gets a false result if there is an engine to make one; the 0 returned tells the
    // caller that the method failed.
    if (IScript* script = ctrl.GetScript())
        script->SetBool(0, result);
    return 0;
}

// The arguments of a rectangle setter: left, top, width, height, -1 meaning "keep".
struct RectArgs {
    // Since -1 stands for "keep", a script cannot ask for a side at exactly -1; -2 is taken as a
    // position.
    int left = -1;
    int top = -1;
    int width = -1;
    int height = -1;
};

// Fills the output only when all four values are there, so after a failure the caller's defaults
// are untouched. The count is tested because at() needs a valid index.
bool parseRectArgs(CCtrlBase& ctrl, void* args, RectArgs& out)
{
    QVariantList values;
    if (!ctrl.ParseArgs(args, QStringLiteral("iiii"), values, kCtrlBaseLogSource) || values.size() < 4)
        return false;
    out = {values.at(0).toInt(), values.at(1).toInt(), values.at(2).toInt(), values.at(3).toInt()};
    return true;
}

// Answers the part of the rectangle that the call's flag names.
int answerRectPart(CCtrlBase& ctrl, void* args, void*& result, const RectParts& parts)
{
    QVariantList values;
    if (!ctrl.ParseArgs(args, QStringLiteral("s"), values, kCtrlBaseLogSource) || values.isEmpty())
        return refuseArguments(ctrl, result);
    ctrl.SetResultText(rectPart(values.at(0).toString(), parts), result);
    return 1;
}

// Run mode as the form's own script engine reports it.
bool formRuns(IFormCtrl* form)
{
    // A form without a script engine counts as not running. Only setShow asks this way; the tab
    // order and the neighbour placement ask IsRunMode.
    IScript* script = form ? form->GetScript() : nullptr;
    return script && script->IsEnabled();
}

} // namespace

// The type's own members are registered first, then the tables in a fixed order. What is
// registered depends on the control type and on m_bDragDrop, so both must be set before this runs.
void CCtrlBase::InitTypeLibrary()
{
    CTypeImpl::InitTypeLibrary();
    const int flags = GetControlType();
    addProperties(*this, kPlacementRows);
    if (!(flags & CTL_TYPE_WINDOWLESS))
        addProperties(*this, kTabRows);
    if (!(flags & CTL_TYPE_ACTIVEX))
        addProperties(*this, kLookRows);
    addProperties(*this, kLinkRows);
    for (const MethodRow& row : kMethodRows) {
        AddMethod(QString::fromLatin1(row.name), QString::fromLatin1(row.signature), QString::fromLatin1(row.format),
                  row.handler, QString::fromLatin1(row.help));
    }
    if (!(flags & CTL_TYPE_ACTIVEX) && m_bDragDrop)
        AddEvent(QStringLiteral("OnDragDrop"), QStringLiteral("(self, objArgument, x, y)"),
                 QStringLiteral("OnDragDrop"));
}

// m_bDragDrop decides whether InitTypeLibrary adds the OnDragDrop event, so controls with and
// without it must give different variant texts. Any new condition of that kind belongs in this
// text too.
QString CCtrlBase::TypeLibraryVariant() const
{
    return CTypeImpl::TypeLibraryVariant() + (m_bDragDrop ? QStringLiteral(" drop") : QString());
}

// ---- placement

int CCtrlBase::getRect(QString& out)
{
    // Writes left, top, width and height, not the four sides: a design rectangle from 10,20 to
    // 110,60 reads "(10, 20, 100, 40)".
    return ReturnStr(out, QStringLiteral("(%1, %2, %3, %4)")
                              .arg(m_rcDesign.left)
                              .arg(m_rcDesign.top)
                              .arg(m_rcDesign.Width())
                              .arg(m_rcDesign.Height()));
}

int CCtrlBase::getLeft(QString& out)
{
    return ReturnInt(out, m_rcDesign.left);
}

int CCtrlBase::setLeft(const QString& text)
{
    // A control placed beside another takes its left side from there.
    if (!m_strLeftCtrlName.isEmpty())
        return 0;
    const int left = CUtilFunc::ToInt(text);
    // Rebuilt from corner and size, so the control moves instead of being stretched; setting only
    // the left member would change the width.
    m_rcDesign = CRect(CPoint(left, m_rcDesign.top), m_rcDesign.Size());
    ReposWindow(PlaceAtLeft(*this, left));
    return 1;
}

int CCtrlBase::getTop(QString& out)
{
    return ReturnInt(out, m_rcDesign.top);
}

// No neighbour is asked here, unlike in setLeft, because a linked control takes only its
// horizontal place from the neighbour.
int CCtrlBase::setTop(const QString& text)
{
    const int top = CUtilFunc::ToInt(text);
    m_rcDesign = CRect(CPoint(m_rcDesign.left, top), m_rcDesign.Size());
    ReposWindow(PlaceAtTop(*this, top));
    return 1;
}

int CCtrlBase::getWidth(QString& out)
{
    return ReturnInt(out, m_rcDesign.Width());
}

// The design rectangle gets the width as given, the current one the zoomed width, each counted
// from its own left side. At a zoom of 1.5, a width of 100 with design left 10 and current left 15
// gives right sides of 110 and 165.
int CCtrlBase::setWidth(const QString& text)
{
    const int width = CUtilFunc::ToInt(text);
    m_rcDesign.right = EdgeAfter(m_rcDesign.left, width);
    CRect place = m_rcReal.GetRect();
    place.right = EdgeAfter(place.left, Zoomed(*this, width, 'x'));
    ReposWindow(CRealRect(place));
    return 1;
}

int CCtrlBase::getHeight(QString& out)
{
    return ReturnInt(out, m_rcDesign.Height());
}

// The same as setWidth, with the vertical zoom rate; the top sides stay where they are.
int CCtrlBase::setHeight(const QString& text)
{
    const int height = CUtilFunc::ToInt(text);
    m_rcDesign.bottom = EdgeAfter(m_rcDesign.top, height);
    CRect place = m_rcReal.GetRect();
    place.bottom = EdgeAfter(place.top, Zoomed(*this, height, 'y'));
    ReposWindow(CRealRect(place));
    return 1;
}

// GetGrapRect has already taken off the parent's scroll and given form coordinates, so one
// conversion from the form window to the screen is left. A control without a parent window answers
// 0.
int CCtrlBase::getScreenLeft(QString& out)
{
    if (!m_hParentWnd)
        return ReturnInt(out, 0);
    CRect grap;
    GetGrapRect(grap);
    return ReturnInt(out, ClientToScreen(m_pFormCtrl ? m_pFormCtrl->GetFormHwnd() : HWND(0), grap.TopLeft()).x);
}

int CCtrlBase::getScreenTop(QString& out)
{
    if (!m_hParentWnd)
        return ReturnInt(out, 0);
    CRect grap;
    GetGrapRect(grap);
    return ReturnInt(out, ClientToScreen(m_pFormCtrl ? m_pFormCtrl->GetFormHwnd() : HWND(0), grap.TopLeft()).y);
}

int CCtrlBase::getDockingType(QString& out)
{
    return ReturnInt(out, m_nDocking);
}

// Docks the current rectangle at once and leaves the design rectangle alone. Going back to 0 does
// not restore the earlier place, because AdjustDocking then leaves the rectangle as the last
// docking made it.
int CCtrlBase::setDockingType(const QString& text)
{
    m_nDocking = CUtilFunc::ToInt(text);
    CRect place = m_rcReal.GetRect();
    AdjustDocking(place);
    ReposWindow(CRealRect(place));
    return 1;
}

int CCtrlBase::getVAnchor(QString& out)
{
    return ReturnInt(out, m_nVAnchor);
}

// Only stored: the current place stays, and the anchor first counts at the next OnParentSize,
// where 1 moves the control and 2 resizes it.
int CCtrlBase::setVAnchor(const QString& text)
{
    m_nVAnchor = CUtilFunc::ToInt(text);
    return 1;
}

int CCtrlBase::getHAnchor(QString& out)
{
    return ReturnInt(out, m_nHAnchor);
}

int CCtrlBase::setHAnchor(const QString& text)
{
    m_nHAnchor = CUtilFunc::ToInt(text);
    return 1;
}

int CCtrlBase::getLeftControlName(QString& out)
{
    return ReturnStr(out, m_strLeftCtrlName);
}

// A control stands beside one neighbour at a time: naming one side empties the other. An
// empty name only empties its own side, for a saved form writes both names, the empty one
// too, and reading it back must keep the one that is set.
int CCtrlBase::setLeftControlName(const QString& text)
{
    m_strLeftCtrlName = text;
    if (!text.isEmpty())
        m_strRightCtrlName.clear();
    // Emptying this name while the right one is set places the control by the right neighbour
    // again. Outside run mode the call returns at once and only the names change.
    SetLinkControlPosition();
    return 1;
}

int CCtrlBase::getRightControlName(QString& out)
{
    return ReturnStr(out, m_strRightCtrlName);
}

// When a saved form sets the left name to "a" and then the right name to an empty text, the left
// name survives, because only a name with text clears the other side.
int CCtrlBase::setRightControlName(const QString& text)
{
    m_strRightCtrlName = text;
    if (!text.isEmpty())
        m_strLeftCtrlName.clear();
    SetLinkControlPosition();
    return 1;
}

int CCtrlBase::getControlGap(QString& out)
{
    return ReturnInt(out, m_nCtrlGap);
}

// Only stored; a linked control moves to the new gap the next time SetLinkControlPosition runs,
// for instance when a neighbour's name is set.
int CCtrlBase::setControlGap(const QString& text)
{
    m_nCtrlGap = CUtilFunc::ToInt(text);
    return 1;
}

// ---- state and navigation

int CCtrlBase::getEnable(QString& out)
{
    return ReturnBool(out, m_bEnable);
}

int CCtrlBase::setEnable(const QString& text)
{
    m_bEnable = CUtilFunc::ToInt(text);
    // A control without a window has nothing to disable; it keeps the flag and is repainted.
    if (QWidget* window = GetCtrlWindow())
        window->setEnabled(m_bEnable != 0);
    ReDraw();
    return 1;
}

int CCtrlBase::getShow(QString& out)
{
    return ReturnBool(out, m_bShow);
}

// The flag is stored in every case, even before the control belongs to a form. What follows
// depends on the type: a control with windows shows or hides them, a windowless one has its area
// on the parent repainted.
int CCtrlBase::setShow(const QString& text)
{
    m_bShow = CUtilFunc::ToInt(text);
    if (!m_pFormCtrl)
        return 1;
    if (!(GetControlType() & CTL_TYPE_WINDOWLESS)) {
        // The designer keeps every control in sight.
        if (formRuns(m_pFormCtrl)) {
            // The wrapper window and the control's own window both follow the flag, since either
            // may be the one in sight.
            ShowAndRedraw(m_pWrapWnd, m_bShow);
            ShowAndRedraw(GetCtrlWindow(), m_bShow);
        }
    } else if (m_hParentWnd) {
        // There is no window to hide, so the parent repaints the area, and the tooltip is
        // registered again now that the new flag is stored.
        InvalidateOn(m_hParentWnd, m_rcReal.GetRect());
        RegisterTooltip(*this, ShownTooltip(*this));
    }
    return 1;
}

int CCtrlBase::getKeepValue(QString& out)
{
    return ReturnBool(out, m_bKeepValue);
}

// OnLoadKeepValue for a property and OnSaveKeepValue to a file both return 0 while this is off, so
// the list of kept properties has no effect until it is set.
int CCtrlBase::setKeepValue(const QString& text)
{
    m_bKeepValue = CUtilFunc::ToInt(text);
    return 1;
}

int CCtrlBase::getIgnoreRMenu(QString& out)
{
    return ReturnBool(out, m_bIgnoreRMenu);
}

int CCtrlBase::setIgnoreRMenu(const QString& text)
{
    m_bIgnoreRMenu = CUtilFunc::ToInt(text);
    return 1;
}

int CCtrlBase::getTooltip(QString& out)
{
    return ReturnStr(out, m_strTooltip);
}

// An empty text is registered as well, so that clearing the tooltip is passed on; ReposWindow,
// which only renews a registration, skips empty ones.
int CCtrlBase::setTooltip(const QString& text)
{
    m_strTooltip = text;
    RegisterTooltip(*this, ShownTooltip(*this));
    return 1;
}

int CCtrlBase::getTabStop(QString& out)
{
    return ReturnBool(out, m_bTabStop);
}

int CCtrlBase::setTabStop(const QString& text)
{
    m_bTabStop = CUtilFunc::ToInt(text);
    return 1;
}

int CCtrlBase::getTabOrder(QString& out)
{
    return ReturnInt(out, m_nTabOrder);
}

int CCtrlBase::setTabOrder(const QString& text)
{
    const int order = CUtilFunc::ToInt(text);
    if (IsRunMode() && m_pFormCtrl) {
        // The form keeps its tab chain sorted: take the control out and put it back in.
        m_pFormCtrl->RemoveFromTabOrder(this);
        // The number changes while the control is out of the chain. Changed in place, it would
        // leave an entry that no longer fits the sorting.
        m_nTabOrder = order;
        m_pFormCtrl->AddToTabOrder(this);
    } else {
        m_nTabOrder = order;
    }
    return 1;
}

// ---- font and colours

int CCtrlBase::getFont(QString& out)
{
    return ReturnStr(out, m_Font.ToPropertyString());
}

// The zoomed font is derived from m_Font, so it is recalculated after the new text is read and
// before the redraw; in another order the control would be drawn with the old font.
int CCtrlBase::setFont(const QString& text)
{
    m_Font.FromPropertyString(text);
    RecalcZoomFont();
    ReDraw();
    return 1;
}

int CCtrlBase::getForeColor(QString& out)
{
    return ReturnStr(out, m_ForeColor.ToPropertyString());
}

// Like the back and border colours, the text is read into the colour object first and the redraw
// comes after, so that the painting sees the new value.
int CCtrlBase::setForeColor(const QString& text)
{
    m_ForeColor.FromPropertyString(text);
    ReDraw();
    return 1;
}

int CCtrlBase::getBackColor(QString& out)
{
    return ReturnStr(out, m_BackColor.ToPropertyString());
}

int CCtrlBase::setBackColor(const QString& text)
{
    m_BackColor.FromPropertyString(text);
    ReDraw();
    return 1;
}

int CCtrlBase::getBorderColor(QString& out)
{
    return ReturnStr(out, m_BorderColor.ToPropertyString());
}

int CCtrlBase::setBorderColor(const QString& text)
{
    m_BorderColor.FromPropertyString(text);
    ReDraw();
    return 1;
}

// ---- methods

int CCtrlBase::fnUpdate(void*, const QString&, void*&)
{
    Update();
    return 1;
}

// Qt's repaint paints at once, where an ordinary update waits for the event loop, so a script in a
// long loop can show its progress. A hidden window is left out, and a control without a window
// gets only the ReDraw.
int CCtrlBase::fnRedraw(void*, const QString&, void*&)
{
    ReDraw();
    // Painted before the script goes on.
    if (QWidget* window = GetCtrlWindow(); window && window->isVisible())
        window->repaint();
    return 1;
}

// The message is posted, not sent, so the call returns before the focus has moved and the script's
// next line may still find it elsewhere. It goes to the top-most form's window with the control's
// window as wParam; without such a form nothing is posted, and the answer is still 1.
int CCtrlBase::fnSetFocus(void*, const QString&, void*&)
{
    IFormCtrl* top = m_pFormCtrl ? m_pFormCtrl->GetTopMostParent(nullptr) : nullptr;
    if (top && top->GetFormHwnd())
        PostMessage(top->GetFormHwnd(), WM_FORM_SETFOCUS, WPARAM(m_hWnd), 0);
    return 1;
}

// With sides at 10.4 and 20.6 the script reads 10 and 21, but a width of 10, because 10.2 is
// rounded itself instead of taking 21 - 10.
int CCtrlBase::fnGetRealRect(void* args, const QString&, void*& result)
{
    // Rounded sides, and the rounded width and height rather than differences of sides.
    return answerRectPart(*this, args, result,
                          {m_rcReal.Left(), m_rcReal.Top(), m_rcReal.Right(), m_rcReal.Bottom(), m_rcReal.Width(),
                           m_rcReal.Height()});
}

// Changes the current rectangle only. The design rectangle keeps its values, so the next
// OnParentZoom computes the place from there and the sides set here are lost. Kept sides keep
// their fractions, for the copy is in doubles.
int CCtrlBase::fnSetRealRect(void* args, const QString&, void*& result)
{
    RectArgs a;
    if (!parseRectArgs(*this, args, a))
        return refuseArguments(*this, result);
    CRealRect place(m_rcReal);
    // The position comes before the size, so a new width counts from the new left side. A left
    // side given alone leaves the right one in place: 10 to 110 with left = 30 becomes 80 wide.
    if (a.left != -1)
        place.m_dLeft = a.left;
    if (a.top != -1)
        place.m_dTop = a.top;
    if (a.width != -1)
        place.m_dRight = a.width + place.Left();
    if (a.height != -1)
        place.m_dBottom = a.height + place.Top();
    ReposWindow(place);
    return 1;
}

// Reads the unzoomed rectangle, so the numbers stay the same whatever the zoom.
int CCtrlBase::fnGetDesignRect(void* args, const QString&, void*& result)
{
    return answerRectPart(*this, args, result, partsOf(m_rcDesign));
}

// Writes the design rectangle without moving the control; the new values show when a later step
// computes the place from it, such as OnParentZoom.
int CCtrlBase::fnSetDesignRect(void* args, const QString&, void*& result)
{
    RectArgs a;
    if (!parseRectArgs(*this, args, a))
        return refuseArguments(*this, result);
    // Left and top go first because the far edges are counted from them: left 20 and width 50 put
    // the right side at 70. With the width kept at -1 the right side stays, and the width changes
    // with the left side.
    if (a.left != -1)
        m_rcDesign.left = a.left;
    if (a.top != -1)
        m_rcDesign.top = a.top;
    if (a.width != -1)
        m_rcDesign.right = EdgeAfter(m_rcDesign.left, a.width);
    if (a.height != -1)
        m_rcDesign.bottom = EdgeAfter(m_rcDesign.top, a.height);
    return 1;
}

// None of the setters above writes m_rcOrigin, so the answer does not follow what scripts do to
// the design or current rectangle through them.
int CCtrlBase::fnGetOriginRect(void* args, const QString&, void*& result)
{
    return answerRectPart(*this, args, result, partsOf(m_rcOrigin));
}
