#pragma once

#include "FakeField.h"
#include "FakeFormCtrl.h"
#include "FakeScript.h"
#include "FakeScriptBridge.h"
#include "FakeWindowForm.h"
#include "ScriptEvents.h"
#include "FormControls/StdEditCtrl.h"
#include "FormControls/StdLabelCtrl.h"
#include "Memory/MemoryImpl.h"
#include "SqliteApplication.h"
#include "TradeControls/AcctCtrl.h"
#include "AcctComboWnd.h"
#include "TradeControls/AcctEditCtrl.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QTest>

// An application over an in-memory database; it groups numbers and hashes passwords the
// way the terminal's application object does in form (a hash text made of the salt's two
// characters and the password), and records its message boxes.
class AcctApplication : public SqliteFileApplication {
public:
    AcctApplication() : SqliteFileApplication(QStringLiteral(":memory:")) {}

    QStringList boxes;

    QString SetAccntToShow(const QString& account, const QString& widths, const QString& separator) override
    {
        QString number = account;
        number.remove(separator.left(1));
        QStringList pieces;
        qsizetype at = 0;
        for (const QString& width : widths.split(u',', Qt::SkipEmptyParts)) {
            pieces << number.mid(at, width.toInt());
            at += width.toInt();
        }
        return pieces.join(separator);
    }
    QString GetEncryptedPass(const QString& password, const QString& salt) override
    {
        if (password.trimmed().isEmpty() || salt.size() < 2)
            return {};
        return salt.left(2) + QStringLiteral("#") + password;
    }
    int MessageBoxDlg(const QString& title, const QString& contents, const QString&, const QString& options) override
    {
        boxes << title + QLatin1Char('|') + contents + QLatin1Char('|') + options;
        return 1;
    }
    MASTER_RESULT Rows(const QString& sql)
    {
        MASTER_RESULT rows;
        ExecSql16(sql, nullptr, &rows);
        return rows;
    }
};

// The account combo with its requests kept instead of sent.
class TestAcctCtrl : public CAcctCtrl {
public:
    struct Request {
        QString tr;
        QByteArray record;
    };
    QList<Request> requests;

    int SendTr(const char* trCode, const QByteArray& record) override
    {
        CAcctCtrl::SendTr(trCode, record);
        requests.append({QString::fromLatin1(trCode), record});
        return int(requests.size());
    }
};

