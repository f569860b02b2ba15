/*
 * Reads numbers from a page's edit fields and recognises the keys that its pages swallow. Both
 * Take overloads fetch trimmed text, convert it, and store it only on success. A failure goes
 * through Refuse, which clears m_ok and so turns later calls into no-ops.
 */
#include "optimizer/SettingPageFields.h"

#include "ChartDialogs/Dialog.h"

#include "platform/MessageBox.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace optimize_pages {

namespace {

// The field's text, or none for a control that is not a field.
bool FieldText(const CDialog& page, unsigned id, QString& text)
{
    // The cast gives null for a missing control too, so both cases are skipped without an error.
    const auto* edit = qobject_cast<const QLineEdit*>(page.GetDlgItem(id));
    if (!edit)
        return false;
    text = edit->text().trimmed();
    return true;
}

} // namespace

bool NumberFields::Refuse(unsigned id, const QString& message)
{
    m_ok = false;
    MessageBox(&m_page, message, QString(), MB_OK | MB_ICONEXCLAMATION);
    // The field that failed gets the focus with its text selected, to be typed over.
    if (auto* edit = qobject_cast<QLineEdit*>(m_page.GetDlgItem(id))) {
        edit->setFocus();
        edit->selectAll();
    }
    return false;
}

bool NumberFields::Take(unsigned id, int& value)
{
    QString text;
    if (!m_ok || !FieldText(m_page, id, text))
        return m_ok;
    bool number = false;
    // Empty text, "1.5" and numbers beyond int's range such as "3000000000" all fail here.
    const int taken = text.toInt(&number);
    if (!number)
        return Refuse(id, QStringLiteral("Please enter an integer."));
    value = taken;
    return true;
}

bool NumberFields::Take(unsigned id, double& value)
{
    QString text;
    if (!m_ok || !FieldText(m_page, id, text))
        return m_ok;
    bool number = false;
    const double taken = text.toDouble(&number);
    if (!number)
        return Refuse(id, QStringLiteral("Please enter a number."));
    value = taken;
    return true;
}

bool IsEnterOrEscapeDown(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // The cast is valid only after the type check above. Key_Return is the main key, Key_Enter the
    // keypad's.
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

} // namespace optimize_pages
