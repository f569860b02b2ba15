#include "LiveTestSupport.h"

#include "FakeApplication.h"
#include "FakeDataSource.h"
#include "FakeFormCtrl.h"
#include "FakeScript.h"
#include "FakeScriptBridge.h"
#include "LogCapture.h"
#include "LiveOrders/LiveOrdersCtrl.h"
#include "LiveOrders/LiveOrdersEntry.h"
#include "LiveOrders/LiveOrdersInsertCtrl.h"
#include "LiveOrders/LiveOrdersManager.h"
#include "CommonKit/TypeInfo.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/MainWindowMessages.h"
#include "WireProtocol/LocalPacketHeader.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace {

const QString kCtrlTitle = QStringLiteral("LM_live_orders_ctrl");
// The request channel's delivery number, which the grid's source answers for GetChannelID(0).
constexpr int kOrderChannel = 120;
constexpr int kNoticeFieldWidth = 6;

// The order notice of kind "A": sixteen fields of six bytes, the account last.
QByteArray NoticeDefinition()
{
    // The grid's columns are bindable through the definition: the notice leaves the
    // status columns blank and the view fills them.
    const QMap<int, QString> bindings = {{0, "OrderNumber"},    {3, "Code"},         {4, "UnmatchQty"},
                                         {6, "StockOrderType"}, {7, "OrderQuantity"}, {8, "OrderStatus"},
                                         {12, "TradeType"},     {15, "AccountNo"}};
    QString fields;
    for (int i = 0; i < 16; ++i)
        fields += QStringLiteral("      <field name=\"f%1\" type=\"1\" size=\"%2\" bindname=\"%3\"></field>\n")
                      .arg(i)
                      .arg(kNoticeFieldWidth)
                      .arg(bindings.value(i));
    return QStringLiteral(R"xml(<?xml version="1.0" encoding="UTF-8"?>
<request name="order">
  <output>
    <record name="OutRec" type="1" size="0" sizetype="0">
%1    </record>
  </output>
</request>
)xml")
        .arg(fields)
        .toUtf8();
}

QByteArray Notice(char kind, const QMap<int, QString>& values)
{
    QByteArray bytes(602, '\0');
    LocalPacketHeader::writeInt(reinterpret_cast<BYTE*>(bytes.data()), LocalPacketHeader::kSelectorOffset,
                                kOrderChannel);
    bytes += kind;
    for (int i = 0; i < 16; ++i)
        bytes += values.value(i).toLatin1().leftJustified(kNoticeFieldWidth, ' ', true);
    return bytes;
}

// The order grid's data source: it hands out the real-time parser of its connection and
// answers the channel numbers of the network data source; it keeps the order control
// hooked to it.
class OrderSource : public FakeDataSource {
public:
    explicit OrderSource(IParser* parser) : FakeDataSource(QStringLiteral("orders")), m_parser(parser) {}
    IParser* GetRealtimeParser() override { return m_parser; }
    int GetChannelID(int n) override { return n + kOrderChannel; }
    void SetLiveOrders(ILiveOrders* live, int on) override { liveOrders = on ? live : nullptr; }
    void UpdateFieldReal() override { ++refreshes; }
    ILiveOrders* liveOrders = nullptr;
    int refreshes = 0;

private:
    IParser* m_parser;
};

class OrderHolder : public QWidget, public IWindowProc {
public:
    OrderHolder() { m_handle.Create(this, this); }
    HWND hwnd() const { return m_handle.Get(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SHELL_COMMAND)
            commands << QString::fromUtf16(reinterpret_cast<const char16_t*>(lParam));
        return DefWindowProc(m_handle.Get(), message, wParam, lParam);
    }
    QStringList commands;

private:
    CWindowHandle m_handle;
};

