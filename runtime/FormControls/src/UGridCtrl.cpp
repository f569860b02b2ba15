/*
 * Presents a CUGCtrl grid as a form control with properties, script events and a window.
 * Properties are read through the getters here and written by the grid's own setters, which
 * GridSetter adapts to the type library. Colour, theme and zoom changes go to CCtrlBindableBase
 * first and then to the grid, so that both sides follow them. Create builds and attaches the
 * window, the destructor detaches it, and mouse buttons come back through OnLClicked.
 */
#include "FormControls/UGridCtrl.h"

#include "CtrlWindowOps.h"

namespace {

constexpr char kGridLogSource[] = "UGridCtrl";
constexpr DWORD kGridStyle = 0x50800000; // WS_CHILD | WS_VISIBLE | WS_BORDER

// The grid's own text settings as property setters of the control.
CTypeInfo::Setter GridSetter(int (CUGCtrl::*fn)(const QString&))
{
    // The type library hands over a CTypeImpl, so the object is cast down to CUGridCtrl before the
    // grid's member is called on it. The cast is unchecked: register these setters for CUGridCtrl
    // objects only.
    return [fn](CTypeImpl* object, const QString& text) { return (static_cast<CUGridCtrl*>(object)->*fn)(text); };
}

} // namespace

CUGridCtrl::CUGridCtrl() = default;

CUGridCtrl::~CUGridCtrl()
{
    // Detaching happens in the destructor's body, while the grid and control bases are still
    // whole; they are destroyed after it.
    DetachWindow();
}

void CUGridCtrl::InitTypeLibrary()
{
    CCtrlBindableBase::InitTypeLibrary();
    using C = CUGridCtrl;
    const QString grid = QStringLiteral("Grid");
    AddProperty("AllowSort", grid, "b", 2, &C::getAllowSort, GridSetter(&CUGCtrl::setAllowSort), "Sort by a heading click");
    AddProperty("UseLiveUpdatesColor", grid, "b", 2, &C::getUseLiveUpdatesColor, GridSetter(&CUGCtrl::setUseLiveUpdatesColor),
                "Colour changed cells");
    AddProperty("FullRowSelect", grid, "b", 2, &C::getFullRowSelect, GridSetter(&CUGCtrl::setFullRowSelect), "Highlight the whole row");
    AddProperty("HeadRows", grid, "i", 1, &C::getHeadRows, GridSetter(&CUGCtrl::setHeadRows), "Number of heading rows");
    AddProperty("ScrollBar", grid, "i", 1, &C::getScrollBar, GridSetter(&CUGCtrl::setScrollBar), "Scroll bar");
    AddProperty("Rows", grid, "i", 1, &C::getRows, GridSetter(&CUGCtrl::setRows), "Number of rows");
    AddProperty("Cols", grid, "i", 1, &C::getCols, GridSetter(&CUGCtrl::setCols), "Number of columns");
    AddProperty("TailRows", grid, "i", 1, &C::getTailRows, GridSetter(&CUGCtrl::setTailRows), "Number of tail rows");
    AddProperty("UseColsInitRMenu", grid, "b", 2, &C::getUseColsInitRMenu, GridSetter(&CUGCtrl::setUseColsInitRMenu),
                "Column menu on the heading");
    AddProperty("DblClickEditEnable", grid, "b", 2, &C::getDblClickEditEnable, GridSetter(&CUGCtrl::setDblClickEditEnable),
                "Edit on double click");
    AddProperty("UseDragAndDrop", grid, "b", 2, &C::getUseDragAndDrop, GridSetter(&CUGCtrl::setUseDragAndDrop), "Drag rows");
    AddProperty("UseOddColor", grid, "b", 2, &C::getUseOddColor, GridSetter(&CUGCtrl::setUseOddColor), "Colour odd rows");
    AddProperty("CheckBoxColumn", grid, "i", 1, &C::getCheckBoxColumn, GridSetter(&CUGCtrl::setCheckBoxColumn),
                "Column of check boxes (-1 none)");
    // OddColor and ClickColor are registered with a setter but no getter.
    AddProperty("OddColor", grid, "s", 1, nullptr, GridSetter(&CUGCtrl::setOddColor), "Colour of odd rows");
    AddProperty("ClickColor", grid, "s", 1, nullptr, GridSetter(&CUGCtrl::setClickColor), "Colour of the highlighted row");
    AddEvent("OnBodyLButtonDown", "(self, nCol, nRow)", "Left button pressed on a cell");
    AddEvent("OnBodyLButtonUp", "(self, nCol, nRow)", "Left button released on a cell");
}

