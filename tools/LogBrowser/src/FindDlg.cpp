/*
 * Searches a text view's document and replaces matches in it, through the dialog or through
 * FindNext, which needs no dialog. The view's own cursor is the search position: FindNext selects
 * the match it finds, the next search starts behind that selection, and the single replace acts on
 * the same selection. Replacing all works with separate cursors instead, from the start of the
 * document.
 */
#include "FindDlg.h"

#include "platform/MessageBox.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QTextDocument::FindFlags Flags(bool matchCase)
{
    return matchCase ? QTextDocument::FindCaseSensitively : QTextDocument::FindFlags();
}

} // namespace

CFindDlg::CFindDlg(QPlainTextEdit* view, bool replace, QWidget* parent)
    : QDialog(parent)
    , m_view(view)
    , m_what(new QLineEdit(view->textCursor().selectedText(), this))
    , m_matchCase(new QCheckBox(QStringLiteral("대/소문자 구분(&C)"), this))
{
    setWindowTitle(replace ? QStringLiteral("바꾸기") : QStringLiteral("찾기"));
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("찾을 내용(&N):"), m_what);
    // m_with exists only in replace mode; otherwise With() returns null, and the buttons that read
    // m_with are not made either.
    if (replace) {
        m_with = new QLineEdit(this);
        fields->addRow(QStringLiteral("바꿀 내용(&P):"), m_with);
    }
    fields->addRow(m_matchCase);
    auto* buttons = new QVBoxLayout;
    auto* next = new QPushButton(QStringLiteral("다음 찾기(&F)"), this);
    next->setDefault(true);
    buttons->addWidget(next);
    const auto notFound = [this] { ShowNotFound(this, m_what->text()); };
    connect(next, &QPushButton::clicked, this, [this, notFound] {
        if (!FindNext(m_view, m_what->text(), m_matchCase->isChecked()))
            notFound();
    });
    if (replace) {
        auto* one = new QPushButton(QStringLiteral("바꾸기(&R)"), this);
        auto* all = new QPushButton(QStringLiteral("모두 바꾸기(&A)"), this);
        buttons->addWidget(one);
        buttons->addWidget(all);
        connect(one, &QPushButton::clicked, this, [this, notFound] {
            QTextCursor cursor = m_view->textCursor();
            const Qt::CaseSensitivity sensitivity = m_matchCase->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
            // The selection must equal the whole search text, so an unrelated selection is left
            // alone and the click only finds the next match.
            if (cursor.hasSelection() && cursor.selectedText().compare(m_what->text(), sensitivity) == 0)
                cursor.insertText(m_with->text());
            if (!FindNext(m_view, m_what->text(), m_matchCase->isChecked()))
                notFound();
        });
        connect(all, &QPushButton::clicked, this, [this] {
            if (m_what->text().isEmpty())
                return;
            QTextCursor edit(m_view->document());
            // The edit block joins all the replacements into a single undo step.
            edit.beginEditBlock();
            QTextCursor found(m_view->document());
            // insertText leaves the cursor behind the new text, so replaced text is not searched
            // again: replacing "a" with "aa" in "aba" gives "aabaa" and ends.
            while (!(found = m_view->document()->find(m_what->text(), found, Flags(m_matchCase->isChecked()))).isNull())
                found.insertText(m_with->text());
            edit.endEditBlock();
        });
    }
    auto* cancel = new QPushButton(QStringLiteral("취소"), this);
    buttons->addWidget(cancel);
    buttons->addStretch();
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);
}

bool CFindDlg::FindNext(QPlainTextEdit* view, const QString& what, bool matchCase)
{
    if (what.isEmpty())
        return false;
    QTextDocument* document = view->document();
    QTextCursor found = document->find(what, view->textCursor(), Flags(matchCase));
    // The second search starts at the top of the document. If the selected match is the only one,
    // it is found again and the result is still true.
    if (found.isNull())
        found = document->find(what, QTextCursor(document), Flags(matchCase));
    if (found.isNull())
        return false;
    view->setTextCursor(found);
    return true;
}

void CFindDlg::ShowNotFound(QWidget* parent, const QString& what)
{
    MessageBox(parent, QStringLiteral("'%1'을(를) 찾을 수 없습니다.").arg(what), QStringLiteral("LogBrowser"),
               MB_OK | MB_ICONINFORMATION);
}
