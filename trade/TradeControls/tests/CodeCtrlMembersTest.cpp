// The code combo's script members and its place in the library entry.
#include "BuildPaths.h"
#include "FormControls/CtrlBindableBase.h"
#include "MemberTable.h"
#include "TradeControls/CodeCtrl.h"
#include "ResourceStore/MenuXP.h"
#include "TradeControls/TradeControlsEntry.h"

#include <gtest/gtest.h>

namespace {

// Member numbers of the combo begin where the bindable base's end, so its rows are read from
// base.GetTypeCount() on. A member added, removed or moved changes the rows and has to be matched
// in the golden table.
TEST(CodeCtrlMembers, MatchTheGoldenTableAfterTheBindableBase)
{
    CCtrlBindableBase base;
    CCodeCtrl code;
    const QStringList rows = MemberTableRows(code, base.GetTypeCount());
    const QStringList golden = ReadMemberTable(SourceFile(QStringLiteral("golden/CodeCtrlMembers.tsv")));
    // Stops on a table of the wrong length, such as one that could not be read, before the rows
    // are compared.
    ASSERT_EQ(golden.size(), 23);
    EXPECT_EQ(rows, golden) << rows.join(u'\n').toStdString();
    // The inherited members must keep the numbers and rows they have in the base itself.
    EXPECT_EQ(MemberTableRows(code).mid(0, int(base.GetTypeCount())), MemberTableRows(base));
}

TEST(CodeCtrlEntry, CreatedByItsIdAndDestroyedByAnyIdOfTheLibrary)
{
    ITypeImpl* made = CreateFormControl(u"TradeControls.CodeCtrl.1");
    ASSERT_NE(made, nullptr);
    QString name;
    made->getClsName(name);
    EXPECT_EQ(name, QStringLiteral("TradeControls.CodeCtrl.1"));
    made->getClsId(name);
    EXPECT_EQ(name, QStringLiteral("{BF252E53-5389-47C1-AF84-645F583A1805}"));
    EXPECT_NE(dynamic_cast<CCodeCtrl*>(made), nullptr);
    ITypeImpl* second = CreateFormControl(u"TradeControls.CodeCtrl.1");
    EXPECT_NE(second, made);
    // Destruction does not depend on the id matching the object's class: here the combo goes under
    // the id of another control.
    DestroyFormControl(u"TradeControls.CommonGraph.1", made);
    DestroyFormControl(u"TradeControls.CodeCtrl.1", second);
    // Ids are compared with case, and an unknown one yields null.
    EXPECT_EQ(CreateFormControl(u"TradeControls.codectrl.1"), nullptr);
}

TEST(CodeCtrlDefaults, ConstructionSetsSizeBindableAndKeptValue)
{
    CCodeCtrl code;
    EXPECT_EQ(code.m_nDefWidth, 170);
    EXPECT_EQ(code.m_nDefHeight, 195);
    EXPECT_EQ(code.GetBindableNames(), QStringList({"TextField"}));
    EXPECT_EQ(code.m_arrKeepValue, QStringList({"Text"}));
    EXPECT_EQ(code.m_bKeepValue, 0);
    // Before Start() the list menu has just the recent codes entry, already checked.
    ASSERT_EQ(code.ListMenu()->actions().size(), 1);
    EXPECT_EQ(code.ListMenu()->actions()[0]->data().toInt(), CCodeCtrl::kRecentCommand);
    EXPECT_TRUE(code.ListMenu()->actions()[0]->isChecked());
}

} // namespace
