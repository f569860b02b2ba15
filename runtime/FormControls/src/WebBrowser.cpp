// The web-view host: profile per user, navigation, and the owner's deferred callables.
#include "FormControls/WebBrowser.h"

#include "ControlLog.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QWebEngineHistory>
#include <QWebEngineHttpRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <memory>

#include <unistd.h>

namespace {

// The results shown in the failure box: the helper program is missing (file not found),
// anything else kept the view from starting.
constexpr unsigned kFileNotFound = 0x80070002u;
constexpr unsigned kStartFailed = 0x80004005u;

// A page whose script boxes can be switched off.
class HostPage : public QWebEnginePage {
public:
    HostPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {}
    bool scriptDialogs = true;

protected:
    void javaScriptAlert(const QUrl& origin, const QString& text) override
    {
        if (scriptDialogs)
            QWebEnginePage::javaScriptAlert(origin, text);
    }
    bool javaScriptConfirm(const QUrl& origin, const QString& text) override
    {
        return scriptDialogs && QWebEnginePage::javaScriptConfirm(origin, text);
    }
    bool javaScriptPrompt(const QUrl& origin, const QString& text, const QString& value, QString* result) override
    {
        return scriptDialogs && QWebEnginePage::javaScriptPrompt(origin, text, value, result);
    }
};

// Not modal: the failure is found while the screen is still being built. The box has no
// owner, but it goes with the host that reported it, so that it never outlives the screen.
void ShowFailureBox(const QString& text, QWidget* host)
{
    auto* box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Failure"), text, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(host, &QObject::destroyed, box, &QWidget::close);
    box->open();
}

// A test's box in place of the message box; empty for the message box.
CWebBrowser::FailureBox& FailureBoxHook()
{
    static CWebBrowser::FailureBox box;
    return box;
}

// The web engine's helper program, looked for once per process where the engine looks.
bool HelperProgramFound()
{
    static const bool found = [] {
        const QString configured = qEnvironmentVariable("QTWEBENGINE_PROCESS_PATH");
        if (!configured.isEmpty())
            return QFileInfo(configured).isExecutable();
        const QString name = QStringLiteral("/QtWebEngineProcess");
        return QFileInfo(QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + name).isExecutable()
            || QFileInfo(QCoreApplication::applicationDirPath() + name).isExecutable();
    }();
    return found;
}

// The sandbox check of the engine's start in this process, as the engine reads its settings.
bool SandboxRefusesHere()
{
    const bool root = ::getuid() == 0 || ::geteuid() == 0;
    std::optional<QString> flags;
    if (qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"))
        flags = qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS");
    return CWebBrowser::SandboxRefusesToStart(root, qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"), flags,
                                              QCoreApplication::arguments());
}

// One profile per storage folder in the process: two profiles must not share a folder.
QWebEngineProfile* ProfileFor(const QString& folder)
{
    static QHash<QString, QPointer<QWebEngineProfile>> profiles;
    QPointer<QWebEngineProfile>& profile = profiles[folder];
    if (!profile) {
        // Named for the user whose folder holds it.
        profile = new QWebEngineProfile(QFileInfo(folder).dir().dirName(), qApp);
        profile->setPersistentStoragePath(folder);
        profile->setCachePath(folder + QStringLiteral("/Cache"));
    }
    return profile;
}

void PrintWithDialog(QWebEngineView* view)
{
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    const QPointer<QWebEngineView> alive(view);
    QPrintDialog dialog(printer.get(), view);
    if (dialog.exec() != QDialog::Accepted || !alive)
        return;
    // The printer lives until the view has printed into it.
    QObject::connect(view, &QWebEngineView::printFinished, view, [printer](bool) {}, Qt::SingleShotConnection);
    view->print(printer.get());
}

} // namespace

CWebBrowser::FailureBox CWebBrowser::SetFailureBox(FailureBox box)
{
    FailureBox previous = FailureBoxHook();
    FailureBoxHook() = std::move(box);
    return previous;
}

CWebBrowser::CWebBrowser()
{
    setObjectName(QStringLiteral("EdgeBrowserHost"));
    m_mapHandlers[Ready] = {};
    m_mapHandlers[NavigationDone] = {};
}

CWebBrowser::~CWebBrowser()
{
    ReleaseWebView();
}

BOOL CWebBrowser::CreateHost(const CRect& rect, QWidget* parent, int id, Callable onReady)
{
    if (!parent)
        return FALSE;
    // The id names no window here: the host is reached through its owner only.
    Q_UNUSED(id);
    setParent(parent);
    setGeometry(rect.ToQRect());
    show();
    m_mapHandlers[Ready] = std::move(onReady);
    StartWebView();
    return TRUE;
}

QString CWebBrowser::UserDataFolder()
{
    // The profile's files go into a folder of their own beside the user's other files.
    return CMemoryImpl::GetPrivateUserDataDir() + QStringLiteral("/WebView");
}

bool CWebBrowser::SandboxRefusesToStart(bool root, bool disableSandbox, const std::optional<QString>& chromiumFlags,
                                        const QStringList& arguments)
{
    if (!root || disableSandbox)
        return false;
    QStringList engineArguments;
    if (chromiumFlags) {
        engineArguments = chromiumFlags->split(QLatin1Char(' '), Qt::SkipEmptyParts);
    } else {
        const qsizetype start = arguments.indexOf(QRegularExpression(QStringLiteral("^--webEngineArgs$"),
                                                                     QRegularExpression::CaseInsensitiveOption));
        if (start >= 0)
            engineArguments = arguments.mid(start + 1);
    }
    return !engineArguments.contains(QLatin1String("--no-sandbox"));
}

void CWebBrowser::StartWebView()
{
    ReleaseWebView();
    m_strStartFailure.clear();
    if (!HelperProgramFound()) {
        ReportFailure(QStringLiteral("Cannot found the WebView2 component."), kFileNotFound,
                      QStringLiteral("The web engine is not installed."));
        return;
    }
    const QString folder = UserDataFolder();
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || !QDir().mkpath(folder)) {
        ReportFailure(QStringLiteral("Cannot create the webview environment."), kStartFailed,
                      QStringLiteral("The web engine cannot keep its files in %1.").arg(QDir::toNativeSeparators(folder)));
        return;
    }
    // Started as root with its sandbox on, the engine would end the terminal.
    if (SandboxRefusesHere()) {
        ReportFailure(QStringLiteral("Cannot create the webview environment."), kStartFailed,
                      QStringLiteral("The web engine does not start as root with its sandbox on."));
        CLog::SetInfo(__LINE__, kWebBrowserLogSource, CLog::LOG_ERROR);
        CLog::Log("QTWEBENGINE_DISABLE_SANDBOX=1 starts it without the sandbox where that is acceptable");
        return;
    }
    auto* view = new QWebEngineView(this);
    auto* page = new HostPage(ProfileFor(folder), view);
    page->scriptDialogs = m_bScriptDialogs;
    view->setPage(page);
    m_pNewView = view;
    connect(page, &QWebEnginePage::loadStarted, this, [this] { m_bNavigating = true; });
    connect(page, &QWebEnginePage::loadFinished, this, [this](bool) {
        // Run whether the page loaded or failed.
        m_bNavigating = false;
        PostToUiThread(NavigationDone);
    });
    connect(page, &QWebEnginePage::titleChanged, this, [this](const QString& title) {
        m_strTitle = title;
        PostToUiThread(TitleChanged);
    });
    connect(view, &QWebEngineView::printRequested, view, [view] { PrintWithDialog(view); });
    connect(page, &QWebEnginePage::renderProcessTerminated, this,
            [](QWebEnginePage::RenderProcessTerminationStatus status, int exitCode) {
                if (status == QWebEnginePage::NormalTerminationStatus)
                    return;
                CLog::SetInfo(__LINE__, kWebBrowserLogSource, CLog::LOG_ERROR);
                CLog::Log("The page's process ended (status %d, exit code %d)", int(status), exitCode);
            });
    FitToClient();
    view->show();
    // The view is ready for its owner from the posted step on, as a view that is created
    // asynchronously would be.
    QMetaObject::invokeMethod(
        qApp,
        [host = QPointer<CWebBrowser>(this)] {
            if (!host || !host->m_pNewView)
                return;
            host->m_pWebView = host->m_pNewView;
            const Callable ready = host->m_mapHandlers[Ready];
            if (ready)
                ready();
        },
        Qt::QueuedConnection);
}

