// The screen view: the tab strip and its switch, status lines, the frame fitted around the
// form at two DPI factors, and printing (the form's pages, or the picture of the screen).
#include "ScreenFixture.h"

#include "ExternalTool.h"

#include "FormDialogs/ComboBoxMsg.h"
#include "RuntimeInterfaces/ScreenHostMessages.h"
#include "ScreenShell/ActiveWindowTab.h"
#include "platform/WinMessages.h"

#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <thread>

namespace {

// Goes to the view's window, not the frame's. The parameter sent with it can be read back with
// GetPicturePrint(), where 0 makes PrintTo() use the form's own pages instead of the picture.
constexpr UINT kWmSetPicturePrint = WM_USER + 273;

// The helpers are static and hold no state; the app object, the settings and the open frames come
// from ScreenTest. A test opens a screen by number, then reads the view from the frame and the
// newest form from app.LastForm().
class ScreenView : public ScreenTest {
protected:
    // With fewer than two tabs the view has no strip at all, so the pointer is tested in the loop
    // condition before count() is called. No strip gives an empty list, which the case table uses
    // for that outcome.
    static QStringList tabTexts(CScreenShellView* view)
    {
        QStringList texts;
        for (int i = 0; view->GetTabStrip() && i < view->GetTabStrip()->count(); ++i)
            texts.append(view->GetTabStrip()->tabText(i));
        return texts;
    }
    // Index 0 is the newest line; each later status text moves the earlier ones to higher indexes.
    static QStringList comboLines(CScreenShellView* view)
    {
        QStringList lines;
        for (int i = 0; i < view->GetMsgCombo()->count(); ++i)
            lines.append(view->GetMsgCombo()->itemText(i));
        return lines;
    }
    // SendMessage returns only after the handler has run, so the pointer from utf16() has to live
    // no longer than this call. The result is the handler's own answer.
    static LRESULT status(CChildFrame* screen, const QString& text, char kind = 'N')
    {
        return SendMessage(screen->GetSafeHwnd(), kWmStatusText, WPARAM(text.utf16()), LPARAM(kind));
    }
    // The size of each page of a PDF file ("W x H" in points), from pdfinfo.
    static QSizeF pageSize(const ToolRun& info)
    {
        // "Page size: 595 x 842 pts" gives QSizeF(595, 842). Without a match the result is the
        // invalid size, -1 by -1, which fails both the landscape and the portrait comparison
        // instead of passing one by chance.
        const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)"))
                                                  .match(QString::fromUtf8(info.out));
        return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
    }
    // Output without a "Pages:" line gives -1, which no expected page count can equal.
    static int pageCount(const ToolRun& info)
    {
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(info.out));
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }
    // The orientation stays at QPrinter's default, portrait, so a landscape page in the file can
    // only come from PrintTo(). The printer is local and is destroyed before the caller runs
    // pdfinfo on the file.
    static void printToPdf(CScreenShellView* view, const QString& file)
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setPageSize(QPageSize(QPageSize::A4));
        EXPECT_TRUE(view->PrintTo(&printer, false));
    }
};

} // namespace

