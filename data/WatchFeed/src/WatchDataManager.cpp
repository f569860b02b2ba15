#include "WatchFeed/WatchDataManager.h"

#include "LogService/Log.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IMainIF.h"
#include "WatchFeed/WatchDataWnd.h"
#include "WatchFeed/WatchMessages.h"
#include "WatchFeed/WatchText.h"
#include "platform/Window.h"

#include <QApplication>
#include <QList>
#include <QWidget>

#include <algorithm>
#include <cstring>

CWatchDataManager::~CWatchDataManager()
{
    if (m_pDataWnd) {
        m_pDataWnd->SetManager(nullptr);
        delete m_pDataWnd;
        m_pDataWnd = nullptr;
    }
    m_pLink = nullptr;
    m_listData.RemoveAll();
    m_arrWnd.clear();
    m_mapRealIndex.clear();
}

// ---- the server side: nothing in the base

void CWatchDataManager::OnReceiveTr(const char*, int) {}

void CWatchDataManager::OnReceiveReal(const char*, int) {}

void CWatchDataManager::FlushUpdates()
{
    NotifyUpdate(-1, -1);
}

namespace {

// The terminal's main window: the top-level window that offers the main interface.
QWidget* findMainWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (dynamic_cast<IMainIF*>(window))
            return window;
    }
    return nullptr;
}

} // namespace

void CWatchDataManager::Initialize()
{
    QWidget* mainWindow = findMainWindow();
    m_hMainWnd = mainWindow ? WindowFromObject(mainWindow) : HWND(0);
    if (!m_pDataWnd) {
        auto* window = new CWatchDataWnd;
        window->Create(m_hMainWnd, nullptr, 0);
        window->SetManager(this);
        m_pDataWnd = window;
        m_pLink = window;
    }
    auto* main = dynamic_cast<IMainIF*>(mainWindow);
    m_pApp = main ? main->GetApplication() : nullptr;
}

void CWatchDataManager::RequestPrice(const QString&, const QString&, const QString&) {}

void CWatchDataManager::RequestQuote(const QString&, const QString&, const QString&) {}

void CWatchDataManager::RegisterReal(const QString&) {}

void CWatchDataManager::UnregisterReal(const QString&) {}

bool CWatchDataManager::LookupMaster(const QString&, QString&, QString&, QString&)
{
    return false;
}

QString CWatchDataManager::GetAlertScreen()
{
    return {};
}

// ---- windows

void CWatchDataManager::AddWindow(HWND window)
{
    if (!m_arrWnd.contains(window))
        m_arrWnd.append(window);
}

void CWatchDataManager::RemoveWindow(HWND window)
{
    m_arrWnd.removeAll(window);
}

void CWatchDataManager::SendToWindows(UINT message, WPARAM wParam, LPARAM lParam, HWND except)
{
    // The list may change while a window handles its notice: walk a copy, drop afterwards.
    const QList<HWND> windows = m_arrWnd;
    QList<HWND> silent;
    for (HWND window : windows) {
        if (except && window == except)
            continue;
        if (!IsWindow(window) || SendMessage(window, message, wParam, lParam) == 0)
            silent.append(window);
    }
    for (HWND window : std::as_const(silent))
        m_arrWnd.removeAll(window);
}

void CWatchDataManager::NotifyStatus(int kind, HWND exceptWnd)
{
    SendToWindows(WM_WATCH_STATUS, WPARAM(kind), 0, exceptWnd);
}

void CWatchDataManager::NotifyUpdate(int index, int kind)
{
    SendToWindows(WM_WATCH_UPDATE, WPARAM(qintptr(index)), LPARAM(kind), 0);
}

// ---- items

int CWatchDataManager::AddItem(const QString& code, CWatchData* item)
{
    if (!m_listData.Add(code, item)) {
        const CWatchData* listed = m_listData.Find(code);
        const int index = listed ? RealIndex(listed->m_strRealCode) : -1;
        if (listed && !listed->m_strRealCode.isEmpty() && index >= 0)
            NotifyUpdate(index, 2);
        return 0;
    }
    QString realCode;
    QString marketKey;
    QString priceDecimals;
    LookupMaster(code, realCode, marketKey, priceDecimals);
    if (!realCode.isEmpty() && !marketKey.isEmpty()) {
        item->m_strRealCode = realCode;
        item->m_strMarketKey = marketKey;
        item->m_strPriceDecimals = priceDecimals;
        m_mapRealIndex.insert(realCode, m_listData.GetCount() - 1);
        RequestPrice(marketKey, code, realCode);
    }
    return 1;
}

