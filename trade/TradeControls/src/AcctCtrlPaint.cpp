// The account combo's look: frame, the search and history buttons, the number field's
// place, hit tests, zoom and theme, and the two button actions.
#include "TradeControls/AcctCtrl.h"

#include "AcctComboWnd.h"
#include "TradeControls/AcctEditCtrl.h"

#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/GdiColor.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int kAcctButtonWidth = 23;
constexpr int kAcctNumberMargin = 3;
constexpr int kAcctSearchBelowRoom = 150;
const QString kAcctSearchDialogType = QStringLiteral("Runtime.FormDialog.1");

// The cell of a button strip: normal 0, hover 1, pressed 2, disabled 3.
int AcctButtonCell(bool enabled, bool pressed, bool hover)
{
    if (!enabled)
        return 3;
    return pressed ? 2 : hover ? 1 : 0;
}

void DrawAcctButton(QPainter* dc, const CBitmapRes& strip, int cell, const QRect& rect)
{
    if (strip.GetWidth() > 0)
        strip.Stretch(dc, cell, rect.topLeft(), rect.size(), 0, 0, 4);
}

} // namespace

int CAcctCtrl::ButtonWidth() const
{
    double zoomX = m_pFormCtrl ? m_pFormCtrl->GetZoomRate().m_dX : 1.0;
    // Inside a panel that keeps its children's size the buttons keep theirs too.
    if (m_pParentCtrl && (m_pParentCtrl->GetControlType() & CTL_TYPE_CONTAINER)
        && m_pParentCtrl->GetTag() == QLatin1String("panel"))
        zoomX = 1.0;
    return int(kAcctButtonWidth * CMemoryImpl::m_fdpi * zoomX);
}

void CAcctCtrl::LayoutNumberField(const QRect& client)
{
    const double s = CMemoryImpl::m_fdpi;
    const int width = ButtonWidth();
    m_rcSearch = QRect();
    m_rcHistory = QRect();
    if (m_bUseAcctSearchBtn)
        m_rcSearch = QRect(client.right() + 1 - width, client.top(), width, client.height());
    if (m_bUseHistoryBtn) {
        const int right = m_bUseAcctSearchBtn ? m_rcSearch.left() + 1 : client.right() + 1;
        m_rcHistory = QRect(right - width, client.top(), width, client.height());
    }
    if (!m_pEdit)
        return;
    int margin = int(kAcctNumberMargin * s);
    if (m_pFormCtrl)
        m_pFormCtrl->AdjustZoom(margin, 'x');
    const int left = client.left() + margin;
    int right = client.right() + 1;
    if (m_bUseHistoryBtn)
        right = m_rcHistory.left();
    else if (m_bUseAcctSearchBtn)
        right = m_rcSearch.left();
    right -= margin;
    const double zoomMin = m_pFormCtrl ? m_pFormCtrl->GetZoomRate().Min() : 1.0;
    const int textHeight = int((QFontMetrics(m_pEdit->font()).height() + 1) * zoomMin * s);
    const int offset = qMax(0, int((client.height() - textHeight * s) / 2));
    const int top = client.top() + offset;
    const int bottom = int(client.bottom() + 1 - offset + s);
    m_rcNumber = QRect(QPoint(left, top), QPoint(right - 1, qMin(bottom, client.bottom() + 1) - 1));
    if (m_pEdit->geometry() != m_rcNumber)
        m_pEdit->setGeometry(m_rcNumber);
}

