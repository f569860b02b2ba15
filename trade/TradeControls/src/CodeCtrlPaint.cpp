// The code combo's face: frame, buttons, spin and the edit's place, and the mouse on the
// buttons.
#include "TradeControls/CodeCtrl.h"

#include "CodeCtrlWindow.h"

#include "CodeButtonLayout.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/ISkinPainter.h"
#include "platform/GdiColor.h"
#include "platform/GdiRect.h"
#include "platform/Window.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLineEdit>
#include <QPainter>

namespace {

// Inside a panel that keeps its size the buttons keep theirs whatever the form's zoom.
CZoomRate buttonZoom(CCtrlBase& ctrl)
{
    CZoomRate zoom(1.0);
    if (IFormCtrl* form = ctrl.GetFormCtrl())
        zoom = form->GetZoomRate();
    CCtrlBase* parent = ctrl.GetParentControl();
    if (parent && (parent->GetControlType() & CTL_TYPE_CONTAINER)
        && parent->GetTag().compare(QLatin1String("panel"), Qt::CaseInsensitive) == 0 && parent->GetResizeTypeX() == 0)
        zoom = CZoomRate(1.0);
    return zoom;
}

} // namespace

int CCodeCtrl::ButtonWidth() const
{
    return int(buttonZoom(const_cast<CCodeCtrl&>(*this)).m_dX * 23 * CMemoryImpl::m_fdpi);
}

void CCodeCtrl::Layout()
{
    if (!m_pWindow)
        return;
    const QRect client = m_pWindow->rect();
    const CZoomRate zoom = m_pFormCtrl ? m_pFormCtrl->GetZoomRate() : CZoomRate(1.0);
    const int margin = int(3 * zoom.m_dX);
    const CCodeButtonFlags flags{m_bUseCodeSearchBtn != 0, m_bUseHistoryBtn != 0, m_bUseListBtn != 0,
                                 m_bUseFavoriteBtn != 0, m_bSpinMode != 0};
    const CCodeButtonLayout layout = LayoutCodeButtons(client, ButtonWidth(), margin, flags);
    m_rcArea = {layout.search, m_bSpinMode ? QRect() : layout.history, layout.list, layout.favorite, layout.spinUp,
                layout.spinDown};
    const double dpi = CMemoryImpl::m_fdpi;
    QFontMetrics metrics(m_ZoomFont.GetFont());
    const int th = int(dpi * std::min(zoom.m_dX, zoom.m_dY) * (metrics.height() + 1));
    const double vm = (client.height() - th * dpi) * 0.5;
    const int top = client.top() + std::max(0, int(vm));
    const int bottom = std::min(client.bottom() + 1, int(client.bottom() + 1 - std::max(0, int(vm)) + dpi));
    m_rcCodeEdit = QRect(QPoint(layout.editLeft, top), QPoint(layout.editRight - 1, bottom - 1));
    if (m_pEdit)
        m_pEdit->setGeometry(m_rcCodeEdit);
}

