// The main menu's own commands: Capture Screen saves the active screen's picture in an image
// file the user picks, Print has the active screen print, Exit closes the terminal as the
// frame's close does, Tool Bar and Status Bar show and hide their bars (the entries carry
// the bars' check marks), and World Time opens the popup of the cities.
#include "ScreenShell/MainFrame.h"

#include "ScreenShell/ChildFrame.h"
#include "ScreenShell/IMenu.h"
#include "ScreenShell/MyXTPDialogBar.h"
#include "ScreenShell/ScreenShellDoc.h"
#include "ScreenShell/ScreenShellView.h"
#include "ScreenShell/ShellGlobals.h"
#include "ScreenShell/TMenu.h"

#include "DataKeeper/MenuItemData.h"
#include "FormDialogs/ComboBoxMsg.h"

#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "platform/MessageBox.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QStatusBar>

namespace {

CMainFrame::CaptureFileChooser& captureFileChooser()
{
    static CMainFrame::CaptureFileChooser chooser;
    return chooser;
}

QString chooseCaptureFile(QWidget* parent, const QString& suggested)
{
    if (captureFileChooser())
        return captureFileChooser()(parent, suggested);
    return QFileDialog::getSaveFileName(parent, I18NScreen(QStringLiteral("Capture Screen")), suggested,
                                        QStringLiteral("PNG (*.png);;JPEG (*.jpg *.jpeg);;Bitmap (*.bmp)"));
}

// The image format of a file name; PNG when its suffix names none that can be written.
QByteArray formatOf(const QString& path)
{
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    return QImageWriter::supportedImageFormats().contains(suffix) ? suffix : QByteArray("png");
}

} // namespace

void CMainFrame::SetCaptureFileChooser(CaptureFileChooser chooser)
{
    captureFileChooser() = std::move(chooser);
}

CChildFrame* CMainFrame::ActiveScreenFrame() const
{
    return dynamic_cast<CChildFrame*>(m_wndMDIClient->currentSubWindow());
}

void CMainFrame::OnCaptureScreen()
{
    CChildFrame* frame = ActiveScreenFrame();
    if (!frame)
        return;
    // The whole screen window, caption included, as it is seen now.
    const QImage picture = frame->grab().toImage();
    CScreenShellView* view = frame->GetActiveView();
    const QString screen = view && view->GetDocument() && view->GetDocument()->m_pMenuItem
                               ? view->GetDocument()->m_pMenuItem->GetScreenNo()
                               : QStringLiteral("Screen");
    const QString suggested = QStringLiteral("%1/%2_%3.png")
                                  .arg(CMemoryImpl::GetPrivateUserDataDir(), screen,
                                       QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")));
    const QString path = chooseCaptureFile(this, suggested);
    if (path.isEmpty())
        return;
    if (!picture.save(path, formatOf(path).constData())) {
        CLog::SetInfo(__LINE__, "MainFrm", CLog::LOG_ERROR);
        CLog::Log("The screen picture could not be written to '%s'.", path);
        MessageBox(this, I18NScreen(QStringLiteral("The screen picture could not be saved.")), kAppTitle, MB_OK);
    }
}

void CMainFrame::OnPrintActiveScreen()
{
    CChildFrame* frame = ActiveScreenFrame();
    CScreenShellView* view = frame ? frame->GetActiveView() : nullptr;
    if (!view)
        return;
    // A form that prints its pages prints them; any other screen prints its picture.
    SendMessage(view->GetSafeHwnd(), WM_COMMAND,
                view->IsPrintEnabled() ? CScreenShellView::ID_FILE_PRINT : CScreenShellView::ID_FILE_PRINT_SCREEN, 0);
}

void CMainFrame::OnAppExit()
{
    // As the frame's own close: the close asks and saves what it always does.
    PostMessage(m_hWnd, WM_CLOSE);
}

// ---- the bars

void CMainFrame::CreateFrameStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->showMessage(I18NScreen(QStringLiteral("Ready")));
    // The texts the libraries show in the main program's status bar; they may come from
    // any thread. A request's result without an error text ("0101 : ") reads as the
    // screens' status lines read it.
    const QPointer<QStatusBar> shown(bar);
    const QString done = I18NScreen(QStringLiteral("Successfully processed"));
    CLog::SetStatusBarHandler([shown, done](const QString& text) {
        QMetaObject::invokeMethod(shown.data(), [shown, text = CComboBoxMsg::CompletedText(text, done)] {
            if (shown)
                shown->showMessage(text);
        });
    });
}

void CMainFrame::ReleaseFrameStatusBar()
{
    CLog::SetStatusBarHandler({});
}

bool CMainFrame::IsBarShown(UINT id) const
{
    switch (id) {
    case ID_VIEW_TOOLBAR:
        return m_pSideToolBar && m_pSideToolBar->isVisibleTo(this);
    case ID_VIEW_STATUS_BAR: {
        const QStatusBar* bar = findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
        return bar && bar->isVisibleTo(this);
    }
    default:
        return false;
    }
}

void CMainFrame::OnToggleBar(UINT id)
{
    if (id == ID_VIEW_TOOLBAR) {
        ToggleSideToolBar();
    } else if (id == ID_VIEW_STATUS_BAR) {
        if (QStatusBar* bar = findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly))
            bar->setVisible(bar->isHidden());
    }
    UpdateBarEntries(m_pMainMenu);
}

void CMainFrame::UpdateBarEntries(QMenu* menu)
{
    if (!menu)
        return;
    for (QAction* action : menu->actions()) {
        if (QMenu* submenu = action->menu()) {
            UpdateBarEntries(submenu);
            continue;
        }
        const UINT id = UINT(action->data().toInt());
        if (id != ID_VIEW_TOOLBAR && id != ID_VIEW_STATUS_BAR)
            continue;
        const bool shown = IsBarShown(id);
        action->setChecked(shown);
        // The top menu bar's popups are copies made when the menu loaded.
        if (m_pTopMenu && m_pTopMenu->GetMenuBar())
            m_pTopMenu->GetMenuBar()->CheckCommand(id, shown);
    }
}

// ---- world time

void CMainFrame::OnWorldTimeCommand()
{
    // The window system draws the caption, so its clock cannot be clicked: the menu opens
    // the popup below the frame's top right corner, as the clock would.
    OpenWorldTimePopup();
}
