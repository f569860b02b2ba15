/*
 * Builds the gallery's main window: an outlook-style bar on one side and a panel with a page
 * stack, a splitter and a log on the other. The bar's messages arrive in
 * CGalleryWindow::WindowProc, which turns them into notices, layout changes or commands for
 * onCommand. Notices from the bar and from the separately opened pages all pass through notice(),
 * which logs them and forwards them to an installed handler. The panel receives its splitter's
 * messages in a WindowProc of its own.
 */
#include "GalleryWindow.h"

#include "ChartPane.h"
#include "TreeListPage.h"
#include "ControlsPage.h"
#include "WidgetsPage.h"
#include "WorkspacePage.h"
#include "EditorPages.h"
#include "PanePage.h"

#include "ChartKernel/CaptureWndToFile.h"
#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/OutlookTLCtrl.h"
#include "ChartKernel/OutsidePrograms.h"
#include "ChartKernel/PostedText.h"
#include "ChartKernel/SplitterBar.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// These numbers are the last argument of the bar's entries in fillBar and come back in the low
// word of WM_COMMAND. ShowChart to ShowCandle must stay consecutive and in page order, since
// onCommand subtracts ShowChart to get the page: ShowPatterns gives 512 - 510 = 2. ShowPane is
// outside that run and has a case of its own.
enum Command : UINT {
    SaveBmp = 501,
    SaveGif = 502,
    Animate = 503,
    ButtonsBelow = 504,
    ButtonsAround = 505,
    SwapSides = 506,
    OpenWidgets = 507,
    OpenWorkspaceFile = 508,
    OpenTreeList = 509,
    ShowChart = 510,
    ShowFormula = 511,
    ShowPatterns = 512,
    ShowCandle = 513,
    OpenControls = 514,
    ShowPane = 515,
    ExportPane = 516,
};

constexpr int kSplitterHeight = 4;
// Marks a dropped text as an indicator; WindowProc cuts it off before it reads the name.
const QString kIndicatorPrefix = QStringLiteral("[Indica]");

// The settings page the "Pages" folder embeds, as the indicator dialog embeds its pages.
QWidget* MakeSettingsPage()
{
    // Made without a parent, so the caller has to give it one, as fillBar does with the bar.
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    auto* period = new QSpinBox(page);
    period->setRange(1, 200);
    period->setValue(20);
    form->addRow(QStringLiteral("Period"), period);
    auto* width = new QSpinBox(page);
    width->setRange(1, 5);
    width->setValue(2);
    form->addRow(QStringLiteral("Line width"), width);
    form->addRow(new QLabel(QStringLiteral("An embedded page:\nthe bar places and shows it."), page));
    page->resize(160, 120);
    return page;
}

} // namespace

// ---- the panel

CGalleryPanel::CGalleryPanel(QWidget* parent) : QWidget(parent)
{
    m_hWnd.Create(this, this);
    m_pPages = new QStackedWidget(this);
    m_pChart = new CChartPane(m_pPages);
    m_pFormula = new CFormulaPage(m_pPages);
    // The order of the addWidget calls fixes the page numbers: chart 0, formula 1, patterns 2,
    // candle 3, pane 4. CGalleryPanel::Page, the command numbers and the names in
    // GalleryActions.cpp all rely on it.
    m_pPages->addWidget(m_pChart);
    m_pPages->addWidget(m_pFormula);
    m_pPages->addWidget(MakePatternPage(m_pPages));
    m_pPages->addWidget(MakeCandlePage(m_pPages));
    m_pPane = new CPanePage(m_pPages);
    m_pPages->addWidget(m_pPane);
    m_pLog = new QPlainTextEdit(this);
    m_pLog->setReadOnly(true);
    m_pLog->setPlaceholderText(QStringLiteral("Messages of the bar appear here."));
    m_pSplitter = new CSplitterBar;
    m_pSplitter->Create(0, RECT{0, 0, 10, kSplitterHeight}, this, 2001, 1);
}

// The enum value is used directly as the index in the stack.
void CGalleryPanel::ShowPage(Page page)
{
    m_pPages->setCurrentIndex(page);
}

void CGalleryPanel::Log(const QString& line)
{
    m_pLog->appendPlainText(line);
}

void CGalleryPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Falls back to two thirds of the height when the split is unset or no longer fits: at a
    // height of 600 a split of 0, or of 596 and more, becomes 400. Any other value is kept, so a
    // position the user dragged to survives a resize.
    if (m_nSplit <= 0 || m_nSplit >= height() - kSplitterHeight)
        m_nSplit = height() * 2 / 3;
    layoutPanes();
}

void CGalleryPanel::layoutPanes()
{
    // The two panes meet at m_nSplit without a gap, and the splitter is then told which widgets it
    // divides.
    m_pPages->setGeometry(0, 0, width(), m_nSplit);
    m_pLog->setGeometry(0, m_nSplit, width(), height() - m_nSplit);
    m_pSplitter->SetPanes(m_pPages, m_pLog);
    // A press anywhere on the bar may start a drag.
    m_pSplitter->SetFullChartRegion(CRect(-width(), -height(), 2 * width(), 2 * height()));
}

LRESULT CGalleryPanel::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // m_nSplit is the middle of the bar, not its top: a bar dropped with its top at 398 gives 398
    // + 2 = 400. Storing it lets the next resizeEvent keep the new position.
    if (message == WM_SPLITTER_MOVED) {
        // The bar moved itself; the panes follow it.
        m_nSplit = m_pSplitter->geometry().top() + kSplitterHeight / 2;
        m_pSplitter->MovePanes();
        Log(QStringLiteral("SPLITTER %1").arg(lParam));
        return 0;
    }
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

// ---- the gallery

CGalleryWindow::CGalleryWindow()
{
    setWindowTitle(QStringLiteral("ChartGallery"));
    // The window handle is made before the bar, because fillBar passes it on as the target of the
    // bar's messages.
    m_hWnd.Create(this, this, QStringLiteral("ChartGallery"));
    m_pPanel = new CGalleryPanel(this);
    m_pBar = new COutlookTLCtrl;
    m_pBar->Create(this, 1001);
    m_pBar->m_nButtonHeight = 23;
    m_pBar->EnableResizing(1);
    fillBar();
}

CGalleryWindow::~CGalleryWindow()
{
    // A destructor's body runs before the members and the QWidget base are destroyed, so the bar
    // goes while m_hWnd and everything its callback reads still exist.
    delete m_pBar;
}

// Creates the page on first use and afterwards brings the same one to the front, so its state
// lasts between calls. The window keeps ownership; callers only borrow the pointer. The other two
// page openers work likewise.
CControlsPage* CGalleryWindow::OpenControlsPage()
{
    if (!m_pControlsPage) {
        m_pControlsPage = std::make_unique<CControlsPage>();
        m_pControlsPage->SetNoticeHandler([this](const QString& line) { notice(line); });
    }
    m_pControlsPage->show();
    m_pControlsPage->raise();
    return m_pControlsPage.get();
}

CWidgetsPage* CGalleryWindow::OpenWidgetsPage()
{
    if (!m_pWidgetsPage) {
        m_pWidgetsPage = std::make_unique<CWidgetsPage>();
        m_pWidgetsPage->SetNoticeHandler([this](const QString& line) { notice(line); });
    }
    m_pWidgetsPage->show();
    m_pWidgetsPage->raise();
    return m_pWidgetsPage.get();
}

// The folder is used only when the page is first made. Later calls return the existing page
// whatever folder they name, which lets the scripted tree actions call this without one.
CTreeListPage* CGalleryWindow::OpenTreeListPage(const QString& libraryFolder)
{
    if (!m_pTreeListPage) {
        m_pTreeListPage = std::make_unique<CTreeListPage>(libraryFolder);
        m_pTreeListPage->SetNoticeHandler([this](const QString& line) { notice(line); });
    }
    m_pTreeListPage->show();
    m_pTreeListPage->raise();
    return m_pTreeListPage.get();
}

