// The main window: tabbed documents, files loaded into the active view and kept first among
// the 16 recent files, and the view commands of the active view.
#include "FindDlg.h"
#include "LogBrowserFrame.h"
#include "LogBrowserView.h"

#include "LogService/LogScramble.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QContextMenuEvent>
#include <QMenu>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <functional>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>

namespace {

QAction* MenuAction(QMainWindow& frame, const QString& text)
{
    for (QAction* menu : frame.menuBar()->actions())
        for (QAction* action : menu->menu()->actions())
            if (action->text() == text)
                return action;
    return nullptr;
}

// Runs `act` on the modal dialog or popup menu that the next command opens, once it shows.
void WhenShown(std::function<void(QWidget*)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        QWidget* shown = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                           : QApplication::activeModalWidget();
        if (!shown || !shown->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        act(shown);
    });
    timer->start();
}

QPushButton* Button(QWidget* dialog, const QString& text)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

TEST(LogBrowserFrame, FilesOpenInTheActiveTabAndAreRememberedFirst)
{
    QTemporaryDir dir;
    // The recent files of this test only.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath(QStringLiteral("settings")));
    QStringList logs;
    for (int i = 0; i < 18; ++i) {
        logs << dir.filePath(QStringLiteral("%1.log").arg(i));
        QFile file(logs.last());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(LogScramble(QByteArray("log ") + QByteArray::number(i)) + "\r\n");
    }

    CLogBrowserFrame frame;
    frame.show();
    EXPECT_EQ(frame.Area()->viewMode(), QMdiArea::TabbedView);
    CLogBrowserView* empty = frame.OpenDocument();
    ASSERT_TRUE(empty);
    EXPECT_EQ(frame.ActiveView(), empty);
    for (const QString& log : logs)
        ASSERT_TRUE(frame.OpenInView(log));
    // One tab: every file went into the active view, which shows the last.
    EXPECT_EQ(frame.Area()->subWindowList().size(), 1);
    EXPECT_EQ(empty->toPlainText(), QStringLiteral("log 17"));
    EXPECT_EQ(frame.Area()->currentSubWindow()->windowTitle(), QStringLiteral("17.log"));
    ASSERT_TRUE(frame.OpenInView(logs[3]));
    const QStringList recent = frame.RecentFiles();
    ASSERT_EQ(recent.size(), 16);
    EXPECT_EQ(recent[0], logs[3]);
    EXPECT_EQ(recent[1], logs[17]);
    EXPECT_FALSE(recent.contains(logs[0]));
    EXPECT_FALSE(frame.OpenInView(dir.filePath(QStringLiteral("missing.log"))));
    EXPECT_EQ(frame.RecentFiles(), recent);

    // The view commands act on the active view and show its state.
    QAction* raw = MenuAction(frame, QStringLiteral("Normal Text"));
    QAction* filter = MenuAction(frame, QStringLiteral("Filter 적용"));
    ASSERT_TRUE(raw && filter && MenuAction(frame, QStringLiteral("Filter Text")));
    raw->trigger();
    EXPECT_TRUE(empty->RawMode());
    EXPECT_TRUE(raw->isChecked());
    filter->trigger();
    EXPECT_TRUE(empty->FilterOn());
    CLogBrowserView* second = frame.OpenDocument(logs[1]);
    ASSERT_TRUE(second);
    EXPECT_EQ(frame.Area()->subWindowList().size(), 2);
    EXPECT_FALSE(raw->isChecked());
    EXPECT_FALSE(filter->isChecked());
}

