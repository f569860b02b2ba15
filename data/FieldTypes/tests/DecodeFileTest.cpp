#include "DecodeTable.h"
#include "FieldTypes/FieldFormat.h"

#include "ExternalTool.h"
#include "Memory/MemoryImpl.h"
#include "TestInstall.h"

#include <gtest/gtest.h>

namespace {

// A decode file as the real tools make it: the text written in UTF-8 and turned into the
// Korean code page by iconv.
QByteArray Cp949(const QString& text)
{
    const ToolRun run = runExternalTool(QStringLiteral("iconv"), {"-f", "UTF-8", "-t", "CP949"}, text.toUtf8());
    EXPECT_TRUE(run.ok()) << run.err.toStdString();
    return run.out;
}

class DecodeFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_install.isValid());
        CMemoryImpl::Reset();
    }
    void TearDown() override { CMemoryImpl::Reset(); }

    QString Decode(const QString& file, const QString& value)
    {
        CFieldFormat format;
        format.SetFormat(QStringLiteral("DECODE(%1)").arg(file));
        return format.Format(value);
    }

    TestInstall m_install;
};

TEST_F(DecodeFileTest, NamesEndAtDelAndNegativeLinesAreSkipped)
{
    const QString del(QChar(0x7F));
    const QString text = QStringLiteral("1=매수") + del + QStringLiteral("\r\n")
        + QStringLiteral("2=매도") + del + QStringLiteral("ignored after DEL\r\n")
        + QStringLiteral("-1=skipped") + del + QStringLiteral("\r\n")
        + QStringLiteral("3=no end mark\r\n")
        + QStringLiteral("10=정정") + del + QStringLiteral("\r\n")
        + QStringLiteral("  -7=also skipped") + del + QStringLiteral("\r\n")
        + QStringLiteral("4=") + QString(600, QLatin1Char('a')) + del + QStringLiteral("\r\n")
        + QStringLiteral("05=취소") + del;
    ASSERT_TRUE(m_install.writeFile(QStringLiteral("UserData/ini/orders.cmb"), Cp949(text)));

    const struct {
        QString value;
        QString expected;
    } cases[] = {
        {"1", QStringLiteral("매수")},
        {"2", QStringLiteral("매도")},
        {"-1", "-1"},
        {"-7", "-7"},
        {"3", ""},
        {"10", QStringLiteral("정정")},
        // A line longer than 511 bytes is read in pieces: the first has no DEL.
        {"4", ""},
        {"05", QStringLiteral("취소")},
        {"5", "5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decode(QStringLiteral("orders.cmb"), c.value), c.expected) << c.value.toStdString();
}

TEST_F(DecodeFileTest, MissingFileLeavesValuesAndIsTriedAgain)
{
    EXPECT_EQ(Decode(QStringLiteral("Later.CMB"), QStringLiteral("1")), QStringLiteral("1"));
    ASSERT_TRUE(m_install.writeFile(QStringLiteral("UserData/ini/Later.CMB"), Cp949(QStringLiteral("1=one\x7F"))));
    EXPECT_EQ(Decode(QStringLiteral("Later.CMB"), QStringLiteral("1")), QStringLiteral("one"));
}

TEST_F(DecodeFileTest, FilesOutsideTheIniFolderAreRefused)
{
    ASSERT_TRUE(m_install.writeFile(QStringLiteral("UserData/outside.cmb"), "1=secret\x7F"));
    ASSERT_TRUE(m_install.writeFile(QStringLiteral("UserData/ini/sub/inside.cmb"), "1=inside\x7F"));
    EXPECT_EQ(Decode(QStringLiteral("..\\outside.cmb"), QStringLiteral("1")), QStringLiteral("1"));
    EXPECT_EQ(Decode(QStringLiteral("sub/../../outside.cmb"), QStringLiteral("1")), QStringLiteral("1"));
    EXPECT_EQ(Decode(QStringLiteral("sub\\inside.cmb"), QStringLiteral("1")), QStringLiteral("inside"));
}

TEST(DecodeTables, NoMoreThanTheLimitAreKept)
{
    using namespace kavra::fieldtypes;
    for (int i = 0; i < 3 * kMaxDecodeTables; ++i) {
        QString value = QStringLiteral("1");
        ApplyDecode(QStringLiteral("1=n%1").arg(i), false, value);
        EXPECT_EQ(value, QStringLiteral("n%1").arg(i));
        EXPECT_LE(DecodeTablesHeld(), kMaxDecodeTables);
    }
    EXPECT_GT(DecodeTablesHeld(), 0);
}

} // namespace
