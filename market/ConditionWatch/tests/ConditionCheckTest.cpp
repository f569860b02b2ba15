/*
 * Checks a condition from the bare comparison up to the popup it raises. The lower tests call the
 * comparison, the sentence builder and the quote snapshot directly, without a manager. The firing
 * tests add an item through a manager, put a value into the snapshot of its code and start the
 * item; a match stops the item, stamps its fire time and posts a popup. Posted popups arrive only
 * when the event loop runs, so the tests call processEvents before they count them.
 */
#include "ConditionTestSupport.h"

#include "ConditionWatch/DataBase.h"
#include "ConditionWatch/Sise.h"
#include "RuntimeInterfaces/MainWindowMessages.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ConditionCompare, AppliesTheRoundingTolerance)
{
    // Read as left, sign, right, where sign 1 is less and 2 is less or equal; other signs never
    // match.
    struct Case {
        const char* name;
        double left;
        int sign;
        double right;
        int decimals;
        int expected;
    };
    // The tolerance works against sign 1 and in favour of sign 2. With 0 decimals it is 0.5, so 10
    // is not less than 10.4, only 0.4 away. With 2 decimals it is 0.005, so 100 still counts as
    // less or equal to 99.996, 0.004 short, but not to 99.994, 0.006 short.
    const Case cases[] = {
        {"less, clearly", 10, 1, 11, 0, 1},
        {"less, at equality", 10, 1, 10, 0, 0},
        {"less, within the tolerance", 10, 1, 10.4, 0, 0},
        {"less or equal, at equality", 10, 2, 10, 0, 1},
        {"less or equal, 0.004 short with 2 decimals", 100.0, 2, 99.996, 2, 1},
        {"less or equal, 0.006 short with 2 decimals", 100.0, 2, 99.994, 2, 0},
        {"less or equal, greater", 11, 2, 10, 0, 0},
        {"no sign", 1, 0, 2, 0, 0},
        {"unknown sign", 1, 7, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CDataCondition::Compare(c.left, typeSign(c.sign), c.right, c.decimals), c.expected);
    }
    // Half a unit of the last decimal place: 0.5 for whole numbers, 0.005 for two decimals.
    EXPECT_DOUBLE_EQ(CDataCondition::GetBojungValue(0), 0.5);
    EXPECT_DOUBLE_EQ(CDataCondition::GetBojungValue(2), 0.005);
}

// A main window that keeps the popups posted to it and frees their texts as the frame does.
class PopupWindow : public IWindowProc {
public:
    // Ties the widget to this object, so a message sent to the widget's handle ends up in
    // WindowProc.
    PopupWindow() { m_hWnd = RegisterWindow(&widget, this); }
    ~PopupWindow() { UnregisterWindow(m_hWnd); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_CONDITION_POPUP)
            return 0;
        // Both parameters are zero-terminated texts in arrays that now belong to the receiver.
        // They are copied into QStrings first and released afterwards; a window that dropped the
        // message without delete[] would leak them.
        auto* id = reinterpret_cast<char16_t*>(wParam);
        auto* contents = reinterpret_cast<char16_t*>(lParam);
        popups.append({QString::fromUtf16(id), QString::fromUtf16(contents)});
        delete[] id;
        delete[] contents;
        return 1;
    }
    // Public because the tests hand it to the application as the main window.
    QWidget widget;
    QList<QPair<QString, QString>> popups;

private:
    HWND m_hWnd = 0;
};

// A condition list file of the test's own: the default one in the build folder's user data
// is shared by every test program that runs at the same time and outlives the run.
struct OwnDictFile {
    // Removed with its contents on destruction, so it must outlive the manager that uses the path.
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("SCDictEnc.dat")); }
};

// One rule and one quote: left is the sign between min and the value, right the sign between the
// value and max. A sign of 0 leaves that side out.
struct CheckCase {
    const char* name;
    const char* itemType;
    int target;
    int left;
    double min;
    int right;
    double max;
    double value;
    bool fires;
};

