/*
 * Runs a CProcWnd with its gateway, frame, database and sound output replaced by doubles that a
 * test can read and steer. SetUp installs a link factory and a sound player, both process-wide
 * settings, and TearDown puts the previous ones back. A test adjusts the stored settings, calls
 * MakeWindow, then feeds data through Answer or Notice. Requests and registrations come back as
 * text lines in the shared journal, sounds as paths in played, and frame messages as numbers in
 * the parent's list.
 */
#pragma once

#include "ShellTestSupport.h"
#include "SqliteApplication.h"

#include "../src/ProcDataLink.h"
#include "LiveDataHub/OpenDataWnd.h"
#include "RuntimeInterfaces/IMainIF.h"
#include "ScreenShell/OrderSnd.h"
#include "ScreenShell/ProcWnd.h"
#include "platform/Window.h"

#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A gateway that keeps every call as a line and answers the request code and real-time
// type the test sets.
class RecordingProcDataLink : public IProcDataLink {
public:
    // Held jointly by the fixture and the link, so the recorded lines stay readable whatever the
    // link's lifetime.
    struct Journal {
        QStringList calls;
        QString trCode;
        QString rtType;
    };
    explicit RecordingProcDataLink(std::shared_ptr<Journal> journal)
        : m_journal(std::move(journal))
    {
    }
    bool Create(QWidget*) override { return true; }
    int DoRequest(HWND, const QString& trCode, const QByteArray& record) override
    {
        // The record is written as spaced hex, so the bytes 0, 6, 't' end the line as "00 06 74".
        m_journal->calls << QStringLiteral("request %1 %2").arg(trCode, QString::fromLatin1(record.toHex(' ')));
        return 0;
    }
    void DoRegisterOrder(HWND, const QString& type, const QString& key, int flag) override
    {
        // Type "A", key "*" and flag 0 give "register A * 0"; the unregister line has the same
        // shape, so one list shows the order of both.
        m_journal->calls << QStringLiteral("register %1 %2 %3").arg(type, key).arg(flag);
    }
    void DoUnRegisterOrder(HWND, const QString& type, const QString& key, int flag) override
    {
        m_journal->calls << QStringLiteral("unregister %1 %2 %3").arg(type, key).arg(flag);
    }
    QString GetReceiveRQTrCode() override { return m_journal->trCode; }
    QString GetReceiveRTTrCode() override { return m_journal->rtType; }

private:
    std::shared_ptr<Journal> m_journal;
};

// An application whose local database is a file, with a few names of codes.
class ProcWndApplication : public SqliteFileApplication {
public:
    using SqliteFileApplication::SqliteFileApplication;
    QString GetCodeName(const QString& code, int option) override
    {
        // Code 005930 with option 0 is kept as "005930/0", also when the code has no name; an
        // unknown code then yields an empty string.
        lookups << QStringLiteral("%1/%2").arg(code).arg(option);
        return names.value(code);
    }
    QMap<QString, QString> names{{QStringLiteral("005930"), QStringLiteral("삼성전자")},
                                 {QStringLiteral("000660"), QStringLiteral("SK hynix")}};
    QStringList lookups;
};

// The main frame as the window sees it: the application, and the messages it is sent.
class ProcWndParent : public QWidget, public IMainIF, public IWindowProc {
public:
    explicit ProcWndParent(IApplication* app)
        : m_app(app)
    {
        m_handle.Create(this, this);
    }
    IApplication* GetApplication() override { return m_app; }
    int GetVScreenNo() override { return 0; }
    void OnBroadMessage(CCtrlBase*, const QString&, const QString&, const QString&, int) override {}
    void ShowAlarm(IFormCtrl*, const QString&, const QString&, int, int, int, const QString&, const QString&,
                   const QString&) override
    {
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Noted before the default handling, in order of arrival and with repeats, so a test can
        // count one message number.
        messages << message;
        return DefWindowProc(m_handle.Get(), message, wParam, lParam);
    }
    QList<UINT> messages;

private:
    IApplication* m_app;
    CWindowHandle m_handle;
};

// A temporary installation with a user, an order-notice window under a stand-in frame
// over a file database, and the order sounds caught on their way to the audio output.
class ProcWndFixture : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(dbDir.isValid());
        CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("USERID"), QStringLiteral("testid"));
        CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Sound"), install.path(QStringLiteral("Sound")));
        app = std::make_unique<ProcWndApplication>(dbDir.filePath(QStringLiteral("local.db")));
        parent = std::make_unique<ProcWndParent>(app.get());
        // The factory reads the journal member when a link is made, so each link writes to the
        // journal that the fixture holds at that moment.
        m_previousFactory = CProcWnd::SetDataLinkFactory(
            [this] { return std::make_unique<RecordingProcDataLink>(journal); });
        m_previousPlayer = COrderSnd::SetPlayer([this](const QString& path) { played << path; });
    }
    void TearDown() override
    {
        // The window goes first because it was built on the parent, and the parent goes before the
        // application it points to without owning.
        window.reset();
        parent.reset();
        app.reset();
        // The installed player and factory capture this fixture; left in place, they would be
        // called on a destroyed object by a later test.
        COrderSnd::SetPlayer(m_previousPlayer);
        CProcWnd::SetDataLinkFactory(m_previousFactory);
        ShellTest::TearDown();
    }

    // Kept out of SetUp so that a test can first change the user id or the alarm settings that
    // creation may read.
    bool MakeWindow()
    {
        window = std::make_unique<CProcWnd>(parent.get());
        return window->Create(parent.get());
    }
    // The gateway delivers an answer of the request code, or a record of the real-time type.
    void Answer(const QString& trCode, const QByteArray& bytes)
    {
        // Set before the message goes out, because the window can ask the link for the code while
        // it handles the data. MakeWindow must have run.
        journal->trCode = trCode;
        // SendMessage returns only after the window has handled the message, so the caller's bytes
        // need to live no longer than this call.
        SendMessage(window->GetSafeHwnd(), WM_HUB_RQ_DATA, WPARAM(bytes.constData()), LPARAM(bytes.size()));
    }
    void Notice(const QString& type, const QByteArray& bytes)
    {
        journal->rtType = type;
        SendMessage(window->GetSafeHwnd(), WM_HUB_REAL_DATA, WPARAM(bytes.constData()), LPARAM(bytes.size()));
    }
    void SetAlarm(const char* key, const QString& value)
    {
        CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), QStringLiteral("OrderAlarm"), QString::fromLatin1(key),
                               value);
    }
    QString SoundFile(const QString& language, const char* file) const
    {
        // Builds on the same Sound directory that SetUp stores in memory, so the result can be
        // compared with the paths in played.
        return install.path(QStringLiteral("Sound/%1/%2").arg(language, QString::fromLatin1(file)));
    }

    QTemporaryDir dbDir;
    std::shared_ptr<RecordingProcDataLink::Journal> journal = std::make_shared<RecordingProcDataLink::Journal>();
    std::unique_ptr<ProcWndApplication> app;
    std::unique_ptr<ProcWndParent> parent;
    std::unique_ptr<CProcWnd> window;
    QStringList played;

private:
    ProcDataLinkFactory m_previousFactory;
    COrderSnd::Player m_previousPlayer;
};
