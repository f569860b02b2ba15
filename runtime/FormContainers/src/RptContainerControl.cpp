// The report container: creation, its strips and their layout, and script properties.
#include "FormContainers/RptContainerControl.h"
#include "FormContainers/StdTabItem.h"

#include "ReportPagination.h"
#include "ContainerWindowCreate.h"
#include "WindowMapping.h"

#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/GdiRect.h"

#include <QPainter>
#include <QPaintEvent>

#include <algorithm>
#include <cmath>

using namespace formcontainers;

namespace {

constexpr const char* kReportLogSource = "RptContainerControl";
// The container's border and the bars between the strips are one pixel wide.
constexpr int kStripBar = 1;
constexpr int kStripBorder = 1;
// The border at top and bottom and the three bars.
constexpr int kStripRule = 2 * kStripBorder + 3 * kStripBar;
// A pane's strip is hit this far around its cell.
constexpr int kStripHitMargin = 2;
// The colour of the resource table the container paints with.
constexpr int kReportBackColour = 3;
// The control id of the container's window.
constexpr UINT kReportWindowId = 0xE900;

// Indexed by row, so the order must match the row constants. These names are also the pane names,
// which is how a row, its pane and its strip find each other.
const char16_t* const kStripNames[CRptContainerControl::RowCount] = {u"Title", u"Head", u"Body", u"Tail"};

// Compares the whole name with regard to case and returns -1 for any other name; callers test for
// that before they use the row as an index.
int RowOfPane(const QString& name)
{
    for (int row = 0; row < CRptContainerControl::RowCount; ++row) {
        if (name == QStringView(kStripNames[row]))
            return row;
    }
    return -1;
}

} // namespace