TEST(ConditionCheck, FiresWhenTheTargetLiesWithinItsBounds)
{
    // With both signs set both sides must hold: 15 lies between 10 and 20 and fires, 25 passes the
    // left side but not the right. The decimals come from item type and target. A futures price of
    // 99.996 against 100 is 0.004 short and passes at 0.005, while a futures volume of 99.6 is 0.4
    // short and passes at 0.5. A stock price of 9999 against 10000 is a whole unit short and
    // fails.
    const CheckCase cases[] = {
        {"futures, 0.004 below min with sign 2", "F", 0, 2, 100.0, 0, 0, 99.996, true},
        {"futures, 0.006 below min with sign 2", "F", 0, 2, 100.0, 0, 0, 99.994, false},
        {"stock, sign 1 at equality", "S", 0, 1, 10000, 0, 0, 10000, false},
        {"stock, sign 2 at equality", "S", 0, 2, 10000, 0, 0, 10000, true},
        {"stock, sign 2 below", "S", 0, 2, 10000, 0, 0, 9999, false},
        {"both signs 0", "S", 0, 0, 0, 0, 0, 5, false},
        {"right only, at max", "S", 0, 0, 0, 2, 200, 200, true},
        {"right only, above max", "S", 0, 0, 0, 2, 200, 201, false},
        {"both sides, inside", "S", 0, 2, 10, 2, 20, 15, true},
        {"both sides, above", "S", 0, 2, 10, 2, 20, 25, false},
        {"stock change rate uses 2 decimals", "S", 2, 2, 1.0, 0, 0, 0.996, true},
        {"futures volume uses 0 decimals", "F", 4, 2, 100, 0, 0, 99.6, true},
        {"futures volume, beyond 0.5", "F", 4, 2, 100, 0, 0, 99.4, false},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The window, the application and the file are declared before the manager fixture and so
        // are destroyed after it. Fresh objects for each case also mean that the item gets the ID
        // 00001 every time.
        PopupWindow main;
        FakeApplication app;
        app.mainWnd = &main.widget;
        OwnDictFile dict;
        ManagerFixture f(dict.path(), &app);
        // Chained arg calls fill the lowest marker left, so their order must follow the numbers in
        // the text.
        ASSERT_TRUE(f.add(QStringLiteral("{'Code':'C1','ItemType':'%1','TargetIndex':'%2','LComparison':'%3',"
                                         "'MinValue':'%4','RComparison':'%5','MaxValue':'%6'}")
                              .arg(QLatin1String(c.itemType))
                              .arg(c.target)
                              .arg(c.left)
                              .arg(c.min)
                              .arg(c.right)
                              .arg(c.max)));
        auto* item = dynamic_cast<CDataCondition*>(f.manager->GetDataFromID(QStringLiteral("00001")));
        ASSERT_NE(item, nullptr);
        CSise* sise = f.manager->GetSise(item->GetItemType(), typeControlCondition, QStringLiteral("C1"));
        ASSERT_NE(sise, nullptr);
        // The value must be in the snapshot before the start, because starting an item checks it
        // at once against what the snapshot holds.
        sise->SetValue(c.target, c.value);
        f.manager->RunData({QStringLiteral("00001")}, 1);
        QCoreApplication::processEvents();
        EXPECT_EQ(main.popups.size(), c.fires ? 1 : 0);
        // Firing stops the item, while one that did not fire goes on running and has no fire time.
        EXPECT_EQ(item->GetRunning(), c.fires ? 0 : 1);
        EXPECT_EQ(item->GetFireTime().isEmpty(), !c.fires);
    }
}

TEST(ConditionCheck, FiresOnceUntilStartedAgain)
{
    PopupWindow main;
    FakeApplication app;
    app.mainWnd = &main.widget;
    OwnDictFile dict;
    ManagerFixture f(dict.path(), &app);
    ListWindow list;
    // Registered under item type 0 and control type 0, the lists that a stock condition reports
    // to, and before the item is added, so that ADDROW is recorded too.
    f.manager->RegistCSCtrl(0, 0, list.hwnd());
    ASSERT_TRUE(f.add(QStringLiteral("{'Code':'005930','ItemType':'S','TargetIndex':'0','LComparison':'2',"
                                     "'MinValue':'70000','RComparison':'0','LComparison__Disp':'<=',"
                                     "'TargetIndex__Disp':'Price'}")));
    CSise* sise = f.manager->GetSise(typeItemStock, typeControlCondition, QStringLiteral("005930"));
    sise->SetValue(typeTargetPrice, 71000);
    f.manager->RunData({QStringLiteral("00001")}, 1);
    auto* item = dynamic_cast<CDataCondition*>(f.manager->GetDataFromID(QStringLiteral("00001")));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(item->GetFireTime()).hasMatch());

    // Further checks of the stopped item do nothing.
    item->GetDataKeeper()->Check(QStringLiteral("005930"), QString());
    QCoreApplication::processEvents();
    ASSERT_EQ(main.popups.size(), 1);
    EXPECT_EQ(main.popups[0].first, QStringLiteral("00001"));
    // The bound is shown with grouped digits, although it was given as 70000.
    EXPECT_EQ(main.popups[0].second, QStringLiteral("70,000 <= Price"));
    // ADDROW, the firing's UPDATEROW, then RunData's.
    EXPECT_EQ(list.events, (QStringList{QStringLiteral("ADDROW 00001"), QStringLiteral("UPDATEROW 00001"),
                                        QStringLiteral("UPDATEROW 00001")}));

    // Started again, the condition fires again at once.
    f.manager->RunAllData(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(main.popups.size(), 2);
}

