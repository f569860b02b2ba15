/*
 * Implements an address editor made of four number fields lying on one window. A key goes first to
 * the control, then to the field's own rules, which move the focus between neighbours through the
 * window. User edits reach the control through FieldEdited, while texts set by the program stay
 * silent. The window merges the focus events of the four fields, so the control sees one focus
 * gain and one loss for the whole address.
 */
#include "IpAddressWindow.h"

#include "FormControls/StdIpAddressCtrl.h"
#include "platform/GdiColor.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpressionValidator>

namespace formcontrols {

namespace {

constexpr int kIpFieldCount = 4;
constexpr int kIpMaxFieldValue = 255;
// Room left beside each field for the separator dots.
constexpr int kIpFieldInset = 3;

const char kIpFieldStyle[] = "QLineEdit { border: none; }";

// The number a part of a dotted text stands for, "" for no digits, at most 255.
QString IpFieldTextOf(const QString& part)
{
    // " 010 " gives "10", "300" gives "255", and "abc", "-5" or an empty part gives an empty text.
    bool ok = false;
    const int value = part.trimmed().toInt(&ok);
    if (!ok || value < 0)
        return {};
    return QString::number(std::min(value, kIpMaxFieldValue));
}

} // namespace

// ---- a field

CIpFieldEdit::CIpFieldEdit(CIpAddressWindow* owner, int index) : QLineEdit(owner), m_pOwner(owner), m_nIndex(index)
{
    setFrame(false);
    setStyleSheet(QString::fromLatin1(kIpFieldStyle));
    setMaxLength(3);
    // Whatever reaches the field by other ways than typing (a paste) must be a number too.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), this));
    // textEdited comes only from user edits, not from setText, which is why
    // CIpAddressWindow::SetText raises no change.
    QObject::connect(this, &QLineEdit::textEdited, this, [this] { m_pOwner->FieldEdited(); });
}

void CIpFieldEdit::TypeDigit(QKeyEvent* event)
{
    // With a selection the digit replaces text, so a field of three digits is full only when
    // nothing is selected.
    if (text().size() >= 3 && !hasSelectedText()) {
        // A full field: the digit starts the next one.
        if (m_nIndex + 1 < kIpFieldCount) {
            CIpFieldEdit* next = m_pOwner->Field(m_nIndex + 1);
            // The next field is selected before it gets the digit, so the digit replaces its old
            // number. In the last field there is no next one and the digit is dropped.
            m_pOwner->FocusField(m_nIndex + 1, true);
            QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text());
            QApplication::sendEvent(next, &copy);
        }
        return;
    }
    QLineEdit::keyPressEvent(event);
    // Typing 2, 5, 6 leaves 255. setText does not emit textEdited, so the corrected number has to
    // be reported by hand.
    if (text().toInt() > kIpMaxFieldValue) {
        setText(QString::number(kIpMaxFieldValue));
        m_pOwner->FieldEdited();
    }
    // Checked after the correction, so a field that has just received its third digit passes the
    // focus on at once.
    if (text().size() == 3 && cursorPosition() == 3 && m_nIndex + 1 < kIpFieldCount)
        m_pOwner->FocusField(m_nIndex + 1, true);
}

void CIpFieldEdit::keyPressEvent(QKeyEvent* event)
{
    // The control sees the key before any rule of the field and can consume it.
    if (m_pOwner->Ctrl()->OnKeyDown(event)) {
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        // A whole address fills all four fields.
        const QString pasted = QGuiApplication::clipboard()->text().trimmed();
        // A clipboard text without a dot is no whole address; it falls through to the line edit,
        // where the validator applies.
        if (pasted.contains(QLatin1Char('.'))) {
            m_pOwner->SetText(pasted);
            m_pOwner->FieldEdited();
            return;
        }
    }
    const int key = event->key();
    const QString typed = event->text();
    const bool atStart = cursorPosition() == 0 && !hasSelectedText();
    const bool atEnd = cursorPosition() == text().size() && !hasSelectedText();
    if (!typed.isEmpty() && typed.at(0) >= QLatin1Char('0') && typed.at(0) <= QLatin1Char('9')) {
        if (!isReadOnly())
            TypeDigit(event);
        return;
    }
    // Typing "192.168" works although the third digit already moved the focus: the next field is
    // then empty or fully selected, so the dot is swallowed instead of skipping a field. After
    // "10" nothing has moved yet, and the dot does the step. In the last field FocusField refuses
    // index 4.
    if (typed == QLatin1String(".") || typed == QLatin1String(" ")) {
        if (!text().isEmpty() && !hasSelectedText())
            m_pOwner->FocusField(m_nIndex + 1, true);
        return;
    }
    // At the start of a field both keys only step to the end of the previous one; Backspace
    // deletes nothing there until it is pressed again.
    if ((key == Qt::Key_Backspace || key == Qt::Key_Left) && atStart && m_nIndex > 0) {
        m_pOwner->FocusField(m_nIndex - 1, false);
        return;
    }
    if (key == Qt::Key_Right && atEnd && m_nIndex + 1 < kIpFieldCount) {
        // FocusField puts the caret at the end, so the next line moves it to the start, where a
        // caret travelling right belongs.
        m_pOwner->FocusField(m_nIndex + 1, false);
        m_pOwner->Field(m_nIndex + 1)->setCursorPosition(0);
        return;
    }
    // No other character belongs in an address.
    if (!typed.isEmpty() && typed.at(0).isPrint())
        return;
    QLineEdit::keyPressEvent(event);
}

void CIpFieldEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    m_pOwner->FieldFocusIn();
}

void CIpFieldEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    m_pOwner->FieldFocusOut();
}

// ---- the window

CIpAddressWindow::CIpAddressWindow(CStdIpAddressCtrl* ctrl, QWidget* parent) : QWidget(parent), m_pCtrl(ctrl)
{
    for (int i = 0; i < kIpFieldCount; ++i)
        m_fields[size_t(i)] = new CIpFieldEdit(this, i);
    // Tab moves between controls, not between the fields of one address.
    for (CIpFieldEdit* field : m_fields)
        field->setFocusPolicy(Qt::ClickFocus);
    // Focus given to the window itself lands in the first field, as the window handles no keys.
    setFocusProxy(m_fields[0]);
}

QString CIpAddressWindow::Text() const
{
    QStringList parts;
    for (const CIpFieldEdit* field : m_fields)
        parts << QString::number(field->text().toInt());
    return parts.join(QLatin1Char('.'));
}

void CIpAddressWindow::SetText(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    // Missing parts clear their fields and parts after the fourth are ignored: "10.20" gives 10,
    // 20 and two empty fields.
    for (int i = 0; i < kIpFieldCount; ++i)
        m_fields[size_t(i)]->setText(i < parts.size() ? IpFieldTextOf(parts.at(i)) : QString());
}

void CIpAddressWindow::FocusField(int index, bool selectAll)
{
    if (index < 0 || index >= kIpFieldCount)
        return;
    CIpFieldEdit* field = m_fields[size_t(index)];
    field->setFocus(Qt::OtherFocusReason);
    if (selectAll)
        field->selectAll();
    else
        field->setCursorPosition(int(field->text().size()));
}

void CIpAddressWindow::SetFieldColors(COLORREF back, COLORREF text)
{
    for (CIpFieldEdit* field : m_fields) {
        QPalette palette = field->palette();
        // Active and Inactive are both set so that the colours stay when the window loses
        // activation; the Disabled group keeps its own.
        palette.setColor(QPalette::Active, QPalette::Base, ColorFromRef(back));
        palette.setColor(QPalette::Inactive, QPalette::Base, ColorFromRef(back));
        palette.setColor(QPalette::Active, QPalette::Text, ColorFromRef(text));
        palette.setColor(QPalette::Inactive, QPalette::Text, ColorFromRef(text));
        field->setPalette(palette);
        field->update();
    }
}

void CIpAddressWindow::SetFieldAlign(int align)
{
    const Qt::Alignment horizontal = align == 1 ? Qt::AlignHCenter : align == 2 ? Qt::AlignRight : Qt::AlignLeft;
    for (CIpFieldEdit* field : m_fields)
        field->setAlignment(horizontal | Qt::AlignVCenter);
}

void CIpAddressWindow::SetFieldsReadOnly(bool readOnly)
{
    for (CIpFieldEdit* field : m_fields)
        field->setReadOnly(readOnly);
}

void CIpAddressWindow::FieldEdited()
{
    m_pCtrl->OnEnChange();
}

// Only the first field to gain focus reports it; the flag stays set until the focus leaves all
// four fields.
void CIpAddressWindow::FieldFocusIn()
{
    if (m_bHasFocus)
        return;
    m_bHasFocus = true;
    m_pCtrl->OnSetFocus();
}

void CIpAddressWindow::FieldFocusOut()
{
    // The application names the new focus before the old one hears of its loss.
    QWidget* next = QApplication::focusWidget();
    for (const CIpFieldEdit* field : m_fields) {
        if (field == next)
            return;
    }
    // Reached only when the new focus lies outside the fields. The flag is cleared before the
    // control is told, so a field focused during that call counts as a new gain.
    m_bHasFocus = false;
    m_pCtrl->OnEnKillFocus();
}

void CIpAddressWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_pCtrl->Paint(&painter, CRect(rect()));
}

void CIpAddressWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutFields();
}

void CIpAddressWindow::LayoutFields()
{
    const int w = width();
    const int h = height();
    for (int i = 0; i < kIpFieldCount; ++i) {
        // Multiplying before dividing spreads the rounding remainder over the fields. For a width
        // of 203 the cells begin at 0, 50, 101 and 152, and the first field runs from 3 to 47.
        const int left = i * w / kIpFieldCount + kIpFieldInset;
        const int right = (i + 1) * w / kIpFieldCount - kIpFieldInset;
        // A very small window still gives each field a size of at least 1 by 1.
        m_fields[size_t(i)]->setGeometry(left, 1, std::max(1, right - left), std::max(1, h - 2));
    }
}

} // namespace formcontrols
