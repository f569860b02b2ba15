/*
 * Runs the main window: menus, tool bars and a tabbed area with one log view per tab. Commands
 * that act on a log look up the view through ActiveView when they run. The view holds its raw and
 * filter modes, and UpdateChecks copies them to the menu after a change or a switch of tab. The
 * constructor gathers the menu commands into m_commands, whose order also picks the user images,
 * then builds the bars from the settings and restores their layout last. OnCustomize rebuilds and
 * saves those bars.
 */
#include "LogBrowserFrame.h"

#include "FilterDlg.h"
#include "CustomizeDlg.h"
#include "FindDlg.h"
#include "LogBrowserView.h"
#include "WindowsDlg.h"

#include "platform/MessageBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QSettings>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QStatusBar>
#include <QToolBar>

namespace {

const QString kLogFilter = QStringLiteral("Log Files (*.log);;All Files (*.*) (*)");
const QString kCompany = QStringLiteral("로컬 응용 프로그램 마법사에서 생성된 응용 프로그램");
const QString kRecentKey = QStringLiteral("Recent File List");
const QString kToolbarKey = QStringLiteral("Toolbar Commands");
const QString kUserToolbarsKey = QStringLiteral("User Toolbars");
const QString kFrameStateKey = QStringLiteral("Frame State");
const QString kUserToolbarPrefix = QStringLiteral("UserToolbar:");
constexpr int kUserImageSize = 16;
constexpr int kRecentCount = 16;

QSettings Settings()
{
    return QSettings(kCompany, QStringLiteral("LogBrowser"));
}

// The strip of 16 by 16 images, left to right; none when the file is missing or unreadable.
QList<QIcon> LoadUserImages(const QString& path)
{
    QList<QIcon> images;
    const QImage strip(path);
    if (strip.isNull() || strip.height() < kUserImageSize)
        return images;
    // Only whole images count: a strip 40 wide gives the images at x 0 and 16, and the last 8
    // columns are ignored.
    for (int x = 0; x + kUserImageSize <= strip.width(); x += kUserImageSize)
        images << QIcon(QPixmap::fromImage(strip.copy(x, 0, kUserImageSize, kUserImageSize)));
    return images;
}

// Bars are saved as menu texts, which the constructor compares with each command's text at the
// next start, so a command whose text changes drops off the saved bars.
QStringList Texts(const QList<QAction*>& commands)
{
    QStringList texts;
    for (const QAction* command : commands)
        texts << command->text();
    return texts;
}

} // namespace

