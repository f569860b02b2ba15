#pragma once

#include "ResourceStore/BitmapRes.h"
#include "ResourceStore/ColorRes.h"

#include <QMdiArea>
#include <QString>

// The frame's MDI area with the desktop background behind the screens: a fill colour (the
// user's, else theme colour 259) and a picture (the user's, else the theme's
// "frame_bg.bmp"), placed by a position mode.
class CMyXTPTabClientWnd : public QMdiArea {
public:
    // Placements: 1 centred, 2 bottom-right, 3 stretched (the user's picture only),
    // anything else top-left.
    enum Position { PositionCentre = 1, PositionBottomRight = 2, PositionStretch = 3 };
    // The theme colour of the fill.
    static constexpr int kThemeColorId = 259;

    explicit CMyXTPTabClientWnd(QWidget* parent = nullptr);

    // The theme's background picture (a theme change passes its "frame_bg.bmp").
    void SetThemeBitmap(const QString& path);
    // The user's colour (COLORREF), or a negative value for the theme colour.
    void SetBackColor(int color) { m_nBackColor = color; }
    // The user's picture; an empty path uses the theme's, a path that does not load
    // shows the fill alone.
    void SetBackImage(const QString& path);
    // The user picture's placement, or -1.
    void SetImagePosition(int position) { m_nImagePos = position; }

    int GetBackColor() const { return m_nBackColor; }
    const QString& GetBackImage() const { return m_strImagePath; }
    int GetImagePosition() const { return m_nImagePos; }

    // Fills the rectangle (the area's viewport) as the desktop shows it.
    void OnFillBackground(QPainter* painter, const QRect& rect) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CBitmapRes m_bmpTheme;
    CColorRes m_clrTheme;
    int m_nThemeImagePos = PositionBottomRight;
    QString m_strImagePath;
    int m_nBackColor = -1;
    int m_nImagePos = -1;
    CBitmapRes m_bmpImage;
};
