#pragma once

#include "CodePicker/StockCodeComboImpl.h"
#include "FakeApplication.h"
#include "FakeComDialog.h"
#include "FakeField.h"
#include "FakeFormCtrl.h"
#include "FakeScript.h"
#include "FakeScriptBridge.h"
#include "FakeWindowForm.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QWidget>

// An application whose "stock" code table is a list the test gives.
class CodeTableApplication : public FakeApplication {
public:
    QStringList codes;
    QStringList names;
    QStringList kinds;

    int GetCodeTable(const QString& kind, QStringList* outCodes, QStringList* outNames, QStringList*) override
    {
        kinds << kind;
        if (outCodes)
            *outCodes << codes;
        if (outNames)
            *outNames << names;
        return int(codes.size());
    }
};

// A run-time picker on a shown, active form over a small master list, with its
// "Selected" field bound; message boxes are counted instead of shown.
class PickerFixture : public ::testing::Test {
protected:
    PickerFixture()
    {
        m_previousHook = SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
            boxes << text;
            return IDOK;
        });
        form.script = &script;
        form.application = &app;
        form.formHwnd = holder.hwnd;
        holder.resize(400, 200);
        picker.SetName(QStringLiteral("picker1"));
        picker.m_rcReal = CRealRect(10, 10, 330, 33);
    }
    ~PickerFixture() override { SetMessageBoxHook(m_previousHook); }

    // Creates, loads and binds the picker over the codes and names, then gives it the
    // focus.
    void Start(const QStringList& codes, const QStringList& names)
    {
        app.codes = codes;
        app.names = names;
        picker.InitTypeLibrary();
        ASSERT_EQ(picker.Create(holder.hwnd, &form, 200), 1);
        picker.AfterLoad();
        ASSERT_TRUE(picker.SetBind(QStringLiteral("Selected"), &selected));
        picker.FindBindables();
        holder.show();
        holder.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&holder));
        picker.setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Edit()->hasFocus(); }));
        script.calls.clear();
    }

    QLineEdit* Edit() { return picker.lineEdit(); }
    // Keys go to the focus widget, the combo, which hands them to its edit part.
    void Type(const QString& text) { QTest::keyClicks(&picker, text); }
    void Press(Qt::Key key) { QTest::keyClick(&picker, key); }

    // The texts of the events of that name, in order.
    QVariantList Fired(const QString& event) const
    {
        QVariantList args;
        for (const auto& call : script.calls) {
            if (call.function == event)
                args << (call.args.isEmpty() ? QVariant() : call.args.first());
        }
        return args;
    }
    // The codes of the match list, in its order.
    QStringList ListedCodes() const
    {
        QStringList codes;
        for (const quint16 index : picker.ListWnd()->Matches())
            codes << picker.Codes().value(index);
        return codes;
    }

    QStringList boxes;
    FakeScriptBridge bridge;
    FakeScript script;
    CodeTableApplication app;
    FakeFormCtrl form;
    RecordingWindow holder;
    FakeField selected{QStringLiteral("code")};
    CStockCodeComboImpl picker;

private:
    MessageBoxHook m_previousHook;
};
