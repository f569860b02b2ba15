// How the ladder reads the errors of the screen's own data sources: a time-out says the
// outcome is unknown, a server message (shown by the data source) is not shown twice, a
// refusal while busy is a send that did not happen.
#include "FeedSource/DataSourceImpl.h"
#include "LadderGrid/GridManBase.h"
#include "LadderGrid/ItemInfo.h"
#include "LadderGrid/SetOrder.h"
#include "LadderOrder/LadderOrderCommon.h"
#include "Memory/MemoryImpl.h"
#include "platform/MessageBox.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A data source of the screen library whose sending is scripted by the test.
class ScriptedOrderSource : public CDataSourceImpl {
public:
    ScriptedOrderSource() { SetName(QStringLiteral("dsOrder")); }
    std::function<int()> onSend;
    int SendAndReceive(int, int) override { return onSend ? onSend() : 1; }
    // As the data source reports a result: stores it and calls the error callbacks.
    void Report(char type, int code, const QString& text)
    {
        SetError(type, code, text);
        OnError();
    }
};

struct ErrorLadder {
    ErrorLadder()
    {
        previousHook = SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
            boxes << text;
            return IDOK;
        });
        LadderCreateInfo info;
        info.pDsOrder = &source;
        ladder = std::make_unique<CLadderOrderCommon>(info);
        ladder->CreateLadder(&host, 0);
        ladder->InitLadder(0);
        ladder->GetGridMan()->GetItemInfo()->m_strText0 = QStringLiteral("MWG");
    }
    ~ErrorLadder()
    {
        ladder.reset();
        SetMessageBoxHook(previousHook);
    }
    BOOL Buy(int qty)
    {
        CSet_Order record(1, 0);
        record.m_strAccount = QStringLiteral("00019876501");
        record.m_strCode = QStringLiteral("MWG");
        record.m_nPriceType = 1;
        record.m_nSide = 1;
        record.m_nQty = qty;
        return ladder->SendStockOrder(&record);
    }

    QWidget host;
    ScriptedOrderSource source;
    std::unique_ptr<CLadderOrderBase> ladder;
    QStringList boxes;
    MessageBoxHook previousHook;
};

} // namespace

TEST(LadderSendErrors, TimeOutServerMessageAndBusyRefusalAreToldApart)
{
    ErrorLadder l;
    const QString timeout = CMemoryImpl::I18N(QStringLiteral("Request/Response time delayed."));

    // Handed over, then no answer in time.
    EXPECT_EQ(l.Buy(10), TRUE);
    l.source.Report('X', -1, timeout);
    ASSERT_EQ(l.boxes.size(), 1);
    EXPECT_TRUE(l.boxes[0].contains("MWG buy 10") && l.boxes[0].contains("may have reached the server"));

    // The late server message keeps the time-out's type: it is the data source's to show.
    l.source.Report('X', -1, QStringLiteral("Order accepted: 0000000012"));
    EXPECT_EQ(l.boxes.size(), 1);

    // Busy: refused inside the submit with the code of the result before; not sent.
    l.source.onSend = [&] {
        l.source.Report('X', -1, QStringLiteral("Data is being processed."));
        return 0;
    };
    EXPECT_EQ(l.Buy(20), FALSE);
    ASSERT_EQ(l.boxes.size(), 2);
    EXPECT_EQ(l.boxes[1], QStringLiteral("The order MWG buy 20 was not sent.\nData is being processed."));

    // A validation refusal reported after the call is still named.
    l.source.onSend = {};
    EXPECT_EQ(l.Buy(30), TRUE);
    l.source.Report('E', -9998, QStringLiteral("Validation Error"));
    ASSERT_EQ(l.boxes.size(), 3);
    EXPECT_EQ(l.boxes[2], QStringLiteral("The order MWG buy 30 was not sent.\nValidation Error"));
}