// An order screen in run mode: an order grid bound to an order control of type "A".
class OrderControl : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(install.isValid());
        CMemoryImpl::Reset();
        title = std::make_unique<LinkManagerTitle>(kCtrlTitle);
        linkManager = std::make_unique<FakeLinkManager>(kCtrlTitle);
        ASSERT_TRUE(install.writeFile(QStringLiteral("Data/Request/notice.xml"), NoticeDefinition()));
        ASSERT_TRUE(install.writeFile(QStringLiteral("Data/liveordersinfo.xml"), R"x(<?xml version="1.0" encoding="UTF-8"?>
<realtime>
  <real type="A" name="Order" file="notice.xml" keyfield="OrderNumber"/>
</realtime>
)x"));
        manager = CLiveOrdersManager::EnsureInstance();
        ASSERT_NE(manager, nullptr);
        // The tests refresh by hand: the pacing thread's ticks would refresh whenever the
        // test's thread handles messages late enough on a busy machine.
        manager->SetTickSource(std::make_unique<ManualTicks>());

        const QStringList columns = {"order", "code", "unmatch", "stype", "status", "trade"};
        grid.AddRecord(QStringLiteral("Grid"), columns);
        for (const QString& column : columns)
            fields[column] = grid.Field(QStringLiteral("Grid"), column);

        app.mainWnd = &holder;
        form.script = &script;
        form.application = &app;
        ITypeImpl* made = CreateFormControl(u"LiveOrders.Update.1");
        control.reset(dynamic_cast<CLiveOrdersCtrl*>(made));
        ASSERT_NE(control, nullptr);
        ASSERT_EQ(control->Create(holder.hwnd(), &form, 10), 1);
        control->setSelectedKey(QStringLiteral("A"));
        ASSERT_EQ(control->RealTypeCode(), QStringLiteral("A"));
        const QList<std::pair<QString, QString>> binds = {
            {"OrderNumber", "order"},   {"Code", "code"},
            {"UnmatchQty", "unmatch"}, {"StockOrderType", "stype"}, {"OrderStatus", "status"},
            {"TradeType", "trade"}};
        for (const auto& [name, column] : binds)
            ASSERT_EQ(control->SetBind(name, fields[column]), 1);
        control->FindBindables();
        control->setRealTimer(QStringLiteral("0"));
    }
    void TearDown() override
    {
        insert.reset();
        control.reset();
        CLiveOrdersManager::Shutdown();
        linkManager.reset();
        title.reset();
        CMemoryImpl::Reset();
    }

    TestInstall install;
    std::unique_ptr<LinkManagerTitle> title;
    std::unique_ptr<FakeLinkManager> linkManager;
    CLiveOrdersManager* manager = nullptr;
    RecordingParser parser;
    OrderSource grid{&parser};
    QMap<QString, FakeField*> fields;
    FakeApplication app;
    FakeScript script;
    FakeScriptBridge bridge;
    FakeFormCtrl form;
    OrderHolder holder;
    std::unique_ptr<CLiveOrdersCtrl> control;
    std::unique_ptr<LiveOrders::CRealInsertCtrl> insert;

    void Push(char kind, const QString& order, const QString& account)
    {
        DeliverPush(manager->GetSafeHwnd(),
                    Notice(kind, {{0, order}, {3, "VNM"}, {5, "3"}, {9, "0"}, {15, account}}));
    }
    QStringList Events() const { return RaisedEvents(script); }
    template <class Control>
    int CallMethod(Control* target, int (Control::*method)(void*, const QString&, void*&), const QString& format,
                   QVariantList args)
    {
        void* result = nullptr;
        return (target->*method)(&args, format, result);
    }
    // An insert control on the same grid: every notice becomes its first row.
    void MakeInsert(bool withBaseRecord = true)
    {
        insert.reset(dynamic_cast<LiveOrders::CRealInsertCtrl*>(CreateFormControl(u"LiveOrders.Insert.1")));
        ASSERT_NE(insert, nullptr);
        ASSERT_EQ(insert->Create(holder.hwnd(), &form, 11), 1);
        insert->setSelectedKey(QStringLiteral("A"));
        ASSERT_EQ(insert->SetBind(QStringLiteral("OrderNumber"), fields["order"]), 1);
        ASSERT_EQ(insert->SetBind(QStringLiteral("Code"), fields["code"]), 1);
        if (withBaseRecord) {
            ASSERT_EQ(insert->SetBind(QStringLiteral("BaseRecordField"), fields["order"]), 1);
        }
        insert->FindBindables();
        insert->setRealTimer(QStringLiteral("0"));
        ASSERT_EQ(manager->AddRegRealTime(QStringLiteral("A"), QStringLiteral("*"), insert.get(), 1), 1);
    }
};

} // namespace

