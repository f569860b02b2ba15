// The scroll panel: creation, script properties, scrolling, painting and mouse input.
#include "FormContainers/StdScrollPanel.h"

#include "ContainerWindowCreate.h"
#include "WindowMapping.h"

#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/ISkinPainter.h"
#include "platform/GdiPen.h"
#include "platform/GdiRect.h"
#include "platform/WinScroll.h"

#include <QPainter>
#include <QPaintEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kScrollPanelLogSource = "StdScrollPanel";
// The designer's page guide lines: dotted, light red.
constexpr COLORREF kGuideLineColour = 0x9B9BFF;

} // namespace

CStdScrollPanel::CStdScrollPanel()
{
    DefineClass(QStringLiteral("{A68C6659-E16C-40de-98A7-963238E6DA07}"), QStringLiteral("Standard.ScrollPanel.1"));
    m_BackColor.FromID(2);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CStdScrollPanel::~CStdScrollPanel()
{
    IApplication* application = m_pFormCtrl ? m_pFormCtrl->GetApplication() : nullptr;
    for (IFormCtrl* page : std::as_const(m_arrPageForm)) {
        if (application && page)
            application->CloseForm(page);
    }
    m_arrPageForm.clear();
    m_arrPagePanel.clear();
    m_mapJsonData.clear();
    RemoveAllPanes();
    DetachWindow();
}

void CStdScrollPanel::InitTypeLibrary()
{
    CCtrlContainerBase::InitTypeLibrary();
    using C = CStdScrollPanel;
    const QString size = QStringLiteral("ScrollSize");
    const QString print = QStringLiteral("Print");
    const QString guide = QStringLiteral("PrintGuideLine");
    AddProperty("ScrollWidth", size, "i", 1, &C::getScrollWidth, &C::setScrollWidth, {});
    AddProperty("ScrollHeight", size, "i", 1, &C::getScrollHeight, &C::setScrollHeight, {});
    AddProperty("PaperOrientation", print, "s", 3, "Default\nPortrait\nLandscape\n", {}, &C::getPaperOrientation,
                &C::setPaperOrientation, "Print Orientation");
    AddProperty("PrintType", print, "s", 3, "ImageMode\nTextMode\n", {}, &C::getPrintType, &C::setPrintType,
                "Print PrintType");
    AddProperty("PageCount", QStringLiteral("PageCount"), "i", 1, &C::getPageCount, &C::setPageCount, {});
    AddProperty("WidthScale", QStringLiteral("WidthScale"), "b", 2, &C::getWidthScale, &C::setWidthScale,
                "Fit to width one Page");
    AddProperty("ShowGuideLine", guide, "b", 2, &C::getShowGuideLine, &C::setShowGuideLine, {});
    AddProperty("GuideLineWidth", guide, "i", 1, &C::getGuideLineWidth, &C::setGuideLineWidth, {});
    AddProperty("GuideLineHeight", guide, "i", 1, &C::getGuideLineHeight, &C::setGuideLineHeight, {});
    const QString help = QStringLiteral("CStdScrollPanel");
    AddMethod(QStringLiteral("PrintScreen"), QStringLiteral("()"), QString(), &C::fnPrintScreen, help);
    AddMethod(QStringLiteral("GetJsonData"), QStringLiteral("()"), QString(), &C::fnGetJsonData, help);
    AddMethod(QStringLiteral("SetJsonData"), QStringLiteral("(strKey,strData)"), QStringLiteral("ss"),
              &C::fnSetJsonData, help);
    AddMethod(QStringLiteral("SetJsonDatatoPanel"), QStringLiteral("(bClear)"), QStringLiteral("b"),
              &C::fnSetJsonDatatoPanel, help);
    AddMethod(QStringLiteral("AddPage"), QStringLiteral("(strFile,strArg)"), QStringLiteral("ss"), &C::fnAddPage,
              QStringLiteral("CStdScrollPanel Add Page"));
}

// ---- window

int CStdScrollPanel::Create(HWND parent, IFormCtrl* form, int id)
{
    if (m_hWnd)
        DetachWindow();
    QWidget* holder = formcontainers::BeginContainerCreate(*this, parent, form, id, kScrollPanelLogSource);
    if (!holder)
        return 0;
    if (form)
        form->AdjustZoom(m_rcReal);
    setParent(holder);
    setGeometry(int(std::lround(m_rcReal.m_dLeft)), int(std::lround(m_rcReal.m_dTop)), m_rcReal.Width(),
                m_rcReal.Height());
    setEnabled(m_bEnable != 0);
    setFocusPolicy(m_bTabStop ? Qt::TabFocus : Qt::NoFocus);
    AttachWindow(this, this, GetClassNameW());
    // The controls on the panel read its scroll positions through its handle.
    m_hScrollHandle = m_hWnd;
    setVisible(m_bShow != 0);
    AddPane(QStringLiteral("self"));
    SetScrollSizes(CSize(m_nScrollWidth, m_nScrollHeight));
    return 1;
}

LRESULT CStdScrollPanel::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The paint event draws the whole background.
    if (message == WM_ERASEBKGND)
        return 1;
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

// ---- script properties

int CStdScrollPanel::getScrollWidth(QString& out)
{
    return ReturnInt(out, m_nScrollWidth);
}

int CStdScrollPanel::setScrollWidth(const QString& text)
{
    m_nScrollWidth = formcontainers::PropertyInt(text);
    SetScrollSizes(CSize(m_nScrollWidth, m_nScrollHeight));
    if (m_hWnd) {
        ReposWindow(CRealRect(m_rcReal.GetRect()));
        ReDraw();
    }
    return 1;
}

int CStdScrollPanel::getScrollHeight(QString& out)
{
    return ReturnInt(out, m_nScrollHeight);
}

int CStdScrollPanel::setScrollHeight(const QString& text)
{
    m_nScrollHeight = formcontainers::PropertyInt(text);
    SetScrollSizes(CSize(m_nScrollWidth, m_nScrollHeight));
    if (m_hWnd) {
        ReposWindow(CRealRect(m_rcReal.GetRect()));
        ReDraw();
    }
    return 1;
}

int CStdScrollPanel::getPaperOrientation(QString& out)
{
    return ReturnInt(out, m_nPaperOrientation);
}

int CStdScrollPanel::setPaperOrientation(const QString& text)
{
    m_nPaperOrientation = formcontainers::PropertyInt(text);
    return 1;
}

int CStdScrollPanel::getPrintType(QString& out)
{
    return ReturnInt(out, m_nPrintType);
}

int CStdScrollPanel::setPrintType(const QString& text)
{
    m_nPrintType = formcontainers::PropertyInt(text);
    return 1;
}

int CStdScrollPanel::getPageCount(QString& out)
{
    return ReturnInt(out, m_nPageCount);
}

int CStdScrollPanel::setPageCount(const QString& text)
{
    m_nPageCount = formcontainers::PropertyInt(text);
    return 1;
}

int CStdScrollPanel::getWidthScale(QString& out)
{
    return ReturnBool(out, m_bWidthScale);
}

int CStdScrollPanel::setWidthScale(const QString& text)
{
    m_bWidthScale = formcontainers::PropertyInt(text);
    return 1;
}

int CStdScrollPanel::getShowGuideLine(QString& out)
{
    return ReturnBool(out, m_bShowGuideLine);
}

int CStdScrollPanel::setShowGuideLine(const QString& text)
{
    m_bShowGuideLine = formcontainers::PropertyInt(text);
    return 1;
}

int CStdScrollPanel::getGuideLineHeight(QString& out)
{
    return ReturnInt(out, m_nGuideLineHeight);
}

int CStdScrollPanel::setGuideLineHeight(const QString& text)
{
    m_nGuideLineHeight = formcontainers::PropertyInt(text);
    return 1;
}

int CStdScrollPanel::getGuideLineWidth(QString& out)
{
    return ReturnInt(out, m_nGuideLineWidth);
}

int CStdScrollPanel::setGuideLineWidth(const QString& text)
{
    m_nGuideLineWidth = formcontainers::PropertyInt(text);
    return 1;
}

// ---- size

void CStdScrollPanel::resizeEvent(QResizeEvent* event)
{
    CScrollWindow::resizeEvent(event);
    const CRect client = ClientRect();
    ResizeChildren(0, client.Width(), client.Height());
}

// ---- painting

void CStdScrollPanel::paintEvent(QPaintEvent* event)
{
    if (event->rect().isEmpty())
        return;
    QPainter dc(this);
    CRect client = ClientRect();
    if (m_pSkinPainter)
        m_pSkinPainter->DrawPanel(&dc, &client, m_BackColor, m_ForeColor, 0);
    else
        FillSolidRect(&dc, client, m_BackColor);
    const CPoint scrolled = GetDeviceScrollPosition();
    dc.save();
    dc.translate(-scrolled.x, -scrolled.y);
    CRect clip(event->rect().translated(scrolled.x, scrolled.y));
    RedrawWindowLessChild(&dc, &clip);
    dc.restore();
    DrawGuideLines(&dc, client);
}

void CStdScrollPanel::DrawGuideLines(QPainter* dc, const CRect& client)
{
    // Guide lines are for the designer, where the script does not run.
    if (IsRunMode() || !m_bShowGuideLine || m_nScrollHeight <= 0 || m_nGuideLineHeight <= 0)
        return;
    dc->save();
    dc->setPen(MakePen(PS_DOT, 1, kGuideLineColour));
    const int scrollY = GetDeviceScrollPosition().y;
    for (int i = 1; i <= m_nScrollHeight / m_nGuideLineHeight; ++i) {
        const int y = m_nGuideLineHeight * i - scrollY;
        dc->drawLine(0, y, client.right, y);
        dc->drawLine(m_nGuideLineWidth, 0, m_nGuideLineWidth, client.bottom);
    }
    dc->restore();
}

// ---- mouse

int CStdScrollPanel::OnMouseProc(MSG* message)
{
    if (!message || !m_hWnd)
        return 0;
    CContainerPane* pane = GetCurrentPane();
    if (!pane)
        return 0;
    CPoint point = formcontainers::MapPoint(0, m_hWnd, CPoint(message->pt.x, message->pt.y));
    // Windowless children stand in the area, which scrolls down only.
    point.y += GetDeviceScrollPosition().y;
    for (CCtrlBase* child : std::as_const(pane->m_arrCtrl)) {
        if (!(child->GetControlType() & CTL_TYPE_WINDOWLESS))
            continue;
        RECT hit;
        child->GetRectForHitTest(&hit);
        if (CRect(hit).PtInRect(point))
            return child->OnMouseProc(message);
    }
    return 0;
}
