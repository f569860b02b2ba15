// The side toolbar's layout, painting, mouse and buttons.
#include "ScreenShell/SideToolbar.h"

#include "ThemeColorOr.h"

#include "DataKeeper/MenuStore.h"
#include "Memory/MemoryImpl.h"
#include "ResourceStore/MenuXP.h"
#include "RuntimeInterfaces/IApplication.h"
#include "platform/GdiColor.h"
#include "platform/GdiRect.h"
#include "platform/WinMenu.h"
#include "platform/Window.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

constexpr int kSideToolbarFirstColor = 260;
enum SideToolbarColor { kSideBackground = 0, kSideSeparatorLine = 1, kSideDottedLine = 2 };
// What a theme without the strip's colours draws with.
constexpr COLORREF kSideToolbarDefaults[3] = {RGB(45, 45, 48), RGB(85, 85, 90), RGB(120, 120, 128)};
// Images of a button's strip; the more button shows the last while nothing is hidden.
constexpr int kSideButtonImages = 4;
constexpr int kSideInactiveImage = 3;
// The configuration screen from the more menu: the first the menu knows.
const char* const kSideConfigScreens[] = {"1001", "2001", "0801", "0901"};

// A length grown by a scaled design amount, truncated as the display scale asks.
int SideGrow(int value, double amount)
{
    return int(value + amount * CMemoryImpl::m_fdpi);
}

// Two rows of dots two pixels apart across the strip below a line.
void DrawSideDottedLines(QPainter& painter, int top, int right, COLORREF color)
{
    painter.setPen(ColorFromRef(color));
    for (int x = 4; x < right - 4; x += 2) {
        painter.drawPoint(x, top + 4);
        painter.drawPoint(x, top + 6);
    }
}

} // namespace

CSideToolbar::CSideToolbar(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SideToolBar"));
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Inside a vertical bar the strip takes the bar's whole height.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    LoadColors();
}

CSideToolbar::~CSideToolbar()
{
    ClearItems();
}

void CSideToolbar::LoadColors()
{
    for (int role = 0; role < 3; ++role)
        m_colors[role].FromID(kSideToolbarFirstColor + role);
    // The buttons' pictures are the theme's too.
    const auto reload = [](_tag_Toolbar_cfg* item) {
        if (item && item->resId != -1)
            item->bitmap.FromID(item->resId);
    };
    for (_tag_Toolbar_cfg* item : std::as_const(m_arrUserItems))
        reload(item);
    for (_tag_Toolbar_cfg* item : std::as_const(m_arrSystemItems))
        reload(item);
    reload(&m_more);
    RecalcLayout(m_nLastWidth, m_nLastHeight);
    update();
}

COLORREF CSideToolbar::GetColor(int role) const
{
    if (role < 0 || role >= 3)
        return 0;
    return ThemeColorOr(m_colors[role], kSideToolbarDefaults[role]);
}

// ---- layout

void CSideToolbar::RecalcLayout(int width, int height)
{
    const double f = CMemoryImpl::m_fdpi;
    const int reserved = int((m_arrSystemItems.size() + 2) * kItemPitch * f + 8 * f);
    const int h = m_more.bitmap.GetHeight();
    int top = 0;
    int bottom = 0;
    for (_tag_Toolbar_cfg* item : std::as_const(m_arrUserItems)) {
        if (!item)
            continue;
        if (height - top <= reserved || !item->show) {
            item->rect.SetRectEmpty();
            continue;
        }
        const int step = item->name == u"Split" ? 4 : item->name == u"Split2" ? 7 : -1;
        if (step > 0) {
            bottom = SideGrow(bottom, step);
            item->rect.SetRect(0, top, width, bottom);
            top = SideGrow(top, step);
        } else {
            bottom = SideGrow(bottom, h);
            item->rect.SetRect(0, top, width, bottom);
            top = SideGrow(top, kItemPitch);
        }
    }
    m_more.rect.SetRect(0, top, width, SideGrow(bottom, h));

    int systemTop = SideGrow(SideGrow(top, kItemPitch), 7);
    int systemBottom = SideGrow(SideGrow(bottom, h), 7);
    for (_tag_Toolbar_cfg* item : std::as_const(m_arrSystemItems)) {
        if (!item || !item->show)
            continue;
        systemBottom = SideGrow(systemBottom, h);
        item->rect.SetRect(0, systemTop, width, systemBottom);
        systemTop = SideGrow(systemTop, kItemPitch);
    }

    m_nMoreNeeded = 0;
    for (const _tag_Toolbar_cfg* item : std::as_const(m_arrUserItems)) {
        if (item && item->show && !item->IsSeparator() && item->rect.IsRectEmpty())
            m_nMoreNeeded = 1;
    }
}

void CSideToolbar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    RecalcLayout(width(), height());
    m_nLastWidth = width();
    m_nLastHeight = height();
}

// ---- painting

