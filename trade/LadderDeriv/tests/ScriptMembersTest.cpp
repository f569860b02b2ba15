// The script type's members as a screen script calls them: their argument checks, their
// answers and what they leave on the board.
#include "BoardRig.h"
#include "FakeScript.h"
#include "FakeScriptBridge.h"
#include "FakeWindowForm.h"

#include "LadderDeriv/GridManJM.h"
#include "LadderDeriv/HogaJMWrapper.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

namespace {

struct ScriptRig {
    ScriptRig()
    {
        CHogaJMWrapper::SetDataLinkFactory([this](HWND, IFormCtrl*, int id) {
            ids << id;
            return new RecordingDataLink;
        });
        form.script = &script;
        parent.resize(500, 300);
        wrapper.Create(parent.hwnd, &form, 7);
    }
    ~ScriptRig() { CHogaJMWrapper::SetDataLinkFactory({}); }
    int Call(const char* member, const QVariantList& values, QVariant* answer = nullptr)
    {
        CTypeInfo* info = wrapper.GetTypeInfo(QString::fromLatin1(member));
        QVariantList args = values;
        void* result = nullptr;
        const int done = info->doFunction(&wrapper, &args, info->GetFormat(), result);
        if (answer)
            *answer = FakeScript::ValueOf(result);
        return done;
    }

    QList<int> ids;
    FakeScriptBridge bridge;
    FakeScript script;
    RecordingWindow parent;
    EventForm form;
    CHogaJMWrapper wrapper;
};

} // namespace

TEST(ScriptMembers, AnswersWithAndWithoutABoard)
{
    ScriptRig rig;
    QVariant answer;
    EXPECT_EQ(rig.Call("SetControlType", {5, 0}), 1);
    EXPECT_EQ(rig.ids, QList<int>{1205});
    EXPECT_EQ(rig.Call("SetAccount", {QStringLiteral("0001-1234567")}), 1) << "no board: nothing, success";
    EXPECT_EQ(rig.Call("ShowNextIndex", {}, &answer), 0);
    EXPECT_EQ(answer.toString(), QStringLiteral("-1"));
    EXPECT_EQ(rig.Call("SetNightMode", {}), 0);
    EXPECT_EQ(rig.Call("ShowPropertyDlg", {}), 1);

    EXPECT_EQ(rig.Call("SetControlType", {7, 0}), 1);
    EXPECT_EQ(rig.Call("ShowNextIndex", {}, &answer), 1);
    EXPECT_FALSE(answer.toString().isEmpty()) << "the month matrix names the value it shows now";

    EXPECT_EQ(rig.Call("SetControlType", {4, 0}), 1);
    EXPECT_EQ(rig.Call("SetItemCode", {QStringLiteral("KR4101"), QStringLiteral("anything")}), 1);
    auto* grid = static_cast<CGridManJM*>(rig.wrapper.GetGridMan());
    EXPECT_EQ(grid->GetCurrentCode(), QStringLiteral("KR4101"));
    const struct {
        QString text;
        int on;
    } flashes[] = {{QStringLiteral("1"), 1}, {QStringLiteral("0"), 0}, {QString(), 0}, {QStringLiteral("yes"), 0}};
    for (const auto& f : flashes) {
        EXPECT_EQ(rig.Call("SetUseFlash", {f.text}), 1);
        EXPECT_EQ(grid->IsBlinkOn(), f.on) << f.text.toStdString();
    }
}

TEST(ScriptMembers, PropertiesOutliveTheBoardAndEmptyTypesFail)
{
    ScriptRig rig;
    LogCapture log;
    EXPECT_EQ(rig.Call("SetControlType", {4, 0}), 1);
    EXPECT_EQ(rig.Call("SetProperty", {QString(), QStringLiteral("1")}), 0);
    EXPECT_TRUE(log.Texts(QStringLiteral("HogaJMWrapper")).isEmpty()) << "refused without a log line";
    EXPECT_EQ(rig.Call("SetProperty", {QStringLiteral("_KOFEXCODE_"), QStringLiteral("1")}), 1);
    EXPECT_EQ(rig.Call("SetControlType", {3, 0}), 1);
    EXPECT_EQ(rig.wrapper.GetLadder()->GetPropertyBag()->GetValue(QStringLiteral("_KOFEXCODE_"), QString()),
              QStringLiteral("1"))
        << "the kept property text is applied to the next board";
    EXPECT_EQ(rig.wrapper.GetGridMan()->GetOption(36), 1);
}

TEST(ScriptMembers, WindowMembersFailWithoutAWindow)
{
    FakeScriptBridge bridge;
    FakeScript script;
    CHogaJMWrapper wrapper;
    wrapper.SetScript(&script);
    const QString text = QStringLiteral("1");
    const struct {
        const char* member;
        QVariantList args;
    } members[] = {
        {"SetControlType", {4, 0}},      {"SetUnderlying", {text, text, text}}, {"SetCurPriceMode", {1}},
        {"SetAccount", {text}},          {"SetItemCode", {text, text}},         {"SetUseFlash", {text}},
        {"SetProperty", {text, text}},
    };
    for (const auto& m : members) {
        const char* member = m.member;
        CTypeInfo* info = wrapper.GetTypeInfo(QString::fromLatin1(member));
        QVariantList args = m.args;
        void* result = nullptr;
        EXPECT_EQ(info->doFunction(&wrapper, &args, info->GetFormat(), result), 0) << member;
    }
}
