#pragma once

#include "FormControls/EditMask.h"
#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QLineEdit>

// A one-line edit whose text follows an input mask (CEditMask): typing overtypes the
// input positions, literals stay in place, and the window always shows the whole mask.
// Without a mask it is a plain line edit. Only the user's edits (typing, pasting,
// cutting, deleting) reach OnDataChanged; texts laid in by the program do not.
//
// The edit sends MEN_VALIDATE to its notify window when it loses the focus (reason 0)
// and when a typed character fills the last input position (reason 1). Controls derive
// from it and see every key first through PreKeyDown.
class KAVRA_EXPORT CMaskedEdit : public QLineEdit {
public:
    explicit CMaskedEdit(QWidget* parent = nullptr);
    ~CMaskedEdit() override;

    // Sets the mask (empties the input positions) and shows it.
    void SetMask(const QString& mask);
    QString GetMask() const { return m_mask.GetMask(); }
    // Lays the text into the input positions from the first one (the whole text without
    // a mask) and shows it.
    void SetInputData(const QString& text);
    // The input positions' characters without the literals (the whole text without a
    // mask).
    QString GetInputData() const { return m_mask.GetInputData(); }
    const CEditMask& Mask() const { return m_mask; }

    // Where MEN_VALIDATE goes (none: 0) and the handle it names as its sender.
    void SetNotifyWindow(HWND notify, HWND self = 0);
    // 0 as typed, 1 upper-case, 2 lower-case: what typing and pasting put in.
    void SetCharCase(int charCase) { m_nCase = charCase; }
    // The window's own character limit (a masked text is as long as its mask).
    void SetLimitText(int count);

    // Types the text at the caret (replacing a selection), as keys would.
    void TypeText(const QString& text);
    void PasteClipboard();
    void CutSelection();

protected:
    // Sees each key press first; true when it was consumed.
    virtual bool PreKeyDown(QKeyEvent* event);
    // The user changed the text.
    virtual void OnDataChanged() {}

    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QString CaseOf(const QString& text) const;
    // Shows the mask's window text with the caret at the position.
    void Show(int caret);
    void Notify(int reason);
    // Empties the selected input positions; answers the selection's start (or the caret).
    int ClearSelection();

    CEditMask m_mask;
    HWND m_hNotify = 0;
    HWND m_hSelf = 0;
    int m_nCase = 0;
    int m_nLimit = 0;
    bool m_bInserting = false;
};
