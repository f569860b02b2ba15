// The tool-bar catalogue and the user's form links: their files, command ids and edits.
#include "DataKeeper/ToolbarCatalogue.h"
#include "DataKeeper/UserFormLinks.h"
#include "LogCapture.h"
#include "TestInstall.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

class CataloguesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(install.isValid()); }
    QString path(const char* relative) const { return install.path(QString::fromLatin1(relative)); }
    QByteArray read(const QString& file) const
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    TestInstall install;
    LogCapture log;
};

struct Button {
    int commandId;
    int kind;
    const char* target;
    const char* caption;
    int image;
};

void expectButtons(const CToolbarCatalogue& catalogue, const std::vector<Button>& expected)
{
    ASSERT_EQ(catalogue.GetItems().size(), qsizetype(expected.size()));
    for (const Button& button : expected) {
        const CToolbarItem* item = catalogue.FindByCommandId(button.commandId);
        ASSERT_NE(item, nullptr) << button.commandId;
        EXPECT_EQ(item->GetCommandId(), button.commandId);
        EXPECT_EQ(item->GetKind(), button.kind) << button.commandId;
        EXPECT_EQ(item->GetTarget(), QString::fromUtf8(button.target)) << button.commandId;
        EXPECT_EQ(item->GetCaption(), QString::fromUtf8(button.caption)) << button.commandId;
        EXPECT_EQ(item->GetImage(), button.image) << button.commandId;
    }
}

