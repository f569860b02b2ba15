#pragma once

// A common ladder in a real window on a real SQLite database (made by the sqlite3 program),
// with a data port that records what the ladder sends, and the reference bytes of
// ladder_records.py (Python's struct).

#include "LadderControlFake.h"
#include "LadderOrder/LadderDataPort.h"
#include "LadderOrder/LadderOrderCommon.h"
#include "SqliteApplication.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <memory>

// Keeps every request and registration; answers the codes the test sets for a delivery.
class RecordingPort : public CLadderDataPort {
public:
    struct Request {
        QString trCode;
        QByteArray body;
        QString extra;
    };

    bool IsBound() const override { return bound; }
    int DoRequest(HWND, int, const char* trCode, const char* data, int length, const char* extra,
                  const char*) override;
    void DoRegister(HWND, const char* type, const char* key, int) override;
    void DoUnRegister(HWND, const char* type, const char* key, int) override;
    void DoRegisterOrder(HWND, const char* type, const char* key, int) override;
    void DoUnRegisterOrder(HWND, const char* type, const char* key, int) override;
    QString GetReceiveRQTrCode() override { return rqTrCode; }
    QString GetReceiveRTTrCode() override { return rtType; }

    bool bound = true;
    QList<Request> requests;
    // "reg 17 VNM", "unreg 17 VNM", "regorder A *", "unregorder A *", in order.
    QStringList calls;
    // Runs after each registration is recorded.
    std::function<void()> onCall;
    QString rqTrCode;
    QString rtType;
};

// The application: a real SQLite file, a fixed date and item names.
class LadderApplication : public SqliteFileApplication {
public:
    using SqliteFileApplication::SqliteFileApplication;
    QString GetTodayDate(const QString&) override { return QStringLiteral("20261218"); }
    QString GetCodeName(const QString& code, int option) override
    {
        return option == 0 ? QStringLiteral("Name of ") + code : QString();
    }
};

class LadderHarness {
public:
    LadderHarness();
    ~LadderHarness();

    // Sends a TR response (1028) or a real-time record (1029) as the data window does.
    void DeliverResponse(const QString& trCode, const QByteArray& bytes);
    void DeliverReal(const QString& type, const QByteArray& bytes);
    // The snapshot of the sample stock, then the account "000123456701" registered.
    void LoadStock();
    // Own orders the grid shows: order number -> quantity of its marker.
    QMap<QString, int> Markers() const;
    CGridManBase* Grid() const { return ladder->GetGridMan(); }

    // The reference bytes of a case of ladder_records.py.
    static QByteArray Reference(const char* name);

    QTemporaryDir dir;
    std::unique_ptr<LadderApplication> app;
    ScriptedForm form;
    QWidget host;
    std::unique_ptr<CLadderOrderCommon> ladder;
    RecordingPort* port = nullptr;
};
