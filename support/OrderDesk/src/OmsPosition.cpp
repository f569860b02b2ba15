/*
 * Nets fills into one signed quantity per position and renders the result as a record. AddFill
 * moves the net, the average and the priced quantity together and reports whether the position
 * appeared, changed or closed. A negative net stands for side "1"; ToData gives out the absolute
 * quantity with the side beside it.
 */
#include "OmsStorePrivate.h"

#include <cstdlib>

namespace {

int DecimalsOf(const QString& price)
{
    const qsizetype dot = price.indexOf(QLatin1Char('.'));
    return dot < 0 ? 0 : int(price.size() - dot - 1);
}

} // namespace

QString SOmsPosition::Key() const
{
    return OmsAccountKey(account) + QLatin1Char('/') + series;
}

std::unique_ptr<COmsData> SOmsPosition::ToData(OMSUPDATE_TYPE update) const
{
    auto data = std::make_unique<COmsData>(OMSDATA_POSITION, Key());
    data->SetUpdateType(update);
    data->SetStr(QStringLiteral("acct_no"), account);
    data->SetStr(QStringLiteral("acct_nm"), QString());
    data->SetStr(QStringLiteral("series"), series);
    data->SetStr(QStringLiteral("bysl_tp"), side);
    data->SetStr(QStringLiteral("pos_q"), QString::number(std::abs(net)));
    data->SetStr(QStringLiteral("avg_uv"), QString::asprintf("%.*f", decimals, avg));
    return data;
}

OMSUPDATE_TYPE SOmsPosition::AddFill(const QString& fillSide, int qty, const QString& priceText)
{
    const bool wasOpen = net != 0;
    const int direction = fillSide == QLatin1String("1") ? -1 : 1;
    bool priced = false;
    const double price = priceText.toDouble(&priced);
    // A fill without a usable price still moves net, but not the average.
    priced = priced && price > 0.0;
    if (priced)
        decimals = qMax(decimals, DecimalsOf(priceText));

    if (net == 0 || (net > 0) == (direction > 0)) {
        // Adding to the position: the priced part's average takes the fill in.
        if (priced) {
            // 2 at 1.00 followed by 3 at 2.00 give (2 + 6) / 5 = 1.60. Dividing by pricedQty
            // instead of net keeps unpriced fills from distorting the average.
            avg = (avg * pricedQty + price * qty) / (pricedQty + qty);
            pricedQty += qty;
        }
        net += direction * qty;
    } else {
        // Taken before net changes. With net 3 and an opposite fill of 5, closed is 3, net becomes
        // -2 and opened is 2.
        const int closed = qMin(qty, std::abs(net));
        net += direction * qty;
        pricedQty = qMin(pricedQty, std::abs(net));
        const int opened = qty - closed;
        if (opened > 0) {
            // The fill turned the position: what is left was opened at this price.
            avg = priced ? price : 0.0;
            pricedQty = priced ? opened : 0;
        }
    }
    // At zero the side keeps its last value.
    if (net != 0)
        side = net < 0 ? QStringLiteral("1") : QStringLiteral("2");
    if (net == 0) {
        // Gives the old average no weight in the next priced fill.
        pricedQty = 0;
        return OMSUPDATE_DELETE;
    }
    return wasOpen ? OMSUPDATE_CHANGE : OMSUPDATE_ADD;
}
