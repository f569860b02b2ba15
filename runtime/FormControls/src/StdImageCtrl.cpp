/*
 * Shows a picture inside a form control and prints it on report pages. LoadImage fills m_bmpImage
 * from the file name property, and both Paint and ReportPrint draw from it. Create builds a window
 * whose hooks call back into the control for painting and clicks. The picture is loaded only once
 * that window exists, so Create has to run before a picture can be shown or printed. Property
 * changes lead to Repaint, which leaves the drawing itself to Paint.
 */
#include "FormControls/StdImageCtrl.h"

#include "ControlLog.h"
#include "CtrlWindowOps.h"
#include "MemberProperty.h"
#include "Memory/MemoryImpl.h"
#include "PaintedWindow.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/PrintInfo.h"
#include "platform/GdiColor.h"
#include "platform/GdiRect.h"
#include "platform/GdiTypes.h"

#include <QImage>
#include <QPainter>

using namespace formcontrols;

CStdImageCtrl::CStdImageCtrl()
{
    m_nDefWidth = 100;
    m_nDefHeight = 100;
    m_bIgnoreRMenu = 1;
    DefineClass(QStringLiteral("{37D95545-EC67-43d3-B0F2-F26497C0502F}"), QStringLiteral("Standard.ImageCtrl.1"));
}

CStdImageCtrl::~CStdImageCtrl()
{
    // The window's hooks hold a bare pointer to this control, so the window must not outlive it.
    DeleteWindow();
}

void CStdImageCtrl::InitTypeLibrary()
{
    CCtrlBase::InitTypeLibrary();
    using C = CStdImageCtrl;
    const QString look = QStringLiteral("Appearance");
    AddMemberProperty(*this, "ImageFile", look, "s", 16, &C::m_strImageFile, &C::LoadImage,
                      CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Image")),
                      QStringLiteral("Bitmap Files (*.bmp)|*.bmp|All Files (*.*)|*.*||"), "Image File");
    AddMemberProperty(*this, "Border", look, "b", 2, &C::m_bBorder, &C::Repaint, {}, {}, "Border");
    AddMemberProperty(*this, "Stretch", look, "b", 2, &C::m_bStretch, &C::Repaint, {}, {}, "Stretch");
    AddMemberProperty(*this, "Transparent", look, "b", 2, &C::m_bTransparent, &C::Repaint, {}, {},
                      "Transparent mode is not work when stretch is true, transparent color is RGB(255,0,255)");
    AddEvent("OnClick", "(self)", "Invoked when left button clicked");
    AddEvent("OnDoubleClick", "(self)", "Invoked when left button double clicked");
}

// ---- window

void CStdImageCtrl::DeleteWindow()
{
    // The window is detached while it still exists; deleting it first would leave DetachWindow
    // working on a dead window. With no window the delete does nothing, so repeated calls are
    // fine.
    DetachWindow();
    delete m_pWindow.data();
    m_pWindow = nullptr;
}

int CStdImageCtrl::Create(HWND parent, IFormCtrl* form, int id)
{
    // A second Create replaces the old window instead of leaving two that call the same control.
    DeleteWindow();
    QWidget* holder = BeginCreate(*this, parent, form, id, kImageLogSource);
    // Without a window there is nothing to show or click: the form hears of the failure.
    if (!holder)
        return 0;
    PaintedWindowHooks hooks;
    hooks.paint = [this](QPainter& painter, const CRect& client) { Paint(painter, client); };
    hooks.clicked = [this] { EventCall(QStringLiteral("OnClick"), nullptr, QString()); };
    hooks.doubleClicked = [this] { EventCall(QStringLiteral("OnDoubleClick"), nullptr, QString()); };
    auto* window = new CPaintedWindow(std::move(hooks), holder);
    window->setEnabled(m_bEnable != 0);
    window->setFocusPolicy(m_bTabStop ? Qt::StrongFocus : Qt::NoFocus);
    window->setGeometry(m_rcReal.GetRect().ToQRect());
    m_pWindow = window;
    ApplyFont(window, m_ZoomFont);
    AttachWindow(window, this, QStringLiteral("BUTTON"));
    // Has to come after m_pWindow is set, because LoadImage returns at once without a window.
    LoadImage();
    // Outside run mode the window is visible even when m_bShow is off, so a hidden control can
    // still be worked on in the designer.
    window->setVisible(m_bShow || !IsRunMode());
    return 1;
}

LRESULT CStdImageCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Returning 1 reports the background as erased; Paint fills the whole client area itself.
    if (message == WM_ERASEBKGND)
        return 1;
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

void CStdImageCtrl::LoadImage()
{
    // A file name set before Create is only kept in m_strImageFile; Create calls this again to
    // load it.
    if (!Window())
        return;
    m_bmpImage.FromString(m_strImageFile);
    Repaint();
}

