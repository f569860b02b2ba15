// The outlook-style bar: construction, content, queries, the profile, scrolling and the
// command routing. Painting is in OutlookPaint.cpp, the mouse in OutlookMouse.cpp.
#include "ChartKernel/OutlookTLCtrl.h"

#include "ChartKernel/TrackerOverlay.h"
#include "util/AppProfile.h"

#include "platform/DlgCtrlId.h"
#include "platform/Registry.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>

namespace {

constexpr int kScrollBarId = 100;
// The bar is placed 19 pixels in from the right edge, so 2 pixels stay free beside it.
constexpr int kScrollBarWidth = 17;
constexpr int kTrackerWidth = 4;
constexpr int kDefaultBarWidth = 200;
constexpr int kIdleUpdateMs = 250;
constexpr int CN_COMMAND = 0;
constexpr int CN_UPDATE_COMMAND_UI = -1;

// One loader is shared by all bars. As a static inside the function it is made on first use,
// whatever the order in which other globals are set up.
std::function<QIcon(UINT)>& IconLoader()
{
    static std::function<QIcon(UINT)> loader;
    return loader;
}

// Id 0 or no loader gives a null icon, which the painting code takes as no icon.
QIcon LoadIcon(UINT id)
{
    return id != 0 && IconLoader() ? IconLoader()(id) : QIcon();
}

QString SettingsKey()
{
    return AppProfileKey(QStringLiteral("Settings"));
}

// Falls back to 200 when either the key or the value cannot be read. The default is set again
// after a failed query, because the call was given the address of width.
int ReadBarWidth()
{
    HKEY key = nullptr;
    DWORD width = kDefaultBarWidth;
    if (RegOpenKey(HKEY_CURRENT_USER, SettingsKey(), &key) == ERROR_SUCCESS) {
        if (RegQueryDwordValue(key, QStringLiteral("OutbarSize"), &width) != ERROR_SUCCESS)
            width = kDefaultBarWidth;
        RegCloseKey(key);
    }
    return int(width);
}

// Creates the key if it is not there yet, so the first save works; on failure the width is simply
// not kept.
void WriteBarWidth(int width)
{
    HKEY key = nullptr;
    if (RegCreateKey(HKEY_CURRENT_USER, SettingsKey(), &key) != ERROR_SUCCESS)
        return;
    RegSetDwordValue(key, QStringLiteral("OutbarSize"), DWORD(width));
    RegCloseKey(key);
}

// The scroll bar's action as the scroll code of WM_VSCROLL; -1 for none.
int ScrollCodeOf(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        return OLTL_SB_LINEUP;
    case QAbstractSlider::SliderSingleStepAdd:
        return OLTL_SB_LINEDOWN;
    case QAbstractSlider::SliderPageStepSub:
        return OLTL_SB_PAGEUP;
    case QAbstractSlider::SliderPageStepAdd:
        return OLTL_SB_PAGEDOWN;
    case QAbstractSlider::SliderMove:
        return OLTL_SB_THUMBTRACK;
    default:
        return -1;
    }
}

} // namespace

COutlookTLCtrl::COutlookTLCtrl()
{
    m_nBarWidth = ReadBarWidth();
    m_hWnd.Create(this, this);
    setMouseTracking(true);
    m_pScrollBar = new QScrollBar(Qt::Vertical, this);
    SetDlgCtrlID(m_pScrollBar, kScrollBarId);
    m_pScrollBar->hide();
    // Qt sends this signal after moving the slider position but before changing the value. The
    // handler can thus read the wanted position, let OnVScroll settle the top row, and put that
    // row back as the position Qt goes on to adopt.
    connect(m_pScrollBar, &QAbstractSlider::actionTriggered, this, [this](int action) {
        const int code = ScrollCodeOf(action);
        if (code < 0)
            return;
        OnVScroll(code, m_pScrollBar->sliderPosition());
        m_pScrollBar->setSliderPosition(m_nTopRow);
    });
    // Only prepared here; SetParentTask or showEvent starts it once there is a handler to ask.
    m_pUpdateTimer = new QTimer(this);
    m_pUpdateTimer->setInterval(kIdleUpdateMs);
    connect(m_pUpdateTimer, &QTimer::timeout, this, &COutlookTLCtrl::OnUpdateCmdUI);
    m_pAnimationTimer = new QTimer(this);
    connect(m_pAnimationTimer, &QTimer::timeout, this, &COutlookTLCtrl::animationStep);
    SetupColors();
}

