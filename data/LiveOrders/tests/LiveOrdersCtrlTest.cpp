#include "LiveTestSupport.h"

#include "FakeApplication.h"
#include "FakeDataSource.h"
#include "FakeFormCtrl.h"
#include "FakeScript.h"
#include "FakeScriptBridge.h"
#include "LiveOrders/LiveOrdersCtrl.h"
#include "LiveOrders/LiveOrdersEntry.h"
#include "LiveOrders/LiveOrdersManager.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/MainWindowMessages.h"
#include "WireProtocol/LocalPacketHeader.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace {

const QString kCtrlTitle = QStringLiteral("LM_live_orders_ctrl");
constexpr int kOrderChannel = 0;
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
        manager->SetChannelParser(kOrderChannel, &parser);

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
    FakeDataSource grid{QStringLiteral("orders")};
    QMap<QString, FakeField*> fields;
    FakeApplication app;
    FakeScript script;
    FakeScriptBridge bridge;
    FakeFormCtrl form;
    OrderHolder holder;
    std::unique_ptr<CLiveOrdersCtrl> control;
};

} // namespace

TEST_F(OrderControl, APushedOrderNoticeBecomesARowOfTheGrid)
{
    EXPECT_EQ(control->GetManager(), manager);
    control->setBindCtrlType(QStringLiteral("1"));
    EXPECT_EQ(manager->AddRegRealTime(QStringLiteral("A"), QStringLiteral("ACC001"), control.get(), 1), 1);

    DeliverPush(manager->GetSafeHwnd(),
                Notice('A', {{0, "000777"}, {3, "VNM"}, {5, "3"}, {7, "500"}, {9, "0"}, {10, "02"}, {11, "8"},
                             {15, "ACC001"}}));
    ASSERT_EQ(fields["order"]->values.size(), 1);
    EXPECT_EQ(fields["order"]->values.first().trimmed(), QStringLiteral("000777"));
    EXPECT_EQ(fields["code"]->values.first().trimmed(), QStringLiteral("VNM"));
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

    EXPECT_EQ(CreateFormControl(u"LiveOrders.update.1"), nullptr);
}
