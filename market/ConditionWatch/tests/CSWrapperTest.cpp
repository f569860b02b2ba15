// The condition watch control as a screen's script sees it: its members, what its methods
// answer before a list is chosen or without a manager, and the list's place in the
// manager's control lists.
#include "CSListFixture.h"

#include "LogCapture.h"

namespace {

using namespace ConditionWatch;

class CSWrapperMembers : public CSListFixture {};

TEST_F(CSWrapperMembers, TheScriptSeesTheMethodsAndEventsOfTheControl)
{
    // The format has one letter for an argument: s for text, i for a number, b for a flag. Events
    // carry a null format, and the loop then leaves the format unchecked.
    const struct {
        const char* name;
        const char* signature;
        const char* format;
        bool event;
    } members[] = {
        {"SetProperty", "(strPropertyType, strValue)", "ss", false},
        {"SetPropertyDict", "(strPropery)", "s", false},
        {"GetPropertyDict", "()", "", false},
        {"SetControlType", "(nControlType, nControlSubType)", "ii", false},
        {"AddData", "(strDictionaryData)", "s", false},
        {"ModifyData", "(strDictionaryData)", "s", false},
        {"DeleteSelectedRows", "()", "", false},
        {"SetSearchItemType", "(strItemType)", "s", false},
        {"SetSearchItemCode", "(strCode)", "s", false},
        {"SetSearchItem", "(strItemType, strCode)", "ss", false},
        {"RunAllData", "(bRun)", "b", false},
        {"GetHighlightedRowDict", "()", "", false},
        {"GetSelectedRowCount", "()", "", false},
        {"GetHighlightedRowCount", "()", "", false},
        {"OnCheckBoxClick", "(self, nRow)", nullptr, true},
        {"OnRefresh", "(self)", nullptr, true},
    };
    for (const auto& m : members) {
        const CTypeInfo* info = wrapper->GetTypeInfo(QString::fromLatin1(m.name));
        // Stops the test before a null type info is dereferenced below.
        ASSERT_TRUE(info) << m.name;
        EXPECT_EQ(info->GetName(), QString::fromLatin1(m.name)) << "matched exactly";
        EXPECT_EQ(info->IsEvent(), m.event) << m.name;
        EXPECT_EQ(info->GetSignature(), QString::fromLatin1(m.signature)) << m.name;
        if (m.format) {
            EXPECT_EQ(info->GetFormat(), QString::fromLatin1(m.format)) << m.name;
        }
    }
    EXPECT_EQ(wrapper->GetTypeInfo(QStringLiteral("RunAllData"))->GetHelp(), QStringLiteral("Run:True Stop:False"));
    EXPECT_EQ(wrapper->GetClassID(), QStringLiteral("{B311D390-7AB4-53C7-B323-25191B948D37}"));
}

TEST_F(CSWrapperMembers, BeforeAListIsChosenMethodsAnswerAsTheyDoWithoutOne)
{
    // Without a list the two counts give -1 and the dictionary getters an empty text, all with
    // answer 0. AddData, ModifyData, SetSearchItem, RunAllData and SetProperty still answer 1
    // although they have nothing to work on, so a script can't tell from the 1 that something
    // happened.
    const struct {
        const char* method;
        QVariantList args;
        int answer;
        QVariant value;
    } cases[] = {
        {"GetSelectedRowCount", {}, 0, -1},
        {"GetHighlightedRowCount", {}, 0, -1},
        {"GetHighlightedRowDict", {}, 0, QString()},
        {"GetPropertyDict", {}, 0, QString()},
        {"AddData", {CSItemText("005930", "S", "1")}, 1, {}},
        {"ModifyData", {QStringLiteral("{'ID':'00001'}")}, 1, {}},
        {"SetSearchItem", {QStringLiteral("S"), QStringLiteral("005930")}, 1, {}},
        {"RunAllData", {1}, 1, {}},
        {"DeleteSelectedRows", {}, 0, {}},
        {"SetPropertyDict", {QString()}, 0, {}},
        {"SetProperty", {QStringLiteral("a"), QStringLiteral("b")}, 1, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Call(c.method, c.args), c.answer) << c.method;
        EXPECT_EQ(value, c.value) << c.method;
    }
    // A new manager gives its first item the ID 00001, so finding nothing under it shows that
    // AddData added no item.
    EXPECT_FALSE(manager.GetDataFromID(QStringLiteral("00001"))) << "nothing reached the manager";
}

TEST_F(CSWrapperMembers, WrongArgumentsAreLoggedAndUnknownTypesMakeNoList)
{
    LogCapture log;
    // The format of SetControlType is ii, and the text zero can't be read as a number, so the call
    // ends with answer 0 before a list is made.
    EXPECT_EQ(Call("SetControlType", {QStringLiteral("zero"), 0}), 0);
    EXPECT_TRUE(log.Texts(QStringLiteral("CSWrapper")).contains(QStringLiteral("Argument Parsing Error")))
        << log.Texts(QStringLiteral("CSWrapper")).join(QLatin1Char('|')).toStdString();
    // These arguments parse well, but 5 is no known control type.
    EXPECT_EQ(Call("SetControlType", {5, 0}), 0);
    EXPECT_FALSE(wrapper->GetInnerCtrl());

    // No manager registered with the application: the control stays empty.
    application.SetSharedPointer(nullptr);
    // The arguments 0, 0 make a list when a manager is registered, so the 0 here comes from the
    // manager's absence alone.
    EXPECT_EQ(Call("SetControlType", {0, 0}), 0);
    EXPECT_FALSE(wrapper->GetInnerCtrl());
}

TEST_F(CSWrapperMembers, TheSignalListShowsItsHeaderOnlyAndCountsNothing)
{
    ASSERT_EQ(Call("SetControlType", {1, 0}), 1);
    ASSERT_TRUE(Grid());
    EXPECT_EQ(Grid()->GetNumberCols(), SignalColumnCount);
    // Row -1 addresses the header, which exists while the list has no rows.
    EXPECT_EQ(Grid()->QuickGetText(5, -1), QStringLiteral("Chg.%"));
    Call("AddData", {CSItemText("005930", "S", "1")});
    EXPECT_EQ(Grid()->RowCount(), 0);
    for (const char* method : {"GetSelectedRowCount", "GetHighlightedRowCount"}) {
        // With a list in place the answer is 1 and the count 0, unlike the answer 0 and count -1
        // before a list is chosen.
        EXPECT_EQ(Call(method), 1) << method;
        EXPECT_EQ(value.toInt(), 0) << method;
    }
}

TEST_F(CSWrapperMembers, ARetypedOrDestroyedListLeavesTheManagersControlLists)
{
    ASSERT_EQ(Call("SetControlType", {0, 0}), 1);
    // The handle is taken before the retyping, because GetInnerCtrl returns the new list
    // afterwards and the old one can no longer be asked.
    const HWND first = wrapper->GetInnerCtrl()->GetSafeHwnd();
    EXPECT_TRUE(manager.Holds(first));
    ASSERT_EQ(Call("SetControlType", {1, 0}), 1);
    const HWND second = wrapper->GetInnerCtrl()->GetSafeHwnd();
    EXPECT_FALSE(manager.Holds(first));
    EXPECT_TRUE(manager.Holds(second));
    delete wrapper;
    // Keeps TearDown from deleting the control a second time.
    wrapper = nullptr;
    EXPECT_FALSE(manager.Holds(second));
}

TEST_F(CSWrapperMembers, AListOutlivesItsManagerQuietly)
{
    // The main frame takes the manager with it, possibly before the screens' controls.
    auto* early = new ConditionWatchManager;
    early->SetDataLink(&link);
    // The fixture's own manager is still alive, so this one gets a file of its own.
    early->SetDictPath(dir.filePath(QStringLiteral("early.dat")));
    early->Create(&holder, nullptr);
    application.SetSharedPointer(early);
    ASSERT_EQ(Call("SetControlType", {0, 0}), 1);
    Call("AddData", {CSItemText("005930", "S", "70000")});
    ASSERT_EQ(Grid()->RowCount(), 1);
    // The list still holds a row here, so the calls that follow run on a filled control whose
    // manager is gone.
    delete early;
    application.SetSharedPointer(nullptr);
    EXPECT_EQ(Call("AddData", {CSItemText("005930", "S", "71000")}), 1);
    EXPECT_EQ(Call("RunAllData", {1}), 1);
    // Answers 1 because a list exists, where the same call answers 0 before one is chosen.
    EXPECT_EQ(Call("DeleteSelectedRows"), 1);
    Call("SetSearchItemCode", {QStringLiteral("005930")});
    // Neither the row added while the manager lived nor the 71000 item offered afterwards is left.
    EXPECT_EQ(Grid()->RowCount(), 0);
    // Destroying the control is part of the test: it must come through without the manager it was
    // registered with.
    delete wrapper;
    wrapper = nullptr;
}

} // namespace