// The width is written back here and read by the next bar constructed, so a new width is saved
// only when the bar goes.
COutlookTLCtrl::~COutlookTLCtrl()
{
    DestroyOutlokCtrl();
    DragImageClear();
    delete m_pTracker.data();
    WriteBarWidth(m_nBarWidth);
}

// Qt hides a widget when its parent is set, so show has to come after setParent.
bool COutlookTLCtrl::Create(QWidget* parent, int id)
{
    if (!parent)
        return false;
    setParent(parent);
    SetDlgCtrlID(this, id);
    show();
    return true;
}

// Empties the bar but leaves the widget usable. The hot and current sub-items point into the
// records just deleted, so they must be cleared with them. The fonts are dropped too, and barFont
// makes new ones at the next paint.
void COutlookTLCtrl::DestroyOutlokCtrl()
{
    qDeleteAll(m_arFolders);
    m_arFolders.clear();
    m_pHotSubItem = nullptr;
    m_pCurSubItem = nullptr;
    m_captionFont.reset();
    m_buttonFont.reset();
    m_itemFont.reset();
    m_subItemFont.reset();
    m_hotSubItemFont.reset();
}

// queryState needs both the task and the handler; with either missing, each state is 0. On a
// hidden bar the timer waits for showEvent.
void COutlookTLCtrl::SetParentTask(HWND task, UpdateHandler handler)
{
    m_hParentTask = task;
    m_fnUpdate = std::move(handler);
    if (isVisible() && m_fnUpdate)
        m_pUpdateTimer->start();
}

void COutlookTLCtrl::EnableResizing(int on)
{
    // The tracker strip is the right-hand 4 pixels, from 196 to 200 on a bar 200 wide. resizeEvent
    // has to compute it again, since it depends on the width.
    m_bResizing = on;
    if (on)
        m_rcTracker = CRect(width() - kTrackerWidth, 0, width(), height());
}

void COutlookTLCtrl::SetIconLoader(std::function<QIcon(UINT)> loader)
{
    IconLoader() = std::move(loader);
}

// Scrolls back to the top and counts the current folder's rows, one for each item and one for each
// sub-item. Items with 3 and 2 sub-items give -1 + 4 + 3 = 6, so the rows are 0 to 6; an empty
// folder leaves -1. The scroll bar is hidden until a paint has counted the rows that fit.
void COutlookTLCtrl::CalcMaxItemIndex()
{
    m_nTopRow = 0;
    m_nLastRow = -1;
    m_nRowsDrawn = 0;
    m_bScrollShown = 0;
    m_pScrollBar->hide();
    if (COLTLFolder* folder = folderAt(m_nCurFolder)) {
        for (const COLTLItem* item : folder->m_arItems)
            m_nLastRow += 1 + int(item->m_arSubItems.size());
    }
}

// Any negative index means the last folder, which lets content be added right after AddFolder
// without passing its index. With no folders the result is null. GetFolder has no such shorthand.
COLTLFolder* COutlookTLCtrl::folderAt(int index) const
{
    if (index < 0)
        index = int(m_arFolders.size()) - 1;
    return index >= 0 && index < m_arFolders.size() ? m_arFolders[index] : nullptr;
}

int COutlookTLCtrl::AddFolder(const QString& name, const QIcon& normalIcon, const QIcon& selectedIcon, DWORD data)
{
    auto* folder = new COLTLFolder;
    folder->m_strName = name;
    folder->m_hNormalIcon = normalIcon;
    folder->m_hSelectedIcon = selectedIcon;
    folder->m_dwData = data;
    m_arFolders.append(folder);
    // The first folder with a name supplies the caption.
    if (m_strCurFolderName.isEmpty())
        m_strCurFolderName = name;
    return int(m_arFolders.size()) - 1;
}

