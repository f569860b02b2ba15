#include "EditWindow.h"

#include "TypingLimit.h"

#include "FormControls/StdEditCtrl.h"
#include "platform/GdiColor.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>

#include <algorithm>
#include <type_traits>

namespace formcontrols {

namespace {

// The control paints the background and the frame; the line edit only its text. Password
// characters show as "*", whatever the desktop style's choice.
const char kLineStyle[] = "QLineEdit { border: none; background: transparent; lineedit-password-character: 42; }";

template <class Base>
class CEditWindowT : public Base, public IEditWindow {
    static constexpr bool kSingleLine = std::is_same_v<Base, QLineEdit>;

public:
    CEditWindowT(CStdEditCtrl* ctrl, QWidget* parent) : Base(parent), m_pCtrl(ctrl)
    {
        this->setMouseTracking(true);
        if constexpr (kSingleLine) {
            this->setFrame(false);
            this->setStyleSheet(QString::fromLatin1(kLineStyle));
            QObject::connect(this, &QLineEdit::textEdited, this, [this] { m_pCtrl->OnEnChange(); });
        } else {
            this->setFrameShape(QFrame::NoFrame);
            this->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            this->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            QObject::connect(this, &QPlainTextEdit::textChanged, this, [this] {
                if (!m_bSettingText)
                    m_pCtrl->OnEnChange();
            });
        }
    }

    // ---- IEditWindow
    QWidget* Widget() override { return this; }

    QString Text() const override
    {
        if constexpr (kSingleLine)
            return this->text();
        else
            return this->toPlainText();
    }

    void SetText(const QString& text) override
    {
        if constexpr (kSingleLine) {
            SetWholeText(this, text, m_nCharLimit);
        } else {
            m_bSettingText = true;
            this->setPlainText(text);
            m_bSettingText = false;
        }
    }

    void SelectAll() override { this->selectAll(); }

    void SetCaret(int position) override
    {
        if constexpr (kSingleLine) {
            this->setCursorPosition(std::clamp(position, 0, int(this->text().size())));
        } else {
            QTextCursor cursor = this->textCursor();
            cursor.setPosition(std::clamp(position, 0, int(this->toPlainText().size())));
            this->setTextCursor(cursor);
            this->ensureCursorVisible();
        }
    }

    CRect GetFormatRect() const override { return m_rcFormat.IsRectEmpty() ? CRect(this->rect()) : m_rcFormat; }

    void SetFormatRect(const CRect& rect) override
    {
        m_rcFormat = rect;
        const int left = std::max(0, rect.left);
        const int top = std::max(0, rect.top);
        const int right = std::max(0, this->width() - rect.right);
        const int bottom = std::max(0, this->height() - rect.bottom);
        if constexpr (kSingleLine)
            this->setTextMargins(left, top, right, bottom);
        else
            this->setViewportMargins(left, top, right, bottom);
    }

    void SetMaxChars(int count) override
    {
        // Only the line edit counts characters; the control's byte limit holds for both.
        if constexpr (kSingleLine) {
            m_nCharLimit = count;
            SetTypingLimit(this, count);
        }
    }

    bool AtCharLimit() const override
    {
        if constexpr (kSingleLine)
            return this->text().size() >= this->maxLength() && !this->hasSelectedText();
        else
            return false;
    }

    void SetEditColors(COLORREF back, COLORREF text) override
    {
        QPalette palette = this->palette();
        const QColor backColor = ColorFromRef(back);
        const QColor textColor = ColorFromRef(text);
        if (palette.color(QPalette::Base) == backColor && palette.color(QPalette::Text) == textColor)
            return;
        palette.setColor(QPalette::Base, backColor);
        palette.setColor(QPalette::Window, backColor);
        palette.setColor(QPalette::Text, textColor);
        this->setPalette(palette);
    }

    void SetReadOnly(bool readOnly) override { this->setReadOnly(readOnly); }

    void SetPasswordMode(bool on) override
    {
        if constexpr (kSingleLine) {
            this->setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
        }
    }