TEST_F(CataloguesTest, ToolbarButtonsTakeCommandIdsInFileOrder)
{
    // Buttons the shell cannot carry out take no command id: kind 1, no kind, no target.
    ASSERT_TRUE(install.writeFile(QStringLiteral("Data/ToolBar.xml"), R"(<?xml version="1.0"?>
<ToolBar>
  <Item kind="0" target=" 0101 " caption="Quote" image="12"/>
  <Item kind="1" target="0202" caption="Not a button"/>
  <Item target="0303" caption="No kind"/>
  <Item kind="3" target="0404" caption="주문"/>
  <Item kind="0" target="  " caption="No target"/>
  <Separator/>
  <Item kind="2" target="Bin\Calc.exe" caption="Calculator" image="x"/>
</ToolBar>)"));
    CToolbarCatalogue catalogue;
    ASSERT_TRUE(catalogue.Load(path("Data/ToolBar.xml")));
    expectButtons(catalogue, {{3000, 0, "0101", "Quote", 12}, {3001, 3, "0404", "주문", -1},
                              {3002, 2, "Bin\\Calc.exe", "Calculator", -1}});
    for (int id : {2999, 3003, 4000, -1})
        EXPECT_EQ(catalogue.FindByCommandId(id), nullptr) << id;

    // Written and read back it is the same catalogue.
    ASSERT_TRUE(catalogue.Save(path("Data/Copy/ToolBar.xml")));
    CToolbarCatalogue again;
    ASSERT_TRUE(again.Load(path("Data/Copy/ToolBar.xml")));
    expectButtons(again, {{3000, 0, "0101", "Quote", 12}, {3001, 3, "0404", "주문", -1},
                          {3002, 2, "Bin\\Calc.exe", "Calculator", -1}});
    EXPECT_EQ(again.SaveToText(), catalogue.SaveToText());
}

TEST_F(CataloguesTest, AMissingOrBrokenToolbarFileLeavesTheCatalogue)
{
    CToolbarCatalogue catalogue;
    ASSERT_TRUE(catalogue.Add(CToolbarItem::KindScreen, QStringLiteral("0101"), QStringLiteral("Quote")));
    ASSERT_TRUE(install.writeFile(QStringLiteral("Data/Broken.xml"), "<ToolBar><Item kind=\"0\" target="));
    EXPECT_FALSE(catalogue.Load(path("Data/Missing.xml")));
    EXPECT_FALSE(catalogue.Load(path("Data/Broken.xml")));
    expectButtons(catalogue, {{3000, 0, "0101", "Quote", -1}});
    const QStringList logged = log.Texts(QStringLiteral("ToolbarCatalogue"));
    ASSERT_EQ(logged.size(), 2);
    EXPECT_TRUE(logged[0].endsWith(QStringLiteral("Missing.xml' cannot be opened."))) << logged[0].toStdString();
    EXPECT_TRUE(logged[1].endsWith(QStringLiteral("Broken.xml' is not a valid tool bar."))) << logged[1].toStdString();
}

TEST_F(CataloguesTest, ToolbarCommandIdsEndAt4000)
{
    CToolbarCatalogue catalogue;
    for (int id = CToolbarCatalogue::kFirstCommandId; id <= CToolbarCatalogue::kLastCommandId; ++id)
        ASSERT_TRUE(catalogue.Add(CToolbarItem::KindProgram, QString::number(id), QString()));
    EXPECT_FALSE(catalogue.Add(CToolbarItem::KindProgram, QStringLiteral("one more"), QString()));
    ASSERT_NE(catalogue.FindByCommandId(4000), nullptr);
    EXPECT_EQ(catalogue.FindByCommandId(4000)->GetTarget(), QStringLiteral("4000"));
    EXPECT_EQ(catalogue.FindByCommandId(4001), nullptr);
}

TEST_F(CataloguesTest, FormLinksAreReadEditedAndWrittenBack)
{
    ASSERT_TRUE(install.writeFile(QStringLiteral("UserData/trader1/UserFormLink.xml"), R"(<?xml version="1.0"?>
<UserFormLink>
  <Form tr="0101"><Link tr="0202"/><Link tr=" "/><Link tr="0303 "/></Form>
  <Form tr=" "><Link tr="0909"/></Form>
  <Form tr="0404"/>
  <Form tr="0101"><Link tr="0505"/></Form>
</UserFormLink>)"));
    const QString file = path("UserData/trader1/UserFormLink.xml");
    CUserFormLinks links;
    ASSERT_TRUE(links.Load(file));
    // Two entries of one screen join; empty codes and screens without links are not kept.
    EXPECT_EQ(links.GetTrCodes(), QStringList{QStringLiteral("0101")});
    EXPECT_EQ(links.GetLinks(QStringLiteral(" 0101")),
              (QStringList{QStringLiteral("0202"), QStringLiteral("0303"), QStringLiteral("0505")}));
    EXPECT_TRUE(links.GetLinks(QStringLiteral("0404")).isEmpty());

    links.SetLinks(QStringLiteral("0707"), {QStringLiteral("0101")});
    links.SetLinks(QStringLiteral("0101"), {});
    ASSERT_TRUE(links.Save());
    CUserFormLinks again;
    ASSERT_TRUE(again.Load(file));
    EXPECT_EQ(again.GetTrCodes(), QStringList{QStringLiteral("0707")});
    EXPECT_EQ(again.GetLinks(QStringLiteral("0707")), QStringList{QStringLiteral("0101")});
    EXPECT_EQ(read(file), again.SaveToText());
}

TEST_F(CataloguesTest, MissingFormLinksAreEmptyAndBrokenOnesChangeNothing)
{
    CUserFormLinks links;
    links.SetLinks(QStringLiteral("0101"), {QStringLiteral("0202")});
    ASSERT_TRUE(install.writeFile(QStringLiteral("UserData/Broken.xml"), "<UserFormLink><Form tr=\"01"));
    EXPECT_FALSE(links.Load(path("UserData/Broken.xml")));
    EXPECT_EQ(links.GetLinks(QStringLiteral("0101")), QStringList{QStringLiteral("0202")});
    const QStringList logged = log.Texts(QStringLiteral("UserFormLinks"));
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].contains(QStringLiteral("Broken.xml' cannot be read"))) << logged[0].toStdString();

    // No file yet: the user has linked nothing, and the first save makes the file.
    const QString file = path("UserData/guest/UserFormLink.xml");
    EXPECT_TRUE(links.Load(file));
    EXPECT_TRUE(links.GetTrCodes().isEmpty());
    links.SetLinks(QStringLiteral("0101"), {QStringLiteral("0202")});
    ASSERT_TRUE(links.Save());
    EXPECT_TRUE(read(file).contains("<Link tr=\"0202\" />")) << read(file).toStdString();
}

} // namespace