int COutlookTLCtrl::AddFolderRes(const QString& name, UINT normalIconId, UINT selectedIconId, DWORD data)
{
    return AddFolder(name, LoadIcon(normalIconId), LoadIcon(selectedIconId), data);
}

// Returns the new item's index within its folder, or -1 if there is no such folder. The folder
// owns the item from here on.
int COutlookTLCtrl::AddFolderItem(const QString& name, int rowNumber, DWORD data, int folder)
{
    COLTLFolder* owner = folderAt(folder);
    if (!owner)
        return -1;
    auto* item = new COLTLItem;
    item->m_strName = name;
    item->m_nRowNumber = rowNumber;
    item->m_dwData = data;
    owner->m_arItems.append(item);
    return int(owner->m_arItems.size()) - 1;
}

int COutlookTLCtrl::AddSubItem(QWidget* window, int rowNumber, bool fill, int folder, int item)
{
    COLTLFolder* owner = folderAt(folder);
    if (!owner || !window)
        return -1;
    if (item < 0)
        item = int(owner->m_arItems.size()) - 1;
    if (item < 0 || item >= owner->m_arItems.size())
        return -1;
    auto* sub = new COLTLSubItem;
    sub->m_nKind = OLTL_WINDOW;
    sub->m_hWnd = window;
    // For an embedded window this field is not a command: it holds the height the window has now,
    // or -1 to fill. OnUpdateCmdUI passes over such entries, so the height is not sent to the
    // handler as a command id.
    sub->m_nCmdID = fill ? -1 : window->height();
    sub->m_nRowNumber = rowNumber;
    sub->m_nValueA = -1;
    sub->m_nDragNumber = -1;
    owner->m_arItems[item]->m_arSubItems.append(sub);
    // The window is shown when its folder is open and lays it out (drawItems); shown while its
    // folder is closed it would stand over the bar's top, a panel of its own over the open folder.
    window->hide();
    update();
    return int(owner->m_arItems[item]->m_arSubItems.size()) - 1;
}

int COutlookTLCtrl::AddSubItem(const QString& name, const QIcon& icon, DWORD kind, int rowNumber, int valueA,
                               int dragNumber, DWORD commandId, int folder, int item)
{
    COLTLFolder* owner = folderAt(folder);
    if (!owner)
        return -1;
    // Only -1 stands for the last item here, and other negative values are refused; the overload
    // for windows takes any negative value as the last item.
    if (item == -1)
        item = int(owner->m_arItems.size()) - 1;
    if (item < 0 || item >= owner->m_arItems.size())
        return -1;
    auto* sub = new COLTLSubItem;
    sub->m_strName = name;
    sub->m_hIcon = icon;
    sub->m_nKind = int(kind);
    sub->m_nRowNumber = rowNumber;
    sub->m_nValueA = valueA;
    sub->m_nDragNumber = dragNumber;
    sub->m_nCmdID = int(commandId);
    owner->m_arItems[item]->m_arSubItems.append(sub);
    return int(owner->m_arItems[item]->m_arSubItems.size()) - 1;
}

int COutlookTLCtrl::AddSubItem(const QString& name, UINT iconId, DWORD kind, int rowNumber, int valueA,
                               int dragNumber, DWORD commandId, int folder, int item)
{
    return AddSubItem(name, LoadIcon(iconId), kind, rowNumber, valueA, dragNumber, commandId, folder, item);
}

// Strict lookup: a negative or too large index gives null. GetItem and GetSubItem build on it, so
// a bad index at any level ends in null.
COLTLFolder* COutlookTLCtrl::GetFolder(int folder) const
{
    return folder >= 0 && folder < m_arFolders.size() ? m_arFolders[folder] : nullptr;
}

