#pragma once

#include "WatchFeed/WatchDataManager.h"

// The domestic market's watch manager: master rows from the table `series`, first prices
// from "pibo1001" then "pibo1002", real types "KA" (trade) and "KB" (quote), alert screen
// "1510".
class KAVRA_EXPORT CWatchDataDomManager : public CWatchDataManager {
public:
    void OnReceiveTr(const char* data, int length) override;
    void OnReceiveReal(const char* data, int length) override;
    void Initialize() override;
    void RequestPrice(const QString& marketKey, const QString& code, const QString& realCode) override;
    void RequestQuote(const QString& marketKey, const QString& code, const QString& realCode) override;
    void RegisterReal(const QString& realCode) override;
    void UnregisterReal(const QString& realCode) override;
    // The series row of the code for the trading period: "night" when the Memory value
    // "Login::DomeOperTp" is "1", else "day". The price decimals are p_dec + 1.
    bool LookupMaster(const QString& code, QString& realCode, QString& marketKey, QString& priceDecimals) override;
    QString GetAlertScreen() override { return QStringLiteral("1510"); }

    void OnRecvPrice(const char* data, int length);
    void OnRecvQuote(const char* data, int length);
    void OnRealTrade(const char* data, int length);
    void OnRealQuote(const char* data, int length);
};
