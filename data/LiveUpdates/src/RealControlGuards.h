#pragma once

#include "RealText.h"
#include "RuntimeInterfaces/IField.h"

#include <QString>

// A record of another market is not for a control whose market field names one; a record
// without market text, or a control without market value, matches.
inline bool RealMarketMatches(IField* marketField, const QString& market)
{
    if (!marketField || marketField->GetCount() < 1 || market.isEmpty())
        return true;
    return TrimmedRight(marketField->GetAtStr(0)) == TrimmedRight(market);
}
