#pragma once

#include "platform/Export.h"
#include "platform/GdiFont.h"
#include "platform/WinGeometry.h"

#include <QImage>
#include <QPushButton>
#include <QStringList>

// A button skinned with up to five pictures (normal, down, hover, disabled, mask) or with
// a two-colour gradient, with a tool tip and a two-line layout for short Korean captions.
class KAVRA_EXPORT CNeoButton : public QPushButton {
public:
    explicit CNeoButton(QWidget* parent = nullptr);
    ~CNeoButton() override;

    // The picture skin from files; a file that does not load leaves its slot empty.
    // drawMode 0 copies, 1 stretches, other values tile.
    void SetSkin(const QString& normal, const QString& down, const QString& hover, const QString& disabled,
                 const QString& mask, short drawMode, short border, short unused = 0);
    // The picture skin from pictures the caller has (a null pointer leaves a slot empty).
    void SetSkin(const QImage* normal, const QImage* down, const QImage* hover, const QImage* disabled,
                 const QImage* mask, short drawMode, short border, short unused = 0);
    // The gradient skin: direction 0 left to right, 1 top to bottom.
    void SetSkin(COLORREF start, COLORREF end, int direction);
    // 0 pictures, 1 gradient; any other kind draws nothing.
    void SetSkinKind(short kind) { m_nSkinKind = kind; update(); }
    void SetFont(const LOGFONT& description);
    void SetTextColor(COLORREF colour) { m_crText = colour; update(); }
    void SetUseHandCursor(BOOL on) { m_bHandCursor = on; }
    void SetToolTipText(const QString& text) { setToolTip(text); }
    bool IsHovering() const { return m_bHover; }

    // The caption's lines: at most 4 characters each (3 when one or three of the first
    // four are below 0x80), at most two lines.
    static QStringList CaptionLines(const QString& caption);
    // A skin picture drawn through its mask over the background: where the mask is white
    // the background stays, where it is black the picture shows (per colour bit: the
    // background and the picture exclusive-or'ed, masked, and exclusive-or'ed again).
    static QImage MaskedPicture(const QImage& background, const QImage& picture, const QImage& mask);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void DrawButtonText(QPainter* dc, const CRect& rect, const QString& caption, COLORREF colour);

private:
    void drawPicture(QPainter* dc, const CRect& rect, const QImage& picture);
    void drawEmbossedCaption(QPainter* dc, const CRect& rect);

    QFont m_captionFont;
    int m_nDrawMode = 1;
    QImage m_normal, m_down, m_disabled, m_mask, m_hover;
    int m_nBorder = 1;
    COLORREF m_crText = 0x000000;
    COLORREF m_crStart = 0xFFFFFF;
    COLORREF m_crEnd = 0x000000;
    short m_nSkinKind = 0;
    short m_nDirection = 0;
    bool m_bHover = false;
    BOOL m_bHandCursor = TRUE;
};
