// The chart box's alert orders: a drawing's alert arrives while the chart paints, and the
// screen is asked only after that event has returned, one question at a time; a request
// equal to the one being asked or one waiting is not asked again.
#include "ChartOrders.h"

#include "ChartHost/ChartHostTypes.h"
#include "ChartPaint/OrderMessages.h"
#include "ChartPaint/PaneRecords.h"

#include "FakeDataSource.h"
#include "FakeFormCtrl.h"

#include "FormControls/CtrlBase.h"

#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>
#include <memory>

namespace {

// A screen whose script shows each order in a box with its own event loop and answers No:
// what happens while the box is open runs in `whileOpen`, then the loop's queued calls.
class AskingForm : public FakeFormCtrl {
public:
    QString CallOnUserEvent(int code, const QString& text) override
    {
        if (code != chartbox::ChartOrders::kConfirmEvent)
            return QString();
        const QJsonObject order = QJsonDocument::fromJson(text.toUtf8()).object();
        asked << order.value(QStringLiteral("_ORDER_PRICE_")).toString();
        ++open;
        deepest = std::max(deepest, open);
        if (whileOpen)
            std::exchange(whileOpen, nullptr)();
        QCoreApplication::processEvents();
        --open;
        return QString();
    }

    QStringList asked;
    int open = 0, deepest = 0;
    std::function<void()> whileOpen;
};

// The screen's stock order data source "dsOrder".
class OrderSourceCtrl : public CCtrlBase {
public:
    OrderSourceCtrl() : source(QStringLiteral("dsOrder"))
    {
        SetName(QStringLiteral("dsOrder"));
        SetControlType(GetControlType() | CTL_TYPE_DATASOURCE);
    }
    IDataSource* AsDataSource() override { return &source; }

    FakeDataSource source;
};

// An alert of a line at the price: 0 limit buy, 1 limit sell; 9 names no kind.
struct Alert {
    double price;
    int kind = 0;
};

void Fire(chartbox::ChartOrders& orders, const Alert& alert)
{
    const QString code = QStringLiteral("VIC");
    tagChartSignalAlert record;
    record.pszItemCode = reinterpret_cast<const char16_t*>(code.utf16());
    record.dPrice = alert.price;
    record.nQuantity = 10;
    record.nOrderKind = alert.kind;
    orders.OnSignalAlert(record);
}

// The orders of a screen with the account and password given; message boxes are kept.
struct AlertScreen {
    AlertScreen()
        : previousHook(SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
            boxes << text;
            return IDOK;
        }))
        , orders(std::make_unique<chartbox::ChartOrders>(&form))
    {
        form.controls.insert(QStringLiteral("dsOrder"), &orderSource);
        orders->SetAccount(QStringLiteral("000198765401"));
        orders->SetPassword(QStringLiteral("1234"));
    }
    ~AlertScreen()
    {
        orders.reset();
        QCoreApplication::processEvents();
        SetMessageBoxHook(previousHook);
    }

    QStringList boxes;
    MessageBoxHook previousHook;
    OrderSourceCtrl orderSource;
    AskingForm form;
    std::unique_ptr<chartbox::ChartOrders> orders;
};

} // namespace

TEST(ChartOrdersAlerts, AreAskedAfterTheEventOneAtATimeAndEqualRequestsOnce)
{
    const struct {
        const char* what;
        QList<Alert> inThePaint;
        QList<Alert> whileAsked;
        QStringList asked;
    } cases[] = {
        {"one line", {{41800}}, {}, {"41800"}},
        {"the same line again while it is asked", {{41800}}, {{41800}, {41800}}, {"41800"}},
        {"two lines of one paint, each asked", {{41800}, {42000, 1}}, {}, {"41800", "42000"}},
        {"an equal request of the same paint", {{41800}, {41800}}, {}, {"41800"}},
        {"another line while the first is asked waits for the answer", {{41800}}, {{42000, 1}}, {"41800", "42000"}},
        {"the same price on the other side is another order", {{41800}}, {{41800, 1}}, {"41800", "41800"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AlertScreen screen;
        AskingForm& form = screen.form;
        form.whileOpen = [&] {
            for (const Alert& alert : c.whileAsked)
                Fire(*screen.orders, alert);
        };
        for (const Alert& alert : c.inThePaint)
            Fire(*screen.orders, alert);
        EXPECT_TRUE(form.asked.isEmpty()) << "asked inside the chart's event";
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(form.asked, c.asked);
        EXPECT_EQ(form.deepest, 1) << "a question inside another";
    }
}

TEST(ChartOrdersAlerts, AnAlertNamingNoKindIsRefusedAfterTheEvent)
{
    AlertScreen screen;
    Fire(*screen.orders, {41800, 9});
    EXPECT_TRUE(screen.boxes.isEmpty()) << "a box inside the chart's event";
    QCoreApplication::processEvents();
    ASSERT_EQ(screen.boxes.size(), 1);
    EXPECT_TRUE(screen.boxes[0].contains(QStringLiteral("The alert names no order kind."))) << screen.boxes[0].toStdString();
    EXPECT_TRUE(screen.form.asked.isEmpty());
}

TEST(ChartOrdersAlerts, AScreenClosedBeforeTheQuestionAsksNothing)
{
    AlertScreen screen;
    Fire(*screen.orders, {41800});
    screen.orders.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(screen.form.asked.isEmpty());
    EXPECT_TRUE(screen.boxes.isEmpty());
}

// An order line's request cannot come while the screen's modal question is open; one that
// does is refused, not asked inside the open question.
TEST(ChartOrdersAlerts, AnOrderLineWhileAnAlertIsAskedIsRefused)
{
    AlertScreen screen;
    screen.form.whileOpen = [&] {
        tagOrderLinkInfo line;
        line.nRequest = ORDER_REQUEST_NEW;
        line.nSide = 1;
        line.nQuantity = 10;
        line.dPrice = 41500;
        line.strItemCode = QStringLiteral("VIC");
        EXPECT_FALSE(screen.orders->OnOrderRequest(-1, line));
    };
    Fire(*screen.orders, {41800});
    QCoreApplication::processEvents();
    EXPECT_EQ(screen.form.asked, QStringList{QStringLiteral("41800")});
    EXPECT_EQ(screen.form.deepest, 1);
    ASSERT_EQ(screen.boxes.size(), 1);
    EXPECT_TRUE(screen.boxes[0].contains(QStringLiteral("Another order is being confirmed."))) << screen.boxes[0].toStdString();
}
