// The files the sample terminal writes for its user read back as written: a screen's kept
// values (written as the order entry screen closes, read as it opens again), a layout of
// screens (saved by the main frame, restored and saved again) and the quote boards' concern
// lists ("board.cfg", read and written by the boards' reader and writer). What the terminal
// saves after taking such a file is the file again, and from then on nothing changes.
#include "SampleRunSupport.h"

#include "Memory/MemoryImpl.h"
#include "QuoteBoard/BoardConfig.h"

#include "TestMain/SavedFiles.h"

#include "platform/Profile.h"
#include "platform/TextFile.h"

#include <QPointer>
#include <QTest>

namespace {

QByteArray BytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool CloseScreen(CShellChildFrame* screen)
{
    const QPointer<CShellChildFrame> closing(screen);
    screen->close();
    return QTest::qWaitFor([&] { return closing.isNull(); }, 10000);
}

TEST(SampleUserFiles, EveryFileOfTheTerminalSavesWhatItLoaded)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CMainFrame& frame = *terminal.frame;

    // A screen's kept values: the order entry screen closed once writes them.
    const QString kept = CMemoryImpl::GetPrivateUserDataDir() + QStringLiteral("/KeepValue/0201.xml");
    const auto openOrders = [&] {
        return terminal.OpenFromMenu(QStringLiteral("Orders"), QStringLiteral("0201"), QStringLiteral("Order Entry"));
    };
    {
        CShellChildFrame* orders = openOrders();
        ASSERT_TRUE(orders);
        ASSERT_TRUE(CloseScreen(orders));
    }
    const auto keptValues = [&](const QByteArray& bytes) -> std::optional<QByteArray> {
        if (!WriteFileAtomically(kept, bytes))
            return std::nullopt;
        CShellChildFrame* orders = openOrders();
        if (!orders || !CloseScreen(orders))
            return std::nullopt;
        return BytesOf(kept);
    };

    // A layout of two screens, saved by the main frame.
    const QString layout = terminal.sample.install.path(QStringLiteral("UserData/testid/Layout.xml"));
    {
        ASSERT_TRUE(terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("0101"), QStringLiteral("Quote")));
        ASSERT_TRUE(openOrders());
        ASSERT_TRUE(frame.SaveFormsLayout(layout));
    }
    const auto screenLayout = [&](const QByteArray& bytes) -> std::optional<QByteArray> {
        const QString taken = terminal.sample.install.path(QStringLiteral("UserData/testid/Taken.xml"));
        if (!WriteFileAtomically(taken, bytes) || frame.LoadFormsLayout(taken) != 1 || Screens(frame).isEmpty()
            || !frame.SaveFormsLayout(layout))
            return std::nullopt;
        return BytesOf(layout);
    };

    // The concern lists of every board kind, read and their pinned codes written back.
    const QString boards = terminal.sample.install.path(QStringLiteral("UserData/testid/Boards.cfg"));
    const auto concernLists = [&](const QByteArray& bytes) -> std::optional<QByteArray> {
        if (!WriteFileAtomically(boards, bytes))
            return std::nullopt;
        // The pinned codes of the boards the file has them for, as a board writes them when
        // the user pins or unpins one.
        const QStringList sections = GetPrivateProfileSectionNames(boards);
        int read = 0;
        for (int boardType = 0; boardType < 8; ++boardType) {
            const QString pinned = BoardSectionsOf(boardType).pinned;
            if (pinned.isEmpty() || !sections.contains(pinned, Qt::CaseInsensitive))
                continue;
            const BoardConfig config = ReadBoardConfig(boardType, boards, BoardDefaultConfigPath());
            if (!config.loaded || !WritePinnedCodes(boardType, boards, config.pinned))
                return std::nullopt;
            ++read;
        }
        if (read == 0)
            return std::nullopt;
        return BytesOf(boards);
    };

    const QList<RoundTripFormat> formats{
        {"a screen's kept values", {{QStringLiteral("(written by screen 0201)"), BytesOf(kept), true}}, keptValues},
        {"layouts", {{QStringLiteral("(written by the main frame)"), BytesOf(layout), true}}, screenLayout},
        {"concern lists", SampleFiles(QStringLiteral("UserData"), {QStringLiteral("board.cfg")})
                              + SampleFiles(QStringLiteral("Data"), {QStringLiteral("boarddefault.cfg")}),
         concernLists},
    };
    CheckRoundTrips(formats, [](bool ok, const char* format, const QString& file, const char* what) {
        EXPECT_TRUE(ok) << format << ": " << file.toStdString() << ": " << what;
    });
}

} // namespace
