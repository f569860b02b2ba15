// The quick menu panel: its groups from the configuration, its zones, layout and mouse.
#include "ScreenShell/QuickMenuBar.h"

#include "ScreenShell/NButton.h"
#include "ScreenShell/ShellGlobals.h"

#include "Memory/MemoryImpl.h"
#include "ResourceStore/MenuXP.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/MainWindowMessages.h"
#include "platform/WinMessages.h"

#include <QMouseEvent>

namespace {

// The menu-bar screen's quick-menu button id while the panel is shown: the title strip
// clicks it.
constexpr WPARAM kQuickMenuButtonHide = 114;
// The panel's width and the height it has besides the header and the entries, unscaled.
constexpr int kQuickMenuWidth = 64;
constexpr int kQuickMenuFrameHeight = 82;
constexpr int kQuickMenuRowHeight = 30;
constexpr int kQuickMenuCaptionHeight = 16;
constexpr int kQuickMenuTopGap = 10;

// The configuration's lists: an empty text has no field, two separators in a row an empty
// one between them.
QStringList splitFields(const QString& text, QChar separator)
{
    // QString::split turns an empty text into a list with one empty field; the callers want no
    // fields at all.
    return text.isEmpty() ? QStringList() : text.split(separator);
}

} // namespace

// Mouse tracking brings move events without a pressed button, which the hot row depends on. The
// panel is a frameless tool window that does not take the focus when it appears.
CQuickMenuBar::CQuickMenuBar(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("QuickMenuBar"));
    setMouseTracking(true);
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_hWnd.Create(this, this, QStringLiteral("QuickMenuBar"));
}

CQuickMenuBar::~CQuickMenuBar() = default;

// Stores where the panel belongs and makes the frame its parent. Qt hides a widget when setParent
// is called, so the visible state is saved and put back. The window flags are passed again because
// setParent replaces them.
void CQuickMenuBar::SetMainFrame(QWidget* frame, HWND frameWnd, QWidget* mdiClient)
{
    m_pMainFrame = frame;
    m_hMainFrame = frameWnd;
    m_pMDIClient = mdiClient;
    if (frame && parentWidget() != frame) {
        const bool shown = isVisible();
        setParent(frame, Qt::Tool | Qt::FramelessWindowHint);
        setVisible(shown);
    }
}

LRESULT CQuickMenuBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

// Cuts the fraction off: 30 at a scale of 1.25 gives 37. Scaling a sum can therefore differ by a
// pixel from summing scaled parts.
int CQuickMenuBar::Scaled(double length) const
{
    return int(length * CMemoryImpl::m_fdpi);
}

const _tag_QMenuGrp_cfg* CQuickMenuBar::GetGroup(int index) const
{
    return index >= 0 && index < GetGroupCount() ? m_arrGroups[size_t(index)].get() : nullptr;
}

const _tag_QMenuGrp_cfg* CQuickMenuBar::CurrentGroup() const
{
    // A negative current index means that no group was chosen yet and stands for the first one.
    // The result is still null when there are no groups.
    return GetGroup(m_nCurGroup < 0 ? 0 : m_nCurGroup);
}

// ---- configuration

void CQuickMenuBar::LoadConfig()
{
    // Reads GroupList first, then one list per name in it. With GroupList "A,B" the keys are
    // A_LIST and B_LIST, each holding entries split by '|', and each entry exactly three fields
    // split by commas: label, screen number, value. The old groups go first, so pointers from
    // GetGroup do not survive a reload.
    m_arrGroups.clear();
    const QString section = QStringLiteral("QuickMenu");
    const QString config = QStringLiteral("MainConfig");
    for (const QString& name : splitFields(CMemoryImpl::GetConfig2(config, section, QStringLiteral("GroupList")),
                                           QLatin1Char(','))) {
        const QStringList pieces =
            splitFields(CMemoryImpl::GetConfig2(config, section, name + QStringLiteral("_LIST")), QLatin1Char('|'));
        // A group named in GroupList but without a list of its own is left out.
        if (pieces.isEmpty())
            continue;
        auto group = std::make_unique<_tag_QMenuGrp_cfg>();
        bool valid = true;
        for (const QString& piece : pieces) {
            // Empty pieces, such as the one after a closing '|', are skipped and do not spoil the
            // group.
            if (piece.isEmpty())
                continue;
            const QStringList fields = splitFields(piece, QLatin1Char(','));
            // A malformed entry gives up its whole group: a group shown is always complete.
            if (fields.size() != 3) {
                valid = false;
                break;
            }
            group->strName = name;
            auto entry = std::make_unique<_tag_QMenu_cfg>();
            entry->strLabel = fields[0];
            entry->strScreenNo = fields[1];
            entry->strValue = fields[2];
            group->arrMenu.push_back(std::move(entry));
        }
        if (valid)
            m_arrGroups.push_back(std::move(group));
    }
    // The new current group may have another number of rows, so a visible panel is laid out again.
    // That also brings an index past the end back to 0.
    if (isVisible())
        ShowBar(SW_SHOW);
}