TEST_F(ScreenView, TheTabStripShowsTheScreensOfTheListOnlyWithTwoOrMore)
{
    struct Case {
        const char* name;
        QString screenNo;
        QString args;
        const char* userTabList; // MainConfig / UserTab / List2
        QStringList tabs;
        // The expected current tab. It is -1 where no strip exists, and is not compared there.
        int selected;
    };
    const QString current = QStringLiteral("[0101] Current Price");
    const QString order = QStringLiteral("[0102] Order");
    // In the "user tab" row 0102 and 0101 remain in the order of the list, not of the menu; "#b"
    // has no code, 0999 is not in the menu, and 0103 has no "#". The opened screen 0103 then has
    // no tab of its own and index 0 is selected. The last row leaves one known code, too few for a
    // strip.
    const Case cases[] = {
        {"menu group, first screen", QStringLiteral("0101"), {}, "", {current, order}, 0},
        {"menu group, second screen", QStringLiteral("0102"), {}, "", {current, order}, 1},
        {"no group", QStringLiteral("0103"), {}, "", {}, -1},
        // Entries without a code before "#" and codes the menu does not know are skipped.
        {"user tab", QStringLiteral("0103"), QStringLiteral("Tab2"), "0102#a,#b,0999#c,0101#d,0103", {order, current},
         0},
        {"user tab of one known screen", QStringLiteral("0103"), QStringLiteral("Tab2"), "0102#a,0999#c", {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass writes its own list over the one before, because the setting is shared by the
        // whole loop.
        setConfig("UserTab", "List2", QString::fromLatin1(c.userTabList));
        setConfig("UserTab", "Tab2", QStringLiteral("My tab"));
        CChildFrame* screen = open(c.screenNo, c.args);
        ASSERT_TRUE(screen);
        CScreenShellView* view = screen->GetActiveView();
        ScreenForm* form = app.LastForm();
        EXPECT_EQ(tabTexts(view), c.tabs);
        if (c.tabs.isEmpty()) {
            EXPECT_EQ(view->GetTabStrip(), nullptr);
            EXPECT_EQ(form->window->y(), 0) << "the form starts at the view's top";
        } else {
            EXPECT_EQ(view->GetTabStrip()->currentIndex(), c.selected);
            // These 28 pixels are the strip's height, which comes back as a separate term in the
            // frame sizes of TheFrameFitsTheFormAtEachDpiFactor.
            EXPECT_EQ(form->window->y(), 28) << "the form starts below the tab strip";
        }
        // The title comes from the setting that the argument names, even when the list is too
        // short to give a strip.
        if (!c.args.isEmpty()) {
            EXPECT_EQ(view->GetDocument()->m_strTitle, QStringLiteral("My tab"));
        }
        // The frame has to be gone before the next pass opens its screen. The same two calls leave
        // frames() empty in ATabReplacesTheFormInTheSameWindow.
        SendMessage(screen->GetSafeHwnd(), WM_CLOSE);
        processEvents();
    }
}

TEST_F(ScreenView, ATabReplacesTheFormInTheSameWindow)
{
    CChildFrame* screen = open(QStringLiteral("0101"));
    ASSERT_TRUE(screen);
    CScreenShellView* view = screen->GetActiveView();
    ScreenForm* first = app.LastForm();
    // This line and the zoom are set before the switch to tell two kinds of state apart: the
    // status lines belong to the old form and go, the zoom belongs to the view and passes to the
    // new form.
    status(screen, QStringLiteral("old line"));
    view->SetViewZoomRate(CZoomRate(1.1));

    // The switch runs inside this call, so the new form can be read on the next line without
    // processing events.
    view->GetTabStrip()->setCurrentIndex(1);
    ScreenForm* second = app.LastForm();
    ASSERT_NE(second, first);
    // After the switch the first form is used only as a pointer value to compare, because it has
    // been closed.
    EXPECT_TRUE(app.closedForms.contains(first));
    EXPECT_EQ(second->trCode, QStringLiteral("0102"));
    EXPECT_EQ(second->fullPath, formFolder + QStringLiteral("/Stock/0102.xml"));
    EXPECT_EQ(second->GetIsTabScreen(), 1);
    EXPECT_TRUE(second->zoom == 1.1);
    EXPECT_EQ(second->menuItem, app.menu.FindByScreenNo(QStringLiteral("0102")));
    // The exact list also proves that each event ran once and that OnLoad came first.
    EXPECT_EQ(second->screenControl.events, (QStringList{QStringLiteral("OnLoad"), QStringLiteral("OnLoadAfter")}));
    EXPECT_EQ(second->firstTabs, 1);
    // The view and the frame each answer for the current form, so both must follow the switch; a
    // stale one would still point at the closed form.
    EXPECT_EQ(view->GetFormCtrl(), second);
    EXPECT_EQ(screen->GetFormCtrlCached(), second);
    EXPECT_TRUE(view->isAncestorOf(second->window));
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("[0102] Order"));
    EXPECT_EQ(comboLines(view), QStringList{QStringLiteral("Ready")});
    EXPECT_EQ(*screen->GetLockFlag(), 0) << "the frame may close again";

    // A form that does not open leaves the window empty; the frame still closes.
    app.failingScreens << QStringLiteral("0101");
    // This screen opened without trouble at the start of the test, so the failure comes from the
    // entry in failingScreens alone. The old form is closed all the same and does not come back.
    view->GetTabStrip()->setCurrentIndex(0);
    EXPECT_EQ(view->GetFormCtrl(), nullptr);
    EXPECT_TRUE(app.closedForms.contains(second));
    // The lock has to be released on the failing path too, since the close that follows must still
    // remove the frame.
    EXPECT_EQ(*screen->GetLockFlag(), 0);
    SendMessage(screen->GetSafeHwnd(), WM_CLOSE);
    processEvents();
    EXPECT_TRUE(frames().isEmpty());
}

TEST_F(ScreenView, StatusLinesKeepTheNewestTwentyWithTheirTime)
{
    CChildFrame* screen = open(QStringLiteral("0103"));
    ASSERT_TRUE(screen);
    CScreenShellView* view = screen->GetActiveView();
    for (int i = 1; i <= 21; ++i)
        EXPECT_EQ(status(screen, QStringLiteral("line %1").arg(i), 'X'), 1);
    QStringList lines = comboLines(view);
    ASSERT_EQ(lines.size(), CComboBoxMsg::kMaxLines) << "\"Ready\" and the first line went";
    // The anchors at both ends require the time in front and allow nothing after the number.
    const QRegularExpression timed(QStringLiteral("^\\[\\d\\d:\\d\\d:\\d\\d\\] line (\\d+)$"));
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch match = timed.match(lines.at(i));
        ASSERT_TRUE(match.hasMatch()) << lines.at(i).toStdString();
        EXPECT_EQ(match.captured(1).toInt(), 21 - i);
    }
    // The newest line is also the selected one, so the closed combo shows it.
    EXPECT_EQ(view->GetMsgCombo()->currentIndex(), 0);

    // A text ending in a colon and a blank is a step that went well.
    status(screen, QStringLiteral("Order sent: "));
    // Sent second, so it is at index 0 and the text with the blank has moved to index 1. Without
    // the blank nothing is appended.
    status(screen, QStringLiteral("Order sent:"));
    lines = comboLines(view);
    EXPECT_TRUE(lines.at(1).endsWith(QStringLiteral("] Order sent: Successfully processed"))) << lines.at(1).toStdString();
    EXPECT_TRUE(lines.at(0).endsWith(QStringLiteral("] Order sent:"))) << lines.at(0).toStdString();
}

