#pragma once

#include "DerivDataLink.h"
#include "FakeFormCtrl.h"
#include "SqliteApplication.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A data link that records what a board sends and answers the TR code or real-time type
// a test says is being delivered.
class RecordingDataLink : public IDerivDataLink {
public:
    struct Call {
        QString what; // "request", "register", "unregister"
        int channel = 0;
        QString trCode;
        QByteArray body; // request body, or the registered code
        int flag = 0;
    };

    int DoRequest(HWND owner, int channel, const QString& trCode, const QByteArray& body) override;
    void DoRegister(HWND owner, const QByteArray& realType, const QByteArray& code, int flag) override;
    void DoUnRegister(HWND owner, const QByteArray& realType, const QByteArray& code, int flag) override;
    QString GetReceiveRQTrCode() override { return rqTrCode; }
    QString GetReceiveRTTrCode() override { return rtTrCode; }

    QList<Call> Requests() const;
    // "KA:code" per registration and "end" for the closing call, in order.
    QStringList Registrations(const QString& what = QStringLiteral("register")) const;

    QList<Call> calls;
    QString rqTrCode;
    QString rtTrCode;
};

// A form that keeps the texts of the user events as well as their codes.
class EventForm : public FakeFormCtrl {
public:
    QString CallOnUserEvent(int code, const QString& text) override
    {
        userEventCodes.append(code);
        userEventTexts.append(text);
        return QString();
    }
    QStringList userEventTexts;
};

// The local database made by the sqlite3 program: accounts with Korean names, the
// series master (day and night rows) and the overseas product masters.
class MasterDatabase {
public:
    MasterDatabase();
    bool ok() const { return m_ok; }
    QString path() const { return m_dir.filePath(QStringLiteral("local.db")); }
    SqliteFileApplication* app() const { return m_app.get(); }

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
    std::unique_ptr<SqliteFileApplication> m_app;
};

// The bytes of a literal that holds zero bytes.
inline QByteArray RawBytes(const char* text, int size)
{
    return QByteArray(text, size);
}

// A domestic series-list response ("pibo1001d"): the count in bytes 0-3, the reference
// text at byte 4, 452-byte records from byte 23 (code, real-time code, price, change).
struct ListRecord {
    QByteArray code, realCode, price, change;
};
QByteArray DomesticListResponse(const QByteArray& reference, const QList<ListRecord>& records,
                                const QByteArray& countText = QByteArray());
