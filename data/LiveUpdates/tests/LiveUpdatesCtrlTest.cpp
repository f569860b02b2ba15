#include "LiveTestSupport.h"

#include "FakeDataSource.h"
#include "FakeFormCtrl.h"
#include "FakeScript.h"
#include "FakeScriptBridge.h"
#include "LiveUpdates/LiveUpdatesCtrl.h"
#include "LiveUpdates/LiveUpdatesManager.h"
#include "LogCapture.h"
#include "RuntimeInterfaces/DesignBindDrag.h"
#include "Memory/MemoryImpl.h"

#include <gtest/gtest.h>

#include <QMimeData>
#include <QWidget>

namespace {

const QString kCtrlTitle = QStringLiteral("LM_live_updates_ctrl");
constexpr int kCtrlChannel = 1;

// The screen's query data source: it serves the key column and hands out the real-time
// parser of its connection; it counts the refreshes the controls ask of it.
class QuoteSource : public FakeDataSource {
public:
    explicit QuoteSource(IParser* parser) : FakeDataSource(QStringLiteral("quote")), m_parser(parser) {}
    IParser* GetRealtimeParser() override { return m_parser; }
    void SetLiveUpdates(ILiveUpdates* live, int on) override
    {
        if (on)
            liveUpdates = live;
    }
    void UpdateFieldReal() override { ++refreshes; }
    // Each switch of the live flag, with the number of script events raised before it.
    void SetIsLiveUpdates(int on) override { liveSwitches.append({on, script ? int(script->calls.size()) : -1}); }
    ILiveUpdates* liveUpdates = nullptr;
    int refreshes = 0;
    const FakeScript* script = nullptr;
    QList<QPair<int, int>> liveSwitches;

private:
    IParser* m_parser;
};

class HolderWindow : public QWidget, public IWindowProc {
public:
    HolderWindow() { m_handle.Create(this, this); }
    HWND hwnd() const { return m_handle.Get(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return DefWindowProc(m_handle.Get(), message, wParam, lParam);
    }

private:
    CWindowHandle m_handle;
};

// A quote screen in run mode: a key column of three rows bound to an update control of
// real type "17" whose "Price" shows in the screen's price column.
class LiveControl : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(install.isValid());
        CMemoryImpl::Reset();
        title = std::make_unique<LinkManagerTitle>(kCtrlTitle);
        linkManager = std::make_unique<FakeLinkManager>(kCtrlTitle);
        ASSERT_TRUE(install.writeFile(QStringLiteral("Data/Request/real17.xml"), RealDefinition()));
        ASSERT_TRUE(install.writeFile(QStringLiteral("Data/realtimeinfo.xml"), R"x(<?xml version="1.0" encoding="UTF-8"?>
<realtime>
  <real type="" name="-" file=""/>
  <real type="17" name="Trade" file="real17.xml"/>
</realtime>
)x"));
        manager = CLiveUpdatesManager::EnsureInstance();
        ASSERT_NE(manager, nullptr);

        quote.AddRecord(QStringLiteral("OutRec"), {QStringLiteral("code"), QStringLiteral("price")});
        code = quote.Field(QStringLiteral("OutRec"), QStringLiteral("code"));
        price = quote.Field(QStringLiteral("OutRec"), QStringLiteral("price"));
        code->values = {QStringLiteral("005930  "), QStringLiteral("000660"), QStringLiteral("005930")};
        price->values = {QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")};

        form.script = &script;
        control = std::make_unique<CLiveUpdatesCtrl>();
        control->SetName(QStringLiteral("live1"));
        ASSERT_EQ(control->Create(holder.hwnd(), &form, 10), 1);
        control->setSelectedKey(QStringLiteral("17"));
        ASSERT_EQ(control->RealTypeCode(), QStringLiteral("17"));
        ASSERT_EQ(control->SetBind(QStringLiteral("KeyField"), code), 1);
        ASSERT_EQ(control->SetBind(QStringLiteral("Price"), price), 1);
        control->FindBindables();
    }
    void TearDown() override
    {
        control.reset();
        CLiveUpdatesManager::Shutdown();
        linkManager.reset();
        title.reset();
        CMemoryImpl::Reset();
    }

    void Push(const QString& key, const QString& value)
    {
        DeliverPush(manager->GetSafeHwnd(), RealPush(17, kCtrlChannel, key, value));
    }
    QStringList Events() const { return RaisedEvents(script); }
    QString CallMethod(int (CLiveUpdatesImpl::*method)(void*, const QString&, void*&), const QString& format,
                       QVariantList args)
    {
        void* result = nullptr;
        (control.get()->*method)(&args, format, result);
        return FakeScript::ValueOf(result).toString();
    }

    TestInstall install;
    std::unique_ptr<LinkManagerTitle> title;
    std::unique_ptr<FakeLinkManager> linkManager;
    CLiveUpdatesManager* manager = nullptr;
    RecordingParser parser;
    QuoteSource quote{&parser};
    FakeField* code = nullptr;
    FakeField* price = nullptr;
    FakeScript script;
    FakeScriptBridge bridge;
    FakeFormCtrl form;
    HolderWindow holder;
    std::unique_ptr<CLiveUpdatesCtrl> control;
};

TEST_F(LiveControl, KeyColumnRegistersAndBothKeyAndStarDeliver)
{
    // The key column's data source now holds the control and registers its keys.
    ASSERT_EQ(quote.liveUpdates, static_cast<ILiveUpdates*>(control.get()));
    EXPECT_EQ(control->GetKeyField(), code);
    EXPECT_EQ(control->GetRealParser(), &parser);
    EXPECT_EQ(quote.liveUpdates->Register(1), 1);
    ASSERT_FALSE(parser.calls.isEmpty());
    EXPECT_EQ(parser.calls.last().keys,
              QStringList({QStringLiteral("005930  "), QStringLiteral("000660"), QStringLiteral("005930")}));
    EXPECT_EQ(manager->Subscribers(QStringLiteral("17"), QStringLiteral("000660")),
              QList<IRealSubscriber*>({control.get()}));

    control->setRealTimer(QStringLiteral("0"));
    // A code standing twice gets both rows; the blank-padded row matches too. The
    // type record's text field keeps the blanks of its fixed width.
    Push(QStringLiteral("005930"), QStringLiteral("71000"));
    EXPECT_EQ(price->values, QStringList({QStringLiteral("71000   "), QStringLiteral("-"), QStringLiteral("71000   ")}));
    EXPECT_EQ(Events(), QStringList({QStringLiteral("OnBeforeLiveUpdates 17.005930"),
                                     QStringLiteral("OnRealUpdating 17.005930"),
                                     QStringLiteral("OnAfterLiveUpdates 17.005930")}));
    EXPECT_EQ(quote.refreshes, 1);

    // "*" delivers every record of the type; one whose key matches no row changes
    // nothing and raises nothing.
    script.calls.clear();
    EXPECT_EQ(CallMethod(&CLiveUpdatesImpl::fnRegRealTime, QStringLiteral("ss"),
                         {QStringLiteral("17"), QStringLiteral("*")}),
              QStringLiteral("1"));
    Push(QStringLiteral("111111"), QStringLiteral("5"));
    EXPECT_TRUE(script.calls.isEmpty());
    Push(QStringLiteral("000660"), QStringLiteral("120000"));
    EXPECT_EQ(price->values.at(1), QStringLiteral("120000  "));
    // Subscribed under its code and under "*", the control hears the record twice.
    EXPECT_EQ(Events().size(), 6);

    // Releasing everything: no more deliveries.
    EXPECT_EQ(CallMethod(&CLiveUpdatesImpl::fnUnRegRealTime, QStringLiteral("ss"),
                         {QStringLiteral("*"), QStringLiteral("*")}),
              QStringLiteral("1"));
    EXPECT_TRUE(manager->Subscribers(QStringLiteral("17"), QStringLiteral("*")).isEmpty());
    Push(QStringLiteral("000660"), QStringLiteral("1"));
    EXPECT_EQ(price->values.at(1), QStringLiteral("120000  "));
}

// While "OnRealUpdating" runs, the data source of the control's bound fields reads as
// live: switched on once before the event and off once after it, although two of the
// control's items are bound to its fields.
TEST_F(LiveControl, BoundSourceIsLiveWhileOnRealUpdatingRuns)
{
    ASSERT_EQ(control->Register(1), 1);
    control->setRealTimer(QStringLiteral("0"));
    quote.script = &script;
    Push(QStringLiteral("000660"), QStringLiteral("5"));
    ASSERT_EQ(Events(), QStringList({QStringLiteral("OnBeforeLiveUpdates 17.000660"),
                                     QStringLiteral("OnRealUpdating 17.000660"),
                                     QStringLiteral("OnAfterLiveUpdates 17.000660")}));
    EXPECT_EQ(quote.liveSwitches, (QList<QPair<int, int>>{{1, 1}, {0, 2}}));
}

TEST_F(LiveControl, TimerModeAnnouncesTheLastOfThreeRecordsOnce)
{
    ASSERT_EQ(control->GetRealTimer(), 1);
    manager->AddRegRealTime(QStringLiteral("17"), QStringLiteral("*"), control.get(), 1);
    Push(QStringLiteral("005930"), QStringLiteral("1"));
    Push(QStringLiteral("000660"), QStringLiteral("2"));
    Push(QStringLiteral("005930"), QStringLiteral("3"));
    EXPECT_EQ(Events().count(QStringLiteral("OnBeforeLiveUpdates 17.005930")), 2);
    EXPECT_EQ(Events().count(QStringLiteral("OnRealUpdating 17.000660")), 1);
    EXPECT_EQ(Events().filter(QStringLiteral("OnAfterLiveUpdates")).size(), 0);
    EXPECT_EQ(quote.refreshes, 0);

    control->OnRealTimerTick();
    EXPECT_EQ(Events().filter(QStringLiteral("OnAfterLiveUpdates")),
              QStringList({QStringLiteral("OnAfterLiveUpdates 17.005930")}));
    EXPECT_EQ(quote.refreshes, 1);
    // Nothing deferred since: the next refresh is quiet.
    control->OnRealTimerTick();
    EXPECT_EQ(Events().filter(QStringLiteral("OnAfterLiveUpdates")).size(), 1);
    EXPECT_EQ(quote.refreshes, 1);
}

TEST_F(LiveControl, ScriptMembers)
{
    // Before any record there is no record field and nothing to remove.
    EXPECT_EQ(CallMethod(&CLiveUpdatesImpl::fnRemoveAll, QString(), {}), QStringLiteral("1"));
    void* result = nullptr;
    QVariantList name{QStringLiteral("price")};
    EXPECT_EQ(control->fnGetField(&name, QStringLiteral("s"), result), 0);

    // Five items: two complete pairs register, the odd type is ignored.
    EXPECT_EQ(CallMethod(&CLiveUpdatesImpl::fnRegRealTimeMulti, QStringLiteral("s"),
                         {QStringLiteral("17,000100,17,000200,17")}),
              QStringLiteral("2"));
    EXPECT_EQ(manager->Subscribers(QStringLiteral("17"), QStringLiteral("000200")),
              QList<IRealSubscriber*>({control.get()}));
    EXPECT_EQ(CallMethod(&CLiveUpdatesImpl::fnRegRealTimeMulti, QStringLiteral("s"), {QString()}),
              QStringLiteral("0"));
    EXPECT_EQ(CallMethod(&CLiveUpdatesImpl::fnEnumerateField, QString(), {}),
              QStringLiteral("OutRec.code,OutRec.price,OutRec.market"));

    // After a record the record's fields are reachable by name.
    manager->AddRegRealTime(QStringLiteral("17"), QStringLiteral("*"), control.get(), 1);
    Push(QStringLiteral("005930"), QStringLiteral("7"));
    ASSERT_EQ(control->fnGetField(&name, QStringLiteral("s"), result), 1);
    ITypeImpl* wrapped = script.ValueToObject(result);
    ASSERT_NE(wrapped, nullptr);
    EXPECT_EQ(wrapped->GetClassNameW(), QStringLiteral("DataSource.Field.1"));

    // The type is chosen in the designer only; a code missing from the table changes
    // only the code.
    control->setRealType(QStringLiteral("0"));
    EXPECT_EQ(control->RealTypePosition(), 1);
    control->setSelectedKey(QStringLiteral("99"));
    EXPECT_EQ(control->RealTypeCode(), QStringLiteral("99"));
    EXPECT_EQ(control->RealTypePosition(), 1);
}

// The update control's row matching, on records handed to it directly.
TEST_F(LiveControl, UpdateRowsByKey)
{
    control->setRealTimer(QStringLiteral("0"));
    FakeDataSource push(QStringLiteral("push"));
    CRecordInfo* record = push.AddRecord(QStringLiteral("OutRec"), {QStringLiteral("code"), QStringLiteral("price")});
    FakeField* pushedPrice = push.Field(QStringLiteral("OutRec"), QStringLiteral("price"));
    pushedPrice->bindingName = QStringLiteral("Price");
    QList<CRecordInfo*> records{record};

    struct Case {
        const char* what;
        QStringList keys;
        QString key;
        QStringList pushed;
        QStringList expected;
        int handled;
    };
    const Case cases[] = {
        {"trailing blanks on both sides match", {"000660   ", "1"}, "000660  ", {"9"}, {"9", "-"}, 1},
        {"a multi-row field fills rows from the top", {"A", "000660", "B"}, "000660", {"1", "2", "3"},
         {"1", "2", "3"}, 1},
        {"a code twice takes the first value on both rows", {"X", "X"}, "X", {"5", "6"}, {"5", "5"}, 1},
        {"no matching row changes nothing", {"A"}, "B", {"1"}, {"-"}, 0},
        {"an empty key column handles nothing", {}, "A", {"1"}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        code->values = c.keys;
        price->values = QStringList(c.keys.size(), QStringLiteral("-"));
        pushedPrice->values = c.pushed;
        script.calls.clear();
        EXPECT_EQ(control->ProcessRealRecord(QStringLiteral("17"), c.key, QString(), &records, nullptr, 0),
                  c.handled);
        EXPECT_EQ(price->values, c.expected);
        EXPECT_EQ(script.calls.isEmpty(), c.handled == 0);
    }
}

} // namespace

namespace {

QMimeData* BindDrag(const QString& text)
{
    auto* data = new QMimeData;
    data->setData(kDesignBindMimeType, text.toUtf8());
    return data;
}

// Design-time drops: refused while the form runs; a field drop with nothing to bind is
// refused and logged; other drops are taken.
TEST_F(LiveControl, DesignDrops)
{
    LogCapture log;
    std::unique_ptr<QMimeData> field(BindDrag(QStringLiteral("FIELD=quote.OutRec.price")));
    EXPECT_FALSE(control->OnDrop(nullptr, field.get(), 0, CPoint(1, 1))) << "the form runs";

    script.enabled = 0;
    std::unique_ptr<QMimeData> plain(BindDrag(QStringLiteral("no equals sign")));
    std::unique_ptr<QMimeData> record(BindDrag(QStringLiteral("RECORD=quote.OutRec")));
    std::unique_ptr<QMimeData> empty(BindDrag(QStringLiteral("FIELD=")));
    EXPECT_TRUE(control->OnDrop(nullptr, plain.get(), 0, CPoint(1, 1)));
    EXPECT_TRUE(control->OnDrop(nullptr, record.get(), 0, CPoint(1, 1)));
    EXPECT_FALSE(control->OnDrop(nullptr, empty.get(), 0, CPoint(1, 1)));
    // Several bindables and no application for the binding dialog: the drop ends, taken.
    EXPECT_TRUE(control->OnDrop(nullptr, field.get(), 0, CPoint(1, 1)));

    control->ClearAllBinding();
    CLiveUpdatesCtrl bare;
    bare.SetScript(&script);
    EXPECT_FALSE(bare.OnDrop(nullptr, field.get(), 0, CPoint(1, 1)));
    EXPECT_TRUE(log.Texts(QStringLiteral("LiveUpdatesManager")).contains(QStringLiteral("Nothing to bind")));
}

} // namespace
