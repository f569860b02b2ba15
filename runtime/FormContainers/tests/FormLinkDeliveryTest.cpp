// Link information through a form: delivery of key-TAB-value lines to the controls that
// take the keys, spreading by scope through a panel and the form, the hand-over of
// group-wide publications to the application, and the script members.
#include "FakeApplication.h"
#include "FormMethodsSupport.h"

#include "FormContainers/CtrlContainerBase.h"
#include "RuntimeInterfaces/ICompositeForm.h"

#include <memory>
#include <vector>

namespace {

// A control that writes every value delivered to it as "name=value" into a shared list.
class LinkRecorder : public CCtrlBase {
public:
    LinkRecorder(QStringList& log, const QString& name, const QString& keys, int ioType, const QString& tag = {})
        : m_log(log)
    {
        SetName(name);
        setLinkInfoKey(keys);
        setLinkIOType(QString::number(ioType));
        SetTag(tag);
    }
    using CCtrlBase::ApplyLinkInfo;
    void ApplyLinkInfo(_enum_LINKINFO_SCOPE scope, QString& value) override
    {
        m_log.append(GetName() + QLatin1Char('=') + value);
        m_lastScope = int(scope);
    }
    QString GetLinkValue() override { return m_value; }

    QString m_value;
    int m_lastScope = -1;

private:
    QStringList& m_log;
};

// A composite screen around the form that records what its inner form addresses to it.
class RecordingComposite : public CCtrlBase, public ICompositeForm {
public:
    RecordingComposite() { SetTag(QStringLiteral("compositeScr")); }
    QString RecvMsgFromSub(const QString&, const QString&, const QString&) override { return {}; }
    void LocalApplyLinkInfo(const QString& area, QString& text) override { applied.append(area + u'|' + text); }
    QString LocalDoCommand(const QString& area, const QString& command, const QString& name,
                           const QString& value) override
    {
        applied.append(QStringList{area, command, name, value}.join(u'|'));
        return QStringLiteral("done");
    }
    QStringList applied;
};

class FormLinkDelivery : public ScriptedFormTest {
protected:
    void SetUp() override
    {
        ScriptedFormTest::SetUp();
        ASSERT_TRUE(LoadRunning(kScriptedForm));
        Form()->SetApplication(&app);
        Form()->SetFormGroup(7);
        panel = dynamic_cast<CCtrlContainerBase*>(Control(QStringLiteral("panel1")));
        ASSERT_TRUE(panel);
    }
    void TearDown() override
    {
        // The recorders belong to the test, not to the control registry.
        for (auto& [container, control] : added)
            container->RemoveControl(control.get());
        added.clear();
        ScriptedFormTest::TearDown();
    }
    LinkRecorder* Add(CCtrlContainerBase* container, const QString& name, const QString& keys, int ioType,
                      const QString& tag = {})
    {
        auto control = std::make_unique<LinkRecorder>(log, name, keys, ioType, tag);
        LinkRecorder* raw = control.get();
        EXPECT_EQ(container->AddControl(QStringLiteral("self"), raw), 1);
        added.emplace_back(container, std::move(control));
        return raw;
    }
    QStringList OnApplyLinkInfoCalls()
    {
        QStringList lines;
        for (const auto& call : std::as_const(engine.calls)) {
            if (call.function == QLatin1String("OnApplyLinkInfo"))
                lines.append(call.args.value(0).toString() + u'|' + call.args.value(1).toString());
        }
        return lines;
    }