void CAcctCtrl::OnPaint(QPainter* dc)
{
    CAcctComboWnd* window = ComboWnd();
    if (!window)
        return;
    const QRect client = window->rect();
    dc->fillRect(client, ColorFromRef(m_BackColor));
    if (!m_pEdit)
        return;
    m_nFrameState = 0;
    if (IsRunMode()) {
        QWidget* under = QApplication::widgetAt(QCursor::pos());
        if (under == window) {
            m_bHot = 1;
            m_nFrameState = (m_bSearchPressed || m_bHistoryPressed) ? 2 : 1;
        } else if (under == m_pEdit.data()) {
            m_bHot = 1;
            m_nFrameState = 1;
        }
    }
    COLORREF frame = m_nFrameState == 1 ? COLORREF(m_Color4) : COLORREF(m_BorderColor);
    if (!m_bEnable)
        frame = m_Color7;
    const QColor frameColor = ColorFromRef(frame);
    LayoutNumberField(client);
    const bool enabled = m_bEnable != 0;
    auto drawEdges = [&](const QRect& rect) {
        if (!m_bHot)
            return;
        dc->setPen(frameColor);
        dc->drawLine(rect.left(), rect.top(), rect.left(), rect.bottom());
        dc->drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
    };
    if (m_bUseAcctSearchBtn) {
        DrawAcctButton(dc, m_bmpSearch, AcctButtonCell(enabled, m_bSearchPressed, m_bSearchHover), m_rcSearch);
        drawEdges(m_rcSearch);
    }
    if (m_bUseHistoryBtn) {
        m_bmpHistory.FromID(31);
        DrawAcctButton(dc, m_bmpHistory, AcctButtonCell(enabled, m_bHistoryPressed, m_bHistoryHover), m_rcHistory);
        drawEdges(m_rcHistory);
    }
    dc->setPen(frameColor);
    dc->setBrush(Qt::NoBrush);
    dc->drawRect(client.adjusted(0, 0, -1, -1));
}

void CAcctCtrl::OnMouseMove(const QPoint& point)
{
    m_bSearchHover = 0;
    m_bHistoryHover = 0;
    if (m_rcSearch.contains(point))
        m_bSearchHover = 1;
    else if (m_rcHistory.contains(point))
        m_bHistoryHover = 1;
    m_cursor = (m_bSearchHover || m_bHistoryHover) ? Qt::PointingHandCursor : Qt::ArrowCursor;
    if (CAcctComboWnd* window = ComboWnd()) {
        if (IsRunMode())
            window->setCursor(m_cursor);
        window->update();
    }
}

void CAcctCtrl::OnMouseLeave()
{
    m_bHot = 0;
    m_bSearchHover = 0;
    m_bHistoryHover = 0;
    m_nFrameState = 0;
    if (CAcctComboWnd* window = ComboWnd())
        window->update();
}

void CAcctCtrl::OnLButtonDown(const QPoint& point)
{
    CAcctComboWnd* window = ComboWnd();
    if (!m_bEnable || !window)
        return;
    window->grabMouse();
    if (m_pEdit)
        OnSetFocus();
    m_nFrameState = 2;
    m_bSearchPressed = 0;
    m_bHistoryPressed = 0;
    if (m_rcSearch.contains(point))
        m_bSearchPressed = 1;
    else if (m_rcHistory.contains(point))
        m_bHistoryPressed = 1;
    window->update();
}

void CAcctCtrl::OnLButtonUp(const QPoint& point)
{
    CAcctComboWnd* window = ComboWnd();
    if (!window)
        return;
    window->releaseMouse();
    if (m_bEnable) {
        if (m_rcSearch.contains(point) && m_bSearchPressed) {
            m_bSearchPressed = 0;
            SearchAction();
        } else if (m_rcHistory.contains(point) && m_bHistoryPressed) {
            m_bHistoryPressed = 0;
            HistoryAction();
        }
    }
    m_bSearchPressed = 0;
    m_bHistoryPressed = 0;
    if (ComboWnd())
        ComboWnd()->update();
}

