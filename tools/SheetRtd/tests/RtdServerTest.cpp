// The spreadsheet server: its texts, its topics and counts, and the exchange with a
// spreadsheet link that runs in another process.
#include "FakeLinkProcess.h"
#include "KavraRTD.h"
#include "RtdText.h"

#include "platform/MessageBox.h"

#include <QElapsedTimer>

#include <memory>

namespace {

using rtd::ParseValueList;
using rtd::SplitQuoted;
using rtd::ThreePartTopic;
using rtd::ValueOfText;

// Counts the timer's calls. They arrive on the test's own thread, and only while it handles
// messages.
class CountingUpdates : public IRTDUpdateEvent {
public:
    void UpdateNotify() override { ++notified; }
    int notified = 0;
};

// Message boxes are answered and kept instead of shown.
class RtdServer : public testing::Test {
protected:
    void SetUp() override
    {
        // The hook answers IDOK at once, so ServerStart does not wait for anyone, and keeps the
        // text for the test to compare.
        m_previous = SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
            boxes << text;
            return IDOK;
        });
    }
    // The hook holds a pointer to this fixture, so the earlier one must be back before the fixture
    // is destroyed.
    void TearDown() override { SetMessageBoxHook(m_previous); }

    QString Connect(CKavraRTD& server, long id, const QString& topic)
    {
        // The first string must play no part, as only the last one names the topic. The flag goes
        // in as true and has to come back unchanged.
        const QStringList strings{QStringLiteral("ignored"), topic};
        bool getNew = true;
        QVariant value;
        EXPECT_EQ(server.ConnectData(id, &strings, &getNew, &value), S_OK);
        EXPECT_TRUE(getNew);
        return value.toString();
    }
    static QVariantList Refresh(CKavraRTD& server, long* count)
    {
        // A new array for each call, because RefreshData refuses one that already holds something.
        QVariantList array;
        EXPECT_EQ(server.RefreshData(count, &array), S_OK);
        return array;
    }

    QStringList boxes;
    CountingUpdates updates;

private:
    MessageBoxHook m_previous;
};

// The rows with empty tokens show the rule at the end of a text: "a..b" has an empty middle token,
// "a.b." has only two tokens, and "." has one empty token, for what stands before the separator.
TEST(RtdText, TopicsAndValueListsSplitOutsideQuotes)
{
    const struct {
        const char* text;
        char separator;
        QStringList tokens;
    } splits[] = {
        {"17.A.price", '.', {"17", "A", "price"}},
        {"17.'A.B'.price", '.', {"17", "A.B", "price"}},
        {"a..b", '.', {"a", "", "b"}},
        {"a.b.", '.', {"a", "b"}},
        {".", '.', {""}},
        {"", '.', {}},
        {"'unclosed.rest", '.', {"unclosed.rest"}},
        {"k1=s10;k2='d;5'", ';', {"k1=s10", "k2=d;5"}},
    };
    for (const auto& c : splits)
        EXPECT_EQ(SplitQuoted(QString::fromLatin1(c.text), QLatin1Char(c.separator)), c.tokens) << c.text;

    EXPECT_EQ(ThreePartTopic(QStringLiteral("17.A.price.x")), QStringLiteral("17.A.price"));
    // The quoted part counts as one, so its inner "." does not push "price" out of the first
    // three.
    EXPECT_EQ(ThreePartTopic(QStringLiteral("17.'A.B'.price")), QStringLiteral("17.A.B.price"));
    EXPECT_TRUE(ThreePartTopic(QStringLiteral("17.A")).isEmpty());

    // Four tokens make three pairs: "noequals" is left out, "k2=d5=6" splits at its first "=", and
    // "=sx" keeps an empty key. The closing ";" adds no token.
    const auto pairs = ParseValueList(QStringLiteral("k1=s10;noequals;k2=d5=6;=sx;"));
    ASSERT_EQ(pairs.size(), 3);
    EXPECT_EQ(pairs[0], (QPair<QString, QString>{"k1", "s10"}));
    EXPECT_EQ(pairs[1], (QPair<QString, QString>{"k2", "d5=6"}));
    EXPECT_EQ(pairs[2], (QPair<QString, QString>{"", "sx"}));
}

