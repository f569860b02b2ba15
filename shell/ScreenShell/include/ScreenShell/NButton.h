#pragma once

#include "ResourceStore/BitmapRes.h"
#include "platform/Window.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

// The notice (XMSG) a CNButton posts to its notify window after a click: wParam the
// button's current id, lParam 0.
constexpr UINT kNButtonClicked = 0x2B0F;
// Posted to the notify window after a right-button release over the button: wParam the id.
constexpr UINT kNButtonRightUp = 1761;

// The image push button of the shell's bars. It is a flat coloured face with a 3-D frame,
// or a picture in three looks (normal, under the mouse, pressed) taken from bitmap files
// or from a theme bitmap strip, and reports a click (press, then release over the button)
// and a right-button release to its notify window, posted, never sent.
class CNButton : public QWidget {
public:
    // Where the pictures come from.
    enum ImageKind {
        kSeparateFiles = 0, // "<name>.bmp", "<name>_en.bmp" (hover), "<name>_dn.bmp" (pressed)
        kOneFile = 1,       // one file of three images side by side
        kThemeStrip = 2,    // a theme bitmap of four images, loaded by number
    };

    // The colour is the flat face's background and hover colour; borderStyle 1 frames the
    // face also when the mouse is elsewhere; systemFace paints it in the system's button colour.
    CNButton(UINT id, COLORREF colour, int borderStyle, bool systemFace);
    ~CNButton() override;

    // Makes the button a visible child of parent at rect; the notices go to notify. FALSE
    // without a parent.
    BOOL Create(QWidget* parent, HWND notify, const QRect& rect);

    // Only kind 2 acts: the button shows theme bitmap `bitmap` and, when newId is not -1,
    // reports newId from then on.
    void set_Image(int bitmap, int kind, int newId);
    // Kind 0: the three files of the name in the image folder; kind 1: the name is the one
    // file. Other kinds do nothing. No repaint is asked.
    void set_Image(const QString& name, int kind);
    void set_ImageType(int kind) { m_nImageKind = kind; }
    void set_Bk(COLORREF colour) { m_crBack = colour; }
    void set_Color(COLORREF colour) { m_crHover = colour; }
    void set_Expand(bool expand) { m_bExpand = expand; }
    // The translated text becomes the button's tooltip, shown while activate is set;
    // an empty text changes nothing.
    void set_ToolTipText(const QString& text, BOOL activate);

    // The picture file of a name, found without regard to case: a name without ".BMP" is
    // looked up as "<image folder>/<name>.BMP", any other as the path it is. A null image
    // when there is no such file or it is no picture.
    static QImage GetBitmap(const QString& name);

    UINT GetId() const { return m_nID; }
    // The theme bitmap number shown by kind 2, or -1.
    int GetImage() const { return m_nImage; }
    int GetImageKind() const { return m_nImageKind; }
    bool IsImageMode() const { return m_bImageMode; }
    bool IsExpand() const { return m_bExpand; }
    bool IsHover() const { return m_bHover; }
    bool IsPressed() const { return m_bPressed; }

protected:
    // Draws the picture of the current look; false when there is none to draw.
    bool DrawImg(QPainter* painter);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setHover(bool hover);
    void drawFlat(QPainter* painter);

    bool m_bImageMode = false;
    bool m_bHover = false;
    bool m_bPressed = false;
    bool m_bExpand = false;
    bool m_bSystemFace;
    int m_nBorderStyle;
    UINT m_nID;
    COLORREF m_crBack;
    COLORREF m_crHover;
    HWND m_hNotify = 0;
    QString m_strNormal;
    QString m_strHover;
    QString m_strPressed;
    int m_nImageKind = kSeparateFiles;
    int m_nImage = -1;
    CBitmapRes m_bitmap;
};