CLogBrowserFrame::CLogBrowserFrame()
    : m_area(new QMdiArea(this))
{
    setWindowTitle(QStringLiteral("LogBrowser"));
    m_area->setViewMode(QMdiArea::TabbedView);
    m_area->setTabsClosable(true);
    setCentralWidget(m_area);
    statusBar();

    QMenu* file = menuBar()->addMenu(QStringLiteral("파일(&F)"));
    file->addAction(QStringLiteral("새로 만들기(&N)"), QKeySequence::New, this, [this] {
        // With a view open this asks for a file to load into that view; a blank document is made
        // only when there is none.
        if (ActiveView())
            OnOpen();
        else
            OpenDocument();
    });
    file->addAction(QStringLiteral("열기(&O)..."), QKeySequence::Open, this, &CLogBrowserFrame::OnOpen);
    file->addAction(QStringLiteral("닫기(&C)"), this, [this] { m_area->closeActiveSubWindow(); });
    file->addAction(QStringLiteral("저장(&S)"), QKeySequence::Save, this, [this] { OnSave(false); });
    file->addAction(QStringLiteral("다른 이름으로 저장(&A)..."), this, [this] { OnSave(true); });
    file->addSeparator();
    file->addAction(QStringLiteral("인쇄(&P)..."), QKeySequence::Print, this, &CLogBrowserFrame::OnPrint);
    file->addAction(QStringLiteral("인쇄 미리 보기(&V)"), this, &CLogBrowserFrame::OnPrintPreview);
    file->addAction(QStringLiteral("인쇄 설정(&R)..."), this, [this] {
        QPageSetupDialog dialog(&m_printer, this);
        dialog.exec();
    });
    file->addSeparator();
    m_recent = file->addMenu(QStringLiteral("최근에 사용한 파일"));
    connect(m_recent, &QMenu::aboutToShow, this, &CLogBrowserFrame::FillRecentMenu);
    file->addSeparator();
    file->addAction(QStringLiteral("끝내기(&X)"), this, &QWidget::close);

    // The edit commands of the active view.
    QMenu* edit = menuBar()->addMenu(QStringLiteral("편집(&E)"));
    // Wraps a QPlainTextEdit member function in a handler. The active view is looked up when the
    // command runs, not when the menu is built, so it follows tab changes.
    const auto onView = [this](void (QPlainTextEdit::*command)()) {
        return [this, command] {
            if (CLogBrowserView* view = ActiveView())
                (view->*command)();
        };
    };
    // Each command also has its older key: Alt+Backspace, Shift+Delete, Ctrl+Insert and
    // Shift+Insert.
    const auto keys = [](QKeySequence::StandardKey key, QKeyCombination older) {
        return QList<QKeySequence>{QKeySequence(key), QKeySequence(older)};
    };
    edit->addAction(QStringLiteral("실행 취소(&U)"), this, onView(&QPlainTextEdit::undo))
        ->setShortcuts(keys(QKeySequence::Undo, Qt::ALT | Qt::Key_Backspace));
    edit->addSeparator();
    edit->addAction(QStringLiteral("잘라내기(&T)"), this, onView(&QPlainTextEdit::cut))
        ->setShortcuts(keys(QKeySequence::Cut, Qt::SHIFT | Qt::Key_Delete));
    edit->addAction(QStringLiteral("복사(&C)"), this, onView(&QPlainTextEdit::copy))
        ->setShortcuts(keys(QKeySequence::Copy, Qt::CTRL | Qt::Key_Insert));
    edit->addAction(QStringLiteral("붙여넣기(&P)"), this, onView(&QPlainTextEdit::paste))
        ->setShortcuts(keys(QKeySequence::Paste, Qt::SHIFT | Qt::Key_Insert));
    edit->addAction(QStringLiteral("모두 선택(&A)"), QKeySequence::SelectAll, this, onView(&QPlainTextEdit::selectAll));
    edit->addSeparator();
    edit->addAction(QStringLiteral("찾기(&F)..."), QKeySequence(Qt::CTRL | Qt::Key_F), this, [this] { OnFind(false); });
    edit->addAction(QStringLiteral("다음 찾기(&N)"), QKeySequence(Qt::Key_F3), this, &CLogBrowserFrame::OnFindNext);
    edit->addAction(QStringLiteral("바꾸기(&E)..."), QKeySequence(Qt::CTRL | Qt::Key_H), this, [this] { OnFind(true); });

    QMenu* view = menuBar()->addMenu(QStringLiteral("보기(&V)"));
    m_rawMode = view->addAction(QStringLiteral("Normal Text"), this, &CLogBrowserFrame::OnRawMode);
    m_rawMode->setCheckable(true);
    view->addAction(QStringLiteral("Filter Text"), this, &CLogBrowserFrame::OnFilterText);
    m_filterOn = view->addAction(QStringLiteral("Filter 적용"), this, &CLogBrowserFrame::OnFilterOn);
    m_filterOn->setCheckable(true);

    QMenu* window = menuBar()->addMenu(QStringLiteral("창(&W)"));
    window->addAction(QStringLiteral("새 창(&N)"), this, &CLogBrowserFrame::OnNewWindow);
    window->addAction(QStringLiteral("창(&W)..."), this, [this] {
        CWindowsDlg dialog(m_area, this);
        dialog.exec();
    });
    window->addAction(QStringLiteral("다음 창"), QKeySequence(Qt::Key_F6), m_area, &QMdiArea::activateNextSubWindow);
    window->addAction(QStringLiteral("이전 창"), QKeySequence(Qt::SHIFT | Qt::Key_F6), m_area,
                      &QMdiArea::activatePreviousSubWindow);

    QMenu* help = menuBar()->addMenu(QStringLiteral("도움말(&H)"));
    help->addAction(QStringLiteral("LogBrowser 정보(&A)..."), this, [this] {
        QMessageBox box(QMessageBox::Information, QStringLiteral("LogBrowser 정보"), QStringLiteral("LogBrowser, 버전 1.0"),
                        QMessageBox::NoButton, this);
        box.addButton(QStringLiteral("확인"), QMessageBox::AcceptRole);
        box.exec();
    });

    // Every command of the menus can go on the tool bar; by default new, open and save.
    for (QAction* menu : menuBar()->actions())
        for (QAction* command : menu->menu()->actions())
            if (!command->isSeparator() && !command->menu())
                m_commands << command;
    // Bars dock on any side, float, and sit side by side or tabbed with docking panes.
    setDockOptions(AnimatedDocks | AllowNestedDocks | AllowTabbedDocks);
    m_bar = MakeToolbar(QStringLiteral("표준"), QStringLiteral("Standard"));
    m_customize = new QAction(QStringLiteral("사용자 지정..."), this);
    connect(m_customize, &QAction::triggered, this, &CLogBrowserFrame::OnCustomize);
    // Without a saved value the bar gets file actions 0, 1 and 3, since index 2 is the close
    // command. Either way m_commands is walked in order, so the buttons stand in menu order
    // whatever order was saved.
    const QVariant saved = Settings().value(kToolbarKey);
    QList<QAction*> onBar;
    for (QAction* command : m_commands)
        if (saved.isValid() ? saved.toStringList().contains(command->text())
                            : command == file->actions().at(0) || command == file->actions().at(1) ||
                                  command == file->actions().at(3))
            onBar << command;
    FillToolbar(onBar);
    m_userImages = LoadUserImages(QDir::current().filePath(QStringLiteral("UserImages.bmp")));
    QList<CToolbarCommands> userBars;
    QSettings settings = Settings();
    const int savedBars = settings.beginReadArray(kUserToolbarsKey);
    for (int i = 0; i < savedBars; ++i) {
        settings.setArrayIndex(i);
        CToolbarCommands bar{settings.value(QStringLiteral("name")).toString(), {}};
        const QStringList texts = settings.value(QStringLiteral("commands")).toStringList();
        for (QAction* command : m_commands)
            if (texts.contains(command->text()))
                bar.commands << command;
        if (!bar.name.isEmpty())
            userBars << bar;
    }
    // Leaves the array's group, so that kFrameStateKey below is read from the top level, where
    // closeEvent writes it.
    settings.endArray();
    FillUserToolbars(userBars);
    // The bars can be hidden and shown again from the View menu.
    QAction* first = view->actions().value(0);
    // This menu and the status entry join the View menu after m_commands was gathered, so neither
    // is offered for a tool bar and the image positions do not shift.
    m_bars = new QMenu(QStringLiteral("도구 모음 및 도킹 창(&T)"), view);
    connect(m_bars, &QMenu::aboutToShow, this, &CLogBrowserFrame::FillToolbarsMenu);
    FillToolbarsMenu();
    view->insertMenu(first, m_bars);
    QAction* status = new QAction(QStringLiteral("상태 표시줄(&S)"), view);
    status->setCheckable(true);
    status->setChecked(true);
    connect(status, &QAction::toggled, statusBar(), &QWidget::setVisible);
    view->insertAction(first, status);
    view->insertSeparator(first);

    connect(m_area, &QMdiArea::subWindowActivated, this, [this] { UpdateChecks(); });
    setAcceptDrops(true);
    resize(900, 600);
    // restoreState finds bars by object name, so the user bars must already exist here. With
    // nothing saved the byte array is empty and the bars stay where they were made.
    restoreState(settings.value(kFrameStateKey).toByteArray());
}