TEST_F(OrderControl, APushedOrderNoticeBecomesARowOfTheGrid)
{
    EXPECT_EQ(control->GetManager(), manager);
    // The grid's source holds the control; its parser decodes the request channel.
    EXPECT_EQ(grid.liveOrders, static_cast<ILiveOrders*>(control.get()));
    EXPECT_EQ(control->GetRealParser(), &parser);
    control->setBindCtrlType(QStringLiteral("1"));
    EXPECT_EQ(manager->AddRegRealTime(QStringLiteral("A"), QStringLiteral("ACC001"), control.get(), 1), 1);

    DeliverPush(manager->GetSafeHwnd(),
                Notice('A', {{0, "000777"}, {3, "VNM"}, {5, "3"}, {7, "500"}, {9, "0"}, {10, "02"}, {11, "8"},
                             {15, "ACC001"}}));
    ASSERT_EQ(fields["order"]->values.size(), 1);
    EXPECT_EQ(fields["order"]->values.first().trimmed(), QStringLiteral("000777"));
    EXPECT_EQ(fields["code"]->values.value(0).trimmed(), QStringLiteral("VNM"));
    EXPECT_EQ(fields["unmatch"]->values.first(), QStringLiteral("500"));
    EXPECT_EQ(fields["stype"]->values.first(), QStringLiteral("MP"));
    EXPECT_EQ(fields["status"]->values.first(), QStringLiteral("ReceiptConfirm"));
    EXPECT_EQ(fields["trade"]->values.first(), QStringLiteral("{{FF000000}}Sell"));
    // The form's application hears the order pop-up command.
    EXPECT_EQ(holder.commands, QStringList({QStringLiteral("9003")}));

    // Another account's notice does not reach a control subscribed under this one.
    DeliverPush(manager->GetSafeHwnd(), Notice('A', {{0, "000778"}, {5, "3"}, {9, "0"}, {15, "ACC002"}}));
    EXPECT_EQ(fields["order"]->values.size(), 1);
}

TEST_F(OrderControl, ScriptMembersOfTheOrderControl)
{
    QString out;
    control->setBindCtrlType(QStringLiteral(" 5"));
    control->getBindCtrlType(out);
    EXPECT_EQ(out, QStringLiteral("5"));
    control->setOrderType(QStringLiteral("1"));
    control->getOrderType(out);
    EXPECT_EQ(out, QStringLiteral("1"));
    EXPECT_EQ(control->Views().m_nOrderType, COrderGridViews::Futures);

    // The designer's type choices are the order table's; the events are the order ones and
    // the market filter is not a member.
    CTypeInfo* realType = control->GetTypeInfo(QStringLiteral("RealType"));
    ASSERT_NE(realType, nullptr);
    EXPECT_EQ(realType->GetListText(), QStringLiteral("Order"));
    for (const char* member : {"OnBeforeLiveOrders", "OnAfterLiveOrders", "SetFilterValue", "RegAccount"})
        EXPECT_NE(control->GetTypeInfo(QString::fromLatin1(member)), nullptr) << member;
    for (const char* member : {"OnAfterLiveUpdates", "RealFilter"})
        EXPECT_EQ(control->GetTypeInfo(QString::fromLatin1(member)), nullptr) << member;

    EXPECT_EQ(CreateFormControl(u"LiveOrders.update.1"), nullptr);
}

TEST_F(OrderControl, InTimerModeTheAfterEventWaitsForTheRefresh)
{
    control->setBindCtrlType(QStringLiteral("1"));
    control->setRealTimer(QStringLiteral("1"));
    manager->AddRegRealTime(QStringLiteral("A"), QStringLiteral("*"), control.get(), 1);
    script.calls.clear();
    Push('A', "000001", "ACC001");
    Push('N', "000002", "ACC002");
    // Before and during come with each notice, under the order names.
    EXPECT_EQ(Events(), QStringList({"OnBeforeLiveOrders A.ACC001", "OnRealUpdating A.ACC001",
                                     "OnBeforeLiveOrders A.ACC002", "OnRealUpdating A.ACC002"}));
    EXPECT_EQ(grid.refreshes, 0);

    script.calls.clear();
    control->OnRealTimerTick();
    control->OnRealTimerTick();
    EXPECT_EQ(Events(), QStringList({"OnAfterLiveOrders A.ACC002"}));
    EXPECT_EQ(grid.refreshes, 1);

    // View "None" takes the notice: the events fire, the grid stays as it was.
    control->setBindCtrlType(QStringLiteral("0"));
    control->setRealTimer(QStringLiteral("0"));
    const QStringList rows = fields["order"]->values;
    script.calls.clear();
    Push('A', "000003", "ACC001");
    EXPECT_EQ(Events().size(), 3);
    EXPECT_EQ(fields["order"]->values, rows);
}

