// A trader with ten screens waiting for their answers loses the query connection: the
// terminal shows one notice for it (the relogin form, which logs in again by itself), no
// message box per request; every screen's request is answered with the error (its status
// line says so), and once the relogin is through every screen asked again is answered.
#include "SampleScreens.h"

#include "RuntimeInterfaces/IDataSource.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/MessageBox.h"

#include <QTest>

#include <list>

namespace {

// What one data source of a screen heard.
struct Heard {
    int screen = 0;
    IDataSource* source = nullptr;
    int errors = 0;
    int answers = 0;
};

void CountError(IDataSource*, LPARAM user)
{
    ++reinterpret_cast<Heard*>(user)->errors;
}

void CountAnswer(IDataSource*, LPARAM user)
{
    ++reinterpret_cast<Heard*>(user)->answers;
}

QList<IDataSource*> DataSourcesOf(CShellChildFrame* screen)
{
    QList<IDataSource*> sources;
    for (IFormCtrl* form : ShownForms(screen)) {
        QList<IDataSource*> own;
        form->GetDataSource(&own);
        sources += own;
    }
    return sources;
}

} // namespace

TEST(LostConnection, TenScreensAskingWhenTheConnectionIsCutGetOneNoticeAndComeBack)
{
    // Declared first: the data sources call back into it until the terminal is gone.
    std::list<Heard> heard;
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    Child& server = *terminal.sample.server;
    const auto count = [&](const QString& text) {
        terminal.sample.TakeServerLines();
        return terminal.sample.serverLines.filter(text).size();
    };

    // The server reads the screens' requests and answers none of them.
    server.process().write("hold request on\n");
    ASSERT_TRUE(server.WaitForLine(QStringLiteral("OK hold request on")));
    const qsizetype heldBefore = count(QStringLiteral("REQUEST request"));
    // Ten screens that ask the server as they open, and what each shows once answered.
    const struct {
        const char *menu, *number, *name, *answered;
    } screens[] = {{"Market", "0101", "Quote", "^received Samsung$"},
                   {"Market", "0510", "Graph", "420010 : Successfully processed"},
                   {"Market", "0503", "Compact Chart", "420010 : Successfully processed"},
                   {"Screens", "0902", "Quote Grid 2 x 2", "^received Samsung$"},
                   {"Market", "1530", "Watch List", "^SK Hynix$"},
                   {"Market", "1540", "Quote Board", "^VN30F2412$"},
                   {"Market", "1550", "Mini Chart", "42000[14] : Successfully processed"},
                   {"Market", "1560", "Futures Board", "pibo1001d : Successfully processed"},
                   {"Market", "0504", "Chart Frames", "420010 : Successfully processed"},
                   {"Market", "0501", "Chart", "420010 : Successfully processed"}};
    QList<CShellChildFrame*> open;
    for (const auto& s : screens) {
        CShellChildFrame* screen = terminal.OpenFromMenu(QLatin1String(s.menu), QLatin1String(s.number), QLatin1String(s.name));
        ASSERT_TRUE(screen) << s.number;
        open << screen;
    }
    ASSERT_TRUE(WaitUntil([&] { return count(QStringLiteral("REQUEST request")) - heldBefore >= 10; }, 30000))
        << terminal.sample.serverLines.join(u'\n').toStdString();
    QTest::qWait(500);
    for (int index = 0; index < open.size(); ++index) {
        for (IDataSource* source : DataSourcesOf(open[index])) {
            Heard& mine = heard.emplace_back(Heard{index, source});
            source->AddOnErrorCallBack(&CountError, reinterpret_cast<LPARAM>(&mine));
            source->AddOnReceiveCallBack(&CountAnswer, reinterpret_cast<LPARAM>(&mine));
        }
    }

    QStringList boxes;
    const MessageBoxHook previous = SetMessageBoxHook([&](QWidget*, const QString& text, const QString&, UINT) {
        boxes << text;
        return IDOK;
    });
    const qsizetype loginsBefore = count(QStringLiteral("REQUEST login tr=900001"));
    server.process().write("cut request\n");
    ASSERT_TRUE(server.WaitForLine(QStringLiteral("CUT request")));

    // Every screen's waiting request is answered with the channel's error, shown in its
    // status line.
    const QString lost = QStringLiteral("The request was not answered: the connection to the server was lost.");
    for (CShellChildFrame* screen : open) {
        EXPECT_TRUE(WaitUntil([&] { return !VisibleTexts(screen).filter(lost).isEmpty(); }, 20000))
            << screen->windowTitle().toStdString() << "\n" << VisibleTexts(screen).join(u'\n').toStdString();
    }
    // One notice: the relogin form, which logs in once and closes by itself.
    ASSERT_TRUE(WaitUntil([&] { return count(QStringLiteral("REQUEST login tr=900001")) > loginsBefore; }, 30000))
        << terminal.sample.serverLines.join(u'\n').toStdString();
    ASSERT_TRUE(WaitUntil([&] { return ShownDialogOf(QStringLiteral("relogin_auto.xml")) == nullptr; }, 15000));
    QTest::qWait(1500);
    EXPECT_EQ(count(QStringLiteral("REQUEST login tr=900001")), loginsBefore + 1);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'\n').toStdString();
    SetMessageBoxHook(previous);

    // Back: the server answers again. The requests of the screens' own data sources that
    // failed, asked again, are answered; and every screen, opened again, shows its answer.
    server.process().write("hold request off\n");
    ASSERT_TRUE(server.WaitForLine(QStringLiteral("OK hold request off")));
    int failed = 0;
    for (Heard& h : heard) {
        if (h.errors == 0)
            continue;
        ++failed;
        const int answers = h.answers;
        h.source->SendAndReceive(0, 0);
        EXPECT_TRUE(WaitUntil([&] { return h.answers > answers; }, 20000))
            << open[h.screen]->windowTitle().toStdString() << " " << h.source->GetDataSourceName().toStdString();
    }
    EXPECT_GT(failed, 0);
    for (const auto& s : screens) {
        CShellChildFrame* again = terminal.OpenFromMenu(QLatin1String(s.menu), QLatin1String(s.number), QLatin1String(s.name));
        ASSERT_TRUE(again) << s.number;
        const QRegularExpression answered(QLatin1String(s.answered));
        EXPECT_TRUE(WaitUntil([&] { return !VisibleTexts(again).filter(answered).isEmpty(); }, 20000))
            << s.number << "\n" << VisibleTexts(again).join(u'\n').toStdString();
    }
}
