#pragma once

// A watch list on a frame whose form has an SQLite-backed application (tables RaziZadiro
// and InterestCategories, made with the sqlite3 program) and a recording script; the data
// link records requests and registrations, and message boxes are answered by a queue.
#include "WatchListCtrl/InterestGrid.h"
#include "WatchListCtrl/InterestPage.h"
#include "WatchListCtrl/WatchDataLink.h"
#include "WatchListCtrl/WatchListCtrl.h"
#include "CommonKit/TypeInfo.h"
#include "FakeComDialog.h"
#include "FakeFormCtrl.h"
#include "FakeFrames.h"
#include "FakeScript.h"
#include "FakeScriptBridge.h"
#include "SqliteApplication.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

class RecordingWatchLink : public IWatchDataLink {
public:
    int DoRequest(const QString& trCode, const QByteArray& body) override
    {
        // The body: the length of the codes text, the text, a zero word.
        requests.append(trCode + QLatin1Char(' ') + QString::fromLatin1(body.mid(2, body.size() - 4)));
        return 1;
    }
    void DoRegister(const QString& realType, const QString& code) override { registered << realType + ' ' + code; }
    void DoUnRegister(const QString& realType, const QString& code) override
    {
        unregistered << realType + ' ' + code;
    }
    void DoUnRegisterAll() override { ++unregisterAll; }
    QString GetReceiveRQTrCode() override { return rqTr; }
    QString GetReceiveRTTrCode() override { return rtType; }

    QStringList requests;
    QStringList registered;
    QStringList unregistered;
    int unregisterAll = 0;
    QString rqTr;
    QString rtType;
};

// The window hosting the form: the control sizes it as a screen's frame.
class WatchFrame : public QWidget, public FakeFormFrame, public IWindowProc {
public:
    WatchFrame() { window = RegisterWindow(this, this); }
    LRESULT WindowProc(UINT, WPARAM, LPARAM) override { return 0; }
    HWND window = 0;
};

// An application that records the screens it is asked to open.
class WatchApplication : public SqliteFileApplication {
public:
    using SqliteFileApplication::SqliteFileApplication;
    int OpenScreen(HWND, const QString& code, const QString& args, int) override
    {
        opened << code + QLatin1Char(' ') + args;
        return 1;
    }
    QStringList opened;
};

struct ShownBox {
    QString text;
    QString caption;
    UINT type = 0;
};

class WatchListFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new control on `frame`, created and switched to run time.
    CWatchListCtrl* MakeControl(WatchFrame& host, RecordingWatchLink& dataLink);
    // Runs a script method or property setter of the control.
    int Call(const char* method, const QVariantList& args = {});
    QString Property(const char* name);
    void SetProperty(const char* name, const QString& value);
    // Delivers a TR response or a real-time record as the data hub does.
    void Respond(const QString& tr, const QByteArray& bytes);
    void Push(const QString& type, const QByteArray& bytes);
    QString Cell(int page, int col, int row) const;
    // The events the script received: "OnInsertItem(-1,XXX)".
    QStringList Events() const;
    // The next message boxes answer these, in order (then IDNO).
    void Answer(std::initializer_list<int> answers) { boxAnswers = answers; }

    QTemporaryDir dir;
    std::unique_ptr<WatchApplication> application;
    FakeScriptBridge bridge;
    FakeScript script;
    FakeFormCtrl form;
    FakeComDialog searchDialog;
    WatchFrame frame;
    RecordingWatchLink link;
    CWatchListCtrl* ctrl = nullptr;
    QList<ShownBox> boxes;
    QList<int> boxAnswers;
    MessageBoxHook previousHook;
    QVariant value;
};
