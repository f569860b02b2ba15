// The code history bar of the sample terminal, end to end: the quote screen opened with a
// code records it in the local database, and the frame's bar shows it, newest first. And
// the quote boards' code lists the start writes from the stock master.
#include "SampleRunSupport.h"

#include "ScreenShell/HistoryScreen.h"

#include "Memory/MemoryImpl.h"
#include "platform/Profile.h"

#include <QFileInfo>
#include <QMap>

namespace {

// The codes of the bar's group, front first.
QStringList HistoryCodes(CDHistoryScreen* bar, int group)
{
    QStringList codes;
    for (int i = 0; i < bar->GetPageCount(group); ++i)
        codes << bar->GetHistoryScreen()->GetPageByIndex2(i, group)->GetCode();
    return codes;
}

TEST(History, OpeningTheQuoteScreenWithACodePutsItOnTheHistoryBar)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CMainFrame& frame = *terminal.frame;
    CDHistoryScreen* bar = frame.GetHistoryBar();
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->isVisible());

    const auto open = [&](const char* code) {
        const qsizetype before = Screens(frame).size();
        g_pApplication->OpenScreen(frame.GetSafeHwnd(), QStringLiteral("0101"),
                                   QStringLiteral("code\t%1\n").arg(QString::fromLatin1(code)), 0);
        return WaitUntil([&] { return Screens(frame).size() > before; });
    };

    ASSERT_TRUE(open("VNM"));
    ASSERT_TRUE(WaitUntil([&] { return HistoryCodes(bar, 0) == QStringList({"VNM"}); }))
        << HistoryCodes(bar, 0).join(u',').toStdString();
    CHistoryScreen* strip = bar->GetHistoryScreen();
    const CHistoryPageScreen* entry = strip->GetPage(QStringLiteral("VNM"), 0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(strip->GetToolTipText(entry->GetId()), QStringLiteral("Vietnam Dairy Products"));

    // A derivative goes to the second group; a code seen again comes to the front.
    ASSERT_TRUE(open("FPT"));
    ASSERT_TRUE(open("VN30F2412"));
    ASSERT_TRUE(WaitUntil([&] { return HistoryCodes(bar, 1) == QStringList({"VN30F2412"}); }));
    ASSERT_TRUE(WaitUntil([&] { return HistoryCodes(bar, 0) == QStringList({"FPT", "VNM"}); }))
        << HistoryCodes(bar, 0).join(u',').toStdString();
    ASSERT_TRUE(open("VNM"));
    EXPECT_TRUE(WaitUntil([&] { return HistoryCodes(bar, 0) == QStringList({"VNM", "FPT"}); }))
        << HistoryCodes(bar, 0).join(u',').toStdString();

    // The quote screen's own code (the double's, not in the stock master) is no history.
    EXPECT_TRUE(terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("0101"), QStringLiteral("Quote")));
    QTest::qWait(200);
    EXPECT_EQ(HistoryCodes(bar, 0), QStringList({"VNM", "FPT"}));
}

} // namespace

namespace {

// The quote boards' code lists of the sample user, made from the stock master as the
// terminal starts.
TEST(BoardCodeLists, TheStartFillsTheUsersBoardFileFromTheStockMaster)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    const QString board = CMemoryImpl::GetUserDataDir() + QStringLiteral("/testid/board.cfg");
    ASSERT_TRUE(QFileInfo::exists(board)) << board.toStdString();
    const auto value = [&](const char* section, const char* key) {
        return GetPrivateProfileString(QString::fromLatin1(section), QString::fromLatin1(key), QString(), board);
    };
    // The sample's stocks of HNX (market 1, product 0001): the listed ones, not the indexes.
    EXPECT_EQ(value("HNXALLCODE", "count"), QStringLiteral("4"));
    // Codes and names in the same order, the master's.
    const QStringList codes = value("HNXALLCODE", "stocklist").split(u' ', Qt::SkipEmptyParts);
    const QStringList names = value("HNXALLCODE", "stocklistname").split(QStringLiteral("@!"), Qt::SkipEmptyParts);
    ASSERT_EQ(codes.size(), 4);
    ASSERT_EQ(names.size(), 4);
    QMap<QString, QString> named;
    for (qsizetype i = 0; i < codes.size(); ++i)
        named.insert(codes[i], names[i]);
    EXPECT_EQ(named, (QMap<QString, QString>{{"VNM", "Vietnam Dairy Products"},
                                            {"FPT", "FPT Corporation"},
                                            {"SSI", "SSI 증권"},
                                            {"VIC", "Vingroup"}}));
    EXPECT_EQ(value("COMPLEXUNSEL", "count"), QStringLiteral("0"));
}

} // namespace
