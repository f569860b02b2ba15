#pragma once

#include "FormControls/MaskedEdit.h"
#include "platform/Window.h"

class CAcctCtrl;
class IFormCtrl;

// The account combo's number field (control id 9999): a masked edit over the combo's
// selection field whose groups are the runs of input positions between "-" literals. In
// editable mode clicks select the group under the pointer; otherwise the field is
// read-only and clicks do nothing. Copy leaves the dashes out; the wheel is swallowed;
// Escape goes to the form; losing the focus tells the combo (message 3302).
class CAcctEditCtrl : public CMaskedEdit, public IWindowProc {
public:
    // The field's control id and the message it sends the combo when it loses the focus.
    static constexpr int kCtrlId = 9999;
    static constexpr UINT kKillFocusMsg = 3302;

    CAcctEditCtrl(CAcctCtrl* combo, QWidget* parent);
    ~CAcctEditCtrl() override;

    // Set by the combo when it makes the field.
    void SetEditable(bool editable);
    bool IsEditable() const { return m_bEditable; }
    void SetForm(IFormCtrl* form) { m_pFormCtrl = form; }
    HWND GetHwnd() const { return m_handle.Get(); }

    // The input positions' characters (blanks where nothing was typed) and the window text.
    QString Input() const { return GetInputData(); }
    QString FullText() const { return Mask().HasMask() ? Mask().WindowText() : text(); }
    // Shows a number, as the combo sets it; the combo hears of it as of a change.
    void ShowNumber(const QString& number);
    void SelectRange(int start, int end);
    // The whole text without its dashes to the clipboard.
    void CopyWithoutDashes();
    // Editable mode: copy, then empty the field; read-only: nothing.
    void CutNumber();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    bool PreKeyDown(QKeyEvent* event) override;
    void OnDataChanged() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The field's own look at input before it is dispatched: the wheel and Escape.
    bool PreTranslate(QEvent* event);
    void SelectGroupAt(const QPoint& point);

    CAcctCtrl* m_pCombo;
    IFormCtrl* m_pFormCtrl = nullptr;
    bool m_bEditable = false;
    CWindowHandle m_handle;
};
