#include "ChartDialogs/OrderDialogRules.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ChartTypes.h"
#include "ChartKernel/TextUtil.h"

#include <QRegularExpression>

#include <array>
#include <cmath>

namespace order_dialogs {

namespace {

// The kind names of the label by cOrderKind 0..3.
constexpr std::array<const char*, 4> kOrderKindNames = {"시장가", "지정가", "역지정", "호가감시"};

// Whether a text starts with a number (blanks and a sign before it allowed).
bool StartsWithNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d|\\.\\d)"));
    return number.match(text).hasMatch();
}

} // namespace

QString OrderKindLabel(int side, int kind)
{
    if ((side != 1 && side != 2) || kind < 0 || kind >= int(kOrderKindNames.size()))
        return QString();
    return QString::fromUtf8(kOrderKindNames[size_t(kind)]) + QStringLiteral("\r\n")
        + (side == 1 ? QStringLiteral("매수") : QStringLiteral("매도"));
}

QString OrderSideText(int side)
{
    if (side == 1)
        return QStringLiteral("지정가 매수 - ");
    if (side == 2)
        return QStringLiteral("지정가 매도 - ");
    return QString();
}

bool IsBuySide(int side)
{
    return side == 1 || side == 4;
}

bool IsSellSide(int side)
{
    return side == 2 || side == 5;
}

QString PayoffSideText(int side)
{
    if (IsBuySide(side))
        return QStringLiteral("매매구분 - 매수 (전매)");
    if (IsSellSide(side))
        return QStringLiteral("매매구분 - 매도 (환매)");
    return QString();
}

double SteppedOrderPrice(const QString& shown, double stored, double step, int delta)
{
    // The price as the user sees it: a price typed and then stepped moves from the typed one.
    const double price = StartsWithNumber(shown) ? GetLeadingNumber(shown) : stored;
    if (step == CHART_EMPTY_VALUE || price == CHART_EMPTY_VALUE)
        return CHART_EMPTY_VALUE;
    return price + delta * step;
}

bool PayoffQuote(int side, const tagRealQuoteData& quotes, double& price)
{
    price = IsSellSide(side) ? quotes.dSell : quotes.dBuy;
    // A quote that is no number shows blank rather than as text no price has.
    return (IsBuySide(side) || IsSellSide(side)) && std::isfinite(price) && price != CHART_EMPTY_VALUE;
}

COLORREF PriceFlashColour(double price, double orderPrice, COLORREF current)
{
    if (price == CHART_EMPTY_VALUE || orderPrice == CHART_EMPTY_VALUE)
        return current;
    if (price > orderPrice)
        return kRed;
    if (price < orderPrice)
        return kBlue;
    return current;
}

} // namespace order_dialogs