int CUGridCtrl::Create(HWND parent, IFormCtrl* form, int id)
{
    // Create may be called again on the same object, so an earlier window is detached before a new
    // one is made.
    DetachWindow();
    // A null holder ends the call with 0 before any grid exists.
    QWidget* holder = formcontrols::BeginCreate(*this, parent, form, id, kGridLogSource);
    if (!holder)
        return 0;
    CreateGrid(kGridStyle, m_rcReal.GetRect().ToQRect(), holder, UINT(id));
    // The font is given to the grid after CreateGrid; an empty zoom font leaves the grid with its
    // own default.
    if (!m_ZoomFont.IsEmpty())
        SetDefFont(m_ZoomFont.GetFont());
    AttachWindow(this, this);
    // In design mode the grid is shown even when m_bShow is off, so that a hidden control can
    // still be worked on.
    setVisible(m_bShow || IsDesignMode());
    return 1;
}

LRESULT CUGridCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Returning 1 tells the sender that the background is already erased, which avoids a flash
    // before the grid paints itself.
    if (message == WM_ERASEBKGND)
        return 1;
    if (message == WM_TIMER) {
        OnTimer(UINT_PTR(wParam));
        return 0;
    }
    return DefWindowProc(GetHwnd(), message, wParam, lParam);
}

void CUGridCtrl::OnTimer(UINT_PTR) {}

// Both bases have a setter of this name, so the calls are qualified; an unqualified one would call
// this method again. The control's result is dropped and the grid's is returned.
int CUGridCtrl::setBackColor(const QString& text)
{
    CCtrlBindableBase::setBackColor(text);
    return CUGCtrl::setBackColor(text);
}

// The control's fore colour is the grid's text colour, hence the different setter name on the
// second call.
int CUGridCtrl::setForeColor(const QString& text)
{
    CCtrlBindableBase::setForeColor(text);
    return CUGCtrl::setTextColor(text);
}

void CUGridCtrl::OnThemeChanged()
{
    CCtrlBindableBase::OnThemeChanged();
    RedrawAll();
}

// The base handles the zoom first, and the font then found in m_ZoomFont is passed on to the grid.
void CUGridCtrl::OnParentZoom(CZoomRate& zoom)
{
    CCtrlBindableBase::OnParentZoom(zoom);
    if (!m_ZoomFont.IsEmpty())
        SetDefFont(m_ZoomFont.GetFont());
}

// A negative row raises no event. A nonzero updn is a press and zero a release: column 2, row 5
// and updn 1 give OnBodyLButtonDown with 2 and 5.
void CUGridCtrl::OnLClicked(int col, long row, int updn, const QRect&, const QPoint&, int)
{
    if (row < 0)
        return;
    // The row is narrowed from long to int to agree with the "ii" format of the event.
    const QVariantList args{col, int(row)};
    EventCallV(updn ? QStringLiteral("OnBodyLButtonDown") : QStringLiteral("OnBodyLButtonUp"), nullptr,
               QStringLiteral("ii"), args, true);
}

int CUGridCtrl::getAllowSort(QString& out)
{
    return ReturnBool(out, GetAllowSort());
}

int CUGridCtrl::getUseLiveUpdatesColor(QString& out)
{
    return ReturnBool(out, GetUseLiveUpdatesColor());
}

int CUGridCtrl::getFullRowSelect(QString& out)
{
    return ReturnBool(out, GetFullRowSelect());
}

int CUGridCtrl::getHeadRows(QString& out)
{
    return ReturnInt(out, GetTH_NumberRows());
}

int CUGridCtrl::getScrollBar(QString& out)
{
    return ReturnInt(out, GetScrollBarMode());
}

int CUGridCtrl::getRows(QString& out)
{
    // The grid's row count is narrowed to int for ReturnInt, so the property can carry no count
    // beyond the range of int.
    return ReturnInt(out, int(GetNumberRows()));
}

int CUGridCtrl::getCols(QString& out)
{
    return ReturnInt(out, GetNumberCols());
}

int CUGridCtrl::getTailRows(QString& out)
{
    return ReturnInt(out, GetTailRows());
}

int CUGridCtrl::getUseColsInitRMenu(QString& out)
{
    return ReturnBool(out, GetUseColsInitRMenu());
}

int CUGridCtrl::getDblClickEditEnable(QString& out)
{
    return ReturnBool(out, GetDblClickEditEnable());
}

int CUGridCtrl::getUseDragAndDrop(QString& out)
{
    return ReturnBool(out, GetUseDragAndDrop());
}

int CUGridCtrl::getUseOddColor(QString& out)
{
    return ReturnBool(out, GetUseOddColor());
}

// The value is a column number, with -1 for no check boxes, so 0 means the first column and not
// "off".
int CUGridCtrl::getCheckBoxColumn(QString& out)
{
    return ReturnInt(out, GetCheckBoxColumn());
}
