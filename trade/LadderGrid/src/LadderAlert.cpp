/*
 * Holds a one-shot price alert: Set notes from which side the target will be reached, and Check
 * reports it once, then disarms.
 */
#include "LadderGrid/LadderAlert.h"

#include "LadderGrid/OrderEntryRules.h"

void LadderAlert::Set(const QString& text, double currentPrice)
{
    price = ReadPriceText(text);
    direction = price >= currentPrice ? 1 : 0;
    armed = !text.isEmpty() && price > 5e-9 ? 1 : 0;
}

int LadderAlert::Check(double currentPrice)
{
    if (!armed)
        return 0;
    const bool reached = direction == 1 ? price <= currentPrice : price >= currentPrice;
    if (!reached)
        return 0;
    armed = 0;
    return 1;
}
