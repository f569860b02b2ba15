// The older web control: the page's own address in "OnNavComplete", HTML data, preview.
#include "FormControls/StdWebCtrl.h"

#include "ControlLog.h"
#include "FormControls/WebBrowser.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

constexpr int kPreviewDpi = 300;

void RunModal(QDialog* preview)
{
    preview->exec();
}

// The static inside the function is built on first use and starts as RunModal, so the hook can be
// called before anyone has set it.
CStdWebCtrl::PreviewRun& PreviewRunHook()
{
    static CStdWebCtrl::PreviewRun run = RunModal;
    return run;
}

} // namespace

// Returns the previous hook so that the caller can put it back. An empty argument restores
// RunModal, which keeps the hook callable without a test in fnPrintPreView.
CStdWebCtrl::PreviewRun CStdWebCtrl::SetPreviewRun(PreviewRun run)
{
    PreviewRun previous = PreviewRunHook();
    PreviewRunHook() = run ? std::move(run) : PreviewRun(RunModal);
    return previous;
}

CStdWebCtrl::CStdWebCtrl()
{
    m_bIgnoreRMenu = 1;
    DefineClass(QStringLiteral("{6BC52109-E7A9-4dc4-BBAA-5623AD73D8FF}"), QStringLiteral("Standard.WebControl.1"));
}

CStdWebCtrl::~CStdWebCtrl() = default;

void CStdWebCtrl::InitTypeLibrary()
{
    CWebCtrlBase::InitTypeLibrary();
    AddMethod("PrintPreView", "()", "", &CStdWebCtrl::fnPrintPreView);
}

const char* CStdWebCtrl::LogSource() const
{
    return kWebLogSource;
}

QString CStdWebCtrl::DataFace() const
{
    // The face name as the control has always written it.
    return QStringLiteral("\u00B1\u00BC\u00B8\u00B2\u00C3\u00BC");
}

void CStdWebCtrl::OnBrowserReady()
{
    // Script boxes are switched off before the first load, so the first page cannot open one
    // either.
    GetBrowser()->DisableScriptDialogs();
    Navigate();
}

void CStdWebCtrl::NavigateToURL()
{
    Navigate();
}

// In design the address is shown as the label's text and no page is loaded.
void CStdWebCtrl::ShowURLInDesign()
{
    GetWebWindow()->setText(m_strURL);
}

void CStdWebCtrl::Navigate()
{
    CWebBrowser* browser = GetBrowser();
    QLabel* window = GetWebWindow();
    browser->SetShowScrollBars(m_bShowScroll != 0);
    window->setFrameStyle(m_bBorder ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    // The frame style must be set before this: the frame's width is taken off contentsRect, and
    // the browser has to fit inside the border.
    browser->setGeometry(window->contentsRect());
    // The callable runs after the load has ended, whether it succeeded or failed, so the browser
    // is fetched again and may be gone by then. The event carries the address the view ended at,
    // which after a redirect differs from m_strURL.
    browser->OpenUrl(m_strURL, [this] {
        if (CWebBrowser* host = GetBrowser())
            FireNavComplete(host->GetSourceUrl());
    });
}

// Without a view there is nothing to preview, and the call still returns 1.
int CStdWebCtrl::fnPrintPreView(void*, const QString&, void*&)
{
    CWebBrowser* browser = GetBrowser();
    QWebEngineView* view = browser ? browser->GetWebView() : nullptr;
    if (!view)
        return 1;
    // Backgrounds are printed for the preview only; the page's setting comes back after.
    QWebEngineSettings* settings = view->settings();
    const bool backgrounds = settings->testAttribute(QWebEngineSettings::PrintElementBackgrounds);
    settings->setAttribute(QWebEngineSettings::PrintElementBackgrounds, true);
    QPrinter printer(QPrinter::HighResolution);
    // The view prints page images: 300 dpi keeps text sharp without images of a gigabyte.
    printer.setResolution(kPreviewDpi);
    QPrintPreviewDialog preview(&printer, view);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, view, [view](QPrinter* target) {
        // The preview paints synchronously; the view prints asynchronously.
        QEventLoop wait;
        // The local loop keeps this handler from returning until the view has finished; otherwise
        // the preview would go on with a printer that is still being drawn to.
        QObject::connect(view, &QWebEngineView::printFinished, &wait, &QEventLoop::quit);
        view->print(target);
        wait.exec();
    });
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        preview.setGeometry(QRect(QPoint(10, 10), screen->availableGeometry().size()));
    // The preview runs its own event loop, during which the view may be destroyed. The settings
    // belong to the view's page, so they are restored just when the view still exists.
    const QPointer<QWebEngineView> alive(view);
    PreviewRunHook()(&preview);
    if (alive)
        settings->setAttribute(QWebEngineSettings::PrintElementBackgrounds, backgrounds);
    return 1;
}
