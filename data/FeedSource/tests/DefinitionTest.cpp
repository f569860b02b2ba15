/*
 * Tests how request layouts become records and fields, how fields are found by name, and how
 * definitions are checked and written back. The fixture puts a UTF-16 layout into a temporary
 * installation, and the tests load it through setDefFile, the way the DefFile property does. Round
 * trips save a definition with SaveXMLChild and read it into a second source to compare the two.
 * Message boxes are caught by a hook, so the problems that CheckFieldItem reports can be compared
 * as text.
 */
#include "FeedSourceTestSupport.h"

#include "CommonKit/XMLData.h"
#include "CommonKit/XmlParser.h"
#include "FieldTypes/Field.h"
#include "LogCapture.h"
#include "Memory/MemoryImpl.h"
#include "TestInstall.h"
#include "platform/MessageBox.h"
#include "platform/TextFile.h"

#include <QBuffer>
#include <QDir>

#include <gtest/gtest.h>

namespace {

// A request layout as the layout tool writes it, with the attributes the designer adds,
// names in mixed case and an element the reader skips.
const char* const kLayout = R"xml(<?xml version="1.0" encoding="UTF-16"?>
<?xml-stylesheet href='tableio.xsl' type='text/xsl'?>
<request name="q100" descript="주문 조회">
	<input>
		<record name="InBlock" type="1" size="0" sizetype="0" sizeformat="" sizefield="">
			<field name="code" type="1" size="6" bindname="종목코드" validre="^[0-9]{6}$" constvalue=""></field>
			<field name="kind" type="12" size="1" bindname="" validre="" constvalue="K"></field>
		</record>
	</input>
	<noname1><record name="skipped"><field name="x" type="1" size="1"></field></record></noname1>
	<OUTPUT>
		<Record Name="OutCount" type="1" size="0" sizetype="0">
			<field name="cnt" type="2" size="4"></field>
		</Record>
		<record name="OutList" type="0" size="0" sizetype="1" sizeformat="" sizefield="cnt">
			<FIELD NAME="code" type="1" size="6" format="COMMA(3)"></FIELD>
			<field name="price" type="7" size="8" format="DFMT(%.2f),COMMA(3)" descript="last price"></field>
		</record>
	</OUTPUT>
</request>
)xml";

// Gives each test its own installation folder with the layout in it and collects the texts of
// message boxes in m_boxes.
class DefinitionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_install.isValid());
        // Reset before and after each test, because this state is reached through a static call
        // and would otherwise carry over from one test to the next.
        CMemoryImpl::Reset();
        ASSERT_TRUE(QDir().mkpath(m_install.path(QStringLiteral("Data/Request/orders"))));
        // Written as UTF-16 to agree with the encoding the layout declares in its first line.
        ASSERT_TRUE(WriteUtf16File(m_install.path(QStringLiteral("Data/Request/orders/q100.xml")),
                                   QString::fromUtf8(kLayout)));
        // The hook answers at once with IDOK, so that no test waits for a user.
        m_previousHook = SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
            m_boxes.append(text);
            return IDOK;
        });
    }
    void TearDown() override
    {
        // The hook holds a pointer to this fixture and must be taken out before the fixture is
        // destroyed.
        SetMessageBoxHook(m_previousHook);
        CMemoryImpl::Reset();
    }

    // The names in list order, so that comparisons check the order of the fields as well.
    static QStringList FieldNames(const CRecordInfo* record)
    {
        QStringList names;
        for (IField* field : record->m_arrFields)
            names.append(field->GetFieldName());
        return names;
    }

    TestInstall m_install;
    MessageBoxHook m_previousHook;
    QStringList m_boxes;
};