TEST_F(ScreenView, AWaitingSenderIsReleasedAtOnceWithOne)
{
    CChildFrame* screen = open(QStringLiteral("0103"));
    ASSERT_TRUE(screen);
    // This view stands alone, with no frame to create it, so the test calls OnCreate() itself; the
    // combo and the window handle are needed below.
    CScreenShellView empty(new CScreenShellDoc);
    ASSERT_EQ(empty.OnCreate(), 0);
    struct Case {
        const char* name;
        CScreenShellView* view;
        LRESULT sameThread; // the handler's own answer
        QString shown;      // the newest line afterwards
    };
    const Case cases[] = {
        {"with a form", screen->GetActiveView(), 1, QStringLiteral("] from a worker")},
        // Without a form the line is dropped, but a waiting sender was already let go with 1.
        {"without a form", &empty, 0, QStringLiteral("Ready")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The handle is read here, before the thread starts, so the worker uses no widget, only
        // the handle.
        const HWND target = c.view->GetSafeHwnd();
        // The handler answers 0 or 1, so -1 means "no answer yet". It is atomic because the worker
        // writes it while this thread polls it.
        std::atomic<LRESULT> answer{-1};
        std::thread sender([&] {
            // The sender's text lives only as long as its call.
            QString text = QStringLiteral("from a worker");
            answer = SendMessage(target, kWmStatusText, WPARAM(text.utf16()), 'N');
            // Overwrites the text as soon as the sender is released. A handler that kept the
            // pointer instead of copying before it answers would show "#" characters.
            text.fill(QLatin1Char('#'));
        });
        // The worker's SendMessage waits until this thread handles messages. Joining before this
        // loop has seen an answer would leave both threads waiting for each other.
        while (answer == -1)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        sender.join();
        EXPECT_EQ(answer, 1);
        EXPECT_TRUE(comboLines(c.view).first().endsWith(c.shown)) << comboLines(c.view).first().toStdString();

        const QString text = QStringLiteral("same thread");
        // On the same thread nobody has to be released, so the sender sees what the handler
        // returns: 1 with a form, 0 without.
        EXPECT_EQ(SendMessage(target, kWmStatusText, WPARAM(text.utf16()), 'N'), c.sameThread);
    }
}

TEST_F(ScreenView, TheFrameFitsTheFormAtEachDpiFactor)
{
    struct Case {
        double dpi;
        QString screenNo;
        int statusBar;
        QSize frameSize;  // around a form of 300 by 200
        int comboHeight;  // when shown
    };
    // The first 28 after the form's 200 is the frame's own share and grows with the factor, to 42
    // at 1.5. The tab strip stays at 28. The last term is 4 without a status bar, otherwise 33 or
    // 49. The last row is thus 200 + 42 + 28 + 49 = 319 high; the 10 added to the width do not
    // scale.
    const Case cases[] = {
        {1.0, QStringLiteral("0103"), 0, {310, 200 + 28 + 4}, 26},
        {1.0, QStringLiteral("0103"), 1, {310, 200 + 28 + 33}, 26},
        {1.0, QStringLiteral("0101"), 0, {310, 200 + 28 + 32}, 26},
        {1.0, QStringLiteral("0101"), 1, {310, 200 + 28 + 28 + 33}, 26},
        {1.5, QStringLiteral("0103"), 0, {310, 200 + 42 + 4}, 39},
        {1.5, QStringLiteral("0103"), 1, {310, 200 + 42 + 49}, 39},
        {1.5, QStringLiteral("0101"), 1, {310, 200 + 42 + 28 + 49}, 39},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dpi << " " << c.screenNo.toStdString() << " status " << c.statusBar);
        // Set before open(), because the sizes are worked out while the screen opens. The factor
        // is static, so each row writes its own.
        CMemoryImpl::m_fdpi = c.dpi;
        app.setups[c.screenNo].statusBar = c.statusBar;
        CChildFrame* screen = open(c.screenNo);
        ASSERT_TRUE(screen);
        CScreenShellView* view = screen->GetActiveView();
        EXPECT_EQ(screen->size(), c.frameSize);
        CComboBoxMsg* combo = view->GetMsgCombo();
        EXPECT_EQ(combo->isVisible(), c.statusBar != 0);
        if (c.statusBar) {
            EXPECT_EQ(combo->height(), c.comboHeight);
            // QRect::bottom() is the last row inside the rectangle, so height() - 1 means that the
            // combo touches the lower edge.
            EXPECT_EQ(combo->geometry().bottom(), view->height() - 1) << "the combo closes the view";
            EXPECT_LE(app.LastForm()->window->geometry().bottom(), combo->y()) << "the form ends above the combo";
        }
        SendMessage(screen->GetSafeHwnd(), WM_CLOSE);
        processEvents();
    }
}