void CSideToolbar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    FillSolidRect(&painter, CRect(rect()), GetColor(kSideBackground));
    painter.setPen(QPen(ColorFromRef(GetColor(kSideSeparatorLine)), 1));
    for (const _tag_Toolbar_cfg* item : std::as_const(m_arrUserItems)) {
        if (!item || !item->show || item->rect.IsRectEmpty())
            continue;
        const CRect& r = item->rect;
        if (item->name == u"Split") {
            painter.setPen(QPen(ColorFromRef(GetColor(kSideSeparatorLine)), 1));
            painter.drawLine(5, r.top + 1, r.right - 5, r.top + 1);
        } else if (item->name == u"Split2") {
            DrawSideDottedLines(painter, r.top, r.right, GetColor(kSideDottedLine));
        } else {
            item->bitmap.Draw(&painter, item->state, QPoint(r.left, r.top), 0, 0, kSideButtonImages);
        }
    }
    const CRect& more = m_more.rect;
    m_more.bitmap.Draw(&painter, m_nMoreNeeded ? m_more.state : kSideInactiveImage, QPoint(more.left, more.top), 0, 0,
                       kSideButtonImages);
    DrawSideDottedLines(painter, more.bottom, more.right, GetColor(kSideDottedLine));
    for (const _tag_Toolbar_cfg* item : std::as_const(m_arrSystemItems)) {
        if (item && item->show)
            item->bitmap.Draw(&painter, item->state, QPoint(item->rect.left, item->rect.top), 0, 0, kSideButtonImages);
    }
}

void CSideToolbar::RepaintItem(const _tag_Toolbar_cfg* item)
{
    if (item)
        update(item->rect.ToQRect());
}

// ---- mouse

_tag_Toolbar_cfg* CSideToolbar::HitTest(const QPoint& point)
{
    const CPoint at(point.x(), point.y());
    for (_tag_Toolbar_cfg* item : std::as_const(m_arrUserItems)) {
        if (item && item->show && item->rect.PtInRect(at))
            return item->IsSeparator() ? nullptr : item;
    }
    if (m_more.rect.PtInRect(at))
        return &m_more;
    for (_tag_Toolbar_cfg* item : std::as_const(m_arrSystemItems)) {
        if (item && item->show && item->rect.PtInRect(at))
            return item;
    }
    return nullptr;
}

void CSideToolbar::SetHotItem(_tag_Toolbar_cfg* item, int state)
{
    if (m_pHotItem && m_pHotItem != item) {
        m_pHotItem->state = 0;
        RepaintItem(m_pHotItem);
    }
    if (item) {
        item->state = state;
        RepaintItem(item);
    }
    m_pHotItem = item;
}

void CSideToolbar::ShowToolTip(const _tag_Toolbar_cfg* item)
{
    if (!item || item->help.isEmpty())
        return;
    m_strToolTip = I18NScreen(item->help);
    const QRect area = item->rect.ToQRect();
    QToolTip::showText(mapToGlobal(area.bottomLeft()), m_strToolTip, this, area);
}

void CSideToolbar::mouseMoveEvent(QMouseEvent* event)
{
    m_bTracking = true;
    _tag_Toolbar_cfg* item = HitTest(event->position().toPoint());
    if (item == m_pHotItem)
        return;
    // The same button keeps its state (pressed while held down).
    SetHotItem(item, 1);
    ShowToolTip(item);
}

void CSideToolbar::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    m_bTracking = false;
    SetHotItem(nullptr, 0);
}

void CSideToolbar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    SetHotItem(HitTest(event->position().toPoint()), 2);
}

void CSideToolbar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    _tag_Toolbar_cfg* item = HitTest(event->position().toPoint());
    SetHotItem(item, 1);
    if (!item)
        return;
    if (item == &m_more)
        ShowMoreMenu();
    else
        Execute(item);
}

// ---- buttons

QString CSideToolbar::ConfigScreenOfMenu() const
{
    CMenuStore* menu = m_pApplication ? m_pApplication->GetMenu() : nullptr;
    for (const char* screen : kSideConfigScreens) {
        if (menu && menu->FindScreen(QString::fromLatin1(screen)))
            return QString::fromLatin1(screen);
    }
    return QStringLiteral("0901");
}

void CSideToolbar::Execute(const _tag_Toolbar_cfg* item, bool fromMoreMenu)
{
    if (!item || !m_pApplication)
        return;
    if (item->type == u"$Config") {
        const QString screen = fromMoreMenu ? ConfigScreenOfMenu() : QStringLiteral("0001");
        m_pApplication->OpenScreen(0, screen, item->trid + QLatin1Char(',') + item->name, 0);
    } else if (item->type == u"$Chart") {
        SendMessage(WindowFromObject(m_pApplication->GetMainWnd()), kChartCommandMessage, WPARAM(item->trid.toInt()),
                    0);
    } else if (item->trid.toInt() > 0) {
        m_pApplication->OpenScreen(0, item->trid, QString(), 0);
    }
}

void CSideToolbar::ShowMoreMenu()
{
    CMenuXP menu(this);
    menu.SetBasicMenuColor();
    for (int i = 0; i < int(m_arrUserItems.size()); ++i) {
        const _tag_Toolbar_cfg* item = m_arrUserItems.at(i);
        if (item && item->show && !item->IsSeparator() && item->rect.IsRectEmpty())
            menu.AppendMenuX(MF_STRING, UINT_PTR(kMoreCommandBase + i), item->help);
    }
    const QPoint corner = mapToGlobal(QPoint(m_more.rect.left, m_more.rect.bottom));
    const int chosen = menu.TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, corner.x(), corner.y());
    const int index = chosen - kMoreCommandBase;
    if (chosen > 0 && index >= 0 && index < int(m_arrUserItems.size()))
        Execute(m_arrUserItems.at(index), true);
}
