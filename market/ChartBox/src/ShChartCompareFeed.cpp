// The compared items of the chart box's frames follow the market as the main item does: the
// frame keeps the item's real-time key and the box takes the item's trades from the data hub.
#include "ChartBox/ShChart.h"

#include "ChartCompareFeed.h"
#include "ChartRealFeed.h"

#include "ChartHost/ChartCtrlInterface.h"
#include "LiveDataHub/OpenDataWnd.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IFormCtrl.h"

QString CShChart::TradeTypeOf(const QString& code) const
{
    IApplication* app = m_pFormCtrl ? m_pFormCtrl->GetApplication() : nullptr;
    return QLatin1String(app && app->IsFuturesCode(code) ? chartbox::kDerivativeTradeType : chartbox::kStockTradeType);
}

void CShChart::RegisterCompareReal(int frameId, const QString& code, const QString& name, int market)
{
    if (!m_pChart || code.isEmpty())
        return;
    const std::u16string key = code.toStdU16String();
    m_pChart->RegisterRealKey(frameId, key.c_str(), name.toStdU16String().c_str(), key.c_str(), market, 2);
    if (!m_pCompareFeed)
        m_pCompareFeed = std::make_unique<chartbox::ChartCompareFeed>();
    const chartbox::ChartCompareFeed::Key trades{code, TradeTypeOf(code)};
    // The main item's trades come already: the hub keeps one registration of a key.
    if (m_pCompareFeed->Follow(frameId, trades) && m_pDataWnd && !(code == m_strRealCode && trades.realType == m_strRealType))
        m_pDataWnd->DoRegister(m_hWnd, trades.realType.toLatin1().constData(), code.toLatin1().constData(), 1);
}

void CShChart::ReleaseCompareReal(int frameId, const QString& code)
{
    if (!m_pCompareFeed)
        return;
    const QList<chartbox::ChartCompareFeed::Key> released =
        frameId < 0 ? m_pCompareFeed->ReleaseAll() : m_pCompareFeed->Release(frameId, code);
    for (const chartbox::ChartCompareFeed::Key& key : released)
        if (m_pDataWnd && !(key.code == m_strRealCode && key.realType == m_strRealType))
            m_pDataWnd->DoUnRegister(m_hWnd, key.realType.toLatin1().constData(), key.code.toLatin1().constData(), 1);
}
