/*
 * Checks how the table of real types is loaded, either from an XML file in a temporary
 * installation or from lists held in memory. Each test writes its source first, calls
 * LoadRealTypes once and then compares two views: the ordered lists of codes, names and files, and
 * the map from code to data source. The two can differ, since a repeated code or a placeholder may
 * stand in a list without its own entry in the map. The fixture clears the shared memory around
 * each test.
 */
#include "LiveTestSupport.h"

#include "LiveUpdates/RealDataSource.h"
#include "LiveUpdates/RealTypeTable.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IField.h"

#include <gtest/gtest.h>

namespace {

class TypeTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(install.isValid());
        CMemoryImpl::Reset();
        // Both definition files exist before any table names them, so a type can load its fields
        // and find its key and market.
        ASSERT_TRUE(install.writeFile(QStringLiteral("Data/Request/real17.xml"), RealDefinition()));
        ASSERT_TRUE(install.writeFile(QStringLiteral("Data/Request/real18.xml"), RealDefinition()));
    }
    // The memory is shared by the whole process. Lists left by one test would win over the XML
    // file of the next.
    void TearDown() override { CMemoryImpl::Reset(); }

    // Wraps the given elements in the XML header and root element, so a test writes only the lines
    // it is about.
    void WriteTable(const char* elements)
    {
        const QByteArray text = QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<realtime>\n") + elements +
                                "\n</realtime>\n";
        ASSERT_TRUE(install.writeFile(QStringLiteral("Data/realtimeinfo.xml"), text));
    }

    TestInstall install;
    CRealTypeTable table;
};

TEST_F(TypeTable, PlaceholderFirstLeavesPositionOneToTheFirstRealType)
{
    // The placeholder has a file attribute, though an empty one, so it takes a place in the file
    // list and all three lists stay aligned.
    WriteTable(R"x(<real type="" name="(none)" file=""/>
<!-- trades and quotes -->
<real type="17" name="Trade" file="real17.xml" server="2"/>
<other type="99" name="skipped" file="real17.xml"/>
<real type="18" name="Quote" file="real18.xml"/>)x");
    table.LoadRealTypes();

    EXPECT_EQ(table.Codes(), QStringList({"", "17", "18"}));
    EXPECT_EQ(table.Names(), QStringList({"(none)", "Trade", "Quote"}));
    EXPECT_EQ(table.Files(), QStringList({"", "real17.xml", "real18.xml"}));
    // The placeholder is loaded too, under the empty code; the other element is not.
    EXPECT_EQ(table.Count(), 3);
    EXPECT_EQ(table.Find(QStringLiteral("99")), nullptr);

    CRealDataSource* trade = table.Find(QStringLiteral("17"));
    ASSERT_NE(trade, nullptr);
    EXPECT_EQ(trade->GetName(), QStringLiteral("Trade"));
    ASSERT_NE(trade->GetKeyField(), nullptr);
    EXPECT_EQ(trade->GetKeyField()->GetFieldName(), QStringLiteral("code"));
    ASSERT_NE(trade->GetMarketField(), nullptr);
    EXPECT_EQ(trade->GetMarketField()->GetFieldName(), QStringLiteral("market"));
    EXPECT_EQ(trade->GetOrderField(), nullptr);
    // A type without a server attribute goes to server 1, as a code missing from the table.
    EXPECT_EQ(table.ServerOf(QStringLiteral("17")), 2);
    EXPECT_EQ(table.ServerOf(QStringLiteral("18")), 1);
    // Starts as true, so the false checked below must have been written by the call.
    bool found = true;
    EXPECT_EQ(table.ServerOf(QStringLiteral("44"), &found), 1);
    EXPECT_FALSE(found);
}

TEST_F(TypeTable, SecondElementOfACodeTakesTheMapBothNamesStay)
{
    WriteTable(R"x(<real type="" name="-"/>
<real type="17" name="Old trade" file="real17.xml"/>
<real type="17" name="New trade" file="real18.xml" price="Last"/>)x");
    table.LoadRealTypes();

    EXPECT_EQ(table.Names(), QStringList({"-", "Old trade", "New trade"}));
    // The placeholder has no file: the file list loses its alignment from there on.
    EXPECT_EQ(table.Files(), QStringList({"real17.xml", "real18.xml"}));
    ASSERT_NE(table.Find(QStringLiteral("17")), nullptr);
    // The map holds one source for each code, and the later element replaces the earlier one. The
    // lists are only appended to, so both names remain there.
    EXPECT_EQ(table.Find(QStringLiteral("17"))->GetName(), QStringLiteral("New trade"));
    EXPECT_EQ(table.Find(QStringLiteral("17"))->m_strPriceField, QStringLiteral("Last"));
}

