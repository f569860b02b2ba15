#pragma once

#include "WatchFeed/WatchDataManager.h"

// The overseas market's watch manager: master rows from `opcode` with `opitem` (codes
// beginning with a capital O) or `fucode`, first prices and quote from "pibo7012", real
// types "FA" (trade) and "FB" (quote), alert screen "3512".
class KAVRA_EXPORT CWatchDataGlbManager : public CWatchDataManager {
public:
    void OnReceiveTr(const char* data, int length) override;
    void OnReceiveReal(const char* data, int length) override;
    void Initialize() override;
    void RequestPrice(const QString& marketKey, const QString& code, const QString& realCode) override;
    void RegisterReal(const QString& realCode) override;
    void UnregisterReal(const QString& realCode) override;
    bool LookupMaster(const QString& code, QString& realCode, QString& marketKey, QString& priceDecimals) override;
    QString GetAlertScreen() override { return QStringLiteral("3512"); }

    void OnRecvPriceQuote(const char* data, int length);
    void OnRealTrade(const char* data, int length);
    void OnRealQuote(const char* data, int length);
};
