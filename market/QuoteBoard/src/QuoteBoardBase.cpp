/*
 * Ties the board widget to a window handle, its configuration and the messages of the data link.
 * CreateBoard obtains the handle, InitBoard picks one of two layouts, and WindowProc hands timer
 * ticks and data messages to the fills and flashes. Pins, filter, column mask and font come from
 * the configuration and are shared with the layout and request code.
 */
#include "QuoteBoard/QuoteBoardBase.h"

#include "QuoteBoard/BoardConfig.h"
#include "QuoteBoard/BoardDataLink.h"
#include "QuoteBoard/BoardRecords.h"
#include "Memory/MemoryImpl.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"

#include <QMenu>
#include <QResizeEvent>

#include <chrono>

namespace {

// A steady clock never runs backwards, so the age of a flash stays right when the wall clock is
// set.
qint64 SteadyMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

CQuoteBoardBase::CQuoteBoardBase(int type, HWND wrapper, IFormCtrl* form, IBoardDataLink* link)
    : m_hWrapper(wrapper)
    , m_pForm(form)
    , m_pLink(link)
    , m_grid(this)
    , m_nBoardType(type)
    , m_strColumnMask(QString::fromLatin1(kDefaultColumnMask))
    , m_ticks(SteadyMilliseconds)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CQuoteBoardBase::~CQuoteBoardBase()
{
    // Timers are tied to the handle, so they are killed while it is still registered.
    if (m_hWnd) {
        // The board window goes: the filter, the index and the timers with it.
        m_mapFilter.clear();
        m_arrCodeIndex.clear();
        KillTimer(m_hWnd, kScrollBoardTimer);
        KillTimer(m_hWnd, kFlashTimer);
        UnregisterWindow(m_hWnd);
    }
}

void CQuoteBoardBase::ForwardContextMenu(QMenu* menu, const QPoint& point)
{
    if (menu && m_grid.isVisible())
        menu->popup(m_grid.mapToGlobal(point));
}

bool CQuoteBoardBase::CreateBoard(QWidget* parent, int id)
{
    if (!parent)
        return false;
    setParent(parent);
    setGeometry(QRect());
    m_hWnd = RegisterWindow(this, this, QString(), QStringLiteral("QuoteBoard"));
    // Qt hides a widget when setParent moves it, so it has to be shown again.
    show();
    return m_hWnd != 0;
}

void CQuoteBoardBase::InitBoard(int type, int subType)
{
    // Sub-type 2 selects the derivatives layout. The flag is only cleared here, so a board in that
    // layout stays in it on a later call.
    m_nBoardType = type;
    if (subType == 2)
        m_bStockLayout = 0;
    if (m_bStockLayout)
        SetupStockLayout(subType);
    else
        SetupDerivativesLayout();
}

void CQuoteBoardBase::LoadBoardConfig()
{
    // Pins are dropped before the path check: a failed load leaves no pins but keeps the earlier
    // filter, mask and font.
    m_arrPinned.clear();
    // The program's own path names the installation; without one there is no file to read.
    if (!ProgramPath().contains(QLatin1Char('/'))) {
        MessageBox(static_cast<QWidget*>(nullptr), QStringLiteral("Can not find Board.cfg."), QString(), MB_OK);
        return;
    }
    const BoardConfig config = ReadBoardConfig(m_nBoardType, BoardConfigPath(BoardUserId()), BoardDefaultConfigPath());
    m_arrFilter = config.filter;
    m_mapFilter = config.filterMap;
    m_arrPinned = config.pinned;
    m_strColumnMask = config.columnMask;
    m_nFontSetting = config.fontSetting;
    if (m_nBoardType == 9)
        m_bIndexMode = 0;
    // SetupStockLayout loads the configuration before it sets up columns and applies font and mask
    // itself; on a reload the columns exist and both are applied here.
    if (m_nFontSetting > 0 && m_grid.GetNumberCols() > 0)
        ApplyBoardFont(true);
    if (m_grid.GetNumberCols() > 0)
        ApplyColumnMask();
}

void CQuoteBoardBase::SavePinnedCodes()
{
    // The mode is set ahead of the guest check, so it changes for a guest too.
    if (m_nBoardType == 7 || m_nBoardType == 8)
        m_bIndexMode = 1;
    else if (m_nBoardType == 9)
        m_bIndexMode = 0;
    // A guest's pins last only as long as the board.
    const QString user = BoardUserId();
    if (user.isEmpty())
        return;
    WritePinnedCodes(m_nBoardType, BoardConfigPath(user), m_arrPinned);
}

void CQuoteBoardBase::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_grid.setGeometry(QRect(QPoint(0, 0), event->size()));
    DistributeWidths();
}

LRESULT CQuoteBoardBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        // Nonzero reports the background as erased, in line with the opaque paint attribute.
        return 1;
    case WM_TIMER:
        if (wParam == kScrollBoardTimer)
            RotateScrollBoard();
        else if (wParam == kFlashTimer)
            ExpireFlashes();
        return 0;
    case WM_BOARD_DATA_RESPONSE: {
        const auto* data = reinterpret_cast<const char*>(wParam);
        if (!data || lParam <= 0 || !m_pLink)
            return 0;
        // QByteArray copies the data, so the handlers don't depend on the sender's buffer.
        const QByteArray bytes(data, int(lParam));
        const QString tr = m_pLink->GetReceiveRQTrCode();
        if (tr == QLatin1String(kBoardFuturesTr))
            OnResponse(1, bytes);
        else if (tr == QLatin1String(kBoardStockTr))
            OnResponse(0, bytes);
        return 0;
    }
    case WM_BOARD_DATA_REALTIME: {
        const auto* data = reinterpret_cast<const char*>(wParam);
        if (!data || lParam <= 0 || !m_pLink)
            return 0;
        const QByteArray bytes(data, int(lParam));
        const QString type = m_pLink->GetReceiveRTTrCode();
        // The first argument marks a trade record and the last a futures one: "17" and "40" are
        // trades, "40" and "41" futures.
        if (type == QLatin1String("17"))
            OnRealTime(1, bytes, 0);
        else if (type == QLatin1String("18"))
            OnRealTime(0, bytes, 0);
        else if (type == QLatin1String("40"))
            OnRealTime(1, bytes, 1);
        else if (type == QLatin1String("41"))
            OnRealTime(0, bytes, 1);
        // -1 means no flash timer runs. It starts even if nothing flashed; ExpireFlashes stops it
        // once no flash is left.
        if (m_nFlashTimer == -1) {
            SetTimer(m_hWnd, kFlashTimer, 700);
            m_nFlashTimer = 1;
        }
        return 0;
    }
    default:
        return DefWindowProc(m_hWnd, message, wParam, lParam);
    }
}

void CQuoteBoardCommon::LoadProperty(const QString& text)
{
    if (text != QLatin1String("CHANGE"))
        return;
    // The file's lists and column mask are the stock layout's: a futures board keeps its
    // own columns and asks for its contracts again.
    if (IsStockLayout()) {
        // The load comes first because RequestBoard builds its batches from the filter just read.
        LoadBoardConfig();
        RequestBoard();
    } else {
        RequestDerivatives();
    }
    GetGrid()->RedrawAll();
}