TEST_F(ScreenView, TheFrameGoesToTheFormsLastPlaceOnlyWhenConfigured)
{
    CChildFrame* screen = open(QStringLiteral("0103"));
    ASSERT_TRUE(screen);
    screen->move(30, 40);
    ScreenForm* form = app.LastForm();
    CScreenShellView* view = screen->GetActiveView();
    QWidget* client = screen->parentWidget();
    // The form's last place is kept in screen coordinates, while the frame's position is relative
    // to its parent. FitFrameToForm() has to map it back, so (120, 90) in the parent is expected
    // again below.
    const QPoint last = client->mapToGlobal(QPoint(120, 90));
    form->lastPos = CPoint(last.x(), last.y());
    // A new form size gives both fits something to do: 400 + 10 wide and 250 + 28 + 4 high.
    form->window->resize(400, 250);

    setConfig("ScreenConfig", "RunLastConfig", QStringLiteral("0"));
    view->FitFrameToForm();
    EXPECT_EQ(screen->geometry(), QRect(30, 40, 410, 250 + 28 + 4)) << "same place, new size";

    setConfig("ScreenConfig", "RunLastConfig", QStringLiteral("1"));
    view->FitFrameToForm();
    EXPECT_EQ(screen->pos(), QPoint(120, 90));

    // A last place never saved (negative) keeps the frame where it is.
    form->lastPos = CPoint(-1, 5);
    // Moved away from (120, 90) first, so staying can be told from going to the last place again.
    // One negative coordinate is enough to mean "never saved"; y is 5 here.
    screen->move(30, 40);
    view->FitFrameToForm();
    EXPECT_EQ(screen->pos(), QPoint(30, 40));
}

TEST_F(ScreenView, PrintingIsOfferedOnlyForFormsWithAPrintControl)
{
    CChildFrame* screen = open(QStringLiteral("0103"));
    ASSERT_TRUE(screen);
    CScreenShellView* view = screen->GetActiveView();
    ScreenForm* form = app.LastForm();
    EXPECT_FALSE(view->IsPrintEnabled()) << "no PrintControl property";
    // The answer changes with the property at once, without a call to refresh the view.
    form->screenControl.SetPrintControl(QString());
    EXPECT_FALSE(view->IsPrintEnabled()) << "an empty PrintControl";
    form->screenControl.SetPrintControl(QStringLiteral("Grid1"));
    EXPECT_TRUE(view->IsPrintEnabled());
    // The form still has "Grid1", so only its removal from the view can turn the answer to false.
    view->SetFormCtrl(nullptr);
    EXPECT_FALSE(view->IsPrintEnabled()) << "no form";
}