TEST(LogBrowserFrame, FindReplacePrintWindowsAndTheEditPopup)
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("find.log"));
    {
        QFile file(log);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(LogScramble("Order sent\r\norder filled\r\nquote\r\n"));
    }
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath(QStringLiteral("settings")));
    CLogBrowserFrame frame;
    frame.show();
    CLogBrowserView* view = frame.OpenDocument(log);
    ASSERT_TRUE(view);

    // Find selects the next match after the cursor and F3 repeats it, from the top again at
    // the end; match case skips "Order".
    bool found = false;
    WhenShown([&](QWidget* dialog) {
        auto* find = static_cast<CFindDlg*>(dialog);
        find->What()->setText(QStringLiteral("order"));
        find->MatchCase()->setChecked(true);
        Button(dialog, QStringLiteral("다음 찾기(&F)"))->click();
        found = view->textCursor().selectionStart() == 11;
        Button(dialog, QStringLiteral("취소"))->click();
    });
    MenuAction(frame, QStringLiteral("찾기(&F)..."))->trigger();
    EXPECT_TRUE(found);
    MenuAction(frame, QStringLiteral("다음 찾기(&N)"))->trigger();
    EXPECT_EQ(view->textCursor().selectionStart(), 11);
    EXPECT_EQ(view->textCursor().selectedText(), QStringLiteral("order"));

    // Replace all, whatever the case.
    WhenShown([&](QWidget* dialog) {
        auto* replace = static_cast<CFindDlg*>(dialog);
        replace->What()->setText(QStringLiteral("ORDER"));
        replace->MatchCase()->setChecked(false);
        replace->With()->setText(QStringLiteral("fill"));
        Button(dialog, QStringLiteral("모두 바꾸기(&A)"))->click();
        Button(dialog, QStringLiteral("취소"))->click();
    });
    MenuAction(frame, QStringLiteral("바꾸기(&E)..."))->trigger();
    EXPECT_EQ(view->toPlainText(), QStringLiteral("fill sent\nfill filled\nquote"));

    // The preview lays the text out on a page; printing writes it to the chosen file.
    int pages = 0;
    WhenShown([&](QWidget* dialog) {
        if (auto* preview = dialog->findChild<QPrintPreviewWidget*>())
            pages = preview->pageCount();
        static_cast<QDialog*>(dialog)->reject();
    });
    MenuAction(frame, QStringLiteral("인쇄 미리 보기(&V)"))->trigger();
    EXPECT_EQ(pages, 1);
    const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
    frame.Printer().setOutputFormat(QPrinter::PdfFormat);
    frame.Printer().setOutputFileName(pdf);
    WhenShown([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
    MenuAction(frame, QStringLiteral("인쇄(&P)..."))->trigger();
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printed.readAll().startsWith("%PDF"));

    // A new window shows the same file read the same way; the windows dialog closes one.
    view->SetFilterOn(true);
    view->SetFilterTexts({QStringLiteral("quote")});
    MenuAction(frame, QStringLiteral("새 창(&N)"))->trigger();
    ASSERT_EQ(frame.Area()->subWindowList().size(), 2);
    CLogBrowserView* other = frame.ActiveView();
    ASSERT_NE(other, view);
    EXPECT_EQ(other->toPlainText(), QStringLiteral("quote"));
    EXPECT_TRUE(other->FilterOn());
    EXPECT_EQ(frame.Area()->currentSubWindow()->windowTitle(), QStringLiteral("find.log"));
    WhenShown([&](QWidget* dialog) {
        auto* list = dialog->findChild<QListWidget*>();
        ASSERT_EQ(list->count(), 2);
        list->setCurrentRow(1);
        Button(dialog, QStringLiteral("창 닫기(&C)"))->click();
        EXPECT_EQ(list->count(), 1);
        Button(dialog, QStringLiteral("확인"))->click();
    });
    MenuAction(frame, QStringLiteral("창(&W)..."))->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame.Area()->subWindowList().size() == 1; }));
    EXPECT_EQ(frame.ActiveView(), view);

    // The View menu hides and shows the tool bar and the status bar.
    QAction* statusBar = MenuAction(frame, QStringLiteral("상태 표시줄(&S)"));
    ASSERT_TRUE(statusBar);
    statusBar->trigger();
    EXPECT_FALSE(frame.statusBar()->isVisible());
    statusBar->trigger();
    EXPECT_TRUE(frame.statusBar()->isVisible());
    QToolBar* standard = frame.findChild<QToolBar*>();
    ASSERT_TRUE(standard);
    EXPECT_EQ(standard->windowTitle(), QStringLiteral("표준"));
    standard->toggleViewAction()->trigger();
    EXPECT_FALSE(standard->isVisible());

    // "사용자 지정..." chooses the tool bar's commands, kept for the next start.
    const auto barTexts = [](const QToolBar* bar) {
        QStringList texts;
        for (const QAction* action : bar->actions())
            texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
        return texts;
    };
    EXPECT_EQ(barTexts(standard), (QStringList{"새로 만들기(&N)", "열기(&O)...", "저장(&S)", "|", "사용자 지정..."}));
    WhenShown([](QWidget* dialog) {
        auto* list = dialog->findChild<QListWidget*>();
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem* item = list->item(i);
            if (item->text() == QStringLiteral("열기(&O)..."))
                item->setCheckState(Qt::Unchecked);
            if (item->text() == QStringLiteral("찾기(&F)..."))
                item->setCheckState(Qt::Checked);
        }
        Button(dialog, QStringLiteral("확인"))->click();
    });
    standard->actions().last()->trigger();
    const QStringList chosen{"새로 만들기(&N)", "저장(&S)", "찾기(&F)...", "|", "사용자 지정..."};
    EXPECT_EQ(barTexts(standard), chosen);
    {
        CLogBrowserFrame next;
        EXPECT_EQ(barTexts(next.findChild<QToolBar*>()), chosen);
    }

    // A right click shows the popup "편집".
    QStringList popup;
    WhenShown([&](QWidget* menu) {
        popup << static_cast<QMenu*>(menu)->title();
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                popup << action->text();
        menu->close();
    });
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), view->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(view->viewport(), &click);
    EXPECT_EQ(popup, (QStringList{"편집", "잘라내기(&T)", "복사(&C)", "붙여넣기(&P)", "모두 선택(&A)"}));
}

