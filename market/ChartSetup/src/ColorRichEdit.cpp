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
    // The box decides what an edit colours again: the lines it touched. The highlighter's own
    // reaction to edits is taken off; where that cannot be done it merely repeats the same
    // formats, which change nothing.
    QObject::disconnect(document(), SIGNAL(contentsChange(int, int, int)), m_pColouring,
                        SLOT(_q_reformatBlocks(int, int, int)));
    connect(document(), &QTextDocument::contentsChange, this, [this](int from, int, int added) {
        if (!m_bSettingText)
            RecolourLines(from, from + added);
    });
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
    m_bSettingText = true;
    setPlainText(text);
    m_bSettingText = false;
    RecolourAll();
}

QString CColorRichEdit::GetWindowText() const
{
    return toPlainText();
}

void CColorRichEdit::RecolourAll()
{
    RecolourRange(0, document()->characterCount() - 1);
}

void CColorRichEdit::RecolourLines(int first, int last)
{
    // From the start of the line of `first` to the end of the line of `last`.
    QTextDocument* doc = document();
    const QTextBlock from = doc->findBlock(qMax(0, first));
    const QTextBlock to = doc->findBlock(qMax(first, last));
    if (!from.isValid())
        return;
    const QTextBlock end = to.isValid() ? to : doc->lastBlock();
    RecolourRange(from.position(), end.position() + end.length() - 1);
}

void CColorRichEdit::RecolourRange(int first, int end)
{
    if (first >= end)
        return;
    // No token spans a line, so colouring the lines that hold the range colours the range.
    QTextDocument* doc = document();
    for (QTextBlock block = doc->findBlock(first); block.isValid() && block.position() < end; block = block.next())
        m_pColouring->rehighlightBlock(block);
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