CRptContainerControl::CRptContainerControl()
{
    DefineClass(QStringLiteral("{BA95E326-273C-421d-9CE1-59C3F9DA4A1C}"), QStringLiteral("Report.Container.1"));
    m_BackColor.FromID(kReportBackColour);
    // Qt does not fill the background before a paint event of a widget with this attribute.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CRptContainerControl::~CRptContainerControl()
{
    // The strips go with their panes, while the container's window still stands.
    RemoveAllPanes();
    DetachWindow();
}

void CRptContainerControl::InitTypeLibrary()
{
    CCtrlContainerBase::InitTypeLibrary();
    using C = CRptContainerControl;
    const QString print = QStringLiteral("Print");
    AddProperty("PaperOrientation", print, "s", 3, "Default\nPortrait\nLandscape\n", {}, &C::getPaperOrientation,
                &C::setPaperOrientation, "Print Orientation");
    AddProperty("PrintType", print, "s", 3, "ImageMode\nTextMode\n", {}, &C::getPrintType, &C::setPrintType,
                "Print PrintType");
    AddProperty("TitleHeight", print, "i", 1, &C::getTitleHeight, &C::setTitleHeight, {});
    AddProperty("HeadHeight", print, "i", 1, &C::getHeadHeight, &C::setHeadHeight, {});
    AddProperty("TailHeight", print, "i", 1, &C::getTailHeight, &C::setTailHeight, {});
    AddProperty("PageCount", print, "i", 1, &C::getPageCount, &C::setPageCount, {});
}

// ---- window

int CRptContainerControl::Create(HWND parent, IFormCtrl* form, int id)
{
    if (m_hWnd)
        DetachWindow();
    // Without a holder Create ends here with 0, before any window, row or pane has been made.
    QWidget* holder = BeginContainerCreate(*this, parent, form, id, kReportLogSource);
    if (!holder)
        return 0;
    DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_BORDER;
    if (!m_bEnable)
        style |= WS_DISABLED;
    SplitterCtrlBase::Create(holder, style, m_rcReal.GetRect(), kReportWindowId);
    ShowBorder(false);
    // The window's own one-pixel frame stands around the strips.
    setContentsMargins(kStripBorder, kStripBorder, kStripBorder, kStripBorder);
    setFocusPolicy(m_bTabStop ? Qt::TabFocus : Qt::NoFocus);
    AttachWindow(this, this, GetClassNameW());
    SetResizeMode(SPLITTERCTRL_RESIZE_STATIC);

    // This must come before the panes are made: CreatePaneWindow sizes each strip from the page
    // width and height set here. It does nothing without m_hWnd, so it follows AttachWindow. While
    // the rows are missing, its call of LayoutStrips returns at once.
    RecalcPageLayout();
    for (int row = 0; row < RowCount; ++row)
        AddRow();
    AddColumn();
    // A pane is made after its window: the strip learns its pane once both stand.
    for (int row = 0; row < RowCount; ++row) {
        CContainerPane* pane = AddPane(QString::fromUtf16(kStripNames[row]));
        if (CStdScrollTabItem* strip = Strip(row))
            strip->SetPane(pane);
    }
    // Only title and head get a height here. LayoutStrips then sizes the body so that the tail's
    // height is what remains below it.
    SetHeightForStatic(TitleRow, m_nTitleHeight);
    SetHeightForStatic(HeadRow, m_nHeadHeight);
    LayoutStrips();
    return 1;
}

LRESULT CRptContainerControl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

int CRptContainerControl::ReDraw()
{
    if (!m_hWnd)
        return 1;
    update();
    for (int row = 0; row < RowCount; ++row) {
        if (CStdScrollTabItem* strip = Strip(row))
            strip->update();
    }
    return 1;
}

HWND CRptContainerControl::CreatePaneWindow(const QString& name)
{
    // A name that is no row, or a container without a window, gives 0 and creates nothing.
    const int row = RowOfPane(name);
    if (row < 0 || !m_hWnd)
        return 0;
    auto* strip = new CStdScrollTabItem(this);
    strip->SetBackColor(&m_BackColor);
    strip->SetScrollSizes(StripScrollSize(name));
    // A placeholder of one pixel: the strip's real place comes from the layout of the cell it is
    // put into below.
    strip->setGeometry(0, 0, 1, 1);
    strip->show();
    SetWindow(row, 0, strip);
    return strip->GetSafeHwnd();
}

void CRptContainerControl::DestroyPaneWindow(HWND window)
{
    if (!window)
        return;
    // The strip is found through its pane, so the pane must still be in m_arrPane and hold this
    // handle when its window is destroyed. A handle that belongs to no strip is ignored.
    for (int row = 0; row < RowCount; ++row) {
        CStdScrollTabItem* strip = Strip(row);
        if (strip && strip->GetSafeHwnd() == window) {
            delete strip;
            return;
        }
    }
}

CStdScrollTabItem* CRptContainerControl::Strip(int row) const
{
    // Goes from the row to its name, from the name to the pane, and from the pane's window handle
    // to the widget. The result is null until the pane has a window, and also when that widget is
    // of another class, so callers check it.
    const QString name = QString::fromUtf16(kStripNames[row]);
    for (const CContainerPane* pane : std::as_const(m_arrPane)) {
        if (pane->m_strName == name && pane->m_hWnd)
            return dynamic_cast<CStdScrollTabItem*>(WidgetOf(pane->m_hWnd));
    }
    return nullptr;
}

QString CRptContainerControl::GetPaneNameFromPoint(POINT* point)
{
    if (!point || !m_hWnd)
        return {};
    const HWND formWindow = m_pFormCtrl ? m_pFormCtrl->GetFormHwnd() : HWND(0);
    // The point comes in the coordinates of the form's window, while the row rectangles are in
    // those of the container.
    const CPoint local = MapPoint(formWindow, m_hWnd, CPoint(point->x, point->y));
    for (int row = 0; row < RowCount; ++row) {
        // The widened cells of two neighbours overlap across the bar between them, and the upper
        // row wins because it is tested first. With a title cell ending at 50 and a head cell
        // starting at 51, a point at y 51 still belongs to "Title".
        CRect cell = GetRowRect(row);
        cell.InflateRect(kStripHitMargin, kStripHitMargin);
        if (cell.PtInRect(local))
            return QString::fromUtf16(kStripNames[row]);
    }
    return {};
}

// ---- layout

int CRptContainerControl::StaticBodyHeight() const
{
    // What the fixed strips, the frame and the bars leave over. For a control 600 high with title
    // 50, head 30 and tail 40 this is 600 - 5 - 40 - 50 - 30 = 475.
    return m_rcReal.Height() - kStripRule - m_nTailHeight - m_nTitleHeight - m_nHeadHeight;
}

void CRptContainerControl::LayoutStrips()
{
    // Create reaches this through RecalcPageLayout before its rows exist; the row count keeps the
    // body's height from being set on a row that is not there.
    if (!m_hWnd || GetCountRow() != RowCount)
        return;
    SetHeightForStatic(BodyRow, StaticBodyHeight());
    SplitterCtrlBase::Update();
}

CRect CRptContainerControl::GetRowRect(int row) const
{
    // An empty rectangle stands for a row that does not exist yet, so its height reads as 0.
    if (!m_hWnd || row < 0 || row >= GetCountRow() || GetCountColumn() < 1)
        return {};
    return GetCell(row, 0).cur.rc;
}

CSize CRptContainerControl::StripScrollSize(const QString& name) const
{
    switch (RowOfPane(name)) {
    case TitleRow: return CSize(m_nPageWidth, m_nTitleHeight);
    case HeadRow: return CSize(m_nPageWidth, m_nHeadHeight);
    case BodyRow:
        // The body strip shows its pages one below another, each without the room of title, head
        // and tail, which have strips of their own. With a page height of 1066, title 50, head 30,
        // tail 40 and 3 pages it is 946 * 3 = 2838 high.
        return CSize(m_nPageWidth, (m_nPageHeight - m_nTailHeight - m_nHeadHeight - m_nTitleHeight) * m_nPageCount);
    case TailRow: return CSize(m_nPageWidth, m_nTailHeight);
    default: return {};
    }
}

CSize CRptContainerControl::GetPaneScrollSize(const QString& name) const
{
    // Asks the strip for the size it was last given instead of working it out again; an unknown
    // name or a missing strip gives an empty size.
    const int row = RowOfPane(name);
    CStdScrollTabItem* strip = row >= 0 ? Strip(row) : nullptr;
    return strip ? strip->GetTotalSize() : CSize();
}

void CRptContainerControl::RecalcPageLayout()
{
    if (!m_hWnd)
        return;
    // The horizontal resolution serves for both directions of the sheet.
    const CSize sheet = A4PageOnScreen(logicalDpiX(), m_nPaperOrientation != 0);
    // Both members are set before the loop because StripScrollSize reads them.
    m_nPageWidth = sheet.cx;
    m_nPageHeight = sheet.cy;
    for (int row = 0; row < RowCount; ++row) {
        if (CStdScrollTabItem* strip = Strip(row))
            strip->SetScrollSizes(StripScrollSize(QString::fromUtf16(kStripNames[row])));
    }
    LayoutStrips();
}

bool CRptContainerControl::CanRelayout()
{
    // While the form loads, or without a window or form, the height setters only store their value
    // and leave the layout alone.
    return m_hWnd && m_pFormCtrl && !m_pFormCtrl->IsLoading();
}

int CRptContainerControl::ReadRowHeight(int row, int stored) const
{
    // With a window the row as laid out counts, not the stored number. The height getters write
    // the result back into their member, so reading such a property can change it.
    return m_hWnd ? GetRowRect(row).Height() : stored;
}

// ---- script properties

int CRptContainerControl::getTitleHeight(QString& out)
{
    m_nTitleHeight = ReadRowHeight(TitleRow, m_nTitleHeight);
    return ReturnInt(out, m_nTitleHeight);
}

int CRptContainerControl::setTitleHeight(const QString& text)
{
    // Text that is no number is stored as 0.
    m_nTitleHeight = formcontainers::PropertyInt(text);
    if (CanRelayout()) {
        // Only the height changes; the strip keeps the width it has.
        if (CStdScrollTabItem* strip = Strip(TitleRow))
            strip->SetScrollSizes(CSize(strip->GetTotalSize().cx, m_nTitleHeight));
        // The row's own height is set first; LayoutStrips then gives the body what is left and
        // updates the splitter once for both.
        SetHeightForStatic(TitleRow, m_nTitleHeight);
        LayoutStrips();
    }
    return 1;
}

int CRptContainerControl::getHeadHeight(QString& out)
{
    m_nHeadHeight = ReadRowHeight(HeadRow, m_nHeadHeight);
    return ReturnInt(out, m_nHeadHeight);
}

int CRptContainerControl::setHeadHeight(const QString& text)
{
    m_nHeadHeight = formcontainers::PropertyInt(text);
    if (CanRelayout()) {
        if (CStdScrollTabItem* strip = Strip(HeadRow))
            strip->SetScrollSizes(CSize(strip->GetTotalSize().cx, m_nHeadHeight));
        SetHeightForStatic(HeadRow, m_nHeadHeight);
        LayoutStrips();
    }
    return 1;
}

int CRptContainerControl::getTailHeight(QString& out)
{
    m_nTailHeight = ReadRowHeight(TailRow, m_nTailHeight);
    return ReturnInt(out, m_nTailHeight);
}

int CRptContainerControl::setTailHeight(const QString& text)
{
    m_nTailHeight = formcontainers::PropertyInt(text);
    // The tail's row is sized through the body: when the tail goes from 40 to 60, the body is set
    // 20 lower in height and that room falls to the row below it.
    if (CanRelayout())
        LayoutStrips();
    return 1;
}

int CRptContainerControl::getPageCount(QString& out)
{
    return ReturnInt(out, m_nPageCount);
}

int CRptContainerControl::setPageCount(const QString& text)
{
    const int count = formcontainers::PropertyInt(text);
    // Zero, a negative number and text that is no number are refused, and the old count stays. A
    // count of 0 would give the body strip no height.
    if (count < 1)
        return 0;
    m_nPageCount = count;
    // The scroll height of the body strip is a multiple of the page count, so the strips are sized
    // again.
    RecalcPageLayout();
    return 1;
}

int CRptContainerControl::getPaperOrientation(QString& out)
{
    return ReturnInt(out, m_nPaperOrientation);
}

int CRptContainerControl::setPaperOrientation(const QString& text)
{
    m_nPaperOrientation = formcontainers::PropertyInt(text);
    // Without a window this returns at once; Create runs it again and so picks up the stored
    // value.
    RecalcPageLayout();
    return 1;
}

int CRptContainerControl::getPrintType(QString& out)
{
    return ReturnInt(out, m_nPrintType);
}

int CRptContainerControl::setPrintType(const QString& text)
{
    // No layout depends on this value: Print hands it on to the ReportPrint of each control.
    m_nPrintType = formcontainers::PropertyInt(text);
    return 1;
}

QList<CCtrlBase*> CRptContainerControl::PaneControls(const QString& name)
{
    // The list is returned by value, so a caller walks its own list, but the pointers in it are
    // the pane's controls. A missing pane gives an empty list.
    CContainerPane* pane = GetPane(name);
    return pane ? pane->m_arrCtrl : QList<CCtrlBase*>();
}
