// What both web controls share: the window, the host inside it, the script members.
#include "FormControls/WebCtrlBase.h"

#include "CommonKit/UtilFunc.h"
#include "CtrlWindowOps.h"
#include "FormControls/WebBrowser.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>

using namespace formcontrols;

namespace {

// SetData's prefix: the text size in points and the line height in per cent.
constexpr int kDataPointSize = 9;
constexpr int kDataLineHeight = 120;

// The text as a JavaScript string literal.
QString JsonString(const QString& text)
{
    // Compact output of a one-element array is the string literal between two brackets, so cutting
    // one byte at each end leaves a quoted literal with its escapes. The text a"b is printed as
    // ["a\"b"] and comes out as "a\"b".
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

} // namespace

CWebCtrlBase::CWebCtrlBase()
{
    m_nDefWidth = 200;
    m_nDefHeight = 200;
}

CWebCtrlBase::~CWebCtrlBase()
{
    // The host's ready callable captures this control, so the host has to go while the control's
    // members still exist.
    DeleteWindow();
}

void CWebCtrlBase::InitTypeLibrary()
{
    CCtrlBase::InitTypeLibrary();
    using C = CWebCtrlBase;
    const QString look = QStringLiteral("Appearance");
    // Scripts find the members by these strings, so changing a spelling breaks the forms that use
    // it.
    AddProperty("URL", look, "s", 1, &C::getURL, &C::setURL, "Text");
    AddProperty("ShowScroll", look, "b", 2, &C::getShowScroll, &C::setShowScroll, "Scroll Show State");
    AddProperty("Border", look, "b", 2, &C::getBorder, &C::setBorder, "Border Show State");
    AddMethod("GoBack", "()", "", &C::fnGoBack, "Call this function to go back");
    AddMethod("GoFoward", "()", "", &C::fnGoFoward, "Call this function to go foward");
    AddMethod("Reload", "()", "", &C::fnReload, "Call this function to reload");
    AddMethod("Stop", "()", "", &C::fnStop, "Call this function to stop navigation");
    AddEvent("OnNavComplete", "(self, strURL)", "Invoked when navigation is completed");
    AddMethod("SetData", "(strData)", "s", &C::fnSetData, "SetData");
}

CWebBrowser* CWebCtrlBase::GetBrowser() const
{
    // Null before Create and in design mode, where no browser is made.
    return m_pBrowser.data();
}

QLabel* CWebCtrlBase::GetWebWindow() const
{
    return m_pWindow.data();
}

// ---- window

void CWebCtrlBase::DeleteWindow()
{
    // The browser goes before the label that hosts it. Neither member is reset here although
    // Create and the destructor both come through, so this relies on pointers that clear
    // themselves when their object dies. Deleting null is harmless, which covers design mode and
    // the first Create.
    DetachWindow();
    delete m_pBrowser.data();
    delete m_pWindow.data();
}

int CWebCtrlBase::Create(HWND parent, IFormCtrl* form, int id)
{
    // A second Create replaces the earlier window. If BeginCreate then yields no holder, the
    // control is left without one and 0 is returned.
    DeleteWindow();
    QWidget* holder = BeginCreate(*this, parent, form, id, LogSource());
    if (!holder)
        return 0;
    auto* window = new QLabel(holder);
    window->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    window->setAlignment(Qt::AlignCenter);
    window->setGeometry(m_rcReal.GetRect().ToQRect());
    m_pWindow = window;
    AttachWindow(window, this, QStringLiteral("STATIC"));
    // Only run mode starts a browser; in design mode the label just shows the address as text.
    if (IsRunMode()) {
        auto* browser = new CWebBrowser;
        m_pBrowser = browser;
        // The host's callables never outlive it, and it never outlives the control.
        browser->CreateHost(CRect(window->contentsRect()), window, 1, [this] { OnBrowserReady(); });
        if (!browser->GetStartFailure().isEmpty())
            ShowAddressInstead();
    } else {
        window->setText(m_strURL);
    }
    window->show();
    return 1;
}

void CWebCtrlBase::ReposWindow(const CRealRect& rect)
{
    // The base class handles the new rectangle first, because the browser is fitted to the label
    // afterwards. contentsRect() leaves out the frame, so the sunken border stays visible around
    // the page.
    CCtrlBase::ReposWindow(rect);
    if (m_pWindow && m_pBrowser) {
        m_pBrowser->setGeometry(m_pWindow->contentsRect());
        m_pBrowser->update();
    }
}

LRESULT CWebCtrlBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (message == WM_ERASEBKGND)
        return 0;
    // The answer is the label's current text: the plain address in design mode, but the markup
    // once ShowAddressInstead has run.
    if (m_pWindow && AnswerTextMessage(message, wParam, lParam, m_pWindow->text(), result))
        return result;
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

// ---- properties

void CWebCtrlBase::ShowAddressInstead()
{
    // The empty host would take the clicks meant for the link.
    if (m_pBrowser)
        m_pBrowser->hide();
    // Callers must have a window, as m_pWindow is used unchecked below. The browser may be
    // missing, and then the failure paragraph is left out.
    QString text;
    if (m_pBrowser)
        text = QStringLiteral("<p>%1</p>").arg(m_pBrowser->GetStartFailure().toHtmlEscaped());
    if (!m_strURL.isEmpty() && m_strURL != QLatin1String("about:blank")) {
        // The link leads to the completed address while the visible words keep the address as it
        // was set. Both are escaped because the label renders rich text.
        const QString address = CWebBrowser::CompleteUrl(m_strURL);
        text += QStringLiteral("<p><a href=\"%1\">Open %2 in the system browser</a></p>")
                    .arg(address.toHtmlEscaped(), m_strURL.toHtmlEscaped());
    }
    m_pWindow->setTextFormat(Qt::RichText);
    m_pWindow->setWordWrap(true);
    m_pWindow->setOpenExternalLinks(true);
    m_pWindow->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    m_pWindow->setText(text);
}

int CWebCtrlBase::getURL(QString& out)
{
    return ReturnStr(out, m_strURL);
}

int CWebCtrlBase::setURL(const QString& text)
{
    // The address is stored even when nothing can show it yet, so one set before Create is picked
    // up there. Without a script or window the call still succeeds.
    m_strURL = text;
    if (!GetScript() || !m_pWindow)
        return 1;
    if (IsRunMode()) {
        // A browser that failed to start cannot navigate, so the replacement text is rebuilt with
        // the new address.
        if (m_pBrowser && m_pBrowser->GetStartFailure().isEmpty())
            NavigateToURL();
        else
            ShowAddressInstead();
    } else {
        ShowURLInDesign();
    }
    return 1;
}

int CWebCtrlBase::getShowScroll(QString& out)
{
    return ReturnBool(out, m_bShowScroll);
}

int CWebCtrlBase::setShowScroll(const QString& text)
{
    // Only the flag changes here; neither the window nor the browser is touched.
    m_bShowScroll = CUtilFunc::ToInt(text);
    return 1;
}

int CWebCtrlBase::getBorder(QString& out)
{
    return ReturnBool(out, m_bBorder);
}

int CWebCtrlBase::setBorder(const QString& text)
{
    m_bBorder = CUtilFunc::ToInt(text);
    return 1;
}

// ---- methods

int CWebCtrlBase::fnGoBack(void*, const QString&, void*&)
{
    // Without a browser the four navigation methods do nothing and still return 1.
    if (m_pBrowser)
        m_pBrowser->HistoryBack();
    return 1;
}

int CWebCtrlBase::fnGoFoward(void*, const QString&, void*&)
{
    if (m_pBrowser)
        m_pBrowser->HistoryForward();
    return 1;
}

int CWebCtrlBase::fnReload(void*, const QString&, void*&)
{
    if (m_pBrowser)
        m_pBrowser->ReloadPage();
    return 1;
}

int CWebCtrlBase::fnStop(void*, const QString&, void*&)
{
    if (m_pBrowser)
        m_pBrowser->StopLoading();
    return 1;
}

int CWebCtrlBase::fnSetData(void* args, const QString& format, void*&)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, LogSource()))
        return 0;
    // With no argument, value(0) is an invalid variant and gives an empty text, which is ignored
    // below.
    const QString data = values.value(0).toString();
    // An empty text, or a page without a body, changes nothing.
    if (!data.isEmpty() && m_pBrowser)
        m_pBrowser->RunScript(SetDataScript(data, DataFace(), DataAsText()));
    return 1;
}

