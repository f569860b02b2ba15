#pragma once

#include "ResourceStore/BitmapRes.h"
#include "platform/Window.h"

#include <QRect>
#include <QString>
#include <QWidget>

// The notice a CNButton posts to its notify window after a click: wParam the button's
// current id, lParam 0.
constexpr UINT kNButtonClicked = 0x2B0F;

// The image push button of the shell's bars. It shows one cell of a theme bitmap strip of
// four (normal, under the mouse, pressed), or a flat framed face while it has no picture,
// and reports a click (press, then release over the button) to its notify window.
class CNButton : public QWidget {
public:
    // The colour is the flat face's background; borderStyle 1 frames the face also when
    // the mouse is elsewhere; systemFace paints the face in the system's button colour.
    CNButton(UINT id, COLORREF colour, int borderStyle, bool systemFace);
    ~CNButton() override;

    // Makes the button a visible child of parent at rect; clicks go to notify. FALSE
    // without a parent.
    BOOL Create(QWidget* parent, HWND notify, const QRect& rect);

    // Only kind 2 acts: the button shows theme bitmap `bitmap` (a strip of four) and, when
    // newId is not -1, reports newId from then on.
    void set_Image(int bitmap, int kind, int newId);
    // The translated text becomes the button's tooltip, shown while activate is set;
    // an empty text changes nothing.
    void set_ToolTipText(const QString& text, BOOL activate);

    UINT GetId() const { return m_nID; }
    // The theme bitmap number shown, or -1 while the button has no picture.
    int GetImage() const { return m_nImage; }
    bool IsHover() const { return m_bHover; }
    bool IsPressed() const { return m_bPressed; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setHover(bool hover);
    void drawFlat(QPainter* painter);

    UINT m_nID;
    COLORREF m_crBack;
    int m_nBorderStyle;
    bool m_bSystemFace;
    HWND m_hNotify = 0;
    bool m_bHover = false;
    bool m_bPressed = false;
    int m_nImage = -1;
    CBitmapRes m_bitmap;
};