COLTLItem* COutlookTLCtrl::GetItem(int folder, int item) const
{
    const COLTLFolder* owner = GetFolder(folder);
    return owner && item >= 0 && item < owner->m_arItems.size() ? owner->m_arItems[item] : nullptr;
}

COLTLSubItem* COutlookTLCtrl::GetSubItem(int folder, int item, int sub) const
{
    const COLTLItem* owner = GetItem(folder, item);
    return owner && sub >= 0 && sub < owner->m_arSubItems.size() ? owner->m_arSubItems[sub] : nullptr;
}

QString COutlookTLCtrl::GetFolderName(int folder) const
{
    const COLTLFolder* owner = GetFolder(folder);
    return owner ? owner->m_strName : QString();
}

// Gives the name of the current sub-item, or an empty string when there is none; the caption's
// text is m_strCurFolderName.
QString COutlookTLCtrl::GetCurFolderName() const
{
    return m_pCurSubItem ? m_pCurSubItem->m_strName : QString();
}

// Returns 1 for a folder button, 2 for an item, 4 for a sub-item and 0 for nothing. The references
// are set only as deep as the hit goes: a button sets folder alone and leaves item and sub as the
// caller had them. It answers from the rectangles of the last layout.
int COutlookTLCtrl::HitTest(int& folder, int& item, int& sub, CPoint point) const
{
    for (int f = 0; f < m_arFolders.size(); ++f) {
        const COLTLFolder* owner = m_arFolders[f];
        if (owner->m_rcButton.PtInRect(point)) {
            folder = f;
            return 1;
        }
        for (int i = 0; i < owner->m_arItems.size(); ++i) {
            const COLTLItem* entry = owner->m_arItems[i];
            if (entry->m_rcRect.PtInRect(point)) {
                folder = f;
                item = i;
                return 2;
            }
            for (int s = 0; s < entry->m_arSubItems.size(); ++s) {
                if (entry->m_arSubItems[s]->m_rcRect.PtInRect(point)) {
                    folder = f;
                    item = i;
                    sub = s;
                    return 4;
                }
            }
        }
    }
    return 0;
}

int COutlookTLCtrl::queryState(COLTLSubItem* sub) const
{
    if (!m_hParentTask || !m_fnUpdate || !sub)
        return 0;
    COLTLCCmdUI ui(UINT(sub->m_nCmdID), sub);
    m_fnUpdate(ui);
    return ui.m_nState;
}

// Runs on the timer and repaints only the rows whose state differs from the one kept when they
// were drawn. Rows without a rectangle are not on screen and are left alone.
void COutlookTLCtrl::OnUpdateCmdUI()
{
    COLTLFolder* folder = GetFolder(m_nCurFolder);
    if (!folder)
        return;
    for (COLTLItem* item : folder->m_arItems) {
        for (COLTLSubItem* sub : item->m_arSubItems) {
            if (sub->m_nKind == OLTL_LINK || sub->m_nKind == OLTL_WINDOW)
                continue;
            const int state = queryState(sub);
            if (state != sub->m_nState && !sub->m_rcRect.IsRectEmpty())
                update(sub->m_rcRect.ToQRect());
        }
    }
}

BOOL COutlookTLCtrl::OnCmdMsg(UINT id, int code)
{
    if (code == CN_UPDATE_COMMAND_UI)
        return TRUE;
    // The parent task gets notification 17 with the bar's present width; without a task nothing is
    // sent.
    if (code == CN_COMMAND && id == OUTLOOK_CMD_SWAP_SIDE && m_hParentTask)
        SendMessage(m_hParentTask, WM_OUTLOOK_NOTIFY, 17, LPARAM(m_nBarWidth));
    return FALSE;
}