    FakeApplication app;
    CCtrlContainerBase* panel = nullptr;
    QStringList log;
    std::vector<std::pair<CCtrlContainerBase*, std::unique_ptr<LinkRecorder>>> added;
};

TEST_F(FormLinkDelivery, LinesReachTheControlsThatHoldTheirKeys)
{
    Add(Form(), QStringLiteral("one"), QStringLiteral("K1"), LINKIO_RECV);
    Add(Form(), QStringLiteral("both"), QStringLiteral("K1,K2"), LINKIO_BOTH);
    Add(Form(), QStringLiteral("sendOnly"), QStringLiteral("K2"), LINKIO_SEND);
    Add(Form(), QStringLiteral("sub"), QString(), LINKIO_NONE, QStringLiteral("subform"));
    Add(panel, QStringLiteral("inPanel"), QStringLiteral("K2"), LINKIO_RECV);

    const struct {
        const char* text;
        QStringList received;
    } cases[] = {
        // Two keys in one line: once per held key, the inner form the whole text per line;
        // the panel (loaded before the others) passes the line on to its own control.
        {"K1,K2\tV\n", {"inPanel=V", "one=V", "both=V", "both=V", "sub=K1,K2\tV\n"}},
        // An empty key part ends the delivery: the line after it is not delivered.
        {"K1\tA\n\tB\nK2\tC\n", {"one=A", "both=A", "sub=K1\tA\n\tB\nK2\tC\n"}},
        // A line without a TAB is key and value at once; the value keeps its TABs after
        // the first.
        {"K2", {"inPanel=K2", "both=K2", "sub=K2"}},
        {"K1\tx\ty", {"one=x\ty", "both=x\ty", "sub=K1\tx\ty"}},
        {"", {}},
    };
    for (const auto& row : cases) {
        log.clear();
        engine.calls.clear();
        QString text = QString::fromUtf8(row.text);
        form->ApplyLinkInfo(nullptr, 1, text);
        QStringList expected;
        for (const QString& line : row.received)
            expected.append(line);
        EXPECT_EQ(log, expected) << row.text;
        // The form's script hears of every delivery first, the whole text at once.
        EXPECT_EQ(OnApplyLinkInfoCalls(), QStringList{QStringLiteral("1|") + QString::fromUtf8(row.text)}) << row.text;
    }
}

TEST_F(FormLinkDelivery, ScopesSpreadThroughPanelFormAndApplication)
{
    LinkRecorder* publisher = Add(panel, QStringLiteral("publisher"), QStringLiteral("K"), LINKIO_BOTH);
    Add(panel, QStringLiteral("neighbour"), QStringLiteral("K"), LINKIO_RECV);
    Add(Form(), QStringLiteral("onForm"), QStringLiteral("K"), LINKIO_RECV);

    const struct {
        int scope;
        QStringList received;
        int toApplication;
    } cases[] = {
        // The form: every control of the chain of containers except the publisher.
        {1, {"onForm=code", "neighbour=code"}, 0},
        // A composite scope ends at the form when no composite screen is around it.
        {2, {}, 0},
        // The group: the other screens, through the application, with the group as text.
        {3, {}, 1},
        {0, {}, 0},
    };
    for (const auto& row : cases) {
        log.clear();
        app.linkInfos.clear();
        QString text = QStringLiteral("K\tcode\n");
        publisher->BroadLinkInfo(_enum_LINKINFO_SCOPE(row.scope), publisher, text);
        EXPECT_EQ(log, row.received) << row.scope;
        ASSERT_EQ(app.linkInfos.size(), row.toApplication) << row.scope;
        if (row.toApplication) {
            EXPECT_EQ(app.linkInfos[0].scope, row.scope);
            EXPECT_EQ(app.linkInfos[0].groupId, QStringLiteral("7"));
            EXPECT_EQ(app.linkInfos[0].linkData, text);
            EXPECT_EQ(app.linkInfos[0].sender, static_cast<CCtrlBase*>(Form()));
        }
    }

    // A form inside another control hands nothing to the application.
    RecordingComposite composite;
    Form()->SetParentControl(&composite);
    app.linkInfos.clear();
    QString text = QStringLiteral("K\tcode\n");
    form->BroadLinkInfo(3, Form(), text);
    EXPECT_TRUE(app.linkInfos.isEmpty());
    Form()->SetParentControl(nullptr);
}

TEST_F(FormLinkDelivery, PublishedTextHoldsTheDirectSendersWithValues)
{
    Add(Form(), QStringLiteral("a1"), QStringLiteral("K1,K2"), LINKIO_SEND)->m_value = QStringLiteral("v1");
    Add(Form(), QStringLiteral("a2"), QStringLiteral("K3"), LINKIO_RECV)->m_value = QStringLiteral("v2");
    Add(Form(), QStringLiteral("a3"), QStringLiteral("K4"), LINKIO_BOTH);
    Add(panel, QStringLiteral("deep"), QStringLiteral("K5"), LINKIO_SEND)->m_value = QStringLiteral("v5");
    EXPECT_EQ(Form()->MakeLinkInfoData(), QStringLiteral("K1,K2\tv1\n"));
    EXPECT_EQ(panel->MakeLinkInfoData(), QStringLiteral("K5\tv5\n"));
}

TEST_F(FormLinkDelivery, ScriptMembersPublishAndAddressTheCompositeScreen)
{
    Add(Form(), QStringLiteral("onForm"), QStringLiteral("K"), LINKIO_RECV);
    EXPECT_EQ(Call(QStringLiteral("BroadLinkInfo"), {1, QStringLiteral("K\tfrom script\n")}), 1);
    EXPECT_EQ(log, QStringList{QStringLiteral("onForm=from script")});
    EXPECT_EQ(Call(QStringLiteral("BroadLinkInfo"), {QStringLiteral("x")}), 0);

    // Without a composite screen around the form nothing is addressed.
    QVariant answer;
    EXPECT_EQ(Call(QStringLiteral("CFApplyLinkInfo"), {QStringLiteral("H1"), QStringLiteral("K\tv\n")}, &answer), 1);
    EXPECT_EQ(answer, QVariant(false));

    RecordingComposite composite;
    Form()->SetParentControl(&composite);
    EXPECT_EQ(Call(QStringLiteral("CFApplyLinkInfo"), {QStringLiteral("H1"), QStringLiteral("K\tv\n")}, &answer), 1);
    EXPECT_EQ(answer, QVariant(true));
    EXPECT_EQ(Call(QStringLiteral("CFDoCommand"),
                   {QStringLiteral("V2"), QStringLiteral("cmd"), QStringLiteral("n"), QStringLiteral("v")}, &answer),
              1);
    EXPECT_EQ(answer, QVariant(QStringLiteral("done")));
    // The link text is the script's second argument as it stands.
    EXPECT_EQ(composite.applied, (QStringList{QStringLiteral("H1|K\tv\n"), QStringLiteral("V2|cmd|n|v")}));
    Form()->SetParentControl(nullptr);
}

} // namespace