TEST_F(DefinitionTest, RequestLayoutFileGivesRecordsAndFields)
{
    TestDataSource source;
    // The path is relative to the request folder; a leading backslash and backslashes as
    // separators are accepted.
    ASSERT_EQ(source.setDefFile(QStringLiteral("\\orders\\q100.xml")), 1);
    EXPECT_EQ(source.GetRequestName(), QStringLiteral("q100"));
    EXPECT_EQ(source.GetRequestDescript(), QStringLiteral("주문 조회"));

    const CParseInfo* info = source.GetParseInfo();
    ASSERT_NE(info, nullptr);
    // The unknown element between input and output holds a record too. The counts of 1 and 2 show
    // that it is skipped, and that the upper case OUTPUT is still recognized.
    ASSERT_EQ(info->m_arrInput.size(), 1);
    ASSERT_EQ(info->m_arrOutput.size(), 2);
    const CRecordInfo* in = info->m_arrInput.at(0);
    EXPECT_EQ(in->m_strName, QStringLiteral("InBlock"));
    EXPECT_EQ(in->m_nRecordKind, CRecordInfo::KindSingle);
    EXPECT_EQ(in->m_pOwner, &source);
    EXPECT_EQ(FieldNames(in), QStringList({"code", "kind"}));

    IField* code = in->m_arrFields.at(0);
    EXPECT_EQ(code->GetType(), 1);
    EXPECT_EQ(code->GetFieldLength(), 6);
    EXPECT_EQ(code->GetBindingName(), QStringLiteral("종목코드"));
    EXPECT_EQ(code->GetValidRE(), QStringLiteral("^[0-9]{6}$"));
    // Fields are linked back to their record and their source, and the full name is made up of the
    // names of all three.
    EXPECT_EQ(code->GetDataSource(), &source);
    EXPECT_EQ(code->GetRecordInfo(), in);
    EXPECT_EQ(code->GetFieldFullName(), QStringLiteral("ds1.InBlock.code"));
    // Loading a definition is not a change of data, so the field starts unmodified.
    EXPECT_EQ(code->IsModified(), 0);
    IField* kind = in->m_arrFields.at(1);
    // A filled constvalue in the layout is what makes this field constant.
    EXPECT_EQ(kind->IsConst(), 1);
    EXPECT_EQ(kind->GetConstValue(), QStringLiteral("K"));

    const CRecordInfo* list = info->m_arrOutput.at(1);
    EXPECT_EQ(FieldNames(info->m_arrOutput.at(0)), QStringList({"cnt"}));
    EXPECT_EQ(FieldNames(list), QStringList({"code", "price"}));
    // The layout's sizetype 1 makes the length come from another field.
    EXPECT_EQ(list->m_nLengthMode, CRecordInfo::LengthField);
    EXPECT_EQ(list->m_strSizeFieldName, QStringLiteral("cnt"));
    // The name "cnt" is resolved to the field object itself, although it belongs to a different
    // record, OutCount.
    EXPECT_EQ(list->m_pSizeField, info->m_arrOutput.at(0)->m_arrFields.at(0));
    IField* price = list->m_arrFields.at(1);
    EXPECT_EQ(price->GetFieldFormat(), QStringLiteral("DFMT(%.2f),COMMA(3)"));
    EXPECT_EQ(price->GetFieldDescription(), QStringLiteral("last price"));
    // The formats apply from left to right: 1234567.891 becomes 1234567.89 with two decimals and
    // then 1,234,567.89 with groups of three.
    price->Add(QStringLiteral("1234567.891"));
    EXPECT_EQ(price->GetFmtAt(0), QStringLiteral("1,234,567.89"));

    QStringList names;
    // Two input fields are followed by one and two output fields, five in all, with the input
    // records first.
    EXPECT_EQ(source.GetEnumerateField(names), 5);
    EXPECT_EQ(names.first(), QStringLiteral("ds1.InBlock.code"));
    EXPECT_EQ(names.last(), QStringLiteral("ds1.OutList.price"));
}

// The layout has a field "code" in both directions, so that short names are ambiguous and the
// search order can be seen.
TEST_F(DefinitionTest, FieldsAreFoundByFullOrShortNames)
{
    TestDataSource source;
    ASSERT_EQ(source.setDefFile(QStringLiteral("orders/q100.xml")), 1);
    const CParseInfo* info = source.GetParseInfo();
    IField* inCode = info->m_arrInput.at(0)->m_arrFields.at(0);
    IField* outCode = info->m_arrOutput.at(1)->m_arrFields.at(0);
    IField* count = info->m_arrOutput.at(0)->m_arrFields.at(0);

    EXPECT_EQ(source.GetField(QStringLiteral("ds1.InBlock.code")), inCode);
    EXPECT_EQ(source.GetField(QStringLiteral("ds1.OutList.code")), outCode);
    EXPECT_EQ(source.GetField(QStringLiteral("InBlock.code")), inCode);
    // Without a record, output records are searched first.
    EXPECT_EQ(source.GetField(QStringLiteral("ds1.code")), outCode);
    EXPECT_EQ(source.GetField(QStringLiteral("cnt")), count);
    // A name with a foreign source, a field missing from the named record or an unknown record
    // gives null; the search does not fall back to other records.
    EXPECT_EQ(source.GetField(QStringLiteral("ds2.InBlock.code")), nullptr);
    EXPECT_EQ(source.GetField(QStringLiteral("ds1.InBlock.price")), nullptr);
    EXPECT_EQ(source.GetField(QStringLiteral("ds1.NoBlock.code")), nullptr);
    EXPECT_EQ(source.GetField(QString()), nullptr);

    // The full name follows the source's current name, so a rename needs no reload, and the field
    // objects stay the same.
    source.SetName(QStringLiteral("dsOrder"));
    EXPECT_EQ(source.GetField(QStringLiteral("dsOrder.InBlock.code")), inCode);
    EXPECT_EQ(inCode->GetFieldFullName(), QStringLiteral("dsOrder.InBlock.code"));
}