int CWatchDataManager::DeleteItem(const QString& code)
{
    CWatchData* item = m_listData.Find(code);
    if (!item || item->m_strRealCode.isEmpty() || !m_mapRealIndex.contains(item->m_strRealCode))
        return 0;
    const int index = m_mapRealIndex.value(item->m_strRealCode);
    const QString realCode = item->m_strRealCode;
    NotifyUpdate(index, 3);
    if (!m_listData.DeleteAt(index)) {
        CLog::SetInfo(__LINE__, "WatchDataKeeper", CLog::LOG_ERROR);
        CLog::Log("Error occurred while deleting data for price monitoring.");
        return 0;
    }
    UnregisterReal(realCode);
    RebuildRealIndex();
    StopWatchWhenNoneChecked();
    return 1;
}

int CWatchDataManager::ToggleItem(const QString& code)
{
    CWatchData* item = m_listData.Find(code);
    if (!item)
        return 0;
    item->m_strCheck = item->m_strCheck == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
    if (item->m_strRealCode.isEmpty() || !m_mapRealIndex.contains(item->m_strRealCode))
        return 0;
    NotifyUpdate(m_mapRealIndex.value(item->m_strRealCode), 2);
    StopWatchWhenNoneChecked();
    return 1;
}

void CWatchDataManager::SetTestValue(const QString& name, const QString& value)
{
    CWatchData* first = m_listData.GetAt(0);
    if (!first)
        return;
    if (name == QLatin1String("price"))
        first->m_strPrice = value;
    else if (name == QLatin1String("qty"))
        first->m_strQty = value;
    CheckAlert(first, 0);
}

bool CWatchDataManager::IsAnyChecked() const
{
    for (int i = 0; i < m_listData.GetCount(); ++i) {
        if (m_listData.GetAt(i)->m_strCheck == QLatin1String("1"))
            return true;
    }
    return false;
}

void CWatchDataManager::StopWatchWhenNoneChecked()
{
    if (IsAnyChecked())
        return;
    m_bWatch = 0;
    NotifyStatus(1, 0);
}

void CWatchDataManager::RebuildRealIndex()
{
    m_mapRealIndex.clear();
    for (int i = 0; i < m_listData.GetCount(); ++i) {
        const QString& realCode = m_listData.GetAt(i)->m_strRealCode;
        if (!realCode.isEmpty())
            m_mapRealIndex.insert(realCode, i);
    }
}

// ---- alerts

void CWatchDataManager::CheckAlert(CWatchData* item, int index)
{
    if (!item || !m_bWatch || item->m_strCheck != QLatin1String("1"))
        return;
    QString reference;
    if (item->m_strPriceCond == QLatin1String("0"))
        reference = item->m_strPrice;
    else if (item->m_strPriceCond == QLatin1String("1"))
        reference = item->m_strOffer;
    else if (item->m_strPriceCond == QLatin1String("2"))
        reference = item->m_strBid;
    const double referenceValue = ToDouble(reference);

    QString above = item->m_strAbovePrice.trimmed();
    if (!above.isEmpty() && ToDouble(above) > referenceValue)
        above.clear();
    QString below = item->m_strBelowPrice.trimmed();
    if (!below.isEmpty() && ToDouble(below) < referenceValue)
        below.clear();
    QString aboveQty = item->m_strAboveQty.trimmed();
    if (!aboveQty.isEmpty() && ToInt(aboveQty) > ToInt(item->m_strQty))
        aboveQty.clear();
    if (above.isEmpty() && below.isEmpty() && aboveQty.isEmpty())
        return;

    // The item alerts once until the user checks it again.
    item->m_strCheck = QStringLiteral("0");
    NotifyUpdate(index, 2);
    QString text;
    for (const QString* piece : {&item->m_strCode, &item->m_strPriceDecimals, &item->m_strPriceCond, &reference,
                                 &above, &below, &item->m_strQty, &aboveQty})
        text += *piece + QLatin1Char('|');
    RaiseAlert(index, text);
}

namespace {

// A zero-filled buffer of at least the alert capacity, holding the text; the receiver frees it.
char16_t* newAlertBuffer(const QString& text)
{
    const qsizetype units = std::max<qsizetype>(CWatchDataManager::kAlertBufferUnits, text.size() + 1);
    auto* buffer = new char16_t[units]();
    std::memcpy(buffer, text.utf16(), size_t(text.size()) * sizeof(char16_t));
    return buffer;
}

} // namespace

void CWatchDataManager::RaiseAlert(int index, const QString& text)
{
    if (m_arrWnd.isEmpty() && m_pApp)
        m_pApp->OpenScreen(m_hMainWnd, GetAlertScreen(), QString(), 0);
    StopWatchWhenNoneChecked();
    const QList<HWND> targets = m_bBroadcastAlert ? m_arrWnd : m_arrWnd.mid(0, 1);
    for (HWND window : targets) {
        char16_t* buffer = newAlertBuffer(text);
        if (!PostMessage(window, WM_WATCH_ALERT, WPARAM(qintptr(index)), LPARAM(buffer)))
            delete[] buffer;
    }
}

int CWatchDataManager::ToInt(const QString& text)
{
    return CWatchText::ToInt(text);
}

double CWatchDataManager::ToDouble(const QString& text)
{
    return CWatchText::ToDouble(text);
}
