#pragma once

#include "FormControls/CtrlBindableBase.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QPointer>
#include <QString>

class QKeyEvent;
class QLineEdit;
class QPainter;

namespace formcontrols {
class CIpAddressWindow;
}

// The IP address input of the screens ("Standard.IPAddressCtrl.1"): four numeric fields
// (0 to 255) separated by dots. Text reads and writes the dotted address; a user change
// fires OnChange with it and writes it into the field bound to "TextField" (the control
// only writes that field, it never shows the field's data). Enter fires OnEnter and moves
// to the next tab stop; focus coming into the control from outside fires OnSetFocus,
// leaving it fires OnKillFocus.
//
// Typing follows the usual address entry: a third digit or a "." moves to the next field,
// a number above 255 becomes 255, Backspace and the arrows cross into the neighbouring
// field at its edges. An empty field reads as 0.
class KAVRA_EXPORT CStdIpAddressCtrl : public CCtrlBindableBase, public IWindowProc {
public:
    CStdIpAddressCtrl();
    ~CStdIpAddressCtrl() override;

    // ---- control base operations replaced
    void InitTypeLibrary() override;
    // Gives the fields the colour as their background.
    int setBackColor(const QString& text) override;
    int Create(HWND parent, IFormCtrl* form, int id) override;
    void FindBindables() override;
    void AfterLoad() override;
    // New data in the bound field is not shown.
    int Update() override { return 1; }
    int CanHasDesignFocus() override { return 1; }
    // The dotted text of the window.
    QString GetLinkValue() override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- script properties
    virtual int getText(QString& out);
    virtual int setText(const QString& text);

    // ---- what the window hands over
    // The user changed a field.
    void OnEnChange();
    void OnSetFocus();
    void OnEnKillFocus();
    // True when the control consumed the key (Enter, Ctrl+Enter).
    bool OnKeyDown(QKeyEvent* event);
    // The background and the three separator dots; the fields paint themselves over it.
    void Paint(QPainter* dc, const CRect& client);

    // The window; null before Create or after it was destroyed.
    QWidget* GetIpWindow() const;
    // The field windows, 0 to 3 from the left; null without a window.
    QLineEdit* GetField(int index) const;

    // The address as last set or read (PlainText reads and sets only this).
    QString m_strText;
    // 0 left, 1 centre, 2 right: the alignment of the numbers in their fields.
    int m_nAlign = 0;
    int m_bReadOnly = 0;
    int m_bWhenEnterMoveToNext = 1;
    // Kept for the form file's sake; no property shows it and nothing draws a frame.
    int m_bBorder = 0;
    IField* m_pTextField = nullptr;
    COLORREF m_clrText = 0;
    COLORREF m_clrBack = 0;

private:
    void DeleteWindow();
    void Repaint();
    void Fire(const char* event, const char* format, const QVariantList& args = {});
    void ApplyFieldColors();

    QPointer<formcontrols::CIpAddressWindow> m_pWindow;
};
