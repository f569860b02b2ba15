#pragma once

#include "LinkCtrlBase.h"
#include "SheetLinkValues.h"

#include <QHash>
#include <QList>
#include <QMap>

// The spreadsheet link ("TradeControls.ExcelLink.1"): a screen control that feeds the
// spreadsheet's real-time-data server SheetRtd. SheetRtd finds the link below the main
// window by its window class, announces itself (code 0) and passes the keys its cells
// subscribe to (1) and let go (2); the link fetches a snapshot of each code, registers it
// for real-time records and pushes every change of its 26 values to all servers (code 1).
// A script may preload codes from "RTD_CODE.dat" (StartRTDSvc), stop the service and push
// its own text (RefreshData).
class CSheetLink : public CLinkCtrlBase {
public:
    CSheetLink();
    ~CSheetLink() override;

    int Create(HWND parent, IFormCtrl* form, int id) override;
    void InitTypeLibrary() override;

    // ---- script members
    int fnRefreshData(void* args, const QString& format, void*& result);
    int fnStartRTDSvc(void* args, const QString& format, void*& result);
    int fnStopRTDSvc(void* args, const QString& format, void*& result);

    bool StartRTDSvc();
    void StopRTDSvc();
    void RefreshData(const QString& text);

    // ---- the value cache
    bool CreateCodeKeys(const QString& code, const QString& market);
    void RemoveCodeKeys(const QString& code);
    bool HasActiveKey(const QString& code) const;
    void PublishCode(const QString& code, const QString& market);
    // Stores the 26 values of a code and publishes them; the code, empty when it has none.
    QString StoreValues(const QString& market, const QStringList& values);
    // Asks for snapshots of the listed codes (several requests when the list is long).
    void RequestCodes(const QString& market, const QStringList& items);
    void SendToServer(HWND server, const QString& text);

    // The decoders of the four record kinds.
    void DecodeStockReal(const QByteArray& record);
    void DecodeFuturesReal(const QByteArray& record);
    void DecodeStockSnapshot(const QByteArray& record);
    void DecodeFuturesSnapshot(const QByteArray& record);

    // True (with a log line) when the gateway's decoder found the record short.
    bool IsShort(int result, const char* kind) const;

    // The code file's path: the user's private data folder and "RTD_CODE.dat".
    virtual QString CodeFilePath() const;

    QList<HWND> m_arrServers;
    QMap<QString, QString> m_mapCodeMarket;
    QHash<QString, QString> m_mapValues;
    QHash<QString, int> m_mapSubscribers;
    int m_nStockCodes = 0;
    int m_nFuturesCodes = 0;

protected:
    LRESULT OnCopyData(HWND sender, const COPYDATASTRUCT* data) override;
    LPARAM ResponseKind(const QString& trCode, int requestId) override;
    LPARAM RealTimeKind(const QString& realType) override;
    void OnPostedResponse(LPARAM kind, const QByteArray& record) override;
    void OnPostedReal(LPARAM kind, const QByteArray& record) override;

private:
    void Subscribe(HWND sender, const QString& market, const QString& code, const QString& field);
    void Unsubscribe(const QString& key, const QStringList& parts);
    // Codes over the code width never reach a request: a log line each.
    void LogSkipped(const QStringList& skipped);
    void SendStopToServers();
    void Fire(const char* event, const char* format, const QVariantList& args);
};