// Loads everything the painting draws with. The heights of the strip images also place the zones
// in HitTest, so changing an image id moves the clickable areas too.
void CQuickMenuBar::LoadColors()
{
    m_crBack.FromID(263);
    m_crText.FromID(264);
    m_crHotBack.FromID(265);
    m_crHotText.FromID(266);
    m_crLine.FromID(268);
    m_crExtra.FromID(267);
    m_bmpTitle.FromID(119);
    m_bmpBottom.FromID(120);
    m_bmpBand.FromID(118);
    m_font.FromID(5);
    update();
}

// ---- layout

void CQuickMenuBar::ShowBar(int showCode)
{
    // Any code other than SW_SHOW hides the panel.
    if (showCode != SW_SHOW) {
        hide();
        return;
    }
    RecalcLayout();
    show();
    update();
}

void CQuickMenuBar::RecalcLayout()
{
    // Without a main frame there is no area to place the panel against, so its geometry stays.
    if (!m_pMainFrame)
        return;
    QRect area = geometry();
    // A visible panel keeps the place the user dragged it to; a hidden one goes to the right edge
    // of the MDI area. With that area at x 100, 1000 wide and a scale of 1, the left edge is 100 +
    // 1000 - 64 = 1036.
    if (!isVisible()) {
        QWidget* client = m_pMDIClient ? m_pMDIClient : m_pMainFrame;
        const QRect mdi(client->mapToGlobal(QPoint(0, 0)), client->size());
        const int left = mdi.x() + mdi.width() - Scaled(kQuickMenuWidth);
        area = QRect(left, mdi.y() + kQuickMenuTopGap, Scaled(kQuickMenuWidth), 0);
    }
    if (m_nCurGroup < 0 || m_nCurGroup >= GetGroupCount())
        m_nCurGroup = 0;
    int height = Scaled(kQuickMenuFrameHeight);
    if (const _tag_QMenuGrp_cfg* group = GetGroup(m_nCurGroup)) {
        const int n = int(group->arrMenu.size());
        // One header row, n entry rows and one pixel of gap for each entry. At a scale of 1 with
        // four entries: 82 + 30 + 120 + 4 = 236.
        height += Scaled(kQuickMenuRowHeight) + Scaled(kQuickMenuRowHeight * n) + n;
        setGeometry(area.x(), area.y(), area.width(), height);
        // With a group to show, laying out also opens a hidden panel, so this method is not a pure
        // calculation.
        show();
        raise();
    } else {
        setGeometry(area.x(), area.y(), area.width(), height);
    }
    update();
}

// Walks the zones from top to bottom and returns the code of the one under the point, with its
// rectangle if asked for. Entries return their index from 0 up, so the kZone codes must stay
// outside that range.
int CQuickMenuBar::HitTest(const QPoint& point, QRect* rect) const
{
    struct Zone {
        int height;
        int code;
    };
    std::vector<Zone> zones{{m_bmpTitle.GetHeight(), kZoneTitle},
                            {kQuickMenuCaptionHeight, kZoneDrag},
                            {m_bmpBand.GetHeight(), kZoneDrag}};
    if (!m_arrGroups.empty()) {
        // The header and the entries exist as zones only when there are groups; otherwise the
        // bottom strip moves up.
        zones.push_back({EntryHeight(), kZoneHeader});
        if (const _tag_QMenuGrp_cfg* group = CurrentGroup()) {
            for (int i = 0; i < int(group->arrMenu.size()); ++i)
                zones.push_back({EntryHeight(), i});
        }
    }
    zones.push_back({Scaled(m_bmpBottom.GetHeight()), kZoneBottom});

    int top = 0;
    bool first = true;
    for (const Zone& zone : zones) {
        // One pixel between zones belongs to none of them. With a title 20 high, the title covers
        // 0 to 19 and the next zone starts at 21, so a point at 20 is a miss.
        if (!first)
            ++top;
        first = false;
        const int bottom = top + zone.height;
        if (point.x() >= 0 && point.x() < width() && point.y() >= top && point.y() < bottom) {
            if (rect)
                *rect = QRect(0, top, width(), bottom - top);
            return zone.code;
        }
        top = bottom;
    }
    // A miss gives a null rectangle, which mouseMoveEvent compares with the old one to clear the
    // highlight.
    if (rect)
        *rect = QRect();
    return kZoneNone;
}

// ---- mouse