void CGalleryWindow::fillBar()
{
    COutlookTLCtrl& bar = *m_pBar;
    bar.SetParentCtrl(m_hWnd);
    // Called by the bar for an entry's state: everything is enabled, and the check marks are read
    // from the bar's own fields, so no second copy has to be kept in step. The two radio entries
    // test the same m_nLayoutMode, so at most one is marked.
    bar.SetParentTask(m_hWnd, [this](COLTLCCmdUI& ui) {
        ui.Enable(TRUE);
        switch (ui.m_nID) {
        case Animate:
            ui.SetCheck(m_pBar->m_bAnimate);
            break;
        case ButtonsBelow:
            ui.SetCheck(m_pBar->m_nLayoutMode == 0);
            break;
        case ButtonsAround:
            ui.SetCheck(m_pBar->m_nLayoutMode == 1);
            break;
        default:
            break;
        }
    });
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);

    bar.AddFolder(QStringLiteral("Indicators"), closed, open, 0);
    // Headings and their entries share one running index, which starts again at 0 in each folder:
    // "Price" is 0, its three entries are 1 to 3, and "Oscillators" is 4. A new entry must
    // therefore go in with row++ at its place.
    int row = 0;
    bar.AddFolderItem(QStringLiteral("Price"), row++, 0);
    bar.AddSubItem(QStringLiteral("가격/중복지표"), QIcon(), OLTL_DRAGGABLE, row++, 0, 1, 0);
    bar.AddSubItem(QStringLiteral("Moving average"), QIcon(), OLTL_DRAGGABLE, row++, 0, 2, 0);
    bar.AddSubItem(QStringLiteral("Bollinger bands"), QIcon(), OLTL_DRAGGABLE, row++, 0, 3, 0);
    bar.AddFolderItem(QStringLiteral("Oscillators"), row++, 0);
    bar.AddSubItem(QStringLiteral("MACD"), QIcon(), OLTL_DRAGGABLE, row++, 0, 7, 0);
    bar.AddSubItem(QStringLiteral("RSI"), QIcon(), OLTL_DRAGGABLE, row++, 0, 8, 0);
    bar.AddSubItem(QStringLiteral("Stochastic"), QIcon(), OLTL_DRAGGABLE, row++, 0, 9, 0);

    bar.AddFolder(QStringLiteral("Tasks"), closed, open, 1);
    row = 0;
    bar.AddFolderItem(QStringLiteral("Picture"), row++, 0);
    // Task entries carry a command number last, where the draggable indicators above have 0 there
    // and a number of their own before it.
    bar.AddSubItem(QStringLiteral("Save picture as BMP"), QIcon(), OLTL_BULLET, row++, 0, 0, SaveBmp);
    bar.AddSubItem(QStringLiteral("Save picture as GIF"), QIcon(), OLTL_BULLET, row++, 0, 0, SaveGif);
    bar.AddSubItem(QStringLiteral("Export the pane's picture"), QIcon(), OLTL_BULLET, row++, 0, 0, ExportPane);
    bar.AddFolderItem(QStringLiteral("Bar"), row++, 0);
    bar.AddSubItem(QStringLiteral("Animate folders"), QIcon(), OLTL_CHECK, row++, 0, 0, Animate);
    bar.AddSubItem(QStringLiteral("Buttons at the bottom"), QIcon(), OLTL_RADIO, row++, 0, 0, ButtonsBelow);
    bar.AddSubItem(QStringLiteral("Buttons around the folder"), QIcon(), OLTL_RADIO, row++, 0, 0, ButtonsAround);
    bar.AddSubItem(QStringLiteral("Swap sides"), QIcon(), OLTL_LINK, row++, 0, 0, SwapSides);
    bar.AddFolderItem(QStringLiteral("Widgets"), row++, 0);
    bar.AddSubItem(QStringLiteral("Chart widgets page"), QIcon(), OLTL_LINK, row++, 0, 0, OpenWidgets);
    bar.AddSubItem(QStringLiteral("Indicator tree page"), QIcon(), OLTL_LINK, row++, 0, 0, OpenTreeList);
    bar.AddSubItem(QStringLiteral("Tips, buttons and grid"), QIcon(), OLTL_LINK, row++, 0, 0, OpenControls);
    bar.AddFolderItem(QStringLiteral("Chart dialogs"), row++, 0);
    bar.AddSubItem(QStringLiteral("Open a workspace"), QIcon(), OLTL_BULLET, row++, 0, 0, OpenWorkspaceFile);

    bar.AddFolder(QStringLiteral("Pages"), closed, open, 2);
    bar.AddFolderItem(QStringLiteral("@"), 0, 0);
    QWidget* page = MakeSettingsPage();
    // The page becomes a child of the bar and stays hidden until the bar places it; otherwise it
    // could show up in the bar's corner.
    page->setParent(m_pBar);
    page->hide();
    bar.AddSubItem(page, 0, true);

    bar.AddFolder(QStringLiteral("Editors"), closed, open, 3);
    row = 0;
    bar.AddFolderItem(QStringLiteral("Show"), row++, 0);
    bar.AddSubItem(QStringLiteral("Chart"), QIcon(), OLTL_LINK, row++, 0, 0, ShowChart);
    bar.AddSubItem(QStringLiteral("Formula editor"), QIcon(), OLTL_LINK, row++, 0, 0, ShowFormula);
    bar.AddSubItem(QStringLiteral("Candle patterns"), QIcon(), OLTL_LINK, row++, 0, 0, ShowPatterns);
    bar.AddSubItem(QStringLiteral("Candle bar"), QIcon(), OLTL_LINK, row++, 0, 0, ShowCandle);
    bar.AddSubItem(QStringLiteral("Price and volume pane"), QIcon(), OLTL_LINK, row++, 0, 0, ShowPane);

    // Comes after the last folder, when all the entries are in place.
    bar.CalcMaxItemIndex();
}

void CGalleryWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutSides();
}

void CGalleryWindow::layoutSides()
{
    // The bar gets the width it asks for, but at least 4 pixels, and it leaves 40 for the panel
    // where there is room: in a window 800 wide it ends at 760. The inner max keeps the upper
    // bound from falling below the lower one in a very narrow window, which std::clamp does not
    // allow.
    const int barWidth = std::clamp(m_pBar->CalcFixedLayout(FALSE, FALSE).cx, 4, std::max(4, width() - 40));
    const int left = m_bBarOnRight ? width() - barWidth : 0;
    m_pBar->setGeometry(left, 0, barWidth, height());
    m_pPanel->setGeometry(m_bBarOnRight ? 0 : barWidth, 0, width() - barWidth, height());
}

void CGalleryWindow::notice(const QString& line)
{
    m_pPanel->Log(line);
    // The handler is optional; without one the line goes only to the panel's log.
    if (m_notice)
        m_notice(line);
}

LRESULT CGalleryWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CHART_MESSAGE_DLG_END:
        // Here lParam points directly at UTF-16 text that ends in a zero. fromUtf16 copies it, so
        // the pointer need not outlive the call.
        notice(QStringLiteral("MESSAGE END %1 %2").arg(wParam).arg(QString::fromUtf16(reinterpret_cast<const char16_t*>(lParam))));
        return 0;
    case WM_OUTLOOK_FOLDER_CHANGED:
        notice(QStringLiteral("FOLDER %1 %2").arg(HIWORD(wParam)).arg(TakePostedText(lParam)));
        return 0;
    case WM_OUTLOOK_DROP: {
        // The text is taken from lParam once and kept, as both the indicator's name and the notice
        // need it.
        const QString text = TakePostedText(lParam);
        // The screen position is packed into two 16-bit words, and the casts to short bring back
        // the sign. On a monitor left of the main one, x = -10 arrives as 65526 and becomes -10
        // again.
        const QPoint screen(short(LOWORD(wParam)), short(HIWORD(wParam)));
        CChartPane* chart = m_pPanel->Chart();
        const bool onChart = chart->rect().contains(chart->mapFromGlobal(screen));
        // Both tests must hold before an indicator is added, but the notice below is sent for
        // every drop. The name is what stands between the prefix and the first "@":
        // "[Indica]RSI@8" adds "RSI".
        if (onChart && text.startsWith(kIndicatorPrefix))
            chart->AddIndicator(text.mid(kIndicatorPrefix.size()).section(u'@', 0, 0));
        notice(QStringLiteral("DROP %1 %2,%3 %4")
                   .arg(onChart ? QStringLiteral("chart") : QStringLiteral("outside"))
                   .arg(screen.x())
                   .arg(screen.y())
                   .arg(text));
        return 0;
    }
    case WM_OUTLOOK_NOTIFY:
        if (wParam == 1)
            layoutSides(); // the bar's new width
        else if (wParam == 17)
            onCommand(SwapSides);
        return 0;
    case WM_COMMAND:
        onCommand(LOWORD(wParam));
        return 0;
    default:
        return DefWindowProc(m_hWnd, message, wParam, lParam);
    }
}