QToolBar* CLogBrowserFrame::MakeToolbar(const QString& title, const QString& name)
{
    QToolBar* bar = addToolBar(title);
    // The object name keys the bar's place in the saved frame state.
    bar->setObjectName(name);
    bar->setMovable(true);
    bar->setFloatable(true);
    bar->setAllowedAreas(Qt::AllToolBarAreas);
    return bar;
}

void CLogBrowserFrame::FillToolbarsMenu()
{
    // QMenu::clear deletes only actions the menu owns, such as its separator; the toggle actions
    // belong to their bars and m_customize to the frame, so they outlive the refill.
    m_bars->clear();
    m_bars->addAction(m_bar->toggleViewAction());
    for (QToolBar* bar : m_userBars)
        m_bars->addAction(bar->toggleViewAction());
    m_bars->addSeparator();
    m_bars->addAction(m_customize);
}

// Makes the user bars match the given list. With bars A and B and a list of B and C, B is emptied
// and refilled, C is made, and A is removed.
void CLogBrowserFrame::FillUserToolbars(const QList<CToolbarCommands>& bars)
{
    // A bar kept by name keeps its place; a removed one goes.
    QList<QToolBar*> kept;
    for (const CToolbarCommands& commands : bars) {
        const QString name = kUserToolbarPrefix + commands.name;
        QToolBar* bar = nullptr;
        for (QToolBar* old : m_userBars)
            if (old->objectName() == name)
                bar = old;
        if (!bar) {
            bar = MakeToolbar(commands.name, name);
            // A bar made while the window shows is not shown with it.
            if (isVisible())
                bar->show();
        }
        // Bars still wanted leave m_userBars here, so what remains after the loop is exactly the
        // set to remove.
        m_userBars.removeAll(bar);
        // QToolBar::clear takes actions off the bar without deleting them, so the buttons made for
        // it earlier are deleted here; the parent test spares actions owned elsewhere.
        for (QAction* button : bar->actions())
            if (button->parent() == bar)
                button->deleteLater();
        bar->clear();
        // The buttons stand for the menu commands with the user's images; checks and
        // enabling follow the commands.
        for (QAction* command : commands.commands) {
            auto* button = new QAction(command->text(), bar);
            // The command's place in m_commands picks the image: with two images loaded, commands
            // 0 and 1 use them and command 2 falls back to its own icon.
            button->setIcon(m_userImages.value(int(m_commands.indexOf(command)), command->icon()));
            button->setCheckable(command->isCheckable());
            // Runs once now and again on each change of the command. The button is the
            // connection's context object, so deleting the button ends the link.
            const auto follow = [button, command] {
                button->setChecked(command->isChecked());
                button->setEnabled(command->isEnabled());
            };
            follow();
            connect(command, &QAction::changed, button, follow);
            // A click flips a checkable button before the command runs, and the command may settle
            // on another state; copying that state back keeps the two equal.
            connect(button, &QAction::triggered, command, [button, command] {
                command->trigger();
                button->setChecked(command->isChecked());
            });
            bar->addAction(button);
        }
        kept << bar;
    }
    for (QToolBar* gone : m_userBars) {
        removeToolBar(gone);
        gone->deleteLater();
    }
    m_userBars = kept;
    m_userCommands = bars;
}