void CWebBrowser::ReleaseWebView()
{
    QWebEngineView* view = m_pNewView.data();
    m_pNewView = nullptr;
    m_pWebView = nullptr;
    if (!view)
        return;
    view->disconnect(this);
    view->page()->disconnect(this);
    delete view;
}

void CWebBrowser::ReportFailure(const QString& message, unsigned code, const QString& reason)
{
    m_strStartFailure = reason;
    const QString hex = QStringLiteral("%1").arg(code, 8, 16, QLatin1Char('0')).toUpper();
    const QString text = QStringLiteral("%1 (0x%2)").arg(message, hex);
    CLog::SetInfo(__LINE__, kWebBrowserLogSource, CLog::LOG_ERROR);
    CLog::Log("%s", text);
    CLog::SetInfo(__LINE__, kWebBrowserLogSource, CLog::LOG_ERROR);
    CLog::Log("%s", reason);
    if (FailureBoxHook())
        FailureBoxHook()(text);
    else
        ShowFailureBox(text, this);
}

void CWebBrowser::PostToUiThread(BrowserEvent event)
{
    const auto found = m_mapHandlers.find(event);
    if (found == m_mapHandlers.end() || !found->second)
        return;
    // A copy: the owner may replace the callable before this one runs.
    QMetaObject::invokeMethod(
        qApp,
        [host = QPointer<CWebBrowser>(this), callable = found->second] {
            if (host)
                callable();
        },
        Qt::QueuedConnection);
}