TEST(ConditionCheck, PopupTextsOutliveTheRemovedItem)
{
    PopupWindow main;
    FakeApplication app;
    app.mainWnd = &main.widget;
    OwnDictFile dict;
    ManagerFixture f(dict.path(), &app);
    ASSERT_TRUE(f.add(QStringLiteral("{'Code':'X','ItemType':'S','TargetIndex':'0','LComparison':'0',"
                                     "'RComparison':'2','MaxValue':'5','TargetIndex__Disp':'Price',"
                                     "'RComparison__Disp':'<='}")));
    // No value was set for code X, so its price is still 0, and 0 <= 5 fires at the start.
    f.manager->RunData({QStringLiteral("00001")}, 1);
    // The item goes before the main window handles the posted popup.
    f.manager->RemoveData({QStringLiteral("00001")});
    QCoreApplication::processEvents();
    ASSERT_EQ(main.popups.size(), 1);
    // The popup carries its own copies of the ID and the sentence; pointers into the item would
    // dangle by the time the message is handled.
    EXPECT_EQ(main.popups[0], qMakePair(QStringLiteral("00001"), QStringLiteral("Price <= 5")));
}

TEST(ConditionContents, JoinsTheRuleIntoASentence)
{
    struct Case {
        const char* name;
        QString dict;
        QString expected;
    };
    // Fractions are cut, not rounded: 1234567.9 gives 1,234,567. A side with sign 0 drops out with
    // its bound, so the MinValue of 5 does not appear. The blanks around the target name stay even
    // when the name is empty.
    const Case cases[] = {
        {"both sides", QStringLiteral("{'LComparison':'2','MinValue':'1234567.9','LComparison__Disp':'<=',"
                                      "'TargetIndex__Disp':'Price','RComparison':'1','RComparison__Disp':'<',"
                                      "'MaxValue':'-2500'}"),
         QStringLiteral("1,234,567 <= Price < -2,500")},
        {"both signs 0", QStringLiteral("{'LComparison':'0','RComparison':'0','TargetIndex__Disp':'Volume',"
                                        "'MinValue':'5'}"),
         QStringLiteral("Volume")},
        {"empty middle leaves two blanks", QStringLiteral("{'LComparison':'1','MinValue':'10',"
                                                          "'LComparison__Disp':'<','RComparison':'1',"
                                                          "'RComparison__Disp':'<','MaxValue':'20'}"),
         QStringLiteral("10 <  < 20")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDataCondition item(typeItemStock, typeControlCondition);
        CDictionary dict;
        dict.FromString(c.dict);
        item.UpdateDataFromDict(&dict);
        EXPECT_EQ(item.GetContents(), c.expected);
    }
}

TEST(ConditionSnapshot, DisplayTextGroupsTheIntegerDigits)
{
    CSise stock(typeItemStock, QStringLiteral("005930"));
    stock.SetValue(typeTargetPrice, 71000);
    // Rates are rounded to two decimals, so -1.256 shows as -1.26. Prices take no decimals for
    // stocks and two for futures, and volumes none.
    stock.SetValue(typeTargetRate, -1.256);
    CSise futures(typeItemFutures, QStringLiteral("VN30F2412"));
    futures.SetValue(typeTargetPrice, 1234.5);
    futures.SetValue(typeTargetVolume, 1234567);
    EXPECT_EQ(stock.GetDisplayText(typeTargetPrice), QStringLiteral("71,000"));
    EXPECT_EQ(stock.GetDisplayText(typeTargetRate), QStringLiteral("-1.26"));
    EXPECT_EQ(futures.GetDisplayText(typeTargetPrice), QStringLiteral("1,234.50"));
    EXPECT_EQ(futures.GetDisplayText(typeTargetVolume), QStringLiteral("1,234,567"));
    // A target that was never set shows as 0, not as an empty text.
    EXPECT_EQ(stock.GetDisplayText(typeTargetBid), QStringLiteral("0"));
}

} // namespace