TEST(RtdText, ValueTextsConvertByTheirTypeLetter)
{
    // The "d" rows cover blanks, signs, trailing letters and both ends of the 32-bit range; "f,5"
    // shows that a comma is not taken as a decimal sign. A text with another first letter keeps
    // that letter.
    const struct {
        const char* text;
        QVariant value;
    } cases[] = {
        {"s10", QVariant(QStringLiteral("10"))},
        {"s", QVariant(QString())},
        {"d5", QVariant(qint32(5))},
        {"d  -42abc", QVariant(qint32(-42))},
        {"d+7", QVariant(qint32(7))},
        {"dxyz", QVariant(qint32(0))},
        {"d99999999999", QVariant(qint32(2147483647))},
        {"d-99999999999", QVariant(qint32(-2147483647 - 1))},
        {"f1.5", QVariant(1.5)},
        {"f -2.5e2x", QVariant(-250.0)},
        {"f.5", QVariant(0.5)},
        {"f,5", QVariant(0.0)},
        {"Waiting...", QVariant(QStringLiteral("Waiting..."))},
        {"x12", QVariant(QStringLiteral("x12"))},
    };
    for (const auto& c : cases) {
        const QVariant value = ValueOfText(QString::fromLatin1(c.text));
        // The type is checked on its own because QVariant compares numbers across types: an int 5
        // would pass as equal to a double 5.0.
        EXPECT_EQ(value.metaType(), c.value.metaType()) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    // An empty text gives an invalid value, unlike "s" alone, which gives a valid empty string.
    EXPECT_FALSE(ValueOfText(QString()).isValid());
}

TEST_F(RtdServer, NullPointersAndAnEmptyRefresh)
{
    CKavraRTD server;
    long result = 0;
    // Each pointer is left out in turn while the others are good, so every refusal can only come
    // from the missing one.
    EXPECT_EQ(server.ServerStart(nullptr, &result), E_POINTER);
    EXPECT_EQ(server.ServerStart(&updates, nullptr), E_POINTER);
    EXPECT_EQ(server.Heartbeat(nullptr), E_POINTER);
    EXPECT_EQ(server.Heartbeat(&result), S_OK);
    EXPECT_EQ(result, 1);
    const QStringList strings{QStringLiteral("17.A.price")};
    bool getNew = false;
    QVariant value;
    EXPECT_EQ(server.ConnectData(1, nullptr, &getNew, &value), E_POINTER);
    EXPECT_EQ(server.ConnectData(1, &strings, nullptr, &value), E_POINTER);
    EXPECT_EQ(server.ConnectData(1, &strings, &getNew, nullptr), E_POINTER);
    // The refused connections must not leave a topic behind.
    EXPECT_EQ(server.TopicCount(), 0);

    // Starts at -1 so that the 0 expected below must have been written by the call.
    long count = -1;
    QVariantList array;
    EXPECT_EQ(server.RefreshData(nullptr, &array), E_POINTER);
    EXPECT_EQ(server.RefreshData(&count, nullptr), E_POINTER);
    // An array with content is refused with the same code as a null pointer.
    QVariantList filled{QVariant(1)};
    EXPECT_EQ(server.RefreshData(&count, &filled), E_POINTER);
    EXPECT_EQ(server.RefreshData(&count, &array), S_OK);
    EXPECT_EQ(count, 0);
    // Both rows are there even without topics, so a caller can always read row 0 and row 1.
    ASSERT_EQ(array.size(), 2);
    EXPECT_TRUE(array[0].toList().isEmpty());
    EXPECT_TRUE(array[1].toList().isEmpty());
}

TEST_F(RtdServer, WithoutATerminalTheStartSaysSoAndTopicsWait)
{
    CKavraRTD server;
    long result = 0;
    EXPECT_EQ(server.ServerStart(&updates, &result), S_OK);
    EXPECT_EQ(result, 1);
    // The fake link is started only further down, so this first send finds no window and the box
    // appears, while the start still succeeds and the timer runs.
    EXPECT_EQ(boxes, QStringList{"EXCEL RTD service screen has not been run."});
    EXPECT_TRUE(server.Window().IsTimerRunning());
    EXPECT_EQ(Connect(server, 7, QStringLiteral("17.A.price")), QStringLiteral("Waiting..."));
    // The subscription is counted although there was no link to send it to.
    EXPECT_EQ(server.SubscriptionCount(QStringLiteral("17.A.price")), 1);

    // A terminal started later is found at the next send; the start is not repeated.
    FakeLinkProcess terminal;
    EXPECT_EQ(Connect(server, 8, QStringLiteral("17.B.price")), QStringLiteral("Waiting..."));
    // Only the new topic arrives. "17.A.price" already has a count of 1, and a subscription is
    // sent only when a count leaves 0.
    EXPECT_EQ(terminal.TakeReceived(1), QStringList{"1 17.B.price"});
    EXPECT_EQ(server.ServerTerminate(), S_OK);
    // The end of the server comes first, then one unsubscription for each counted topic in key
    // order, including the one that was counted before the terminal ran.
    EXPECT_EQ(terminal.TakeReceived(3), (QStringList{QStringLiteral("3 %1").arg(server.Window().GetSafeHwnd()),
                                                     "2 17.A.price", "2 17.B.price"}));
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_FALSE(server.Window().IsTimerRunning());
    EXPECT_EQ(server.TopicCount(), 0);
}

TEST_F(RtdServer, ThreePartTopicsAreSubscribedOnceAndLetGoAtTheLastCell)
{
    // Started before the server, so that ServerStart finds the link and shows no box.
    FakeLinkProcess terminal;
    CKavraRTD server;
    long result = 0;
    ASSERT_EQ(server.ServerStart(&updates, &result), S_OK);
    EXPECT_TRUE(boxes.isEmpty());
    const QString own = QString::number(server.Window().GetSafeHwnd());
    // Code 0 carries the server window's handle as a decimal number.
    EXPECT_EQ(terminal.TakeReceived(1), QStringList{"0 " + own});

    EXPECT_EQ(Connect(server, 1, QStringLiteral("17.A.price")), QStringLiteral("Waiting..."));
    // Has the same first three parts as the topic before it, so it raises that count to 2 without
    // a message.
    EXPECT_EQ(Connect(server, 2, QStringLiteral("17.A.price.x")), QStringLiteral("Waiting..."));
    // Two parts only: a topic for the spreadsheet, but nothing is counted or sent.
    EXPECT_EQ(Connect(server, 3, QStringLiteral("17.A")), QStringLiteral("Waiting..."));
    // The key keeps its quotes, while the text sent to the link has lost them.
    EXPECT_EQ(Connect(server, 4, QStringLiteral("40.'VN30.F'.last")), QStringLiteral("Waiting..."));
    EXPECT_EQ(terminal.TakeReceived(2), (QStringList{"1 17.A.price", "1 40.VN30.F.last"}));
    EXPECT_EQ(server.SubscriptionCount(QStringLiteral("17.A.price")), 2);

    // Values of known topics are kept with their letter; unknown keys are dropped.
    EXPECT_EQ(terminal.Send(server.Window().GetSafeHwnd(), 1,
                            QStringLiteral("17.A.price=s10;17.A.price.x=d5;17.A=f1.5;nobody=s1")),
              1);
    // A repeated cell gets the stored text once, and its topic id stays.
    EXPECT_EQ(Connect(server, 99, QStringLiteral("17.A.price.x")), QStringLiteral("d5"));
    long count = 0;
    const QVariantList array = Refresh(server, &count);
    EXPECT_EQ(count, 4);
    ASSERT_EQ(array.size(), 2);
    // Columns in key order.
    EXPECT_EQ(array[0].toList(), (QVariantList{qint32(3), qint32(1), qint32(2), qint32(4)}));
    // Each stored text is converted by its letter: "f1.5" to a double, "s10" to a string, "d5" to
    // an int. The fourth topic got no value and still waits.
    EXPECT_EQ(array[1].toList(), (QVariantList{1.5, QStringLiteral("10"), qint32(5), QStringLiteral("Waiting...")}));

    // Lowers the shared count from 2 to 1, so nothing is sent yet.
    EXPECT_EQ(server.DisconnectData(1), S_OK);
    EXPECT_EQ(server.DisconnectData(3), S_OK);
    // An id that no topic has is not an error.
    EXPECT_EQ(server.DisconnectData(12345), S_OK);
    EXPECT_TRUE(terminal.TakeReceived().isEmpty());
    // The last topic with these three parts: the count reaches 0 and the link is told.
    EXPECT_EQ(server.DisconnectData(2), S_OK);
    EXPECT_EQ(terminal.TakeReceived(1), QStringList{"2 17.A.price"});
    EXPECT_EQ(server.SubscriptionCount(QStringLiteral("17.A.price")), 0);
    EXPECT_EQ(server.TopicCount(), 1);
    server.ServerTerminate();
    // The topic with the quoted part was still connected, so ServerTerminate lets it go after
    // announcing the end.
    EXPECT_EQ(terminal.TakeReceived(2), (QStringList{"3 " + own, "2 40.VN30.F.last"}));
}

TEST_F(RtdServer, ValuesAndTheLinksCodesDriveTheRefreshTimer)
{
    FakeLinkProcess designer({QStringLiteral("-composer")});
    CKavraRTD server;
    // The window exists from the constructor on, so the link can reach it before ServerStart.
    const HWND window = server.Window().GetSafeHwnd();
    // Nothing attached yet: the link's messages are ignored and answered 1.
    EXPECT_EQ(designer.Send(window, 5), 1);

    long result = 0;
    ASSERT_EQ(server.ServerStart(&updates, &result), S_OK);
    EXPECT_EQ(designer.TakeReceived(1), QStringList{QStringLiteral("0 %1").arg(window)});
    Connect(server, 1, QStringLiteral("17.A.price"));

    // While the timer runs the spreadsheet is told every 50 ms.
    QElapsedTimer clock;
    clock.start();
    // Waits for two calls, since one alone would not show that the timer repeats. The loop has to
    // handle messages itself, or no tick would arrive; the 10 seconds only bound a failing run.
    while (updates.notified < 2 && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_GE(updates.notified, 2);

    // An attached server answers the timer codes with 0, whereas the same code was answered 1
    // before the start.
    EXPECT_EQ(designer.Send(window, 5), 0);
    EXPECT_FALSE(server.Window().IsTimerRunning());
    // The link never sends code 4: new values start the timer again.
    EXPECT_EQ(designer.Send(window, 1, QStringLiteral("17.A.price=s11")), 1);
    EXPECT_TRUE(server.Window().IsTimerRunning());
    // Stopped once more, so that the running timer checked below can only be the work of code 4.
    EXPECT_EQ(designer.Send(window, 5), 0);
    EXPECT_EQ(designer.Send(window, 4), 0);
    EXPECT_TRUE(server.Window().IsTimerRunning());
    // An unknown code is answered 1 and changes nothing: the refresh below still gives the value
    // 11 sent before.
    EXPECT_EQ(designer.Send(window, 9, QStringLiteral("x")), 1);
    long count = 0;
    EXPECT_EQ(Refresh(server, &count)[1].toList(), QVariantList{QStringLiteral("11")});
    server.ServerTerminate();
    // After the end the window still answers, but the values are dropped and do not start the
    // timer again.
    EXPECT_EQ(designer.Send(window, 1, QStringLiteral("17.A.price=s12")), 1);
    EXPECT_FALSE(server.Window().IsTimerRunning());
}

} // namespace
