// The user's own data on the chart: the buy and sell positions of the user's portfolio
// ("Portfolio.dat" of the user folder) marked on the shown item, and the price moving
// average's dialog opened from the chart window.
#include "ChartWnd.h"

#include "ChartDialogs/ChartDialogFactory.h"
#include "ChartPaint/BasicBlock.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/ChartPaths.h"

#include "platform/Paths.h"
#include "platform/Profile.h"

#include <QFileInfo>
#include <QStringList>

#include <cfloat>

namespace {

constexpr int kGroups = 100;
constexpr int kEntries = 100;
// A value is read to at most this many characters.
constexpr int kMostValueChars = 99;

// The price and quantity after the marker, empty when the entry is not whole.
bool ReadEntry(const QString& value, const QString& marker, QString* price, int* quantity)
{
    const int at = value.indexOf(marker);
    if (at < 0)
        return false;
    const QString rest = value.mid(at + marker.size());
    const int separator = rest.indexOf(QLatin1Char('@'));
    if (separator < 0)
        return false;
    *price = rest.left(separator);
    const QString count = rest.mid(separator + 1);
    if (price->isEmpty() || count.isEmpty())
        return false;
    // The quantity is its leading digits.
    int digits = 0;
    while (digits < count.size() && count.at(digits).isDigit())
        ++digits;
    *quantity = count.left(digits).toInt();
    return *quantity > 0;
}

// The names of the groups ("Group000" to "Group099") and of their entries ("000" to "099"),
// made once: every load asks for at least one entry of each of the 100 groups.
struct PortfolioKeys {
    PortfolioKeys()
    {
        for (int n = 0; n < kGroups; ++n)
            groups.append(QString::asprintf("Group%03d", n));
        for (int n = 0; n < kEntries; ++n)
            entries.append(QString::asprintf("%03d", n));
    }
    QStringList groups;
    QStringList entries;
};

const PortfolioKeys& ThePortfolioKeys()
{
    static const PortfolioKeys keys;
    return keys;
}

} // namespace

void CChartWnd::LoadConcernPortfolio()
{
    const QString file = GetPath(m_strPathChtUser) + QStringLiteral("Portfolio.dat");
    if (!m_pBasicBlock || !QFileInfo(ResolvePath(file)).isFile())
        return;
    const QString buy = m_strItemName + QStringLiteral("@매수@");
    const QString sell = m_strItemName + QStringLiteral("@매도@");
    // Up to 10,000 keys: the file is read once for all of them.
    const CProfileFileReader portfolio(file);
    const PortfolioKeys& keys = ThePortfolioKeys();
    for (const QString& section : keys.groups) {
        for (const QString& key : keys.entries) {
            const QString value = portfolio.GetString(section, key).left(kMostValueChars);
            // The first missing or empty entry ends the group.
            if (value.isEmpty())
                break;
            QString price;
            int quantity = 0;
            if (ReadEntry(value, buy, &price, &quantity))
                m_pBasicBlock->AddConcernBuySell(1, DBL_MAX, price.toDouble(), quantity);
            if (ReadEntry(value, sell, &price, &quantity))
                m_pBasicBlock->AddConcernBuySell(unsigned(-1), DBL_MAX, price.toDouble(), quantity);
        }
    }
}

void CChartWnd::LoadFMIndicaDlg(int nUnused)
{
    Q_UNUSED(nUnused);
    IChartDialogFactory* factory = GetChartDialogFactory();
    if (!factory || !m_pBasicBlock)
        return;
    // The price average's definition on the price scale, the user's edited copy first.
    const tagLogicIndicaDB definition =
        m_pBasicBlock->LoadFmIndicaObj(QStringLiteral("가격이동평균"), ENObjectYScaleType(0));
    ChartObjectDialogRequest request;
    request.dialog = ChartObjectDialog::IndicaMA;
    request.parent = GetSafeHwnd();
    request.definition = &definition;
    request.userFolder = m_strPathChtUser;
    request.systemFolder = m_strPathChtSys;
    request.withPriceRatio = 1;
    request.trNumber = m_strChtTRNumber;
    request.itemCode = m_strItemCode;
    request.itemName = m_strItemName;
    factory->RunObjectDialog(request);
    setFocus();
}