void CQuickMenuBar::mouseMoveEvent(QMouseEvent* event)
{
    m_bTracking = true;
    const QPoint point = event->position().toPoint();
    if (m_bDragging) {
        // Moves the panel so that the point pressed stays under the cursor. Pressed at (10, 30)
        // with the panel at (100, 100), a cursor now at (15, 32) inside it moves the panel to
        // (105, 102).
        move(mapToGlobal(point - m_ptDragStart));
        return;
    }
    QRect zone;
    const int code = HitTest(point, &zone);
    UpdateCursor(code);
    if (zone != m_rcHot) {
        // Repaints both the old and the new zone, four pixels larger above and below, so the edges
        // beside them are redrawn too. A move within one zone repaints nothing.
        update(m_rcHot.adjusted(0, -4, 0, 4));
        update(zone.adjusted(0, -4, 0, 4));
        m_rcHot = zone;
        m_nHotCode = code;
    }
}

void CQuickMenuBar::leaveEvent(QEvent*)
{
    // Leaving also ends a drag, so the mouse grab is not left behind.
    EndDragging();
    m_bTracking = false;
    m_nHotCode = kZoneNone;
    update(m_rcHot.adjusted(0, -3, 0, 3));
    m_rcHot = QRect();
}

void CQuickMenuBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(event->position().toPoint());
}

void CQuickMenuBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        EndDragging();
}

// The hit code picks the action. The default branch takes the entries, whose codes are plain
// indexes, so a new zone code needs its own case here or it is taken for an entry.
void CQuickMenuBar::OnLButtonDown(const QPoint& point)
{
    const int code = HitTest(point, &m_rcHit);
    switch (code) {
    case kZoneTitle:
        // As the menu-bar screen's own button would: it hides the panel and flips its image.
        if (m_hBarScreen)
            PostMessage(m_hBarScreen, kNButtonClicked, kQuickMenuButtonHide, 0);
        break;
    case kZoneDrag:
        m_ptDragStart = point;
        m_ptDragOrigin = point;
        m_bDragging = true;
        // The grab keeps the moves coming when a fast drag takes the cursor outside the panel.
        // EndDragging gives it back.
        grabMouse();
        break;
    case kZoneHeader:
        ShowGroupMenu();
        break;
    case kZoneBottom:
        if (g_pApplication)
            g_pApplication->OpenScreen(m_hMainFrame, QStringLiteral("0001"), QStringLiteral("2001,Quick Menubar"), 0);
        break;
    case kZoneNone:
        break;
    default: {
        if (m_nCurGroup < 0)
            m_nCurGroup = 0;
        const _tag_QMenuGrp_cfg* group = GetGroup(m_nCurGroup);
        if (group && code < int(group->arrMenu.size()) && m_hMainFrame) {
            // A copy keeps the text alive even if handling the message reloads the groups. The
            // message carries only a pointer to it, so it has to be sent: a posted one would be
            // read after this string is gone.
            const QString screenNo = group->arrMenu[size_t(code)]->strScreenNo;
            SendMessage(m_hMainFrame, WM_SHELL_OPEN_SCREEN, WPARAM(screenNo.utf16()), 0);
        }
        break;
    }
    }
}

void CQuickMenuBar::EndDragging()
{
    // Release and leave both end here, and the second call does nothing.
    if (!m_bDragging)
        return;
    m_bDragging = false;
    releaseMouse();
}

void CQuickMenuBar::UpdateCursor(int code)
{
    if (code == kZoneDrag)
        setCursor(Qt::SizeAllCursor);
    else if (code == kZoneBottom)
        setCursor(Qt::PointingHandCursor);
    else
        setCursor(Qt::ArrowCursor);
}

// Lists the groups as menu commands, the index added to kGroupCommandBase, and waits for the
// choice. The menu opens just below the hot zone, which is the header when it was clicked.
void CQuickMenuBar::ShowGroupMenu()
{
    CMenuXP menu(this);
    menu.SetBasicMenuColor();
    for (int i = 0; i < GetGroupCount(); ++i)
        menu.AppendMenuX(MF_STRING, UINT_PTR(kGroupCommandBase + i), m_arrGroups[size_t(i)]->strName);
    const QPoint corner = mapToGlobal(QPoint(m_rcHot.left(), m_rcHot.bottom() + 1));
    const int command = menu.TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, corner.x(), corner.y(), m_hWnd);
    // With TPM_RETURNCMD a menu closed without a choice returns 0. Only a command that maps back
    // to an existing group changes the current one.
    if (command < kGroupCommandBase || command >= kGroupCommandBase + GetGroupCount())
        return;
    m_nCurGroup = command - kGroupCommandBase;
    // Groups differ in their number of entries, so the panel's height has to follow the choice.
    RecalcLayout();
    update();
}