TEST_F(DefinitionTest, UnreadableLayoutLeavesNoDefinitionAndIsLogged)
{
    ASSERT_TRUE(m_install.writeFile(QStringLiteral("Data/Request/broken.xml"), "<request><input>"));
    TestDataSource source;
    // A valid definition is loaded first, to show that a failed load drops it instead of leaving
    // the old fields in place.
    ASSERT_EQ(source.setDefFile(QStringLiteral("orders\\q100.xml")), 1);
    // Started after the good load, so that it holds only what the failures write.
    LogCapture log;

    EXPECT_EQ(source.setDefFile(QStringLiteral("broken.xml")), 0);
    EXPECT_EQ(source.GetParseInfo(), nullptr);
    QString name;
    source.getDefFile(name);
    EXPECT_EQ(name, QStringLiteral("broken.xml")) << "the setting is kept for the form file";
    EXPECT_EQ(source.setDefFile(QStringLiteral("missing.xml")), 0);
    const QStringList texts = log.Texts(QStringLiteral("DataSource"));
    // One record for the file with unclosed elements and one for the missing file.
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts.at(0).contains(QStringLiteral("cannot read the request layout"))) << texts.at(0).toStdString();

    EXPECT_EQ(source.setDefFile(QString()), 1);
    EXPECT_EQ(source.GetParseInfo(), nullptr);
}

TEST_F(DefinitionTest, WrittenDefinitionReadsBackTheSame)
{
    TestDataSource source;
    ASSERT_EQ(source.setDefFile(QStringLiteral("orders\\q100.xml")), 1);
    // Texts that need escaping survive the round trip.
    IField* code = source.GetField(QStringLiteral("ds1.InBlock.code"));
    // Holds all five characters that XML can require to be escaped.
    code->SetValidRE(QStringLiteral("^<\"&'>$"));
    code->SetFieldFormat(QStringLiteral("RPAD( %)"));
    source.SetRequestDescript(QStringLiteral("a \"quoted\" <text>"));

    // The designer's backup: the definition inside a root element.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The start of the Unicode text has to be written before any string; DecodeText reads the
    // buffer back below.
    CXMLData::StartUniCode(buffer);
    CXMLData::WriteString(buffer, QStringLiteral("<root>\r\n"), 0);
    ASSERT_EQ(source.SaveXMLChild(buffer, 1), 1);
    CXMLData::WriteString(buffer, QStringLiteral("</root>\r\n"), 0);

    CXmlParser parser;
    ASSERT_TRUE(parser.loadXML(DecodeText(buffer.data()))) << parser.GetError().toStdString();
    // Named like the first source, because the enumerated full names begin with the source's name
    // and are compared as they are.
    TestDataSource copy(QStringLiteral("ds1"));
    ASSERT_EQ(copy.LoadXMLChild(parser.GetRoot()), 1);

    QStringList original, restored;
    source.GetEnumerateField(original);
    copy.GetEnumerateField(restored);
    EXPECT_EQ(restored, original);
    EXPECT_EQ(copy.GetRequestName(), QStringLiteral("q100"));
    EXPECT_EQ(copy.GetRequestDescript(), QStringLiteral("a \"quoted\" <text>"));
    IField* copied = copy.GetField(QStringLiteral("ds1.InBlock.code"));
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetValidRE(), QStringLiteral("^<\"&'>$"));
    EXPECT_EQ(copied->GetFieldFormat(), QStringLiteral("RPAD( %)"));
    EXPECT_EQ(copied->GetBindingName(), QStringLiteral("종목코드"));
    EXPECT_EQ(copied->GetFieldLength(), 6);
    const CRecordInfo* list = copy.GetParseInfo()->m_arrOutput.at(1);
    EXPECT_EQ(list->m_nLengthMode, CRecordInfo::LengthField);
    // The size field has to be the copy's own object. Had the link been taken over from the first
    // source, it would point into a definition that the copy does not control.
    EXPECT_EQ(list->m_pSizeField, copy.GetField(QStringLiteral("ds1.OutCount.cnt")));

    // A node without a request element changes nothing.
    CXmlParser empty;
    ASSERT_TRUE(empty.loadXML(QStringLiteral("<root><other/></root>")));
    // Finding nothing to load counts as success, and the definition read before stays.
    EXPECT_EQ(copy.LoadXMLChild(empty.GetRoot()), 1);
    EXPECT_NE(copy.GetParseInfo(), nullptr);
}

