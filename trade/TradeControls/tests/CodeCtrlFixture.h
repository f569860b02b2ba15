#pragma once

#include "FakeScript.h"
#include "FakeScriptBridge.h"
#include "FakeWindowForm.h"
#include "FormControls/StdLabelCtrl.h"
#include "Memory/MemoryImpl.h"
#include "SqliteApplication.h"
#include "TradeControls/CodeCtrl.h"
#include "FakeField.h"
#include "CommonKit/TypeInfo.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

// An application over an in-memory master with the product lists of the code-dialog types
// the tests use.
class CodeMasterApplication : public SqliteFileApplication {
public:
    CodeMasterApplication() : SqliteFileApplication(QStringLiteral(":memory:")) {}

    QString GetQueryProductCode(int type, int option) override
    {
        if (option != 0)
            return {};
        switch (type) {
        case 4:
            return QStringLiteral("('0005')");
        case 5:
            return QStringLiteral("('0001', '0004')");
        default:
            return QStringLiteral("('0001', '0002', '0003', '0004', '0005', '0006', '0007',  '0009')");
        }
    }
    QString GetQueryProductCodeFlag(const QString& flags) override
    {
        QStringList codes;
        if (flags.contains(u'S'))
            codes << QStringLiteral("('0001')");
        if (flags.contains(u'F'))
            codes << QStringLiteral("('0005')");
        return codes.isEmpty() ? QString() : u'(' + codes.join(u',') + u')';
    }
    BOOL IsValidCode(const QString& code, int type, const QString&) override
    {
        const QString list = GetQueryProductCode(type, 0);
        MASTER_RESULT rows;
        ExecSqlBound(QStringLiteral("SELECT ProductCode FROM RaziZadiro WHERE StockCode = ?"), {code}, nullptr, &rows);
        return !rows.isEmpty() && list.contains(rows.first().value(0));
    }
    // The search popup: the dialog handed out (none unless a test gives one) and what
    // each opening asked for.
    struct PopupOpening {
        QString form;
        QString args;
        int style = 0;
        QPoint at;
    };
    IComDialog* popupDialog = nullptr;
    QList<PopupOpening> popupOpenings;
    IComDialog* RunDialog(const QString& form, const QString& args, const QString&, int style, int left,
                          int top) override
    {
        popupOpenings.append({form, args, style, QPoint(left, top)});
        return popupDialog;
    }
    QString GetCodeName(const QString& code, int option) override
    {
        MASTER_RESULT rows;
        ExecSqlBound(QStringLiteral("SELECT Name, NameEng FROM RaziZadiro WHERE StockCode = ?"), {code}, nullptr,
                     &rows);
        return rows.value(0).value(option == 2 ? 1 : 0);
    }
};