void CLogBrowserFrame::closeEvent(QCloseEvent* event)
{
    QSettings settings = Settings();
    settings.setValue(kFrameStateKey, saveState());
    QMainWindow::closeEvent(event);
}

// Null when the area has no current tab. The cast is unchecked and relies on each sub-window
// holding a CLogBrowserView, as AddDocument adds them.
CLogBrowserView* CLogBrowserFrame::ActiveView() const
{
    QMdiSubWindow* window = m_area->currentSubWindow();
    return window ? static_cast<CLogBrowserView*>(window->widget()) : nullptr;
}

// Opens a new tab, blank for an empty path. The file is loaded before the view joins the area, so
// a failed load leaves no tab behind and returns null.
CLogBrowserView* CLogBrowserFrame::OpenDocument(const QString& path)
{
    auto* view = new CLogBrowserView;
    if (!path.isEmpty() && !view->LoadFile(path)) {
        delete view;
        return nullptr;
    }
    AddDocument(view, path.isEmpty() ? QStringLiteral("LogBrowser1") : QFileInfo(path).fileName());
    return view;
}

void CLogBrowserFrame::AddDocument(CLogBrowserView* view, const QString& title)
{
    // The sub-window takes over the view, and WA_DeleteOnClose frees both on closing; without it a
    // closed tab would only be hidden.
    QMdiSubWindow* window = m_area->addSubWindow(view);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(title);
    window->showMaximized();
    m_area->setActiveSubWindow(window);
    UpdateChecks();
}

