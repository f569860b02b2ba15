// The default logic records against the fixed lists their indices select.
#include "ChartDialogs/ObjectTables.h"

#include "FormulaCalc/LogicRecords.h"

#include <gtest/gtest.h>

#include <QComboBox>

#include <cfloat>

namespace {

// DBL_MAX in both dValue and dStart marks an empty slot, so 0.0 counts as a value. A single named
// slot or a nonzero count is enough to fail.
template <class Record> bool NoValues(const Record& record)
{
    for (const tagFuctionParam& p : record.Vars)
        if (p.dValue != DBL_MAX || p.dStart != DBL_MAX || !p.strName.isEmpty())
            return false;
    return record.nVarCount == 0;
}

} // namespace

TEST(ObjectTables, DefaultRecordsSelectTheirEntriesAndOutOfRangeIndicesChangeNothing)
{
    // The sizes are pinned first because 60, 11 and 6 serve below as the first index past each
    // table; a longer table would turn those refusals into hits.
    ASSERT_EQ(ObjectTableTexts(ObjectTable::MarkSymbols).size(), 60);
    ASSERT_EQ(ObjectTableTexts(ObjectTable::MovingAverages).size(), 11);
    ASSERT_EQ(ObjectTableTexts(ObjectTable::PriceFields).size(), 6);

    // Starts with a text other than the expected entry, so the first comparison passes only if the
    // lookup writes to it.
    QString text = QStringLiteral("unchanged");
    EXPECT_TRUE(ObjectTableText(ObjectTable::MarkSymbols, tagPatternInfo().nMark, text));
    EXPECT_EQ(text, QStringLiteral("↗"));
    EXPECT_TRUE(ObjectTableText(ObjectTable::MovingAverages, 2, text));
    EXPECT_EQ(text, QStringLiteral("단순이평"));
    EXPECT_TRUE(ObjectTableText(ObjectTable::PriceFields, 5, text));
    EXPECT_EQ(text, QStringLiteral("(고+저+종)/3"));
    // Only the first element names std::pair; the list's type is deduced from it. With 6 price
    // fields the valid indices are 0 to 5, so 6 and -1 test both ends, and the text must stay that
    // of the last successful lookup.
    for (const auto& [table, index] : {std::pair{ObjectTable::MarkSymbols, 60}, {ObjectTable::MovingAverages, 11},
                                       {ObjectTable::PriceFields, 6}, {ObjectTable::PriceFields, -1}}) {
        EXPECT_FALSE(ObjectTableText(table, index, text)) << index;
        EXPECT_EQ(text, QStringLiteral("(고+저+종)/3"));
    }

    QComboBox combo;
    combo.addItems(ObjectTableTexts(ObjectTable::MovingAverages));
    EXPECT_TRUE(SelectObjectTableIndex(&combo, ObjectTable::MovingAverages, 2));
    EXPECT_FALSE(SelectObjectTableIndex(&combo, ObjectTable::MovingAverages, 11));
    EXPECT_FALSE(SelectObjectTableIndex(&combo, ObjectTable::MovingAverages, -1));
    // Index 20 is within the 60 mark symbols but beyond the 11 items this combo holds, so the
    // table's size alone does not decide.
    EXPECT_FALSE(SelectObjectTableIndex(&combo, ObjectTable::MarkSymbols, 20)) << "past the combo's items";
    // The selection made with index 2 has outlasted the three refused calls.
    EXPECT_EQ(combo.currentText(), QStringLiteral("단순이평"));

    // Signals mark "Up" with type 3, a strategy's first entry "Down"; no variable has a value.
    const tagSignalInfo signal;
    EXPECT_EQ(signal.nSignalStyle, 3);
    EXPECT_EQ(signal.nPosition, 0);
    EXPECT_TRUE(NoValues(signal));
    EXPECT_TRUE(NoValues(tagRegionInfo()));
    const tagFillInfo fill;
    EXPECT_TRUE(NoValues(fill));
    EXPECT_EQ(fill.crColor, 255u);
    EXPECT_EQ(fill.nLineWidth, 1);
    tagOptimizeLogic logic;
    EXPECT_EQ(logic.Formula[0].nSubInfo3, 1);
    EXPECT_EQ(logic.Formula[0].nSubInfo1, 255);
    EXPECT_EQ(logic.crFallColor, 0xFF0000);
    EXPECT_EQ(logic.nThirdOption, -1);
    for (const tagFuctionParam& p : logic.FuncParam)
        EXPECT_EQ(p.dValue, DBL_MAX);
    // Passed by value, texts and arrays included.
    logic.strText = QStringLiteral("설명");
    // Slot 9 is filled before the copy is made, so the copy has to carry a late array element and
    // not just the first ones.
    logic.FuncParam[9].strName = QStringLiteral("Period");
    const tagOptimizeLogic copy = logic;
    EXPECT_EQ(copy.strText, logic.strText);
    EXPECT_EQ(copy.FuncParam[9].strName, QStringLiteral("Period"));
}