// Builds a definition from an empty layout by editing the lists directly, writes it to a file and
// reads that with another source.
TEST_F(DefinitionTest, DesignerEditsAreWrittenToALayoutFile)
{
    ASSERT_TRUE(WriteUtf16File(m_install.path(QStringLiteral("Data/Request/emptyform.xml")),
                               QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n"
                                              "<request name=\"\" descript=\"\"><input/><output/></request>")));
    TestDataSource source;
    ASSERT_EQ(source.setDefFile(QStringLiteral("emptyform.xml")), 1);
    CParseInfo* info = source.GetParseInfo();
    ASSERT_NE(info, nullptr);
    // Empty input and output elements still give a definition, with empty lists that can be
    // appended to.
    EXPECT_TRUE(info->m_arrInput.isEmpty());

    // What the record layout grid does: new records and fields appended to the lists.
    auto* record = new CRecordInfo;
    record->m_strName = QStringLiteral("in0");
    info->m_arrInput.append(record);
    auto* field = new CField;
    field->SetFieldName(QStringLiteral("acct"));
    field->SetType(1);
    field->SetFieldLength(11);
    // Appending to the list does not tell the field where it belongs, so the link to the record is
    // set by hand.
    field->SetRecordInfo(record);
    record->m_arrFields.append(field);
    // The edited definition is checked before it is written, as an unnamed or doubled entry could
    // not be found by name later.
    ASSERT_EQ(source.CheckFieldItem(), 1);

    source.setType(QStringLiteral("1"));
    source.SetRequestName(QStringLiteral("acct"));
    QFile file(m_install.path(QStringLiteral("Data/Request/acct.xml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    CXMLData::StartUniCode(file);
    CXMLData::WriteString(file, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n"), 0);
    CXMLData::WriteString(file, QStringLiteral("<?xml-stylesheet href='tableio.xsl' type='text/xsl'?>\r\n"), 0);
    ASSERT_EQ(source.SaveXMLChild(file, 0), 1);
    // Closing writes out what is still buffered; the reader below opens the same file by its path.
    file.close();
    source.setType(QStringLiteral("0"));

    TestDataSource reader;
    ASSERT_EQ(reader.setDefFile(QStringLiteral("acct.xml")), 1);
    EXPECT_EQ(reader.GetRequestName(), QStringLiteral("acct"));
    IField* read = reader.GetField(QStringLiteral("ds1.in0.acct"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetFieldLength(), 11);
}

// Each case damages a valid definition in one way and expects the one message that describes it.
// Records and fields are counted from 0 in these texts.
TEST_F(DefinitionTest, CheckFieldItemNamesTheFirstProblem)
{
    const struct {
        const char* name;
        std::function<void(CParseInfo&)> edit;
        QString problem;
    } cases[] = {
        {"unnamed field", [](CParseInfo& p) { p.m_arrOutput.at(1)->m_arrFields.at(0)->SetFieldName(QString()); },
         "Field 0 of record 'OutList' has no name."},
        {"twice", [](CParseInfo& p) { p.m_arrOutput.at(1)->m_arrFields.at(1)->SetFieldName(QStringLiteral("code")); },
         "The field name 'code' is used twice in record 'OutList'."},
        {"record twice", [](CParseInfo& p) { p.m_arrOutput.at(1)->m_strName = QStringLiteral("OutCount"); },
         "The output record name 'OutCount' is used twice."},
        {"unnamed record", [](CParseInfo& p) { p.m_arrInput.at(0)->m_strName.clear(); },
         "input record 0 has no name."},
        {"size field",
         [](CParseInfo& p) {
             // The resolved pointer is cleared together with changing the name, so that the check
             // has to look for "total" and cannot go by the old link.
             p.m_arrOutput.at(1)->m_pSizeField = nullptr;
             p.m_arrOutput.at(1)->m_strSizeFieldName = QStringLiteral("total");
         },
         "The size field 'total' of record 'OutList' does not exist."},
        {"fixed", [](CParseInfo& p) { p.m_arrOutput.at(1)->m_nLengthMode = CRecordInfo::LengthFixed; },
         "Record 'OutList' has a fixed length of 0."},
    };
    for (const auto& c : cases) {
        // A new source for each case, so that the damage done by one does not show up in the next.
        TestDataSource source;
        ASSERT_EQ(source.setDefFile(QStringLiteral("orders\\q100.xml")), 1);
        // The untouched layout has to pass first; only then is the refusal below due to the edit.
        ASSERT_EQ(source.CheckFieldItem(), 1) << c.name;
        m_boxes.clear();
        c.edit(*source.GetParseInfo());
        EXPECT_EQ(source.CheckFieldItem(), 0) << c.name;
        // Comparing the whole list also makes sure that exactly one box was shown.
        EXPECT_EQ(m_boxes, QStringList({c.problem})) << c.name;
    }
}

} // namespace
