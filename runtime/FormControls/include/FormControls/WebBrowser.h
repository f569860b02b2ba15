#pragma once

#include "platform/Export.h"
#include "platform/WinGeometry.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>

class QWebEngineView;

// A child window that hosts one web view (Qt WebEngine) and keeps it sized to its client
// area. Each terminal user browses with a profile of its own, stored in the user's folder
// under "Directory::UserData". The owner learns of three moments (the view is ready, a
// navigation is done, the title changed) through callables that always run later on the
// user-interface thread, never inside a web-view signal. Operations called before the view
// exists do nothing.
//
// Only this file's source and the web controls' sources include WebEngine headers.
class KAVRA_EXPORT CWebBrowser : public QWidget {
public:
    enum BrowserEvent : int { Ready = 0, NavigationDone = 1, TitleChanged = 2 };
    using Callable = std::function<void()>;
    // Shows a failure that kept the web view from starting; tests put their own in place
    // of the box (an empty one brings the box back), and get the previous one. The text
    // is the whole box text, message and code. The box closes with the host.
    using FailureBox = std::function<void(const QString& text)>;
    static FailureBox SetFailureBox(FailureBox box); // test seam

    CWebBrowser();
    ~CWebBrowser() override;

    // Becomes a visible child of `parent` at `rect` and starts the web view; `onReady` is
    // posted once the view exists. FALSE without a parent (the callable is dropped).
    BOOL CreateHost(const CRect& rect, QWidget* parent, int id, Callable onReady);

    // Navigation, with the callable run after each completed navigation from now on (an
    // empty one clears the previous).
    void OpenUrl(const QString& url, Callable onDone);
    // A POST of the content (sent as UTF-8) with "Name: value" header lines.
    void PostUrl(const QString& url, const QString& content, const QString& headers, Callable onDone);
    void HistoryBack();
    void HistoryForward();
    void ReloadPage();
    void StopLoading();
    // The page's own print request ("window.print();"), answered with the print dialog.
    void PrintPage();

    // The address shown; empty without a view and for "about:blank".
    QString GetSourceUrl() const;
    QString GetPageTitle() const { return m_strTitle; }
    bool IsLoading() const { return m_bNavigating; }
    bool HasWebView() const;
    // The page's alert, confirm and prompt boxes are not shown (confirm and prompt answer
    // as cancelled).
    void DisableScriptDialogs();
    // The view's rectangle in the host; empty without a view.
    CRect GetViewBounds() const;
    void SetHostSize(int cx, int cy);
    void SetHandler(BrowserEvent event, Callable callable);

    // Runs a script in the page; `done` gets its value later, and only while the host lives.
    void RunScript(const QString& script, std::function<void(const QVariant&)> done = {});
    void SetShowScrollBars(bool show);
    QWebEngineView* GetWebView() const;

    // The address a text stands for: a text with "://" or with a scheme ("about:blank",
    // "mailto:x") as it is, a drive or absolute path as a "file://" address, anything else
    // as an "http://" address.
    static QString CompleteUrl(const QString& url);
    // Where the profile of the user logged in now keeps its files.
    static QString UserDataFolder();
    // Whether the web engine's sandbox keeps it from starting: Chromium ends the whole
    // process when it starts as root with its sandbox on. The sandbox is off when
    // `disableSandbox` (QTWEBENGINE_DISABLE_SANDBOX is set) or the engine's command line
    // holds "--no-sandbox": the `chromiumFlags` (QTWEBENGINE_CHROMIUM_FLAGS) when they are
    // set, otherwise the program's arguments after "--webEngineArgs".
    static bool SandboxRefusesToStart(bool root, bool disableSandbox, const std::optional<QString>& chromiumFlags,
                                      const QStringList& arguments);

    // Why the web view could not start (shown to the user in place of the page); empty
    // while the view starts or runs.
    QString GetStartFailure() const { return m_strStartFailure; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void StartWebView();
    void ReleaseWebView();
    void FitToClient();
    // Runs a copy of the moment's callable later on the user-interface thread.
    void PostToUiThread(BrowserEvent event);
    // The failure box with the message and code; `reason` tells the user why.
    void ReportFailure(const QString& message, unsigned code, const QString& reason);

    std::map<int, Callable> m_mapHandlers;
    // The view made by StartWebView; the operations act on it once its owner was told.
    QPointer<QWebEngineView> m_pNewView;
    QPointer<QWebEngineView> m_pWebView;
    bool m_bNavigating = false;
    QString m_strTitle;
    bool m_bScriptDialogs = true;
    QString m_strStartFailure;
};
