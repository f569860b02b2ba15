#include "ColorRichEdit.h"

#include "PythonColouring.h"
#include "PythonMainNames.h"

#include <QKeyEvent>
#include <QTextBlock>

namespace {

// A tab stop every 288 twips (a fifth of an inch).
constexpr qreal kTabStopPoints = 288.0 / 20.0;

} // namespace

CColorRichEdit::CColorRichEdit(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setTabChangesFocus(false);
    m_pColouring = new CPythonColouring(document(), ReadPythonMainNames());
}

CColorRichEdit::~CColorRichEdit() = default;

void CColorRichEdit::InitEditorFormat()
{
    QFont font(QStringLiteral("verdana"));
    font.setPointSize(10);
    font.setBold(false);
    document()->setDefaultFont(font);
    setFont(font);
    setTabStopDistance(kTabStopPoints * logicalDpiX() / 72.0);
}

void CColorRichEdit::SetWindowText(const QString& text)
{
    // The document colours all of its new text.
    setPlainText(text);
}

QString CColorRichEdit::GetWindowText() const
{
    return toPlainText();
}

void CColorRichEdit::RecolourAll()
{
    m_pColouring->rehighlight();
}

void CColorRichEdit::RecolourLines(int first, int last)
{
    QTextDocument* doc = document();
    QTextBlock block = doc->findBlock(qMax(0, first));
    const QTextBlock end = doc->findBlock(qMax(first, last));
    while (block.isValid()) {
        m_pColouring->rehighlightBlock(block);
        if (block == end)
            break;
        block = block.next();
    }
}

void CColorRichEdit::RecolourRange(int first, int end)
{
    if (first >= end)
        return;
    RecolourLines(first, end);
}

bool CColorRichEdit::event(QEvent* event)
{
    // Ctrl+Tab leaves the box (a plain Tab stays in it as a character).
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && (key->modifiers() & Qt::ControlModifier)) {
            // The text box's own answer keeps the focus in an editable box.
            QWidget::focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return QTextEdit::event(event);
}

void CColorRichEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Tab && event->modifiers() == Qt::NoModifier) {
        textCursor().insertText(QStringLiteral("\t"));
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}
