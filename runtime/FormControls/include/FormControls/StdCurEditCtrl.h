#pragma once

#include "FormControls/StdEditCtrl.h"
#include "platform/Export.h"

#include <QPointer>
#include <QString>

class QEvent;
class QKeyEvent;
class QLineEdit;
class QObject;

// The numeric input of the screens ("Standard.CurEditCtrl.1"): quantities, prices and
// amounts. Only digits, one leading "-", "." and "'" can be typed; the window shows the
// integer part grouped by "," (Comma) while Text and PlainText, the bound field and the
// events carry the text without separators. Decimal limits the digits after the point
// (0 refuses the point), NullToZero turns an empty value into zero. The caret never rests
// just before a separator, and a paste keeps only what the filter accepts.
//
// Everything else (binding, Enter, link information, painting, printing) is the plain
// edit's. The control takes the window's keys, focus, paste and double clicks before the
// window does; derived edits (the spin edit, the trade library's edits) extend WindowEvent
// and OnChar.
class KAVRA_EXPORT CStdCurEditCtrl : public CStdEditCtrl {
public:
    CStdCurEditCtrl();
    ~CStdCurEditCtrl() override;

    // ---- replaced operations
    void InitTypeLibrary() override;
    int Create(HWND parent, IFormCtrl* form, int id) override;
    void FindBindables() override;
    void AfterLoad() override;
    int Update() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    int getText(QString& out) override;
    // Cleans the value as typing would, turns an empty value into zero with NullToZero,
    // shows it grouped and writes it into the bound field; no event.
    int setText(const QString& text) override;
    int setMaxLen(const QString& text) override;

    // ---- operations the currency edit adds, in their fixed order
    virtual int getComma(QString& out);
    virtual int setComma(const QString& text);
    virtual int getDecimal(QString& out);
    virtual int setDecimal(const QString& text);
    virtual int getNullToZero(QString& out);
    virtual int setNullToZero(const QString& text);

    int m_bComma = 1;
    // Digits allowed after the point; 0 refuses the point.
    int m_nDecimal = 0;
    int m_bNullToZero = 0;

protected:
    // An event of the window before the window sees it; true when it was handled here.
    virtual bool WindowEvent(QEvent* event);
    // A typed character (Backspace is "\b") in an editable control.
    virtual void OnChar(QChar c);
    // The window's own handling of the event, now.
    void PassToWindow(QEvent* event);
    QLineEdit* LineWindow() const;
    // The zero value at the Decimal places.
    QString ZeroValue() const;
    // Shows the stored text as the window shows it, the caret at the stored-text position.
    void ShowFormatted(int caret);
    // Stores a clean text (zero for an empty one with NullToZero), shows it with the caret
    // at `caret`, writes the field, fires OnChange and marks the text changed.
    void CommitTyped(const QString& clean, int caret);

private:
    class CWindowHook;
    friend class CWindowHook;

    bool OnKeyPress(QKeyEvent* event);
    void OnMoveKey(int key, bool shift);
    void OnDeleteKey();
    void OnFocusIn(QEvent* event);
    void OnFocusOut(QEvent* event);
    // True when the double click was handled here (an editable, non-empty control).
    bool OnDoubleClick();
    void Paste();
    void Cut();
    // Selects from just after the shown point (or apostrophe) to the end; all without one.
    void SelectFraction();

    QPointer<QObject> m_pHook;
    bool m_bPassing = false;
};
