#include "ChartKernel/EditFindDlg.h"

#include "ChartKernel/CrystalEditWnd.h"
#include "ChartKernel/CrystalTextBuffer.h"

#include "util/AppProfile.h"

#include "platform/Registry.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>

namespace {

QString readText(HKEY key, const QString& name)
{
    QString value;
    return key && RegQueryStringValue(key, name, &value) == ERROR_SUCCESS ? value : QString();
}

bool readFlag(HKEY key, const QString& name)
{
    DWORD value = 0;
    return key && RegQueryDwordValue(key, name, &value) == ERROR_SUCCESS && value != 0;
}

} // namespace

QString CEditFindDlg::ProfileSection()
{
    return AppProfileKey(QStringLiteral("CrystalEdit\\Replace"));
}

CEditFindDlg::CEditFindDlg(CCrystalEditWnd* window, bool replace)
    : QDialog(window), m_pWindow(window), m_findWhat(new QLineEdit), m_replaceWith(new QLineEdit(this)),
      m_matchCase(new QCheckBox(QString::fromUtf16(u"대/소문자 구분"))),
      m_wholeWord(new QCheckBox(QString::fromUtf16(u"단어 단위로"))),
      m_inSelection(new QCheckBox(QString::fromUtf16(u"선택 영역에서")))
{
    setWindowTitle(QString::fromUtf16(replace ? u"바꾸기" : u"찾기"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* form = new QFormLayout(this);
    form->addRow(QString::fromUtf16(u"찾을 내용:"), m_findWhat);
    if (replace)
        form->addRow(QString::fromUtf16(u"바꿀 내용:"), m_replaceWith);
    else
        m_replaceWith->hide(); // still the dialog's, so that it goes with it
    form->addRow(m_matchCase);
    form->addRow(m_wholeWord);
    form->addRow(m_inSelection);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    QPushButton* next = buttons->addButton(QString::fromUtf16(u"다음 찾기"), QDialogButtonBox::ActionRole);
    connect(next, &QPushButton::clicked, this, [this] { FindNext(); });
    if (replace) {
        QPushButton* one = buttons->addButton(QString::fromUtf16(u"바꾸기"), QDialogButtonBox::ActionRole);
        QPushButton* all = buttons->addButton(QString::fromUtf16(u"모두 바꾸기"), QDialogButtonBox::ActionRole);
        connect(one, &QPushButton::clicked, this, [this] { ReplaceCurrent(); });
        connect(all, &QPushButton::clicked, this, [this] { ReplaceAll(); });
    }
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);

    HKEY key = nullptr;
    if (RegOpenKey(HKEY_CURRENT_USER, ProfileSection(), &key) != ERROR_SUCCESS)
        key = nullptr;
    m_findWhat->setText(readText(key, QStringLiteral("FindWhat")));
    m_replaceWith->setText(readText(key, QStringLiteral("ReplaceWith")));
    m_matchCase->setChecked(readFlag(key, QStringLiteral("MatchCase")));
    m_wholeWord->setChecked(readFlag(key, QStringLiteral("WholeWord")));
    if (key)
        RegCloseKey(key);

    // With a selection the scope is the selection; without one the scope is all.
    const QTextCursor selection = window->textCursor();
    m_inSelection->setChecked(selection.hasSelection());
    m_inSelection->setEnabled(selection.hasSelection());
    if (selection.hasSelection())
        m_scope = selection;
}

QString CEditFindDlg::FindWhat() const { return m_findWhat->text(); }
QString CEditFindDlg::ReplaceWith() const { return m_replaceWith->text(); }
bool CEditFindDlg::MatchCase() const { return m_matchCase->isChecked(); }
bool CEditFindDlg::WholeWord() const { return m_wholeWord->isChecked(); }
void CEditFindDlg::SetFindWhat(const QString& text) { m_findWhat->setText(text); }
void CEditFindDlg::SetReplaceWith(const QString& text) { m_replaceWith->setText(text); }

QTextCursor CEditFindDlg::findFrom(const QTextCursor& from) const
{
    QTextDocument::FindFlags flags;
    if (MatchCase())
        flags |= QTextDocument::FindCaseSensitively;
    if (WholeWord())
        flags |= QTextDocument::FindWholeWords;
    const QTextCursor found = m_pWindow->document()->find(FindWhat(), from, flags);
    if (found.isNull() || !m_inSelection->isChecked() || m_scope.isNull())
        return found;
    return found.selectionStart() >= m_scope.selectionStart() && found.selectionEnd() <= m_scope.selectionEnd()
               ? found
               : QTextCursor();
}

bool CEditFindDlg::FindNext()
{
    if (FindWhat().isEmpty())
        return false;
    QTextCursor found = findFrom(m_pWindow->textCursor());
    if (found.isNull()) {
        QTextCursor start(m_pWindow->document());
        if (m_inSelection->isChecked() && !m_scope.isNull())
            start.setPosition(m_scope.selectionStart());
        found = findFrom(start);
    }
    if (found.isNull())
        return false;
    m_pWindow->setTextCursor(found);
    return true;
}

void CEditFindDlg::ReplaceCurrent()
{
    const QTextCursor current = m_pWindow->textCursor();
    if (current.hasSelection() && current.selectedText().compare(FindWhat(), MatchCase() ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0)
        m_pWindow->ReplaceSelection(ReplaceWith());
    FindNext();
}

int CEditFindDlg::ReplaceAll()
{
    if (FindWhat().isEmpty() || !m_pWindow->QueryEditable())
        return 0;
    CCrystalTextBuffer* buffer = m_pWindow->GetTextBuffer();
    QTextCursor from(m_pWindow->document());
    if (m_inSelection->isChecked() && !m_scope.isNull())
        from.setPosition(m_scope.selectionStart());
    int count = 0;
    buffer->BeginUndoGroup();
    for (QTextCursor found = findFrom(from); !found.isNull(); found = findFrom(from)) {
        m_pWindow->setTextCursor(found);
        m_pWindow->ReplaceSelection(ReplaceWith());
        from = m_pWindow->textCursor();
        from.clearSelection();
        ++count;
    }
    buffer->FlushUndoGroup(m_pWindow);
    // The scope stays selected afterwards.
    if (m_inSelection->isChecked() && !m_scope.isNull())
        m_pWindow->setTextCursor(m_scope);
    return count;
}

void CEditFindDlg::save() const
{
    HKEY key = nullptr;
    if (RegCreateKey(HKEY_CURRENT_USER, ProfileSection(), &key) != ERROR_SUCCESS)
        return;
    RegSetStringValue(key, QStringLiteral("FindWhat"), FindWhat());
    RegSetStringValue(key, QStringLiteral("ReplaceWith"), ReplaceWith());
    RegSetDwordValue(key, QStringLiteral("MatchCase"), MatchCase() ? 1 : 0);
    RegSetDwordValue(key, QStringLiteral("WholeWord"), WholeWord() ? 1 : 0);
    RegCloseKey(key);
}

void CEditFindDlg::done(int result)
{
    save();
    QDialog::done(result);
}