// A run-time code combo on a shown form over a small master: stocks VNM, FPT and O'K of
// market 0, a futures code and an index; the label "lblName" shows the names and the
// combo's "TextField" is bound. Message boxes are recorded, not shown.
class CodeCtrlFixture : public ::testing::Test {
protected:
    CodeCtrlFixture()
    {
        m_previousHook = SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
            boxes << text;
            return IDOK;
        });
        SetLanguage(QStringLiteral("en"));
        Exec("CREATE TABLE RaziZadiro(StockCode TEXT, ProductCode TEXT, SubType TEXT, Name TEXT, NameEng TEXT, "
             "MarketType TEXT)");
        Exec("CREATE TABLE HistoryCode(ProductCode TEXT, StockCode TEXT PRIMARY KEY, Name TEXT, NameEng TEXT, "
             "cur_time TEXT)");
        Exec("CREATE TABLE InterestCategories(grp_no TEXT, grp_nm TEXT, item_no TEXT, item_code TEXT, "
             "item_name TEXT, PRIMARY KEY(grp_no, item_no))");
        Exec("CREATE TABLE TickSizeMst(StockCode TEXT, TickSize TEXT)");
        Exec("INSERT INTO RaziZadiro VALUES ('VNM', '0001', 'Y', 'Sua Viet Nam', 'Vinamilk', '0'), "
             "('FPT', '0001', 'N', 'Cong nghe FPT', 'FPT Corp', '0'), ('O''K', '0001', 'N', 'Quote', 'Quote Co', '1'), "
             "('VN30F1M', '0005', '', 'Hop dong', 'Futures', '4'), ('VNINDEX', '0009', '', 'Chi so', 'Index', '0')");
        form.script = &script;
        form.application = &app;
        form.formHwnd = holder.hwnd;
        app.mainWnd = &mainWindow;
        holder.resize(400, 200);
        label.SetName(QStringLiteral("lblName"));
        form.controls.insert(QStringLiteral("lblName"), &label);
        code.SetName(QStringLiteral("code1"));
        code.m_rcReal = CRealRect(10, 10, 210, 33);
    }
    ~CodeCtrlFixture() override
    {
        SetMessageBoxHook(m_previousHook);
        SetLanguage(QStringLiteral("en"));
    }

    static void SetLanguage(const QString& language)
    {
        CMemoryImpl::SetConfig(QStringLiteral("IPconfig"), QStringLiteral("SERVER_INFO::Language"), language);
    }
    void Exec(const char* sql) { ASSERT_TRUE(app.ExecSql16(QString::fromUtf8(sql), nullptr, nullptr)) << sql; }
    MASTER_RESULT Select(const char* sql)
    {
        MASTER_RESULT rows;
        app.ExecSql16(QString::fromUtf8(sql), nullptr, &rows);
        return rows;
    }

    // Creates, loads and binds the combo, shows it and gives it the focus.
    void Start()
    {
        code.InitTypeLibrary();
        code.setCodeNmLabel(QStringLiteral("lblName"));
        ASSERT_EQ(code.Create(holder.hwnd, &form, 200), 1);
        code.AfterLoad();
        ASSERT_TRUE(code.SetBind(QStringLiteral("TextField"), &field));
        code.FindBindables();
        holder.show();
        holder.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&holder));
        code.GetCodeWindow()->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Edit()->hasFocus(); }));
        script.calls.clear();
        mainWindow.messages.clear();
        // The data gateway reports the data libraries a test run does not load.
        boxes.clear();
    }

    QLineEdit* Edit() { return code.GetCodeEdit(); }
    void Type(const QString& text) { QTest::keyClicks(Edit(), text); }
    void Press(Qt::Key key) { QTest::keyClick(Edit(), key); }
    QString LabelText()
    {
        QString text;
        label.getText(text);
        return text;
    }
    // The events fired, each as its name and arguments.
    QStringList Events() const
    {
        QStringList events;
        for (const auto& call : script.calls) {
            QStringList parts{call.function};
            for (const QVariant& arg : call.args)
                parts << arg.toString();
            events << parts.join(u' ');
        }
        return events;
    }
    // Runs a script method of the combo; its text result in `text`.
    int Call(const char* method, QVariantList args, QString* text = nullptr)
    {
        CTypeInfo* info = code.GetTypeInfo(QString::fromLatin1(method));
        EXPECT_NE(info, nullptr) << method;
        if (!info)
            return -1;
        void* result = nullptr;
        const int answer = info->doFunction(&code, &args, info->GetFormat(), result);
        if (text)
            *text = result ? FakeScript::ValueOf(result).toString() : QStringLiteral("(none)");
        return answer;
    }
    QStringList HistoryRows()
    {
        QStringList codes;
        for (const QStringList& row : Select("SELECT StockCode FROM HistoryCode ORDER BY cur_time DESC, rowid DESC"))
            codes << row.value(0);
        return codes;
    }
    // Picks the entry of the popup menu that opens next, as a user would with the keys,
    // opening a submenu on the way when the entry lies in one. A pick whose menu never
    // opened dies with the test: it would otherwise pick in the next test's menus.
    void ChooseNextMenuEntry(int command)
    {
        QTimer::singleShot(50, &m_menuPicks, [this, command] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions()) {
                if (!action->menu() && action->data().toInt() == command) {
                    menu->setActiveAction(action);
                    QTest::keyClick(menu, Qt::Key_Return);
                    return;
                }
                if (action->menu()) {
                    for (QAction* inner : action->menu()->actions()) {
                        if (inner->data().toInt() == command) {
                            menu->setActiveAction(action);
                            QTest::keyClick(menu, Qt::Key_Right);
                            ChooseNextMenuEntry(command);
                            return;
                        }
                    }
                }
            }
            menu->close();
        });
    }

    QStringList boxes;
    FakeScriptBridge bridge;
    FakeScript script;
    CodeMasterApplication app;
    FakeFormCtrl form;
    RecordingWindow mainWindow;
    RecordingWindow holder;
    CStdLabelCtrl label;
    FakeField field{QStringLiteral("code")};
    CCodeCtrl code;

private:
    MessageBoxHook m_previousHook;
    QObject m_menuPicks; // the context of the pending menu picks
};
