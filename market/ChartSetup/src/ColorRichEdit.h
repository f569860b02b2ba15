#pragma once

#include <QString>
#include <QTextEdit>

class CPythonColouring;

// The text box of the Python sources of the chart setup dialogs. It colours comments,
// numbers, strings, keywords, built-in names and the names of functions defined in the
// embedded interpreter's main module (read once, when the box is made) while the user
// types; only the lines an edit touched are coloured again. Tab inserts a tab character;
// Ctrl+Tab moves the focus on.
class CColorRichEdit : public QTextEdit {
public:
    explicit CColorRichEdit(QWidget* parent = nullptr);
    ~CColorRichEdit() override;

    // The one-time format set-up of the owning dialog: font, tab stops.
    void InitEditorFormat();
    // The text, set (then all of it coloured) and read as plain text.
    void SetWindowText(const QString& text);
    QString GetWindowText() const;

    // Colours the whole text.
    void RecolourAll();
    // Colours the lines that hold the positions first to last; an edit colours the lines it
    // touched this way.
    void RecolourLines(int first, int last);
    // Colours the characters first to end (nothing when first is not below end).
    void RecolourRange(int first, int end);

    CPythonColouring* GetColouring() const { return m_pColouring; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    CPythonColouring* m_pColouring = nullptr;
    // The text is being replaced as a whole; it is coloured once, afterwards.
    bool m_bSettingText = false;
};
