#pragma once

#include "platform/Export.h"

#include <QString>

// One alert price of the ladder: it fires once when the current price reaches it from the
// side it was set on.
struct KAVRA_EXPORT LadderAlert {
    double price = 0;
    int direction = 0;   // 1: set at or above the current price
    int armed = 0;

    // Arms only for a non-empty text whose price is above 5e-9; anything else disarms, so
    // clearing an alert never fires it.
    void Set(const QString& text, double currentPrice);
    // 1 once when armed and the current price has reached the alert; the alert disarms.
    int Check(double currentPrice);
};