// Serves both the scroll bar's own actions and WM_VSCROLL. OutlookScrollTo works out the new top
// row from the last row and the number of rows drawn by the last paint.
void COutlookTLCtrl::OnVScroll(int code, int position)
{
    const OutlookScrollStep step = OutlookScrollTo(code, position, m_nTopRow, m_nLastRow, m_nRowsDrawn);
    m_nTopRow = step.topRow;
    if (!step.repaint)
        return;
    m_nScrollPos = m_nTopRow;
    // Keeps the scroll bar from announcing a change that was made here.
    const QSignalBlocker blocker(m_pScrollBar);
    m_pScrollBar->setValue(m_nTopRow);
    update();
}

// Called at the end of drawItems, in the middle of a paint. update only queues another paint, so
// calling it here does not paint again at once.
void COutlookTLCtrl::decideScrollBar()
{
    switch (DecideOutlookScrollBar(m_bScrollShown, m_nLastRow, m_nRowsDrawn, m_nScrollPage, m_nScrollMax)) {
    case OutlookScrollAction::Show: {
        // Must be set before placeScrollBar, which gives a hidden bar an empty geometry.
        m_bScrollShown = 1;
        m_pScrollBar->show();
        placeScrollBar();
        m_nScrollMax = m_nLastRow;
        m_nScrollPage = m_nRowsDrawn;
        m_nScrollPos = m_nTopRow;
        // Qt's range ends where the last page starts; the bar's own range holds every row.
        const QSignalBlocker blocker(m_pScrollBar);
        // With rows 0 to 29 and 10 drawn, the range ends at 29 - 10 + 1 = 20: a top row of 20
        // shows 20 to 29.
        m_pScrollBar->setRange(0, std::max(0, m_nScrollMax - m_nScrollPage + 1));
        m_pScrollBar->setPageStep(std::max(1, m_nScrollPage));
        m_pScrollBar->setValue(m_nScrollPos);
        update();
        break;
    }
    case OutlookScrollAction::Hide:
        m_bScrollShown = 0;
        m_pScrollBar->hide();
        update();
        break;
    case OutlookScrollAction::Keep:
        break;
    }
}

// Fits the bar between the current folder's button and the buttons below it, each taking its
// height plus one. With 4 folders, folder 1 open, buttons 20 high and a bar 400 high, it starts at
// 2 * 21 = 42 and is 400 - 2 * 21 - 42 = 316 high. A negative height becomes 0.
void COutlookTLCtrl::placeScrollBar()
{
    if (!m_bScrollShown) {
        m_pScrollBar->setGeometry(0, 0, 0, 0);
        return;
    }
    const int step = m_nButtonHeight + 1;
    const int y = (m_nCurFolder + 1) * step;
    const int h = height() - (int(m_arFolders.size()) - m_nCurFolder - 1) * step - y;
    m_pScrollBar->setGeometry(width() - 19, y, kScrollBarWidth, std::max(0, h));
}

void COutlookTLCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_bResizing)
        m_rcTracker = CRect(width() - kTrackerWidth, 0, width(), height());
    placeScrollBar();
}

void COutlookTLCtrl::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_fnUpdate)
        m_pUpdateTimer->start();
}

// With showEvent this keeps the handler from being polled while the bar is hidden.
void COutlookTLCtrl::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_pUpdateTimer->stop();
}

CSize COutlookTLCtrl::CalcFixedLayout(BOOL, BOOL) const
{
    return CSize(m_nBarWidth, 32767);
}

LRESULT COutlookTLCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_VSCROLL:
        // The position comes from the high word, so a message can carry rows only up to 65535.
        OnVScroll(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_COMMAND:
        // Only the id is taken; the high word's notification code is dropped and the message is
        // handled as a plain command.
        OnCmdMsg(LOWORD(wParam), CN_COMMAND);
        return 0;
    default:
        return DefWindowProc(m_hWnd, message, wParam, lParam);
    }
}

// Level 0 is the bar itself and each level goes one parent up; climbing past the top gives 0.
HWND COutlookTLCtrl::parentWindow(int levels) const
{
    const QWidget* window = this;
    for (int i = 0; i < levels && window; ++i)
        window = window->parentWidget();
    return window ? WindowFromObject(window) : 0;
}
