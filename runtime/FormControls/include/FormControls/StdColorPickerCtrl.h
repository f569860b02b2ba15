#pragma once

#include "FormControls/CtrlBindableBase.h"
#include "ResourceStore/ColorRes.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QPointer>
#include <QString>

#include <functional>

class IField;

// The colour picker of the screens ("Standard.ColorPickerCtrl.1"): a swatch of the
// selected colour with a drop button at its right end. A click in run mode opens the
// colour dialog with the current colour; a confirmed colour becomes the control's, is
// written in decimal into the field bound to "SelColorLong" and fires
// OnColorChange(strColor, nColor). Scripts read and set the colour as a COLORREF number
// (ColorLong, which also publishes "key\t<colour text>\n") or as the resource store's
// colour text (ColorString).
class KAVRA_EXPORT CStdColorPickerCtrl : public CCtrlBindableBase, public IWindowProc {
public:
    // Asks the user for a colour over the window, starting at `initial`; true with
    // `chosen` set when the user confirmed one. Tests put their own in place of the dialog.
    using ColorDialog = std::function<bool(QWidget* owner, COLORREF initial, COLORREF& chosen)>;
    // Answers the dialog it replaces; an empty one restores the colour dialog.
    static ColorDialog SetColorDialog(ColorDialog dialog); // test seam

    CStdColorPickerCtrl();
    ~CStdColorPickerCtrl() override;

    using CCtrlBase::ApplyLinkInfo;

    // ---- control base operations replaced
    void InitTypeLibrary() override;
    int Create(HWND parent, IFormCtrl* form, int id) override;
    void FindBindables() override;
    int Update() override;
    void ApplyLinkInfo(_enum_LINKINFO_SCOPE scope, QString& value) override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- what the window hands over
    void OnPaint(QPainter* dc, const CRect& client);
    void OnLButtonDown();
    void OnLButtonUp();
    void OnSetFocus();
    // Opens the colour dialog and takes a confirmed colour.
    void SelectColor();

    int getColorLong(QString& out);
    int setColorLong(const QString& text);
    int getColorString(QString& out);
    int setColorString(const QString& text);

    QWidget* GetPickerWindow() const;

    IField* m_pBoundField = nullptr;
    CColorRes m_clrSel;
    CColorRes m_clrFrame;
    CColorRes m_clrButtonBorder;
    CColorRes m_clrArrow;
    bool m_bPressed = false;

private:
    void DeleteWindow();
    // The new colour on screen, in the bound field and in OnColorChange.
    void TakeColor(const QString& eventText);

    QPointer<QWidget> m_pWindow;
};
