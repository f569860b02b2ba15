#pragma once

#include "platform/Export.h"
#include "platform/WinGeometry.h"

#include <QIcon>
#include <QImage>
#include <QPushButton>

// A button whose face is a vertical two-colour gradient taken from a normal or a hot skin,
// each with its own text colour, with several border styles. Every click tells the parent
// window WM_TREELIST_NOTIFY with the caption; a double click counts as two clicks. The
// tree list's folder captions and the task pages use it.
class KAVRA_EXPORT CNEWXTButton : public QPushButton {
public:
    // Style bits.
    enum : DWORD {
        STYLE_FLAT = 0x01,
        STYLE_SEMIFLAT = 0x02,
        STYLE_CENTERED = 0x04,
        STYLE_FOCUSRECT = 0x08,
        STYLE_CHECKERED = 0x10,
        STYLE_XPFLAT = 0x20,
    };

    explicit CNEWXTButton(QWidget* parent = nullptr);
    explicit CNEWXTButton(const QString& caption, QWidget* parent = nullptr);
    ~CNEWXTButton() override;

    // Stored for the next paint.
    void SetButtonSkinNormal(COLORREF top, COLORREF bottom, COLORREF text);
    void SetButtonSkinHot(COLORREF top, COLORREF bottom, COLORREF text);
    // 1 shows the hot skin whatever the state.
    BOOL SetSelectStatus(int status, BOOL redraw);
    int GetSelectStatus() const { return m_nSelectStatus; }
    // A non-zero value draws the button as pressed.
    void SetStateX(int pushed);
    int GetStateX() const { return m_nStateX; }
    DWORD SetXButtonStyle(DWORD style, BOOL redraw);
    DWORD GetXButtonStyle() const { return m_dwStyle; }
    int SetBorderGap(int gap);
    int SetImageGap(int gap);
    void SetSelectToMono(BOOL mono) { m_bMonoSelect = mono; }

    virtual void SetAlternateColors(COLORREF face, COLORREF hilite, COLORREF shadow, COLORREF text);
    virtual void SetColorFace(COLORREF colour) { m_crFace = colour; }
    virtual void SetColorHilite(COLORREF colour) { m_crHilite = colour; }
    virtual void SetColorShadow(COLORREF colour) { m_crShadow = colour; }
    virtual void SetColorText(COLORREF colour) { m_crText = colour; }
    virtual void SetXPFlatColors(COLORREF border, COLORREF hotFill, COLORREF pressedFill);
    virtual void SetTextAndImagePos(CPoint text, CPoint image, BOOL redraw);
    // The image beside the caption, drawn at `size`: icons from files (or Qt resources),
    // FALSE when the first or a requested second one does not load; the second, when
    // given, is drawn instead of the first. Each call releases the images held before.
    virtual BOOL SetIcon(CSize size, const QString& icon, const QString& secondIcon, BOOL redraw);
    virtual BOOL SetIcon(CSize size, const QIcon& icon, const QIcon& secondIcon, BOOL redraw);
    // A picture from a file, kept in colour and in a monochrome form drawn while the
    // button is disabled; FALSE when it does not load.
    virtual BOOL SetBitmap(CSize size, const QString& path, BOOL redraw);
    virtual void CleanUpGDI();
    bool HasImage() const { return !m_icon.isNull() || !m_bitmap.isNull(); }
    // Where the image is drawn in rect: the fixed image position, or centred vertically at
    // the border gap, or (centred style) centred and raised above the caption; one pixel
    // right and down while pressed.
    virtual CRect CalculateImagePosition(QPainter* dc, const CRect& rect, bool pressed) const;
    // The caption; with removeMnemonics every single "&" is dropped and "&&" becomes "&".
    virtual QString GetButtonText(BOOL removeMnemonics) const;
    void SetToolTip(const QString& text) { setToolTip(text); }

    // The gradient colours and the caption colour the button paints in now.
    COLORREF FaceTopColor() const;
    COLORREF FaceBottomColor() const;
    COLORREF CaptionColor() const;
    bool IsPressedLook() const;

protected:
    virtual void DrawButtonText(QPainter* dc, const CRect& rect, bool pressed);
    virtual void DrawButtonIcon(QPainter* dc, const CRect& rect, bool pressed);
    virtual void DrawButtonBitmap(QPainter* dc, const CRect& rect, bool pressed);
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void init();
    bool isHot() const;
    void drawBorder(QPainter* dc, CRect rect, bool pressed);
    void notifyClick();

    int m_nSelectStatus = 0;
    int m_nBorderGap = 4;
    int m_nImageGap = 8;
    DWORD m_dwStyle = 5;
    BOOL m_bUserPositions = FALSE;
    CPoint m_ptText;
    CPoint m_ptImage;
    BOOL m_bAlternateColors = FALSE;
    int m_nStateX = 0;
    COLORREF m_crText = 0xFFFFFF;
    COLORREF m_crFace;
    COLORREF m_crHilite;
    COLORREF m_crShadow;
    COLORREF m_crXPBorder = 0;
    COLORREF m_crXPHotFill = 0;
    COLORREF m_crXPPressedFill = 0;
    BOOL m_bXPColors = FALSE;
    BOOL m_bMonoSelect = FALSE;
    COLORREF m_crHotTop = 0xCB7D69;
    COLORREF m_crHotBottom = 0x915140;
    COLORREF m_crHotText = 0xFFFFFF;
    COLORREF m_crNormalTop = 0xCE966D;
    COLORREF m_crNormalBottom = 0xCE966D;
    COLORREF m_crNormalText = 0xFFFFFF;
    QIcon m_icon;
    QIcon m_secondIcon;
    QImage m_bitmap;
    QImage m_disabledBitmap;
    CSize m_imageSize;
};
