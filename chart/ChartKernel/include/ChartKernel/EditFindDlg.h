#pragma once

#include "platform/Export.h"

#include <QDialog>
#include <QTextCursor>

class CCrystalEditWnd;
class QCheckBox;
class QLineEdit;
class QPushButton;

// The find and replace dialog of the edit window (modeless). Its values live in the
// application profile, section "CrystalEdit\Replace": "FindWhat", "ReplaceWith",
// "MatchCase" and "WholeWord", read when it opens and written back when it closes. With a
// selection the replacing stays inside it (kept up to date while the text changes);
// without one the whole text is searched and the selection scope is off.
class KAVRA_EXPORT CEditFindDlg : public QDialog {
public:
    CEditFindDlg(CCrystalEditWnd* window, bool replace);

    QString FindWhat() const;
    QString ReplaceWith() const;
    bool MatchCase() const;
    bool WholeWord() const;
    // test seam
    void SetFindWhat(const QString& text);
    // test seam
    void SetReplaceWith(const QString& text);

    // Selects the next match after the caret (from the start when none follows); false
    // when there is none.
    bool FindNext();
    // Replaces the selected match and finds the next.
    void ReplaceCurrent();
    // Replaces every match in the scope as one undo step; the number replaced.
    int ReplaceAll();
    static QString ProfileSection();

protected:
    void done(int result) override;

private:
    QTextCursor findFrom(const QTextCursor& from) const;
    void save() const;

    CCrystalEditWnd* m_pWindow;
    QLineEdit* m_findWhat;
    QLineEdit* m_replaceWith;
    QCheckBox* m_matchCase;
    QCheckBox* m_wholeWord;
    QCheckBox* m_inSelection;
    QTextCursor m_scope; // the saved selection, moved along with the changes
};