void CWebBrowser::FitToClient()
{
    if (m_pNewView)
        m_pNewView->setGeometry(rect());
}

void CWebBrowser::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A window shrunk to nothing keeps the view's last bounds.
    if (!event->size().isEmpty())
        FitToClient();
}

void CWebBrowser::SetHandler(BrowserEvent event, Callable callable)
{
    m_mapHandlers[event] = std::move(callable);
}

void CWebBrowser::OpenUrl(const QString& url, Callable onDone)
{
    if (!m_pWebView)
        return;
    m_mapHandlers[NavigationDone] = std::move(onDone);
    m_pWebView->load(QUrl(CompleteUrl(url)));
}

void CWebBrowser::PostUrl(const QString& url, const QString& content, const QString& headers, Callable onDone)
{
    if (!m_pWebView)
        return;
    m_mapHandlers[NavigationDone] = std::move(onDone);
    QWebEngineHttpRequest request(QUrl(CompleteUrl(url)), QWebEngineHttpRequest::Post);
    request.setPostData(content.toUtf8());
    for (const QString& line : headers.split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts)) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0)
            request.setHeader(line.left(colon).trimmed().toUtf8(), line.mid(colon + 1).trimmed().toUtf8());
    }
    m_pWebView->load(request);
}

void CWebBrowser::HistoryBack()
{
    if (m_pWebView && m_pWebView->history()->canGoBack())
        m_pWebView->back();
}

void CWebBrowser::HistoryForward()
{
    if (m_pWebView && m_pWebView->history()->canGoForward())
        m_pWebView->forward();
}

void CWebBrowser::ReloadPage()
{
    if (m_pWebView)
        m_pWebView->reload();
}

void CWebBrowser::StopLoading()
{
    if (m_pWebView)
        m_pWebView->stop();
}

void CWebBrowser::PrintPage()
{
    if (m_pWebView)
        m_pWebView->page()->runJavaScript(QStringLiteral("window.print();"));
}

QString CWebBrowser::GetSourceUrl() const
{
    if (!m_pWebView)
        return {};
    const QString url = m_pWebView->url().toString();
    return url == QLatin1String("about:blank") ? QString() : url;
}

bool CWebBrowser::HasWebView() const
{
    return !m_pWebView.isNull();
}

QWebEngineView* CWebBrowser::GetWebView() const
{
    return m_pWebView.data();
}

void CWebBrowser::DisableScriptDialogs()
{
    m_bScriptDialogs = false;
    if (m_pWebView)
        static_cast<HostPage*>(m_pWebView->page())->scriptDialogs = false;
}

CRect CWebBrowser::GetViewBounds() const
{
    return m_pWebView ? CRect(m_pWebView->geometry()) : CRect();
}

void CWebBrowser::SetHostSize(int cx, int cy)
{
    resize(cx, cy);
}

void CWebBrowser::RunScript(const QString& script, std::function<void(const QVariant&)> done)
{
    if (!m_pWebView)
        return;
    if (!done) {
        m_pWebView->page()->runJavaScript(script);
        return;
    }
    m_pWebView->page()->runJavaScript(script, [host = QPointer<CWebBrowser>(this), done](const QVariant& value) {
        if (host)
            done(value);
    });
}

void CWebBrowser::SetShowScrollBars(bool show)
{
    if (m_pWebView)
        m_pWebView->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, show);
}

QString CWebBrowser::CompleteUrl(const QString& url)
{
    if (url.contains(QLatin1String("://")))
        return url;
    // A drive letter is not a scheme.
    if (url.size() >= 2 && url.at(1) == QLatin1Char(':'))
        return QStringLiteral("file://") + url;
    // "host:8080/path" is a host with a port, not a scheme.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:(?![0-9])"));
    if (scheme.match(url).hasMatch())
        return url;
    if (url.startsWith(QLatin1Char('/')))
        return QStringLiteral("file://") + url;
    return QStringLiteral("http://") + url;
}
