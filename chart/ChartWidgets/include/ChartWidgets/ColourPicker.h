#pragma once

#include "platform/Export.h"
#include "platform/Window.h"
#include "platform/WinGeometry.h"

#include <QPointer>
#include <QPushButton>

class CColourPopup;

// The colour button of the chart dialogs: a swatch of the current colour with a drop-down
// arrow; a click opens the 40-colour popup. It tells its parent window what happens with
// the WM_COLOURPICKER_* messages (wParam the colour, lParam its control id).
class KAVRA_EXPORT CColourPicker : public QPushButton, public IWindowProc {
public:
    explicit CColourPicker(QWidget* parent = nullptr);
    ~CColourPicker() override;

    HWND GetSafeHwnd() const { return m_hWnd; }

    // The text colour in mode 1, else the background colour.
    COLORREF GetColour() const;
    void SetColour(COLORREF colour);
    COLORREF GetBkColour() const { return m_crColourBk; }
    void SetBkColour(COLORREF colour);
    COLORREF GetTextColour() const { return m_crColourText; }
    void SetTextColour(COLORREF colour);
    // An empty text removes that box from the popup.
    void SetDefaultText(const QString& text) { m_strDefaultText = text; }
    void SetCustomText(const QString& text) { m_strCustomText = text; }
    void SetTrackSelection(BOOL track) { m_bTrackSelection = track; }
    BOOL GetTrackSelection() const { return m_bTrackSelection; }
    // 1: the picker edits the text colour; 2: the background colour.
    void SetSelectionMode(UINT mode) { m_nSelectionMode = mode; }
    UINT GetSelectionMode() const { return m_nSelectionMode; }
    void SetReadOnly(BOOL readOnly) { m_bReadOnly = readOnly; }
    BOOL IsReadOnly() const { return m_bReadOnly; }
    BOOL IsActive() const { return m_bActive; }
    // The popup open now, or null.
    CColourPopup* GetPopup() const;
    CRect GetArrowRect() const { return m_ArrowRect; }

    // The reflected click: opens the popup unless read-only.
    void OnClicked();
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    QSize sizeHint() const override;

protected:
    void SetWindowSize();
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    LRESULT OnSelChange(WPARAM colour);
    LRESULT OnSelEndOK(WPARAM colour);
    LRESULT OnSelEndCancel(WPARAM colour);
    void redraw();
    LRESULT notify(UINT message, WPARAM colour);
    int arrowSize() const;

    CWindowHandle m_hWnd;
    BOOL m_bActive = FALSE;
    BOOL m_bTrackSelection = FALSE;
    BOOL m_bReadOnly = FALSE;
    COLORREF m_crColourBk;
    COLORREF m_crColourText;
    COLORREF m_crHighlight;
    COLORREF m_crFrame;
    UINT m_nSelectionMode = 2;
    CRect m_ArrowRect;
    QString m_strDefaultText;
    QString m_strCustomText;
    QPointer<CColourPopup> m_pPopup;
};

// Dialog data exchange: saving stores the picker's colour in the variable, loading sets
// it. The picker is the dialog's child with that control id; nothing happens without one.
KAVRA_EXPORT void DDX_ColourPicker(bool saveAndValidate, QWidget* dialog, int controlId, COLORREF& colour);
