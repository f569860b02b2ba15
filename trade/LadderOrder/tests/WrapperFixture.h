#pragma once

// The ladder's host window on a shown form of its own, with the three order data sources,
// a script engine that records results and events, and message boxes recorded instead of
// shown (the data window reports data libraries a test run may not load).

#include "FakeDataSource.h"
#include "FakeFormCtrl.h"
#include "FakeScript.h"
#include "FakeScriptBridge.h"
#include "FakeWindowForm.h"
#include "FormControls/CtrlBase.h"
#include "LadderOrder/HogaOrderWrapper.h"
#include "LadderOrder/LadderOrderBase.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QTest>

// A form that keeps the texts of the user events it is given.
class WrapperForm : public FakeFormCtrl {
public:
    QStringList events;
    QString CallOnUserEvent(int code, const QString& text) override
    {
        events << QString::number(code) + QLatin1Char(':') + text;
        return FakeFormCtrl::CallOnUserEvent(code, text);
    }
};

// A data source whose received body the test sets; it reports new data while it has a
// body, as the network data source does during its owner's update.
class RelaySource : public FakeDataSource {
public:
    using FakeDataSource::FakeDataSource;
    QByteArray body;
    int IsUpdate() override { return body.isEmpty() ? 0 : 1; }
    const char* GetRecvBuffer(int* length) override
    {
        if (length)
            *length = int(body.size());
        return body.constData();
    }
};

// A data-source control of the form, as the form's FindControl hands it out.
class SourceControl : public CCtrlBase {
public:
    explicit SourceControl(const QString& name) : source(name) {}
    IDataSource* AsDataSource() override { return &source; }
    RelaySource source;
};

class WrapperFixture : public ::testing::Test {
protected:
    WrapperFixture()
    {
        m_previousHook = SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
            boxes << text;
            return IDOK;
        });
        form.script = &script;
        // Results reach the script also before the window gives the control its form.
        wrapper.SetScript(&script);
        form.formHwnd = holder.hwnd;
        holder.resize(420, 520);
        wrapper.SetName(QStringLiteral("ladder"));
        wrapper.m_rcReal = CRealRect(10, 10, 410, 510);
    }
    ~WrapperFixture() override { SetMessageBoxHook(m_previousHook); }

    // Puts the three data sources on the form.
    void AddSources()
    {
        for (SourceControl* control : {&dsOrder, &dsAmendCancel, &dsMulti})
            form.controls.insert(control->source.name, control);
    }
    void Start()
    {
        wrapper.InitTypeLibrary();
        ASSERT_EQ(wrapper.Create(holder.hwnd, &form, 300), 1);
        holder.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&holder));
    }
    // Runs a script member; its text result, when it gave one, in `text`.
    int Call(const char* member, QVariantList args = {}, QString* text = nullptr)
    {
        CTypeInfo* info = wrapper.GetTypeInfo(QString::fromLatin1(member));
        EXPECT_NE(info, nullptr) << member;
        if (!info)
            return -1;
        void* result = nullptr;
        const int answer = info->doFunction(&wrapper, &args, info->GetFormat(), result);
        if (text)
            *text = result ? FakeScript::ValueOf(result).toString() : QStringLiteral("(none)");
        return answer;
    }
    CGridManBase* Grid() const { return wrapper.GetLadder() ? wrapper.GetLadder()->GetGridMan() : nullptr; }

    QStringList boxes;
    FakeScriptBridge bridge;
    FakeScript script;
    WrapperForm form;
    RecordingWindow holder;
    SourceControl dsOrder{QStringLiteral("dsOrder")};
    SourceControl dsAmendCancel{QStringLiteral("dsmodCanOrder")};
    SourceControl dsMulti{QStringLiteral("dsMulti")};
    CHogaOrderWrapper wrapper;

private:
    MessageBoxHook m_previousHook;
};