void CAcctCtrl::SearchAction()
{
    if (!m_pFormCtrl || m_pFormCtrl->IsLoading() || !IsRunMode())
        return;
    const QString name = CMemoryImpl::GetValue2(QStringLiteral("AcctCtrl"), QStringLiteral("Grid"));
    if (name.isEmpty())
        return;
    const QString path = QStringLiteral("%1/%2").arg(CMemoryImpl::GetFormSystemDir(), name);
    if (!QFileInfo::exists(path))
        return;
    IApplication* app = m_pFormCtrl->GetApplication();
    if (!app)
        return;
    IComDialog* dialog = app->CreateFormDialogForFile(path, WidgetOf(m_pFormCtrl->GetFormHwnd()));
    if (!dialog) {
        SetAccount(QString());
        return;
    }
    CAcctComboWnd* window = ComboWnd();
    const QPoint topLeft = window ? window->mapToGlobal(QPoint(0, 0)) : QPoint();
    const int height = window ? window->height() : 0;
    int top = topLeft.y() + height;
    QWidget* main = app->GetMainWnd();
    if (main) {
        const int mainBottom = main->mapToGlobal(QPoint(0, main->height())).y();
        if (topLeft.y() + height + kAcctSearchBelowRoom > mainBottom)
            top = topLeft.y() - kAcctSearchBelowRoom;
    }
    dialog->SetValueLong(QStringLiteral("Left"), topLeft.x());
    dialog->SetValueLong(QStringLiteral("Top"), top);
    dialog->SetValueString(QStringLiteral("Title"), CMemoryImpl::I18NScreen(QStringLiteral("AcctNo Search")));
    dialog->SetValueString(QStringLiteral("Args"), QString::number(m_nStockType));
    if (dialog->DoModalDlg(nullptr) == 2) {
        app->DestroyDialogByType(kAcctSearchDialogType, dialog, 0);
        return;
    }
    QString answer;
    dialog->GetValueString(QStringLiteral("ReturnValue"), answer);
    app->DestroyDialogByType(kAcctSearchDialogType, dialog, 0);
    SetAccount(answer);
}

void CAcctCtrl::HistoryAction()
{
    if (!m_pFormCtrl || m_pFormCtrl->IsLoading() || !IsRunMode())
        return;
    if (CAcctComboWnd* window = ComboWnd())
        window->showPopup();
}

void CAcctCtrl::OnParentZoom(CZoomRate& zoom)
{
    CCtrlBindableBase::OnParentZoom(zoom);
    const double s = CMemoryImpl::m_fdpi;
    const int height = int((m_nItemHeight + 6 * s) * zoom.m_dY - 6);
    if (CAcctComboWnd* window = ComboWnd()) {
        window->setFixedHeight(height + 6);
        window->update();
    }
    if (m_pEdit) {
        m_pEdit->setFont(m_ZoomFont.GetFont());
        m_pEdit->update();
    }
}

void CAcctCtrl::OnThemeChanged()
{
    CStdComboCtrl::OnThemeChanged();
    m_ForeColor.FromID(152);
    m_BackColor.FromID(153);
    m_hBackBrush = m_BackColor;
    m_bmpSearch.FromID(30);
    m_bmpHistory.FromID(31);
    ApplyNumberColours();
    if (CAcctComboWnd* window = ComboWnd())
        window->update();
}

void CAcctCtrl::ApplyNumberColours()
{
    if (!m_pEdit)
        return;
    QPalette palette = m_pEdit->palette();
    palette.setColor(QPalette::Base, ColorFromRef(m_BackColor));
    palette.setColor(QPalette::Window, ColorFromRef(m_BackColor));
    palette.setColor(QPalette::Text, ColorFromRef(m_bEnable ? COLORREF(m_ForeColor) : COLORREF(m_Color9)));
    m_pEdit->setPalette(palette);
}

BOOL CAcctCtrl::CtrlHitTest(CPoint& point)
{
    if (!m_bShow || !m_bEnable)
        return FALSE;
    RECT rect;
    GetRectForHitTest(&rect);
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

void CAcctCtrl::GetRectForHitTest(RECT* rect)
{
    CCtrlBindableBase::GetRectForHitTest(rect);
    rect->bottom = rect->top + ItemHeightZoomed() + 6;
}

void CAcctCtrl::GetGrapRectForHitTest(RECT* rect)
{
    CCtrlBindableBase::GetGrapRectForHitTest(rect);
    rect->bottom = rect->top + ItemHeightZoomed() + 6;
}
