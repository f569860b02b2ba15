#pragma once

#include "FormControls/StdEditCtrl.h"

#include <QString>

class QKeyEvent;
class QLineEdit;

// The date and time input of the screens ("Standard.DateTimeEdit.1"): a plain edit whose
// window shows the value laid into Format ("YYYY-MM-DD" by default; letters Y M D h m s,
// other characters are separators) and which keeps, reports and writes into its bound
// field only the digits ("20240105"). The user overtypes digits in place; Page Up and
// Page Down step the field under the caret by one without carrying into the next; Ctrl+V
// pastes digits. In run mode it starts at the current date and time moved by Delta days.
class KAVRA_EXPORT CStdDateTimeEdit : public CStdEditCtrl {
public:
    CStdDateTimeEdit();
    ~CStdDateTimeEdit() override;

    void InitTypeLibrary() override;
    int Create(HWND parent, IFormCtrl* form, int id) override;
    // The bound field's raw value, read leniently; an emptied field empties the edit.
    int Update() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The stored digits.
    int getText(QString& out) override;
    // Keeps the digits of the text and shows them laid into the format.
    int setText(const QString& text) override;
    // Only stored: the format, not a length, bounds what the window shows.
    int setMaxLen(const QString& text) override;

    // ---- operations the date-time edit adds, in their fixed order
    virtual int getFormat(QString& out);
    // In run mode the shown value is read with the old format and shown with the new one.
    virtual int setFormat(const QString& text);
    virtual int getDelta(QString& out);
    virtual int setDelta(const QString& text);

    // Script method IsValid(): 1 when the stored digits are a date-time of the format in
    // strict reading, 0 when not; no value for an empty text.
    int fnIsValid(void* args, const QString& format, void*& result);

    // The window's key presses; true when the edit consumed the key.
    bool OnDateTimeKey(QKeyEvent* event);
    // Replaces the selection with the digits of the text and shows what they read as.
    void PasteDigits(const QString& text);

    QString m_strFormat = QStringLiteral("YYYY-MM-DD");
    // Days added to the current date for the value shown at creation.
    int m_nDelta = 0;

private:
    QLineEdit* Line() const;
    int SelectionStart() const;
    // Shows a value already written in the format (with a window only): its digits become
    // the stored text and go to the bound field; `notify` updates the window, keeping the
    // caret, and fires OnChange.
    void ShowText(const QString& shown, bool notify);
    // The text read leniently with the format and shown (1900-01-00 when unreadable).
    void ShowLenient(const QString& text, const QString& format, bool notify);
    // A user edit of the stored text: the bound field, then OnChange and the changed flag.
    void ReportEdit();
    // OnChange with the stored text and the changed flag, in run mode while not loading.
    void NotifyChange();
    // Hands the window's key presses to OnDateTimeKey before the window sees them.
    void InstallKeyFilter();
    void TypeDigit(QChar digit);
    void EraseBeforeCaret();
    void StepField(int step);
    void MoveCaret(int position);
};