void CLogBrowserFrame::OnOpen()
{
    const QString path = QFileDialog::getOpenFileName(this, QString(), QStringLiteral("*.log"), kLogFilter);
    if (!path.isEmpty())
        OpenInView(path);
}

// Loads into the active view, replacing its file, and opens a tab only when there is none. The
// title and the recent list change only after a successful load.
bool CLogBrowserFrame::OpenInView(const QString& path)
{
    CLogBrowserView* view = ActiveView();
    if (!view) {
        if (!OpenDocument(path))
            return false;
    } else if (view->LoadFile(path)) {
        m_area->currentSubWindow()->setWindowTitle(QFileInfo(path).fileName());
    } else {
        return false;
    }
    RememberFile(path);
    return true;
}

QStringList CLogBrowserFrame::RecentFiles() const
{
    return Settings().value(kRecentKey).toStringList();
}

void CLogBrowserFrame::RememberFile(const QString& path)
{
    QStringList files = RecentFiles();
    // The absolute path gives a file one entry whether it was named relatively or in full.
    // Removing it before the prepend moves a reopened file to the top, and a 17th entry is cut off
    // the end.
    const QString full = QFileInfo(path).absoluteFilePath();
    files.removeAll(full);
    files.prepend(full);
    QSettings settings = Settings();
    settings.setValue(kRecentKey, files.mid(0, kRecentCount));
}

void CLogBrowserFrame::FillRecentMenu()
{
    m_recent->clear();
    const QStringList files = RecentFiles();
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        // The path goes in last, so a "%1" inside it is not taken for a placeholder: "/a.log" at
        // index 0 reads "&1 /a.log". The handler keeps its own copy of the path, since the list is
        // gone by the time of the click.
        m_recent->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(path), this, [this, path] { OpenInView(path); });
    }
}

void CLogBrowserFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CLogBrowserFrame::dropEvent(QDropEvent* event)
{
    // Unlike OnOpen, this gives each dropped local file its own tab, and remembers only the files
    // that load.
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile() && OpenDocument(url.toLocalFile()))
            RememberFile(url.toLocalFile());
}

void CLogBrowserFrame::OnSave(bool choosePath)
{
    CLogBrowserView* view = ActiveView();
    if (!view)
        return;
    QString path = view->Path();
    // A view without a path is asked for one even on a plain save. Cancelling leaves the path
    // empty, which skips both the write and the message.
    if (choosePath || path.isEmpty())
        path = QFileDialog::getSaveFileName(this, QString(), path, kLogFilter);
    if (!path.isEmpty() && !view->SaveFile(path))
        MessageBox(this, QStringLiteral("%1 cannot be written.").arg(path), QStringLiteral("LogBrowser"), MB_OK);
}

void CLogBrowserFrame::OnRawMode()
{
    // The click has already flipped the menu's own tick, so UpdateChecks sets it again from the
    // view's real state.
    if (CLogBrowserView* view = ActiveView())
        view->SetRawMode(!view->RawMode());
    UpdateChecks();
}

void CLogBrowserFrame::OnFilterText()
{
    CLogBrowserView* view = ActiveView();
    if (!view)
        return;
    CFilterDlg dialog(view->FilterTexts(), this);
    if (dialog.exec() == QDialog::Accepted)
        view->SetFilterTexts(dialog.Filters());
}

void CLogBrowserFrame::OnFilterOn()
{
    if (CLogBrowserView* view = ActiveView())
        view->SetFilterOn(!view->FilterOn());
    UpdateChecks();
}

// setChecked does not emit triggered, so this cannot run OnRawMode or OnFilterOn again. With no
// view both entries are unticked and disabled.
void CLogBrowserFrame::UpdateChecks()
{
    const CLogBrowserView* view = ActiveView();
    m_rawMode->setChecked(view && view->RawMode());
    m_filterOn->setChecked(view && view->FilterOn());
    m_rawMode->setEnabled(view);
    m_filterOn->setEnabled(view);
}

