#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Find, and with `replace` find and replace, in a text view: "다음 찾기(&F)" selects the next
// match after the cursor (from the start again at the end), "바꾸기(&R)" replaces the
// selected match and finds the next, "모두 바꾸기(&A)" replaces every match.
class CFindDlg : public QDialog {
public:
    CFindDlg(QPlainTextEdit* view, bool replace, QWidget* parent = nullptr);

    QLineEdit* What() const { return m_what; }
    QLineEdit* With() const { return m_with; }
    QCheckBox* MatchCase() const { return m_matchCase; }

    // The next match of `what` after the cursor, wrapping once; false when there is none.
    static bool FindNext(QPlainTextEdit* view, const QString& what, bool matchCase);
    // Says that `what` is not in the text.
    static void ShowNotFound(QWidget* parent, const QString& what);

private:
    QPlainTextEdit* m_view;
    QLineEdit* m_what;
    QLineEdit* m_with = nullptr;
    QCheckBox* m_matchCase;
};