TEST_F(OrderControl, TheHolderSubscribesTheAccountTheScriptNamed)
{
    ILiveOrders* live = control.get();
    const QString a = QStringLiteral("A");
    auto subscribed = [&](const QString& key) { return manager->Subscribers(a, key).contains(control.get()); };

    // Without an account nothing can be subscribed.
    EXPECT_EQ(live->Register(1), 1);
    EXPECT_TRUE(control->RegisteredKey().isEmpty());

    ASSERT_EQ(CallMethod<CLiveOrdersImpl>(control.get(), &CLiveOrdersImpl::fnRegAccount, "s", {"ACC001"}), 1);
    EXPECT_EQ(live->Register(1), 1);
    EXPECT_TRUE(subscribed("ACC001"));
    // Another account moves the subscription.
    CallMethod<CLiveOrdersImpl>(control.get(), &CLiveOrdersImpl::fnRegAccount, "s", {"ACC002"});
    live->Register(1);
    EXPECT_FALSE(subscribed("ACC001"));
    EXPECT_TRUE(subscribed("ACC002"));
    EXPECT_EQ(live->Register(0), 1);
    EXPECT_FALSE(subscribed("ACC002"));
    EXPECT_TRUE(control->RegisteredKey().isEmpty());

    // "UnRegRealTime" with "*" and "*" also ends what the holder subscribed.
    live->Register(1);
    manager->AddRegRealTime(a, QStringLiteral("*"), control.get(), 1);
    CallMethod<CLiveUpdatesImpl>(control.get(), &CLiveUpdatesImpl::fnUnRegRealTime, "ss", {"*", "*"});
    EXPECT_FALSE(subscribed("ACC002"));
    EXPECT_FALSE(subscribed("*"));

    // A source handed over by a holder enters its parser under the request channel too.
    RecordingParser other;
    OrderSource held{&other};
    live->SetRealSource(&held, nullptr);
    EXPECT_EQ(control->GetRealParser(), &other);
}

TEST_F(OrderControl, TheInsertControlPutsEveryNoticeOnTopUpToMaxRowsPlusOne)
{
    struct Case {
        QString maxRows;
        int notices;
        QStringList orders;
    };
    const Case cases[] = {
        {"2", 4, {"000004", "000003", "000002"}},
        {"-1", 4, {"000004", "000003", "000002", "000001"}},
        {"200", 2, {"000002", "000001"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxRows.toStdString());
        for (FakeField* field : std::as_const(fields))
            field->values.clear();
        MakeInsert();
        insert->setMaxRows(c.maxRows);
        for (int i = 1; i <= c.notices; ++i)
            Push('A', QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')), "ACC001");
        QStringList orders;
        for (const QString& value : std::as_const(fields["order"]->values))
            orders << value.trimmed();
        EXPECT_EQ(orders, c.orders);
        // The whole grid record moves together; the code is written on the new row.
        EXPECT_EQ(fields["status"]->values.size(), c.orders.size());
        EXPECT_EQ(fields["code"]->values.value(0).trimmed(), QStringLiteral("VNM"));
    }

    // Without "BaseRecordField" the control has no record to insert into.
    for (FakeField* field : std::as_const(fields))
        field->values.clear();
    MakeInsert(false);
    LogCapture log;
    Push('A', "000009", "ACC001");
    EXPECT_TRUE(fields["order"]->values.isEmpty());
    EXPECT_TRUE(log.Texts(QStringLiteral("LiveOrdersImpl")).contains(QStringLiteral("No size filed for insert update")));
}
