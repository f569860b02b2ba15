#pragma once

#include "ResourceStore/ColorRes.h"
#include "ResourceStore/FontRes.h"
#include "platform/WinGeometry.h"

#include <QTabBar>

class ISkinPainter;
class QPainter;

// The tab strip above a screen of several forms: one tab per form, drawn by the strip
// itself in the theme's colours and with the skin painter of the screen's form. The
// selected tab is the painter's raised tab with its caption drawn twice, one pixel apart
// (a bold look); the others are outlined, and the tab right of the selected one leaves
// its left edge to the selected tab.
class CActiveWindowTab : public QTabBar {
public:
    explicit CActiveWindowTab(QWidget* parent = nullptr);

    // The painter is the form's; without one only the background, band and line show.
    void SetPainter(ISkinPainter* painter);
    ISkinPainter* GetPainter() const { return m_pPainter; }

    // Where a tab is drawn: the tab's place moved right by the strip's indent, so that the
    // first tab's outline (2 pixels left of it) stays inside the strip.
    CRect GetItemRect(int index) const;
    // Draws one tab into the rectangle (top 1, bottom 26, as the strip's paint sets them).
    virtual void DrawItem(int index, const CRect& itemRect, QPainter* dc);

    // After a theme change: the colours and the font of the theme.
    void RefreshTheme();

    // The strip's fixed sizes: the tab row from y 1 to 26, the line under it at y 25.
    static constexpr int kTabTop = 1;
    static constexpr int kTabBottom = 26;
    static constexpr int kIndent = 2;

protected:
    void paintEvent(QPaintEvent* event) override;
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void OnPaint(QPainter* dc);

    ISkinPainter* m_pPainter = nullptr;
    CFontRes m_font;
    CColorRes m_clrBack;        // 2: strip, navigate buttons, third colour of the selected tab
    CColorRes m_clrBand;        // 9: band behind the tabs, first colour of the selected tab
    CColorRes m_clrSelLine;     // 107: second colour of the selected tab
    CColorRes m_clrSelText;     // 108
    CColorRes m_clrOutline;     // 109: outline of the other tabs
    CColorRes m_clrText;        // 10
    CColorRes m_clrBaseLine;    // 423: line under the tab row
};