void CStdImageCtrl::Repaint()
{
    InvalidateWhole(Window());
}

// ---- painting

void CStdImageCtrl::Paint(QPainter& painter, const CRect& client)
{
    // The background goes down first and shows wherever the picture leaves space or is
    // transparent. The frame comes last, so a picture reaching the edge cannot cover it.
    FillSolidRect(&painter, client, m_BackColor);
    CRect rect = client;
    if (m_bBorder)
        rect.DeflateRect(1, 1);
    if (m_bmpImage.GetSafeHandle()) {
        if (m_bStretch) {
            m_bmpImage.Stretch(&painter, QPoint(rect.left, rect.top), QSize(rect.Width(), rect.Height()), 0,
                               m_bTransparent);
        } else if (m_pFormCtrl && m_pFormCtrl->GetZoomRate() != 1.0) {
            // A zoomed form stretches the picture to the control's zoomed size.
            m_bmpImage.Stretch(&painter, QPoint(0, 0), QSize(m_rcReal.Width(), m_rcReal.Height()), 0,
                               m_bTransparent);
        } else {
            m_bmpImage.Draw(&painter, QPoint(rect.left, rect.top), 0, m_bTransparent);
        }
    }
    if (m_bBorder)
        Draw3dRect(&painter, client, m_ForeColor, m_ForeColor);
}

// ---- printing

int CStdImageCtrl::ReportGetMaxPage(int pageHeight)
{
    // Guards the division below. With a page height of 1000, a bottom edge at 2500 gives 2500 /
    // 1000 + 1 = page 3.
    if (pageHeight <= 0)
        return 1;
    return m_rcPrint.Bottom() / pageHeight + 1;
}

void CStdImageCtrl::ReportPrint(QPainter* dc, CPrintInfo* info, int pageHeight, double scale, int, int printAll,
                                int)
{
    if (!dc || !info || pageHeight == 0 || !m_bShow)
        return;
    const CRect r = m_rcPrint.GetRect();
    const CRect& d = info->m_rectDraw;
    const int page = int(info->m_nCurPage);
    // Pages count from 1. With a page height of 1000, a control from 900 to 1100 belongs to pages
    // 1 and 2. printAll lets the other pages through as well.
    const bool onPage = page >= r.top / pageHeight + 1 && page <= r.bottom / pageHeight + 1;
    if (!onPage && !printAll)
        return;

    // What the pages before this one printed of the control is cut off at its top.
    const double before = (page - 1) * pageHeight * scale;
    // Report coordinates are scaled, then moved up by the pages before. For that control at scale
    // 2, with the draw area at 0, page 2 gives a top of 1800 - 2000 = -200 and a bottom of 200.
    CRect rect(d.left + int(r.left * scale), d.top + int(r.top * scale - before), d.left + int(r.right * scale),
               d.top + int(r.bottom * scale - before));
    int cut = 0;
    if (rect.top < 0) {
        rect.top = d.top;
        // The height already printed, in scaled units: 2000 - 1800 = 200 in the same example.
        cut = int(before - r.top * scale);
    }
    // The other half of the split: on page 1 the control runs from 1800 to 2200 and is cut at
    // 2000, and page 2 prints the remaining 200.
    if (rect.bottom > pageHeight * scale)
        rect.bottom = int(d.top + pageHeight * scale);

    CDCStateGuard guard(dc);
    FillSolidRect(dc, rect, m_BackColor);
    if (m_bBorder)
        rect.DeflateRect(1, 1);
    // A narrow strip can shrink to nothing once the border is taken off, and an image without
    // width or height cannot be painted on.
    if (m_bmpImage.GetSafeHandle() && rect.Width() > 0 && rect.Height() > 0) {
        if (m_bStretch) {
            m_bmpImage.Stretch(dc, QPoint(rect.left, rect.top), QSize(rect.Width(), rect.Height()), 0,
                               m_bTransparent);
        } else {
            // The picture at the printer's scale, moved up by the part printed before.
            QImage part(rect.Width(), rect.Height(), QImage::Format_RGB32);
            part.fill(ColorFromRef(m_BackColor));
            {
                // The inner block ends this painter before the image is drawn on the page.
                QPainter partPainter(&part);
                const QSize size(int(m_bmpImage.GetWidth() * scale), int(m_bmpImage.GetHeight() * scale));
                // The negative offset pushes the printed part above the image, so the picture
                // continues where the last page stopped.
                m_bmpImage.Stretch(&partPainter, QPoint(0, -cut), size, 0, m_bTransparent);
            }
            dc->drawImage(QPoint(rect.left, rect.top), part);
        }
    }
    if (m_bBorder) {
        // Undoes the shrinking above, so the frame lies on the outer edge. A control split over
        // pages gets a closed frame around each part.
        rect.InflateRect(1, 1);
        Draw3dRect(dc, rect, m_ForeColor, m_ForeColor);
    }
}