TEST_F(TypeTable, AnAttributeGivenTwiceIsListedOnceWithTheValueTheRecordTook)
{
    // The last value of a repeated attribute wins, in the lists as well as in the record. The
    // first element thus becomes type 20 from real18.xml, and the second ends with an empty code
    // and no file.
    WriteTable(R"x(<real type="19" name="First" file="real17.xml" type="20" name="Second" file="real18.xml"/>
<real type="21" type="" name="-"/>)x");
    table.LoadRealTypes();

    EXPECT_EQ(table.Codes(), QStringList({"20", ""}));
    EXPECT_EQ(table.Names(), QStringList({"Second", "-"}));
    EXPECT_EQ(table.Files(), QStringList({"real18.xml"}));
    // Whatever code the list offers must be found in the map, the empty one included.
    for (const QString& code : table.Codes())
        EXPECT_NE(table.Find(code), nullptr) << qPrintable(code);
    EXPECT_EQ(table.Find(QStringLiteral("19")), nullptr);
    ASSERT_NE(table.Find(QStringLiteral("20")), nullptr);
    EXPECT_EQ(table.Find(QStringLiteral("20"))->GetName(), QStringLiteral("Second"));
}

TEST_F(TypeTable, RoleNamesDollarKeyAndServersFromAttributes)
{
    WriteTable(R"x(<real type="" name="-"/>
<real type="31" name="Index" file="real17.xml" keyfield="$KOSPI" time="T" price="P" lasttick="V" money="M" server="-1" extra="x"/>
<real type="32" name="Odd server" file="real17.xml" server="7abc"/>)x");
    table.LoadRealTypes();

    CRealDataSource* index = table.Find(QStringLiteral("31"));
    ASSERT_NE(index, nullptr);
    // The text after keyfield is stored as written, with its dollar sign, even though no field can
    // be bound to it.
    EXPECT_EQ(index->m_strKeyField, QStringLiteral("$KOSPI"));
    EXPECT_EQ(index->GetKeyField(), nullptr); // no field is bound under that name
    // Attributes that are given replace the role names. Market and order are not given here, so
    // they keep their defaults, and the unknown attribute "extra" has no effect.
    EXPECT_EQ(QStringList({index->m_strTimeField, index->m_strPriceField, index->m_strLastTickField,
                           index->m_strMoneyField, index->m_strMarketField, index->m_strOrderField}),
              QStringList({"T", "P", "V", "M", "MarketField", "OrderNumber"}));
    // The server is read as a leading integer: a negative number is kept, and "7abc" gives 7.
    EXPECT_EQ(table.ServerOf(QStringLiteral("31")), -1);
    EXPECT_EQ(table.ServerOf(QStringLiteral("32")), 7);
}

TEST_F(TypeTable, MemoryListsSkipThePlaceholderAndWinOverTheFile)
{
    WriteTable(R"x(<real type="55" name="from file" file="real17.xml"/>)x");
    // The three lists belong together by position: 17 goes with Trade and real17.xml. The file
    // written above holds only type 55, so finding 55 would mean that it was read as well.
    CMemoryImpl::SetValue(QStringLiteral("LiveUpdates"), QStringLiteral("Keys"), QStringLiteral("00,17,18"));
    CMemoryImpl::SetValue(QStringLiteral("LiveUpdates"), QStringLiteral("Values"), QStringLiteral("None,Trade,Quote"));
    CMemoryImpl::SetValue(QStringLiteral("LiveUpdates"), QStringLiteral("Files"),
                          QStringLiteral("none.xml,real17.xml,real18.xml"));
    table.LoadRealTypes();

    // Unlike a placeholder in the file, the first entry here gets no data source: three codes are
    // listed but two are loaded.
    EXPECT_EQ(table.Count(), 2);
    EXPECT_EQ(table.Find(QStringLiteral("00")), nullptr);
    EXPECT_EQ(table.Find(QStringLiteral("55")), nullptr);
    ASSERT_NE(table.Find(QStringLiteral("18")), nullptr);
    EXPECT_EQ(table.Find(QStringLiteral("18"))->GetName(), QStringLiteral("Quote"));
    EXPECT_NE(table.Find(QStringLiteral("18"))->GetKeyField(), nullptr);
    // The memory lists carry no server, so the type falls back to server 1.
    EXPECT_EQ(table.ServerOf(QStringLiteral("18")), 1);
    EXPECT_EQ(table.Codes(), QStringList({"00", "17", "18"}));
}

TEST_F(TypeTable, MissingFileLeavesTheTableEmpty)
{
    // No table was written for this test, and loading must cope with that by leaving the map and
    // the lists empty.
    table.LoadRealTypes();
    EXPECT_EQ(table.Count(), 0);
    EXPECT_TRUE(table.Codes().isEmpty());
    EXPECT_TRUE(table.Names().isEmpty());
}

} // namespace