QString CWebCtrlBase::SetDataScript(const QString& data, const QString& face, bool asText)
{
    // Escaping has to come before the line breaks are inserted, or the <br> tags would be escaped
    // too. As text, "a<b", a newline and "c" become "a&lt;b<br>c"; otherwise the markup in the
    // data is kept.
    QString body = asText ? data.toHtmlEscaped() : data;
    body.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    const QString prefix = QStringLiteral("<span style=\"font-size:%1pt;\"><font face=\"%2\">"
                                          "<div style=\"line-height:%3%\">")
                               .arg(kDataPointSize)
                               .arg(face)
                               .arg(kDataLineHeight);
    // Both literals go through one arg() call, which fills the two places in a single pass, so a
    // "%1" or "%2" inside the data stays as it is. Two chained calls would replace it.
    return QStringLiteral("(function(){var b=document.body;if(!b)return false;b.innerHTML=%1+%2;return true;})()")
        .arg(JsonString(prefix), JsonString(body));
}

void CWebCtrlBase::FireNavComplete(const QString& url)
{
    // "about:blank" is reported as the empty address.
    if (!m_pBrowser || m_pBrowser->GetSourceUrl().isEmpty())
        return;
    // The event carries the url passed in; the browser's own source address only decides whether
    // it fires.
    EventCall(QStringLiteral("OnNavComplete"), nullptr, QStringLiteral("s"), url);
}