    void SetTextAlign(int align) override
    {
        const Qt::Alignment horizontal = align == 1 ? Qt::AlignHCenter : align == 2 ? Qt::AlignRight : Qt::AlignLeft;
        if constexpr (kSingleLine) {
            // The text starts at the top of the format rectangle, which centres it.
            this->setAlignment(horizontal | Qt::AlignTop);
        } else {
            QTextOption option = this->document()->defaultTextOption();
            option.setAlignment(horizontal);
            this->document()->setDefaultTextOption(option);
        }
    }

    void Copy() override { this->copy(); }
    void Cut() override { this->cut(); }
    void Paste() override { this->paste(); }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (m_pCtrl->OnKeyDown(event)) {
            event->accept();
            return;
        }
        const bool atLimit = AtCharLimit();
        const QString before = Text();
        const QString typed = m_pCtrl->CaseOf(event->text());
        if (typed != event->text()) {
            QKeyEvent converted(event->type(), event->key(), event->modifiers(), typed, event->isAutoRepeat(),
                                ushort(event->count()));
            Base::keyPressEvent(&converted);
        } else {
            Base::keyPressEvent(event);
        }
        // A printable character the character limit refused.
        if (atLimit && !typed.isEmpty() && typed.at(0).isPrint() && Text() == before)
            m_pCtrl->OnEnMaxText();
    }

    void focusInEvent(QFocusEvent* event) override
    {
        // The application gives a clicked window the focus before the click arrives.
        m_bClickFocus = event->reason() == Qt::MouseFocusReason;
        Base::focusInEvent(event);
        m_pCtrl->OnEnSetFocus();
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        Base::focusOutEvent(event);
        m_pCtrl->OnEnKillFocus();
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        const bool hadFocus = this->hasFocus() && !m_bClickFocus;
        m_bClickFocus = false;
        if (event->button() == Qt::LeftButton && !m_pCtrl->OnLButtonDown(hadFocus)) {
            event->accept();
            return;
        }
        Base::mousePressEvent(event);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && !m_pCtrl->OnLButtonDblClk()) {
            event->accept();
            return;
        }
        Base::mouseDoubleClickEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && !m_pCtrl->OnLButtonUp()) {
            event->accept();
            return;
        }
        Base::mouseReleaseEvent(event);
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!m_pCtrl->OnMouseMove()) {
            event->accept();
            return;
        }
        Base::mouseMoveEvent(event);
    }

    void leaveEvent(QEvent* event) override
    {
        m_pCtrl->OnMouseLeave();
        Base::leaveEvent(event);
    }

    void paintEvent(QPaintEvent* event) override
    {
        if constexpr (kSingleLine) {
            {
                QPainter painter(this);
                m_pCtrl->PaintBackground(&painter, CRect(this->rect()));
            }
            Base::paintEvent(event);
            QPainter painter(this);
            m_pCtrl->PaintFrame(&painter, CRect(this->rect()));
        } else {
            // The text area (the viewport); the frame is painted with the window itself.
            Base::paintEvent(event);
        }
    }

    bool event(QEvent* event) override
    {
        if constexpr (!kSingleLine) {
            if (event->type() == QEvent::Paint) {
                {
                    QPainter painter(this);
                    m_pCtrl->PaintBackground(&painter, CRect(this->rect()));
                }
                const bool done = Base::event(event);
                QPainter painter(this);
                m_pCtrl->PaintFrame(&painter, CRect(this->rect()));
                return done;
            }
        }
        return Base::event(event);
    }

private:
    CStdEditCtrl* m_pCtrl;
    CRect m_rcFormat;
    bool m_bSettingText = false;
    // The characters the user may type into the line edit (none when 0 or less).
    int m_nCharLimit = 0;
    // The focus came with the click now arriving.
    bool m_bClickFocus = false;
};

} // namespace

IEditWindow* NewEditWindow(CStdEditCtrl* ctrl, QWidget* parent, bool multiLine)
{
    if (multiLine)
        return new CEditWindowT<QPlainTextEdit>(ctrl, parent);
    return new CEditWindowT<QLineEdit>(ctrl, parent);
}

} // namespace formcontrols