// The user's own tool bars: made and filled in "사용자 지정...", their buttons drawn from
// UserImages.bmp of the working folder, shown and hidden from the View menu, docked
// anywhere, and all of it back at the next start.
TEST(LogBrowserFrame, UserToolbarsAreMadeInCustomizeAndComeBackWhereTheyWere)
{
    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath(QStringLiteral("settings")));
    // Two images: red for the first menu command, blue for the second; later commands have none.
    QImage strip(32, 16, QImage::Format_RGB32);
    strip.fill(Qt::red);
    for (int x = 16; x < 32; ++x)
        for (int y = 0; y < 16; ++y)
            strip.setPixel(x, y, qRgb(0, 0, 255));
    ASSERT_TRUE(strip.save(dir.filePath(QStringLiteral("UserImages.bmp"))));
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const QString log = dir.filePath(QStringLiteral("a.log"));
    {
        QFile file(log);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(LogScramble("line\r\n"));
    }
    const auto imageColor = [](const QAction* button) {
        return button->icon().isNull() ? QColor() : QColor(button->icon().pixmap(16, 16).toImage().pixel(8, 8));
    };
    const auto toolbarsMenu = [](QMainWindow& window) {
        return MenuAction(window, QStringLiteral("도구 모음 및 도킹 창(&T)"))->menu();
    };
    const auto customize = [](CLogBrowserFrame& window, std::function<void(QWidget*)> act) {
        WhenShown(act);
        MenuAction(window, QStringLiteral("도구 모음 및 도킹 창(&T)"))->menu()->actions().last()->trigger();
    };
    const auto tick = [](QWidget* dialog, const QStringList& texts) {
        auto* list = dialog->findChild<QListWidget*>();
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setCheckState(texts.contains(list->item(i)->text()) ? Qt::Checked : Qt::Unchecked);
    };
    {
        CLogBrowserFrame frame;
        frame.show();
        CLogBrowserView* view = frame.OpenDocument(log);
        ASSERT_TRUE(view);
        customize(frame, [&](QWidget* dialog) {
            auto* bars = dialog->findChild<QComboBox*>();
            EXPECT_EQ(bars->itemText(0), QStringLiteral("표준"));
            EXPECT_FALSE(Button(dialog, QStringLiteral("삭제(&D)"))->isEnabled());
            // A blank name or the name of a bar there already makes no bar.
            for (const QString& name : {QStringLiteral(" "), QStringLiteral("표준")}) {
                dialog->findChild<QLineEdit*>()->setText(name);
                Button(dialog, QStringLiteral("새로 만들기(&N)"))->click();
                EXPECT_EQ(bars->count(), 1) << name.toStdString();
            }
            dialog->findChild<QLineEdit*>()->setText(QStringLiteral("내 도구"));
            Button(dialog, QStringLiteral("새로 만들기(&N)"))->click();
            ASSERT_EQ(bars->currentText(), QStringLiteral("내 도구"));
            tick(dialog, {"새로 만들기(&N)", "열기(&O)...", "Normal Text"});
            // Going back to "표준" shows its own commands and leaves the new bar's ticks.
            bars->setCurrentIndex(0);
            EXPECT_EQ(dialog->findChild<QListWidget*>()->item(0)->checkState(), Qt::Checked);
            EXPECT_EQ(dialog->findChild<QListWidget*>()->item(3)->checkState(), Qt::Checked);
            tick(dialog, {"저장(&S)"});
            Button(dialog, QStringLiteral("확인"))->click();
        });
        ASSERT_EQ(frame.UserToolbars().size(), 1);
        QToolBar* mine = frame.UserToolbars()[0];
        EXPECT_EQ(mine->windowTitle(), QStringLiteral("내 도구"));
        EXPECT_TRUE(mine->isVisible());
        const QList<QAction*> buttons = mine->actions();
        ASSERT_EQ(buttons.size(), 3);
        struct Case {
            QString text;
            QColor image;
        };
        const Case cases[] = {{"새로 만들기(&N)", Qt::red}, {"열기(&O)...", Qt::blue}, {"Normal Text", QColor()}};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(buttons[i]->text(), cases[i].text);
            EXPECT_EQ(imageColor(buttons[i]), cases[i].image) << cases[i].text.toStdString();
        }
        // The button runs the menu command on the active view and shows its check.
        buttons[2]->trigger();
        EXPECT_TRUE(view->RawMode());
        EXPECT_TRUE(MenuAction(frame, QStringLiteral("Normal Text"))->isChecked());
        EXPECT_TRUE(buttons[2]->isChecked());
        MenuAction(frame, QStringLiteral("Normal Text"))->trigger();
        EXPECT_FALSE(buttons[2]->isChecked());
        QStringList standard;
        for (const QAction* button : frame.findChild<QToolBar*>(QStringLiteral("Standard"))->actions())
            standard << button->text();
        EXPECT_EQ(standard.first(), QStringLiteral("저장(&S)"));

        // The View menu lists both bars; hiding one there hides it.
        QMenu* bars = toolbarsMenu(frame);
        emit bars->aboutToShow();
        QStringList listed;
        for (const QAction* entry : bars->actions())
            listed << entry->text();
        EXPECT_EQ(listed, (QStringList{"표준", "내 도구", "", "사용자 지정..."}));
        bars->actions()[1]->trigger();
        EXPECT_FALSE(mine->isVisible());
        bars->actions()[1]->trigger();
        EXPECT_TRUE(mine->isVisible());

        // The bars dock on any side and float.
        EXPECT_TRUE(mine->isMovable() && mine->isFloatable());
        EXPECT_EQ(mine->allowedAreas(), Qt::AllToolBarAreas);
        frame.addToolBar(Qt::LeftToolBarArea, mine);
        frame.close();
    }
    {
        // Back at the next start: the bar, its commands and images, and its side.
        CLogBrowserFrame next;
        next.show();
        ASSERT_EQ(next.UserToolbars().size(), 1);
        QToolBar* mine = next.UserToolbars()[0];
        EXPECT_EQ(mine->windowTitle(), QStringLiteral("내 도구"));
        EXPECT_EQ(next.toolBarArea(mine), Qt::LeftToolBarArea);
        ASSERT_EQ(mine->actions().size(), 3);
        EXPECT_EQ(imageColor(mine->actions()[1]), QColor(Qt::blue));
        mine->toggleViewAction()->trigger();
        next.close();
    }
    QFile::remove(dir.filePath(QStringLiteral("UserImages.bmp")));
    {
        // Hidden stays hidden; without the image file the buttons have no images; "삭제"
        // removes the bar for good.
        CLogBrowserFrame next;
        next.show();
        ASSERT_EQ(next.UserToolbars().size(), 1);
        EXPECT_FALSE(next.UserToolbars()[0]->isVisible());
        EXPECT_FALSE(imageColor(next.UserToolbars()[0]->actions()[0]).isValid());
        customize(next, [&](QWidget* dialog) {
            dialog->findChild<QComboBox*>()->setCurrentIndex(1);
            Button(dialog, QStringLiteral("삭제(&D)"))->click();
            EXPECT_EQ(dialog->findChild<QComboBox*>()->count(), 1);
            Button(dialog, QStringLiteral("확인"))->click();
        });
        EXPECT_TRUE(next.UserToolbars().isEmpty());
        EXPECT_TRUE(QTest::qWaitFor([&] { return next.findChildren<QToolBar*>().size() == 1; }));
    }
    {
        CLogBrowserFrame next;
        EXPECT_TRUE(next.UserToolbars().isEmpty());
    }
    QDir::setCurrent(before);
}

} // namespace