void CCodeCtrl::OnPaint(QPainter* dc)
{
    const QRect client = m_pWindow->rect();
    FillSolidRect(dc, CRect(client), m_BackColor);
    if (!m_pEdit)
        return;
    // Hover: the mouse over the combo or its edit.
    if (IsDesignMode()) {
        m_nMouseState = 0;
    } else if (m_pWindow->underMouse() || m_pEdit->underMouse()) {
        m_bHover = 1;
        const bool pressed = m_bPressed[AreaSearch] || m_bPressed[AreaHistory] || m_bPressed[AreaList] ||
                             m_bPressed[AreaFavorite];
        m_nMouseState = pressed ? 2 : 1;
    } else {
        m_nMouseState = 0;
    }
    COLORREF pen = !m_bEnable ? COLORREF(m_Color7) : m_nMouseState == 1 ? COLORREF(m_clrOver) : COLORREF(m_BorderColor);
    dc->setPen(QPen(ColorFromRef(pen), 1));
    const auto image = [&](int area) { return !m_bEnable ? 3 : m_bPressed[area] ? 2 : m_bAreaHover[area] ? 1 : 0; };
    const auto drawButton = [&](int area, int bitmap) {
        const QRect& r = m_rcArea[area];
        if (r.isEmpty())
            return;
        m_bmpButtons[bitmap].Stretch(dc, image(area), r.topLeft(), r.size(), 0, 0, 4);
        if (m_bHover) {
            dc->drawLine(r.left(), r.top(), r.left(), r.bottom());
            dc->drawLine(r.right(), r.top(), r.right(), r.bottom());
        }
    };
    drawButton(AreaSearch, 0);
    drawButton(AreaFavorite, 3);
    drawButton(AreaList, 2);
    if (!m_bSpinMode) {
        drawButton(AreaHistory, 1);
    } else if (!m_rcArea[AreaSpinUp].isEmpty()) {
        CZoomRate zoom = m_pFormCtrl ? m_pFormCtrl->GetZoomRate() : CZoomRate(1.0);
        for (const int area : {AreaSpinUp, AreaSpinDown}) {
            const QRect& r = m_rcArea[area];
            FillSolidRect(dc, CRect(r), m_Color5);
            dc->drawRect(r.adjusted(0, 0, -1, -1));
            COLORREF arrow = m_clrSpinArrow;
            if (!m_bEnable) {
                arrow = m_Color7;
            } else if (m_bPressed[area]) {
                FillSolidRect(dc, CRect(r.adjusted(1, 1, -1, -1)), m_clrSpinFill);
                arrow = m_clrSpinArrowDown;
            } else if (m_bAreaHover[area]) {
                arrow = m_clrSpinArrowOver;
            }
            if (m_pSkinPainter) {
                RECT rect = CRect(r);
                m_pSkinPainter->DrawComboArrow(dc, &rect, arrow, area == AreaSpinUp, zoom, 0);
            }
        }
    }
    dc->setBrush(Qt::NoBrush);
    dc->drawRect(client.adjusted(0, 0, -1, -1));
}

void CCodeCtrl::OnMousePress(const QPoint& point)
{
    if (!m_bEnable || !m_pWindow)
        return;
    m_pWindow->grabMouse();
    if (m_pEdit)
        m_pWindow->setFocus(Qt::MouseFocusReason);
    m_nMouseState = 2;
    m_bPressed.fill(0);
    for (const int area : {AreaSearch, AreaSpinUp, AreaSpinDown, AreaHistory, AreaList, AreaFavorite}) {
        if (m_rcArea[area].contains(point)) {
            m_bPressed[area] = 1;
            break;
        }
    }
    m_pWindow->update();
}

void CCodeCtrl::OnMouseRelease(const QPoint& point)
{
    if (!m_pWindow)
        return;
    m_pWindow->releaseMouse();
    ClosePopup(false);
    const std::array<int, AreaCount> pressed = m_bPressed;
    m_bPressed.fill(0);
    const auto hit = [&](int area) { return pressed[area] && m_rcArea[area].contains(point); };
    if (!m_bEnable) {
    } else if (hit(AreaSearch)) {
        OpenCodeSearchDialog();
    } else if (hit(AreaHistory)) {
        if (IsRunMode() && !(m_pFormCtrl && m_pFormCtrl->IsLoading()))
            m_pWindow->showPopup();
    } else if (hit(AreaSpinUp) || hit(AreaSpinDown)) {
        StepFavorite(hit(AreaSpinUp));
    } else if (hit(AreaList)) {
        OnListButton();
    } else if (hit(AreaFavorite)) {
        OnFavoriteButton();
    }
    if (m_pWindow)
        m_pWindow->update();
}

void CCodeCtrl::OnMouseMove(const QPoint& point)
{
    m_bAreaHover.fill(0);
    bool overButton = false;
    for (const int area : {AreaSearch, AreaSpinUp, AreaSpinDown, AreaHistory, AreaList, AreaFavorite}) {
        if (m_rcArea[area].contains(point)) {
            m_bAreaHover[area] = 1;
            overButton = true;
            break;
        }
    }
    m_cursor = overButton ? Qt::PointingHandCursor : Qt::ArrowCursor;
    if (m_pWindow && !IsDesignMode())
        m_pWindow->setCursor(m_cursor);
    if (m_pWindow)
        m_pWindow->update();
}

void CCodeCtrl::OnMouseLeave()
{
    m_bHover = 0;
    m_bAreaHover.fill(0);
    m_nMouseState = 0;
}