TEST_F(ScreenView, PrintScreenPrintsThePictureOfTheWindowLandscape)
{
    CChildFrame* screen = open(QStringLiteral("0103"));
    ASSERT_TRUE(screen);
    CScreenShellView* view = screen->GetActiveView();
    ScreenForm* form = app.LastForm();
    // A plain widget paints its palette's window colour only with this flag on; without it there
    // might be no red to look for in the page.
    form->window->setAutoFillBackground(true);
    QPalette red = form->window->palette();
    red.setColor(QPalette::Window, Qt::red);
    form->window->setPalette(red);

    // The call returns while the preview is open, so the test can go on and print through
    // PrintTo() without touching the dialog.
    SendMessage(view->GetSafeHwnd(), WM_COMMAND, CScreenShellView::ID_FILE_PRINT_SCREEN);
    QWidget* preview = view->GetPreviewDialog();
    ASSERT_TRUE(preview);
    EXPECT_TRUE(view->GetDocument()->m_bPrinting);
    EXPECT_EQ(view->GetPicture().size(), screen->size()) << "the whole frame, caption included";
    // A second "Print Screen" while the first is open does nothing.
    SendMessage(view->GetSafeHwnd(), WM_COMMAND, CScreenShellView::ID_FILE_PRINT_SCREEN);
    EXPECT_EQ(view->GetPreviewDialog(), preview);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("screen.pdf"));
    printToPdf(view, pdf);
    const ToolRun info = runExternalTool(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.ok()) << info.err.toStdString();
    EXPECT_EQ(pageCount(info), 1);
    const QSizeF page = pageSize(info);
    EXPECT_GT(page.width(), page.height()) << "landscape: " << info.out.toStdString();
    EXPECT_TRUE(view->GetPicture().isNull()) << "a real print lets the picture go";
    EXPECT_FALSE(view->GetDocument()->m_bPrinting);

    // The picture sits at the top left at its screen size: the form's red is there and
    // nowhere in the lower half of the page.
    const QString prefix = dir.filePath(QStringLiteral("page"));
    // At 96 dots per inch a landscape A4 page is about 1123 by 794 pixels. A frame about 310 wide,
    // drawn at screen size from the top left, stays inside the first quarter. With -singlefile the
    // output is the prefix plus ".png", with no page number.
    const ToolRun render = runExternalTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"),
                                                                        QStringLiteral("-png"),
                                                                        QStringLiteral("-singlefile"), pdf, prefix});
    ASSERT_TRUE(render.ok()) << render.err.toStdString();
    const QImage rendered(prefix + QStringLiteral(".png"));
    ASSERT_FALSE(rendered.isNull());
    // Starts as a null rectangle, which a union ignores, so it grows from the first red pixel to
    // the bounds of all of them.
    QRect redArea;
    for (int y = 0; y < rendered.height(); ++y) {
        for (int x = 0; x < rendered.width(); ++x) {
            const QColor pixel = rendered.pixelColor(x, y);
            // The limits leave room for colours that shifted a little in printing and rendering.
            if (pixel.red() > 200 && pixel.green() < 60 && pixel.blue() < 60)
                redArea |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_FALSE(redArea.isEmpty());
    EXPECT_LT(redArea.right(), rendered.width() / 2);
    EXPECT_LT(redArea.bottom(), rendered.height() / 2);
    // The form is 300 pixels wide, so a picture scaled down by a third or more fails here.
    EXPECT_GT(redArea.width(), 200) << "not shrunk: the picture fits the page";
}

TEST_F(ScreenView, TheFormPrintsItsOwnPagesWhenItAsks)
{
    CChildFrame* screen = open(QStringLiteral("0103"));
    ASSERT_TRUE(screen);
    CScreenShellView* view = screen->GetActiveView();
    ScreenForm* form = app.LastForm();
    // Printing needs no preview here: the switch is set by message and PrintTo() is called
    // directly.
    EXPECT_EQ(SendMessage(view->GetSafeHwnd(), kWmSetPicturePrint, 0), 1);
    EXPECT_EQ(view->GetPicturePrint(), 0);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("form.pdf"));
    printToPdf(view, pdf);
    const ToolRun info = runExternalTool(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.ok()) << info.err.toStdString();
    EXPECT_EQ(pageCount(info), 2);
    // The form's own count and the file's page count must agree, which shows that the form drew
    // the pages and that both reached the printer.
    EXPECT_EQ(form->printedPages, 2);
    const QSizeF page = pageSize(info);
    EXPECT_LT(page.width(), page.height()) << "the form's pages keep the printer's orientation";
}