// A run-time account combo on a shown form, with a name label, a password edit and its own
// bound field, over an in-memory account table:
//   123456789012 "Hana Kim" (acct_tp 01, password "secret", pwd_yn Y)
//   123456789080 "Futures One" (acct_tp 80)
//   555000000101 "O'Brien" (acct_tp 00)
class AcctFixture : public ::testing::Test {
protected:
    AcctFixture()
    {
        m_previousHook = SetMessageBoxHook([](QWidget*, const QString&, const QString&, UINT) { return IDOK; });
        CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("USERTP"), QStringLiteral("H"));
        CMemoryImpl::SetValue(QStringLiteral("SQL_TABLE"), QStringLiteral("CreateAcctHistory"),
                              QStringLiteral("CREATE TABLE HistoryAcct(acct_no TEXT, acct_tp TEXT, cur_time TEXT)"));
        app.ExecSql16(QStringLiteral("CREATE TABLE AcntTbl(acct_no TEXT PRIMARY KEY, acct_nm TEXT, acct_tp TEXT, "
                                     "acct_pswd TEXT, pwd_yn TEXT)"),
                      nullptr, nullptr);
        app.ExecSql16(QStringLiteral("CREATE TABLE AcntBankCode(acct_no TEXT, acct_tp TEXT, bank_cd TEXT, "
                                     "bank_nm TEXT, bank_acct TEXT)"),
                      nullptr, nullptr);
        AddAccount("123456789012", "Hana Kim", "01", "ab#secret", "Y");
        AddAccount("123456789080", "Futures One", "80", "cd#future", "N");
        AddAccount("555000000101", "O'Brien", "00", "", "N");
        form.script = &script;
        form.application = &app;
        form.formHwnd = holder.hwnd;
        holder.resize(500, 200);
        label.SetName(QStringLiteral("acctName"));
        label.m_rcReal = CRealRect(200, 10, 350, 30);
        password.SetName(QStringLiteral("password"));
        password.m_rcReal = CRealRect(200, 40, 350, 62);
        form.controls.insert(QStringLiteral("acctName"), &label);
        form.controls.insert(QStringLiteral("password"), &password);
        acct.SetName(QStringLiteral("acct1"));
        acct.m_rcReal = CRealRect(10, 10, 180, 33);
        acct.m_strAcctNmLabel = QStringLiteral("acctName");
        acct.m_strPassNoEdit = QStringLiteral("password");
    }
    ~AcctFixture() override
    {
        SetMessageBoxHook(m_previousHook);
        CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("USERTP"), QString());
    }

    void AddAccount(const char* no, const char* name, const char* type, const char* hash, const char* pwdYn)
    {
        app.ExecSqlBound(QStringLiteral("INSERT INTO AcntTbl VALUES (?, ?, ?, ?, ?)"),
                         {QString::fromUtf8(no), QString::fromUtf8(name), QString::fromLatin1(type),
                          QString::fromLatin1(hash), QString::fromLatin1(pwdYn)},
                         nullptr, nullptr);
    }

    // Creates the controls and the combo (kind and mode as set before), loads and binds it.
    void Start(int kind = 0, bool editable = false)
    {
        CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("USERTP"),
                              editable ? QStringLiteral("0") : QStringLiteral("H"));
        acct.m_nStockType = kind;
        label.InitTypeLibrary();
        password.InitTypeLibrary();
        acct.InitTypeLibrary();
        ASSERT_EQ(label.Create(holder.hwnd, &form, 101), 1);
        ASSERT_EQ(password.Create(holder.hwnd, &form, 102), 1);
        ASSERT_EQ(acct.Create(holder.hwnd, &form, 100), 1);
        acct.AfterLoad();
        ASSERT_TRUE(acct.SetBind(QStringLiteral("TextField"), &bound));
        acct.FindBindables();
        holder.show();
        holder.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&holder));
        script.calls.clear();
    }

    CAcctEditCtrl* Edit() { return acct.EditCtrl(); }
    QString Text(CCtrlBase& control)
    {
        return control.GetTypeInfo(QStringLiteral("Text"))->getPropAsString(&control);
    }
    QString Call(const char* method, QVariantList args = {})
    {
        CTypeInfo* info = acct.GetTypeInfo(QString::fromLatin1(method));
        void* result = nullptr;
        if (!info || info->doFunction(&acct, &args, info->GetFormat(), result) != 1)
            return QStringLiteral("(failed)");
        return FakeScript::ValueOf(result).toString();
    }
    // The events the combo fired, as "name(args)".
    QStringList Events() const { return ScriptEvents(script, QStringLiteral("acct1")); }
    // Types into the number field after clicking it (editable mode) or focusing it.
    void TypeInto(const QString& text)
    {
        Edit()->setFocus();
        QTest::keyClicks(Edit(), text);
    }
    QStringList HistoryNumbers()
    {
        QStringList numbers;
        for (const QStringList& row : app.Rows(QStringLiteral("SELECT acct_no FROM HistoryAcct ORDER BY rowid")))
            numbers << row.value(0);
        return numbers;
    }

    FakeScriptBridge bridge;
    FakeScript script;
    AcctApplication app;
    FakeFormCtrl form;
    RecordingWindow holder;
    FakeField bound{QStringLiteral("acctNo")};
    CStdLabelCtrl label;
    CStdEditCtrl password;
    TestAcctCtrl acct;

private:
    MessageBoxHook m_previousHook;
};
