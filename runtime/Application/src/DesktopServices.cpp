// The clipboard and the user's web browser, through the desktop's own services (no shell).
#include "AppImpl.h"

#include "platform/CodePage.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

QString CAppImpl::AnsiClipboardFormat()
{
    return QStringLiteral("text/plain;charset=cp949");
}

BOOL CAppImpl::GetClipboardText(QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data)
        return FALSE;
    // The ANSI-page text when a program of this system put it there; otherwise the Unicode
    // text other programs leave, which the ANSI text stands in for.
    if (data->hasFormat(AnsiClipboardFormat())) {
        text = FromAnsi(data->data(AnsiClipboardFormat()), CP_KOREAN);
        return TRUE;
    }
    if (data->hasText()) {
        text = data->text();
        return TRUE;
    }
    return FALSE;
}

BOOL CAppImpl::SetClipboardText(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return FALSE;
    auto* data = new QMimeData;
    data->setText(text);
    // The ANSI copy only when every character fits the page.
    const std::u16string wide = text.toStdU16String();
    BOOL lossy = FALSE;
    const int size = text.isEmpty() ? 0
        : WideCharToMultiByte(CP_KOREAN, 0, wide.data(), int(wide.size()), nullptr, 0,
                              nullptr, &lossy);
    if (text.isEmpty() || (size > 0 && !lossy))
        data->setData(AnsiClipboardFormat(), ToAnsi(text, CP_KOREAN));
    clipboard->setMimeData(data);
    return TRUE;
}

int CAppImpl::ShowWebBrowser(const QString& url)
{
    // The desktop's browser opens the address; nothing is handed to a command line.
    QDesktopServices::openUrl(QUrl::fromUserInput(url.trimmed()));
    return 1;
}
