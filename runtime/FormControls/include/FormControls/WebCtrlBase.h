#pragma once

#include "FormControls/CtrlBase.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QPointer>
#include <QString>

class CWebBrowser;
class QLabel;

// What the two web controls of the screens share: a static window (a sunken box that
// shows the address in the designer) that holds a web-view host in run mode, the
// properties "URL", "ShowScroll" and "Border", the navigation methods, the event
// "OnNavComplete" and "SetData", which puts a text into the page under a fixed prefix
// (9 pt, the face of the control, 120 % line height, line breaks as "<br>"). Each control
// decides what the view does first, when the event fires and how the text is written.
class KAVRA_EXPORT CWebCtrlBase : public CCtrlBase, public IWindowProc {
public:
    CWebCtrlBase();
    ~CWebCtrlBase() override;

    // ---- control base operations replaced
    void InitTypeLibrary() override;
    int Create(HWND parent, IFormCtrl* form, int id) override;
    void ReposWindow(const CRealRect& rect) override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- script members
    virtual int getURL(QString& out);
    virtual int setURL(const QString& text);
    virtual int getShowScroll(QString& out);
    virtual int setShowScroll(const QString& text);
    virtual int getBorder(QString& out);
    virtual int setBorder(const QString& text);
    int fnGoBack(void* args, const QString& format, void*& result);
    int fnGoFoward(void* args, const QString& format, void*& result);
    int fnReload(void* args, const QString& format, void*& result);
    int fnStop(void* args, const QString& format, void*& result);
    int fnSetData(void* args, const QString& format, void*& result);

    // The host (null in design mode and before Create) and the control's window.
    CWebBrowser* GetBrowser() const;
    QLabel* GetWebWindow() const;

    // The script that sets the page body to the prefix in `face` and the data; the data
    // reach the script as one JSON string, so quotes or "</script>" in them cannot end it.
    // With `asText` the data are shown as text, else they are HTML.
    static QString SetDataScript(const QString& data, const QString& face, bool asText);

    QString m_strURL = QStringLiteral("about:blank");
    int m_bShowScroll = 1;
    int m_bBorder = 0;

protected:
    // Run once the host's view exists.
    virtual void OnBrowserReady() = 0;
    // The URL setter's navigation in run mode with a host.
    virtual void NavigateToURL() = 0;
    // The URL setter outside run mode, with a window.
    virtual void ShowURLInDesign() {}
    // The face of SetData's prefix, and whether its data are text or HTML.
    virtual QString DataFace() const = 0;
    virtual bool DataAsText() const = 0;
    virtual const char* LogSource() const = 0;
    // Fires "OnNavComplete" with the text, unless the page shown is "about:blank".
    void FireNavComplete(const QString& url);

private:
    void DeleteWindow();
    // In run mode without a web view (the engine could not start): why, and the address
    // as a link that opens in the system browser.
    void ShowAddressInstead();

    QPointer<QLabel> m_pWindow;
    QPointer<CWebBrowser> m_pBrowser;
};