void CGalleryWindow::onCommand(UINT id)
{
    switch (id) {
    case SaveBmp:
        askAndSave(QStringLiteral("Bitmap (*.bmp)"));
        break;
    case SaveGif:
        askAndSave(QStringLiteral("GIF (*.gif)"));
        break;
    case Animate:
        m_pBar->ShowFolderAnimation(!m_pBar->m_bAnimate);
        break;
    case ButtonsBelow:
    // One case serves both radio entries, and the number itself decides the mode. The item index
    // is worked out again after the change, as it is at the end of fillBar.
    case ButtonsAround:
        m_pBar->SetFolderRepos(id == ButtonsAround ? 1 : 0);
        m_pBar->CalcMaxItemIndex();
        break;
    case SwapSides:
        m_bBarOnRight = !m_bBarOnRight;
        layoutSides();
        break;
    case OpenWidgets:
        OpenWidgetsPage();
        break;
    case OpenTreeList:
        OpenTreeListPage();
        break;
    case OpenControls:
        OpenControlsPage();
        break;
    case OpenWorkspaceFile: {
        const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Open a workspace"), QString(),
                                                          QStringLiteral("Workspace (*.lcw)"));
        // A cancelled dialog returns an empty path, and the workspace that is open stays as it is.
        if (!path.isEmpty())
            OpenWorkspace(path);
        break;
    }
    case ShowChart:
    case ShowFormula:
    case ShowPatterns:
    case ShowCandle:
        m_pPanel->ShowPage(CGalleryPanel::Page(id - ShowChart));
        break;
    case ShowPane:
        m_pPanel->ShowPage(CGalleryPanel::PanePage);
        break;
    case ExportPane:
        // The pane is brought to the front before its picture is exported.
        m_pPanel->ShowPage(CGalleryPanel::PanePage);
        m_pPanel->Pane()->ExportPicture();
        break;
    default:
        // Unknown numbers leave without a repaint; every known command reaches the update below,
        // even if its dialog was cancelled.
        return;
    }
    m_pBar->update();
}

// The filter only narrows what the dialog lists. SavePicture goes by the suffix of the chosen
// name, and without .bmp or .gif the notice says SAVE FAILED.
void CGalleryWindow::askAndSave(const QString& filter)
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save picture"), QString(), filter);
    if (path.isEmpty())
        return;
    notice((SavePicture(path) ? QStringLiteral("SAVED ") : QStringLiteral("SAVE FAILED ")) + path);
}

CWorkspacePage* CGalleryWindow::OpenWorkspace(const QString& path)
{
    // Replaces the page of an earlier workspace, so pointers from former calls end here. If the
    // new path cannot be opened, the new page is dropped too and none is left.
    m_pWorkspace = std::make_unique<CWorkspacePage>(this, [this](const QString& line) { notice(line); });
    if (!m_pWorkspace->Open(path)) {
        m_pWorkspace.reset();
        return nullptr;
    }
    m_pWorkspace->show();
    return m_pWorkspace.get();
}

// Picks the format from the suffix in either case, so "A.BMP" works, and refuses all others before
// capturing. It reports nothing itself; the callers announce the result.
bool CGalleryWindow::SavePicture(const QString& path)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    CCaptureWndToFile capture;
    if (extension == QLatin1String("bmp"))
        return capture.Capture(m_hWnd, 0) && capture.SaveFile(path, CCaptureWndToFile::TypeBmp);
    if (extension != QLatin1String("gif"))
        return false;
    // A capture is 24 bits, which a GIF cannot hold: the picture goes through a BMP and
    // the conversion, which makes it 256 colours.
    const QTemporaryDir folder;
    const QString bitmap = folder.filePath(QStringLiteral("picture.bmp"));
    // The conditions run left to right and stop at the first failure, so the conversion never
    // starts without a finished bitmap. The temporary folder and the bitmap are removed when the
    // function returns, hence the conversion has to be done by then.
    return folder.isValid() && capture.Capture(m_hWnd, 0) && capture.SaveFile(bitmap, CCaptureWndToFile::TypeBmp)
           && SaveImageFileToNewFile(bitmap, path) == 1;
}
