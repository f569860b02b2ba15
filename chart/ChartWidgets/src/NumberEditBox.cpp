/*
 * Filters key presses so that a line edit takes digits and editing keys, with the point and the
 * minus sign allowed by m_nType. Keys it does not forward to QLineEdit or handle itself are
 * dropped.
 */
#include "ChartWidgets/NumberEditBox.h"

#include <QKeyEvent>

namespace {

bool IsDigit(int key)
{
    return key >= Qt::Key_0 && key <= Qt::Key_9;
}

bool IsPassedKey(int key)
{
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}

} // namespace

CNumberEditBox::CNumberEditBox(QWidget* parent) : QLineEdit(parent) {}

CNumberEditBox::~CNumberEditBox() = default;

void CNumberEditBox::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool control = event->modifiers() & Qt::ControlModifier;
    if (key == Qt::Key_Period) {
        // Types 1 and 3 take a single point; the minus below works for types 0 and 1, so only type
        // 1 has both.
        const bool decimal = m_nType == 1 || m_nType == 3;
        if (decimal && !control && !text().contains(u'.'))
            QLineEdit::keyPressEvent(event);
        return;
    }
    if (key == Qt::Key_Minus) {
        if (m_nType == 0 || m_nType == 1)
            ToggleMinus();
        return;
    }
    // Control with a letter is a key of its own (paste, cut...): swallowed like the letter.
    if ((IsDigit(key) && !control) || IsPassedKey(key))
        QLineEdit::keyPressEvent(event);
}

void CNumberEditBox::ToggleMinus()
{
    // The position is noted now because setText moves the cursor to the end. With "12" and the
    // cursor at 1 the result is "-12" and 2; with "-5" and 0, the shift to -1 is clamped to 0.
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int length = int(selectedText().size());
    QString value = text();
    int shift = 1;
    if (!value.contains(u'-')) {
        value.prepend(u'-');
    } else {
        value.remove(u'-');
        shift = -1;
    }
    setText(value);
    const int moved = std::clamp(start + shift, 0, int(value.size()));
    if (length > 0)
        setSelection(moved, length);
    else
        setCursorPosition(moved);
}
