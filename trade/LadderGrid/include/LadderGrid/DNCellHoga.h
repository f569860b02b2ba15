#pragma once

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/Drawer.h"

// A plain cell that draws single border lines on the sides its border flags name.
class KAVRA_EXPORT CDNCell_CurPrice : public CDNCell_Base {
public:
    DECLARE_DNCELL_CLASS()
    void Draw(QPainter* dc) override;
};

// A quote cell: coloured through its layer stack, with a frame, a side dot and the icon of
// its top layer.
class KAVRA_EXPORT CDNCell_Hoga : public CDNCell_Base {
public:
    CDNCell_Hoga();
    DECLARE_DNCELL_CLASS()

    void Draw(QPainter* dc) override;
    void DrawExtras(QPainter* dc) override;
    COLORREF GetBackColor() const override;
    COLORREF GetTextColor() const override;
    void OnPlaced() override;
    bool TakeValues(const CDNCell_Base& other) override;

    void SetFrame(int flag) { m_nFrame = flag; }
    int GetFrame() const { return m_nFrame; }
    // With on set the dot shows on that side; with on 0 only the side that set the dot can
    // hide it (the stored side becomes `side` either way).
    void SetDot(int side, int on);
    int GetDot() const { return m_nDot; }
    int GetDotSide() const { return m_nDotSide; }

private:
    // Within the cell, not on its own: a snapshot makes the cells of its quotes' rows.
    CDrawer m_drawer;
    int m_nDot = 0;
    int m_nDotSide = 0;
    int m_nFrame = 0;
};

// The quote cell of the Miche layout (a class of its own, same behaviour).
class KAVRA_EXPORT CDNCell_HogaMiche : public CDNCell_Hoga {
public:
    DECLARE_DNCELL_CLASS()
};

// A column title with an optional corner mark.
class KAVRA_EXPORT CDNCell_HogaTitle : public CDNCell_Base {
public:
    DECLARE_DNCELL_CLASS()
    void Draw(QPainter* dc) override;
    bool TakeValues(const CDNCell_Base& other) override;

    void SetCornerMark(int flag, int value)
    {
        m_nCorner = flag;
        m_nCornerValue = value;
    }
    int GetCornerMark() const { return m_nCorner; }
    int GetCornerValue() const { return m_nCornerValue; }

private:
    int m_nCorner = 0;
    int m_nCornerValue = 0;
};
