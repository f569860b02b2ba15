// How an overseas price is written under its series' two notation values (pind, tsiz of
// the product master). The boards only pass the texts through; the rule is ours: pind is
// the number of decimal places (0 to 9), tsiz is not needed to write the price.
#include "DerivLadderBase.h"

#include "LadderGrid/GridManBase.h"
#include "RuntimeInterfaces/IFormCtrl.h"

namespace LadderDeriv {

QString CLadderOrderBase::ConvertPriceNotation(const QString& price, const QString& notation1, const QString&)
{
    if (!m_pFormCtrl || !m_pFormCtrl->GetApplication())
        return QString();
    bool isNumber = false;
    const double value = price.trimmed().toDouble(&isNumber);
    bool hasDecimals = false;
    const int decimals = notation1.trimmed().toInt(&hasDecimals);
    if (!isNumber || !hasDecimals || decimals < 0 || decimals > 9)
        return price.trimmed();
    return CGridManBase::FormatPrice(value, decimals);
}

} // namespace LadderDeriv
