/*
 * Lets tests run a link control without a real gateway or terminal. Recorded overrides the link's
 * sending calls to keep requests and registrations, and plays answers back as window messages.
 * LinkFixture supplies the form, script, in-memory database and windows that a link is created on,
 * and PyRecord supplies record bytes built independently in Python. A test places a link first,
 * since the deliveries go to its window handle.
 */
#pragma once

#include "BuildPaths.h"
#include "FakeFormCtrl.h"
#include "FakeScript.h"
#include "FakeScriptBridge.h"
#include "FakeWindowForm.h"
#include "ScriptEvents.h"
#include "links/LinkPeer.h"
#include "OpenApiLink.h"
#include "SheetLink.h"
#include "SqliteApplication.h"

#include "LiveDataHub/OpenDataWnd.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <memory>

// Records in hex made by tests/links/link_records.py with Python's struct.pack.
inline QByteArray PyRecord(const QStringList& args)
{
    QProcess python;
    python.start(QStringLiteral("python3"), QStringList{SourceFile(QStringLiteral("links/link_records.py"))} + args);
    // The wait also fails when python3 cannot be started. Either way the test is marked as failed
    // and gets an empty record.
    if (!python.waitForFinished(20000) || python.exitCode() != 0) {
        ADD_FAILURE() << "link_records.py " << args.join(u' ').toStdString() << ": "
                      << python.readAllStandardError().toStdString();
        return {};
    }
    return QByteArray::fromHex(python.readAllStandardOutput().trimmed());
}

// Keeps what a link sends through its gateway and lets the test say what is delivered.
template <class Link>
class Recorded : public Link {
public:
    struct Request {
        QString tr;
        QByteArray record;
    };
    QList<Request> requests;
    QStringList registrations; // "R|U <type> <code> <flush>"
    QString trCode;
    int requestId = 0;
    QString realType;
    // Ids count up from 0 in the order of sending, so the first request is answered by delivering
    // id 0.
    int nextId = 0;

    int SendTr(const char* tr, const QByteArray& record) override
    {
        requests.append({QString::fromLatin1(tr), record});
        return nextId++;
    }
    void RegisterReal(const char* type, const QString& code, int flush) override
    {
        registrations << QStringLiteral("R %1 %2 %3").arg(QLatin1String(type), code).arg(flush);
    }
    void UnregisterReal(const char* type, const QString& code, int flush) override
    {
        registrations << QStringLiteral("U %1 %2 %3").arg(QLatin1String(type), code).arg(flush);
    }
    QString ReceivedTrCode() const override { return trCode; }
    int ReceivedRequestId() const override { return requestId; }
    QString ReceivedRealType() const override { return realType; }

    // Hands the link an answer as the gateway does, then lets its posted copy be decoded.
    void DeliverAnswer(const QString& tr, int id, const QByteArray& record)
    {
        // The code and id are set before the message goes out, because the link can ask for them
        // through the Received overrides while it handles it.
        trCode = tr;
        requestId = id;
        // SendMessage returns only when the link has handled the message, so the record's pointer
        // holds for that long. Whatever the link posted to itself runs in processEvents, and a
        // test can check results as soon as this method returns.
        SendMessage(this->m_hWnd, WM_HUB_RQ_DATA, WPARAM(record.constData()), LPARAM(record.size()));
        QCoreApplication::processEvents();
    }
    void DeliverReal(const QString& type, const QByteArray& record)
    {
        // The type comes first for the same reason as the code and id of an answer.
        realType = type;
        SendMessage(this->m_hWnd, WM_HUB_REAL_DATA, WPARAM(record.constData()), LPARAM(record.size()));
        QCoreApplication::processEvents();
    }
};

class TestSheetLink : public Recorded<CSheetLink> {
public:
    QString codeFile;
    QString CodeFilePath() const override { return codeFile; }
};

// A run-time form under a stand-in main window whose class is private to this test run, so
// that the doubles never find another process's terminal.
class LinkFixture : public ::testing::Test {
protected:
    LinkFixture() : app(QStringLiteral(":memory:"))
    {
        mainHandle = RegisterWindow(&mainWindow, &holder, {}, MainClass());
        holder.setParent(&mainWindow);
        holder.resize(300, 100);
        form.script = &script;
        form.application = &app;
        form.formHwnd = holder.hwnd;
    }
    // The handle is withdrawn while the main window still exists, since members are destroyed
    // after this body.
    ~LinkFixture() override { UnregisterWindow(mainHandle); }

    // The process id keeps test runs that go on at the same time apart.
    static QString MainClass() { return QStringLiteral("LinkTestHost.%1").arg(QCoreApplication::applicationPid()); }

    template <class Link>
    void Place(Link& link, const char* name)
    {
        link.SetName(QString::fromLatin1(name));
        link.m_rcReal = CRealRect(10, 10, 110, 33);
        link.InitTypeLibrary();
        // A failed ASSERT ends Place but not the test that called it.
        ASSERT_EQ(link.Create(holder.hwnd, &form, 100), 1);
    }
    QStringList Events(const QString& self) const { return ScriptEvents(script, self); }

    FakeScriptBridge bridge;
    FakeScript script;
    SqliteFileApplication app;
    FakeFormCtrl form;
    QWidget mainWindow;
    // Must stay declared after mainWindow, its Qt parent. Members are destroyed in reverse order,
    // so the holder goes first and leaves its parent; the other way round the parent would delete
    // a member object.
    RecordingWindow holder;
    HWND mainHandle = 0;
};