void CLogBrowserFrame::OnPrint()
{
    CLogBrowserView* view = ActiveView();
    if (!view)
        return;
    QPrintDialog dialog(&m_printer, this);
    if (dialog.exec() == QDialog::Accepted)
        view->print(&m_printer);
}

void CLogBrowserFrame::OnPrintPreview()
{
    CLogBrowserView* view = ActiveView();
    if (!view)
        return;
    QPrintPreviewDialog dialog(&m_printer, this);
    // The preview can ask for its pages more than once, for example after a settings change, so
    // the printing is done in the handler, on the printer it is given.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, view, [view](QPrinter* printer) { view->print(printer); });
    dialog.exec();
}

void CLogBrowserFrame::OnFind(bool replace)
{
    CLogBrowserView* view = ActiveView();
    if (!view)
        return;
    CFindDlg dialog(view, replace, this);
    // Replaces the text set by the dialog's constructor: a selection wins, otherwise the last
    // search comes back.
    dialog.What()->setText(view->textCursor().hasSelection() ? view->textCursor().selectedText() : m_findText);
    dialog.MatchCase()->setChecked(m_findMatchCase);
    dialog.exec();
    // Kept however the dialog was closed, so that OnFindNext can repeat the search without it.
    m_findText = dialog.What()->text();
    m_findMatchCase = dialog.MatchCase()->isChecked();
}

void CLogBrowserFrame::OnFindNext()
{
    CLogBrowserView* view = ActiveView();
    if (!view)
        return;
    if (m_findText.isEmpty())
        OnFind(false);
    else if (!CFindDlg::FindNext(view, m_findText, m_findMatchCase))
        CFindDlg::ShowNotFound(this, m_findText);
}

void CLogBrowserFrame::OnNewWindow()
{
    const CLogBrowserView* view = ActiveView();
    if (!view || view->Path().isEmpty()) {
        OpenDocument();
        return;
    }
    // Another view of the same file, read the same way.
    auto* other = new CLogBrowserView;
    other->SetRawMode(view->RawMode());
    other->SetFilterOn(view->FilterOn());
    other->SetFilterTexts(view->FilterTexts());
    // Until AddDocument hands it to a sub-window the new view has no owner, so a failed load must
    // delete it.
    if (!other->LoadFile(view->Path())) {
        delete other;
        return;
    }
    AddDocument(other, QFileInfo(view->Path()).fileName());
}

// The separator and m_customize close the bar even when no command is chosen, so OnCustomize has
// to skip both when it reads the bar back.
void CLogBrowserFrame::FillToolbar(const QList<QAction*>& commands)
{
    m_bar->clear();
    m_bar->addActions(commands);
    m_bar->addSeparator();
    m_bar->addAction(m_customize);
}

void CLogBrowserFrame::OnCustomize()
{
    QList<QAction*> onBar;
    for (QAction* button : m_bar->actions())
        if (button != m_customize && !button->isSeparator())
            onBar << button;
    CCustomizeDlg dialog(m_commands, QList<CToolbarCommands>{{m_bar->windowTitle(), onBar}} + m_userCommands, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QList<CToolbarCommands> chosen = dialog.Chosen();
    // The standard bar went in first and the dialog does not delete index 0, so there is an entry
    // to take; the rest are the user bars.
    const QList<QAction*> standard = chosen.takeFirst().commands;
    FillToolbar(standard);
    FillUserToolbars(chosen);
    QSettings settings = Settings();
    settings.setValue(kToolbarKey, Texts(standard));
    // The size is stored with the array, so after going from three bars to one, leftover entries
    // are not read back, and an empty list stores 0.
    settings.beginWriteArray(kUserToolbarsKey, int(chosen.size()));
    for (int i = 0; i < chosen.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("name"), chosen[i].name);
        settings.setValue(QStringLiteral("commands"), Texts(chosen[i].commands));
    }
    settings.endArray();
}
