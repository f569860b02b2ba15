// Zooming and sizing the form: a new zoom rescales the form window, its font and its
// controls; the size type decides whether a later zoom scales the content or shows more
// of it; SetResize sizes the screen around a client area; and their script members.
#include "FormContainers/StdFormContainer.h"

#include "ContainerChildren.h"
#include "FormMethodArgs.h"

#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IFormFrame.h"
#include "RuntimeInterfaces/IScript.h"

#include <QMdiSubWindow>
#include <QWidget>

using formcontainers::ForEachChild;
using formcontainers::UnpackArgs;

namespace {

// The frame around a screen: its caption (× the display scale), and the status bar
// (33 × the display scale) or the bottom edge (4); sides 5 each. A tab screen's tabs
// take 28 more above the form.
constexpr int kFrameSides = 10;
constexpr double kCaptionHeight = 28.0;
constexpr double kStatusBarHeight = 33.0;
constexpr int kBottomEdge = 4;
constexpr int kTabStripHeight = 28;
// The frame type of a screen frame in the main window (IFormFrame::GetFrameType).
constexpr int kMdiFrame = 1;

// The nearest frame window above the form window: a screen frame or a top-level window.
QWidget* ParentFrameWindow(QWidget* formWindow)
{
    for (QWidget* w = formWindow ? formWindow->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (qobject_cast<QMdiSubWindow*>(w) || w->isWindow())
            return w;
    }
    return nullptr;
}

} // namespace

void CStdFormContainer::SetZoomRate(CZoomRate& zoom)
{
    m_ZoomRate = zoom;
    CRealRect real;
    real.m_dLeft = m_rcOrigin.left * zoom.m_dX;
    real.m_dTop = m_rcOrigin.top * zoom.m_dY;
    real.m_dRight = m_rcOrigin.right * zoom.m_dX;
    real.m_dBottom = m_rcOrigin.bottom * zoom.m_dY;

    SetZooming(1);
    QWidget* window = GetCtrlWindow();
    if (window)
        window->setUpdatesEnabled(false);
    ReposWindow(real);
    RecalcZoomFont();
    if (window)
        window->setFont(m_ZoomFont);
    OnZoomChange(m_ZoomRate);
    RedrawFormWindow();
    SetZooming(0);
}

void CStdFormContainer::SetSizeType(int type)
{
    if (type == m_nSizeType)
        return;
    const int old = m_nSizeType;
    m_nSizeType = type;
    if (type == 0) {
        if (m_ZoomRate == 1.0) {
            // The design is what shows now.
            SetDesignRect(nullptr);
            ForEachChild(m_arrPane, [](CCtrlBase* child) { child->SetDesignRect(nullptr); });
        } else {
            // The design is what shows now, unzoomed.
            CRect origin = m_rcReal.GetRect();
            NormalizeZoom(origin);
            SetOriginRect(origin);
            ForEachChild(m_arrPane, [this](CCtrlBase* child) {
                CRect place;
                child->GetRectForHitTest(place);
                NormalizeZoom(place);
                child->SetDesignRect(place);
            });
        }
    }
    EventCall(QStringLiteral("OnChangedSizeType"), nullptr, QStringLiteral("ii"), old, type);
}

int CStdFormContainer::SetResize(int cx, int cy)
{
    AdjustZoom(cx, 'x');
    AdjustZoom(cy, 'y');
    QWidget* formWindow = GetCtrlWindow();
    IFormFrame* frame = HostingFrame();
    QWidget* view = frame ? frame->GetView() : nullptr;
    QWidget* frameWindow = view ? view->parentWidget() : formWindow ? formWindow->parentWidget() : nullptr;
    if (!frameWindow || !formWindow)
        return 0;
    if (frameWindow->isMaximized())
        return 1;

    formWindow->setUpdatesEnabled(false);
    QRect formPlace(0, 0, cx, cy);
    const double scale = CMemoryImpl::m_fdpi;
    const int width = cx + kFrameSides;
    int height = cy + int(kCaptionHeight * scale) + kBottomEdge;
    if (m_bShowStatusBar)
        height = int(cy + int(kCaptionHeight * scale) + kStatusBarHeight * scale);
    if (m_bTabScreen) {
        height += kTabStripHeight;
        formPlace.translate(0, kTabStripHeight);
    }

    if (frame && frame->GetFrameType() == kMdiFrame) {
        const QRect place = frameWindow->geometry();
        frameWindow->setGeometry(place.x(), place.y(), width, height);
    } else if (frameWindow->isWindow()) {
        // A top-level window's size leaves out what the window system draws around it.
        const QSize decoration = frameWindow->frameGeometry().size() - frameWindow->size();
        frameWindow->resize(width - decoration.width(), height - decoration.height());
    } else {
        frameWindow->resize(width, height);
    }
    formWindow->setGeometry(formPlace);
    RedrawFormWindow();
    return 1;
}

// ---- script members

int CStdFormContainer::fnGetZoomX(void*, const QString&, void*& result)
{
    if (IScript* script = GetScript())
        script->SetDouble(m_ZoomRate.m_dX, result);
    return 1;
}

int CStdFormContainer::fnGetZoomY(void*, const QString&, void*& result)
{
    if (IScript* script = GetScript())
        script->SetDouble(m_ZoomRate.m_dY, result);
    return 1;
}

int CStdFormContainer::fnGetDPIRate(void*, const QString&, void*& result)
{
    if (IScript* script = GetScript())
        script->SetDouble(CMemoryImpl::m_fdpi, result);
    return 1;
}

int CStdFormContainer::fnGetSizeType(void*, const QString&, void*& result)
{
    if (IScript* script = GetScript())
        script->SetInt(m_nSizeType, result);
    return 1;
}

int CStdFormContainer::fnGetSizeStatus(void*, const QString&, void*& result)
{
    QWidget* formWindow = GetCtrlWindow();
    QWidget* window = m_pFormDlg ? (formWindow ? formWindow->parentWidget() : nullptr) : ParentFrameWindow(formWindow);
    // A form without a window around it counts as shown normally.
    int status = 1;
    if (window && window->isMinimized())
        status = 0;
    else if (window && window->isMaximized())
        status = 2;
    if (IScript* script = GetScript())
        script->SetInt(status, result);
    return 1;
}

int CStdFormContainer::fnDisableZoom(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!UnpackArgs(*this, args, QStringLiteral("b"), 0, values))
        return 0;
    m_bDisableZoom = values.at(0).toInt();
    if (IFormFrame* frame = HostingFrame())
        frame->SetDisableZoom(m_bDisableZoom);
    return 1;
}

int CStdFormContainer::fnSetResize(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!UnpackArgs(*this, args, QStringLiteral("ii|b"), CLog::LOG_WARNING, values, {0, 0, 0}))
        return 0;
    const int width = values.at(0).toInt();
    const int height = values.at(1).toInt();
    m_rcOrigin.right = m_rcOrigin.left + width;
    m_rcOrigin.bottom = m_rcOrigin.top + height;
    return SetResize(width, height);
}
