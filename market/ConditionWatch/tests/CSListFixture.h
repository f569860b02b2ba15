/*
 * Wires up a script-driven condition list and gives tests the means to call it and look at the
 * result. SetUp links the recording data link to the manager, the manager to the application, the
 * application to the form, and creates the control on that form last. Call then takes the route of
 * a script, by method name through the type info, and leaves the result in a shared member that
 * the next successful lookup overwrites. Grid, Events and the manager probe show what the call
 * changed.
 */
#pragma once

// A condition watch control on a form whose application holds a condition watch manager;
// the manager's data link records what it would send.
#include "ConditionWatch/CSCtrlBase.h"
#include "ConditionWatch/CSGrid.h"
#include "ConditionWatch/CSWrapper.h"
#include "ConditionWatch/ConditionWatchManager.h"
#include "ConditionWatch/DataBase.h"
#include "ConditionWatch/Sise.h"
#include "CommonKit/TypeInfo.h"
#include "FakeApplication.h"
#include "FakeFormCtrl.h"
#include "FakeScript.h"
#include "FakeScriptBridge.h"
#include "FakeWindowForm.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>

class CSRecordingLink : public IConditionDataLink {
public:
    int DoRequest(const QString& trCode, const QByteArray& body) override
    {
        // The first two bytes of the body are skipped, zero bytes are removed and outer blanks
        // trimmed, so a request reads as the code, a blank and the plain text.
        requests.append(trCode + QLatin1Char(' ') + QString::fromLatin1(body.mid(2)).remove(QChar(0)).trimmed());
        return 1;
    }
    void DoRegister(const QString& realType, const QString& code) override {}
    void DoUnRegister(const QString& realType, const QString& code) override {}
    void DoUnRegisterAll() override {}
    QString GetReceiveRQTrCode() override { return {}; }
    QString GetReceiveRTTrCode() override { return {}; }

    QStringList requests;
};

// The manager's own check of its control lists.
class CSManagerProbe : public ConditionWatchManager {
public:
    bool Holds(HWND window) const
    {
        // Goes through every pairing of item type and control type, so a false answer means that
        // none of the manager's lists holds the window.
        for (int itemType = 0; itemType < kItemTypeCount; ++itemType) {
            for (int controlType = 0; controlType < kControlTypeCount; ++controlType) {
                if (FindCSCtrl(itemType, controlType, window))
                    return true;
            }
        }
        return false;
    }
};

class CSListFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion here skips the test body but still runs TearDown, where deleting the
        // null wrapper does nothing.
        ASSERT_TRUE(dir.isValid());
        holder.resize(1400, 300);
        manager.SetDataLink(&link);
        manager.SetDictPath(dir.filePath(QStringLiteral("SCDictEnc.dat")));
        manager.Create(&holder, nullptr);
        application.SetSharedPointer(static_cast<ConditionWatchManager*>(&manager));
        form.application = &application;
        form.script = &script;
        wrapper = new CCSWrapper;
        wrapper->SetName(QStringLiteral("cs"));
        wrapper->m_rcReal = CRealRect(0, 0, 1360, 260);
        ASSERT_EQ(wrapper->Create(holder.hwnd, &form, 7), 1);
        holder.show();
    }
    // Runs before the members are destroyed, so the control goes while its form and manager still
    // exist. A test that deletes the control itself must set wrapper to null.
    void TearDown() override { delete wrapper; }

    // Runs a script method; the result value lands in `value`.
    int Call(const char* method, const QVariantList& args = {})
    {
        CTypeInfo* info = wrapper->GetTypeInfo(QString::fromLatin1(method));
        // An unknown method answers -100, apart from the 0 and 1 the tests expect, and leaves
        // value as the previous call set it.
        if (!info)
            return -100;
        QVariantList pack = args;
        void* result = nullptr;
        const int answer = info->doFunction(wrapper, &pack, info->GetFormat(), result);
        // A method without a result leaves an invalid QVariant, which the tests write as {}.
        value = result ? FakeScript::ValueOf(result) : QVariant();
        return answer;
    }
    // Null until SetControlType has made a list.
    CCSGrid* Grid() const { return wrapper->GetInnerCtrl() ? wrapper->GetInnerCtrl()->GetGrid() : nullptr; }
    QStringList Events() const
    {
        QStringList names;
        // Only the first argument is kept; a call without arguments reads as the name followed by
        // ().
        for (const auto& call : script.calls)
            names << call.function + QLatin1Char('(')
                    + (call.args.isEmpty() ? QString() : call.args.first().toString()) + QLatin1Char(')');
        return names;
    }

    // Members are destroyed in reverse order, so the manager goes before the holder window, the
    // link and the directory with its condition file. Keep those three declared ahead of it.
    QTemporaryDir dir;
    CSRecordingLink link;
    RecordingWindow holder;
    CSManagerProbe manager;
    FakeApplication application;
    FakeScriptBridge bridge;
    FakeScript script;
    FakeFormCtrl form;
    CCSWrapper* wrapper = nullptr;
    QVariant value;
};

// Gives a rule with a left bound only, as the right sign is 0: a min of 70000 reads 70000 <=
// Price.
inline QString CSItemText(const char* code, const char* itemType, const char* min)
{
    return QStringLiteral("{'Code':'%1','ItemType':'%2','TargetIndex':'0','LComparison':'2','MinValue':'%3',"
                          "'RComparison':'0','TargetIndex__Disp':'Price','LComparison__Disp':'<='}")
        .arg(QLatin1String(code), QLatin1String(itemType), QLatin1String(min));
}
