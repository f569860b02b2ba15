#pragma once

#include "platform/Export.h"
#include "platform/WinGeometry.h"

#include <QImage>
#include <QPushButton>

// A button drawn by its style word: a plain or vertical-gradient face, a bitmap at the
// left, a centred caption and one of several borders; it can be a toggle.
class KAVRA_EXPORT CfxButton : public QPushButton {
public:
    enum : DWORD {
        FXS_TEXT = 0x001,
        FXS_FACE = 0x002,
        FXS_BITMAP = 0x004,
        FXS_GRADIENT = 0x008,
        FXS_THIN3D = 0x010,
        FXS_TOGGLE = 0x040,
        FXS_FLAT = 0x080,
        FXS_EDGE = 0x100,
    };

    explicit CfxButton(const QFont* font = nullptr, QWidget* parent = nullptr);
    ~CfxButton() override;

    void Init(DWORD style, const QString& text, const QString& bitmapPath, COLORREF face, COLORREF textColour,
              COLORREF toggle);
    void ModifyBtnStyle(DWORD remove, DWORD add, bool redraw);
    void SetStyle(DWORD style, bool redraw);
    DWORD GetStyle() const { return m_dwStyle; }
    void SetBkColor(COLORREF colour, bool redraw);
    void SetFgColor(COLORREF colour, bool redraw);
    void SetToggleColor(COLORREF colour, bool redraw);
    void SetDisableBkColor(COLORREF colour, bool redraw);
    void SetDisableFgColor(COLORREF colour, bool redraw);
    void SetFont(const QFont* font, bool redraw);
    void SetToggleStatus(bool on, bool redraw);
    bool GetToggleStatus() const { return m_bToggle; }
    // A text that differs only in case leaves the caption as it is.
    void SetText(const QString& text, bool redraw);
    QString GetText() const { return m_strText; }
    // A file that does not load leaves the button without a bitmap.
    void SetBitmap(const QString& path, bool redraw);
    bool HasBitmap() const { return !m_bitmap.isNull(); }
    bool IsPressed() const { return m_bPressed; }

    // The rows of the vertical gradient: the per-row change is truncated, so the last row
    // need not reach the bottom colour.
    static COLORREF GradientRowColour(COLORREF top, COLORREF bottom, int rows, int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void setColour(COLORREF& field, COLORREF colour, bool redraw);

    QImage m_bitmap;
    COLORREF m_crBk;
    COLORREF m_crFg;
    COLORREF m_crToggle;
    COLORREF m_crDisableBk;
    COLORREF m_crDisableFg;
    DWORD m_dwStyle = FXS_TEXT | FXS_FACE;
    QString m_strText;
    const QFont* m_pFont = nullptr;
    bool m_bPressed = false;
    bool m_bToggle = false;
};
