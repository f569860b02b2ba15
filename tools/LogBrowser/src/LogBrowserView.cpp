/*
 * Loads a log file into a text edit and keeps adding what the file gains. LoadFile reads the whole
 * file and starts a timer; each tick runs Tail, which reads on from the stored byte position. Both
 * hand their bytes to Append, where m_shown turns them into text under the current raw and filter
 * settings. m_shown carries state from one piece to the next, so pieces must reach it in file
 * order.
 */
#include "LogBrowserView.h"

#include "LogText.h"

#include "platform/MessageBox.h"
#include "platform/TextFile.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QScrollBar>

namespace {

constexpr int kTailMs = 100;

} // namespace

CLogBrowserView::CLogBrowserView(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setFont(QFont(QStringLiteral("굴림체"), 10));
    m_tail.setInterval(kTailMs);
    connect(&m_tail, &QTimer::timeout, this, &CLogBrowserView::Tail);
}

bool CLogBrowserView::LoadFile(const QString& path)
{
    m_tail.stop();
    QFile file(path);
    // A missing file has size 0, so it passes this check and is reported by the failed open below.
    if (file.size() > kMaxFileSize) {
        MessageBox(this, QStringLiteral("File too large"), QStringLiteral("LogBrowser"), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        MessageBox(this, QStringLiteral("%1 cannot be opened: %2").arg(path, file.errorString()),
                   QStringLiteral("LogBrowser"), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    const QByteArray bytes = file.readAll();
    m_path = path;
    m_readPosition = quint64(bytes.size());
    clear();
    // A line end owed or a CR held from the previous file must not leak into this one.
    m_shown = {};
    Append(bytes);
    m_tail.start();
    return true;
}

void CLogBrowserView::Tail()
{
    if (m_path.isEmpty())
        return;
    QFile file(m_path);
    // A file that shrank is left alone until it grows past what was read.
    if (!file.open(QIODevice::ReadOnly) || quint64(file.size()) <= m_readPosition)
        return;
    if (!file.seek(qint64(m_readPosition)))
        return;
    const QByteArray bytes = file.readAll();
    m_readPosition += quint64(bytes.size());
    Append(bytes);
}

void CLogBrowserView::Append(const QByteArray& bytes)
{
    const QString text = m_shown.Next(bytes, m_rawMode, m_filterOn, m_filters);
    if (text.isEmpty())
        return;
    // A separate cursor, so the user's selection is not replaced.
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

bool CLogBrowserView::SaveFile(const QString& path) const
{
    // The document separates lines with '\n' and lacks the final line end: "a\r\nb\r\n" is shown
    // as "a\nb" and saved whole again.
    QString text = toPlainText().replace(u'\n', QLatin1String("\r\n"));
    if (m_shown.OwesLineEnd())
        text += QLatin1String("\r\n");
    return WriteFileAtomically(path, text.toUtf8());
}

void CLogBrowserView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(QStringLiteral("편집"), this);
    menu.addAction(QStringLiteral("잘라내기(&T)"), this, &QPlainTextEdit::cut)->setEnabled(textCursor().hasSelection());
    menu.addAction(QStringLiteral("복사(&C)"), this, &QPlainTextEdit::copy)->setEnabled(textCursor().hasSelection());
    menu.addAction(QStringLiteral("붙여넣기(&P)"), this, &QPlainTextEdit::paste)->setEnabled(canPaste());
    menu.addSeparator();
    menu.addAction(QStringLiteral("모두 선택(&A)"), this, &QPlainTextEdit::selectAll);
    menu.exec(event->globalPos());
}
