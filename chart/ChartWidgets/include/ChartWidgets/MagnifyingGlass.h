#pragma once

#include "platform/Export.h"
#include "platform/WinGeometry.h"

#include <QImage>
#include <QWidget>

// A lens over the whole screen: while the left button is held, the screen around the
// mouse is shown magnified in a round (or square) lens; Escape or a right-button release
// closes it. Nothing in the terminal opens it; owners that want a magnifier do. Where the
// display gives no client the screen's pixels (Wayland, offscreen) the screenshot fails
// and the lens stays closed.
class KAVRA_EXPORT CMagnifyingGlass : public QWidget {
public:
    CMagnifyingGlass();
    ~CMagnifyingGlass() override;

    // Makes the window over the primary screen, shows it full-screen and brings it to the
    // front.
    BOOL Create();
    // Frees the screenshot and closes the window.
    BOOL DestroyWindow();
    // Takes the whole screen's picture; FALSE where the display forbids it.
    BOOL MakeScreenshot();
    // Uses the picture as the screenshot (a screen the owner has drawn itself).
    void SetScreenshot(const QImage& picture);
    void DestroyScreenshot();
    bool HasScreenshot() const { return !m_screenshot.isNull(); }
    // Draws the lens centred on (x, y); without force an unchanged lens draws nothing.
    void MakeMagnification(int x, int y, int force);
    void SetTransparentStyle(int on);

    bool IsCapturing() const { return m_bCapturing != 0; }
    bool IsTransparentStyle() const { return m_bTransparent; }
    CRect LensRect() const { return m_rcLens; }
    // What the window shows while capturing: the screenshot with the lens drawn on it.
    const QImage& Canvas() const { return m_canvas; }

    int m_nLensSize = 500;
    int m_nFactor = 4;
    int m_bCircle = 1;
    int m_bBorder = 1;
    int m_nSourceMode = 1; // 1: the square of side size/factor around the mouse; 0: the whole screen scaled

protected:
    void DrawCurrentRegion(QPainter* dc);
    void RestorePreviousRegion(QPainter* dc);
    void DrawBorder(QPainter* dc);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRegion LensRegion(const CRect& rect) const;
    void EndCapture();

    int m_bCapturing = 0;
    int m_nScreenWidth = 0;
    int m_nScreenHeight = 0;
    CRect m_rcLens;
    CRect m_rcPrevLens;
    int m_nX = 0;
    int m_nY = 0;
    bool m_bTransparent = false;
    QImage m_screenshot;
    QImage m_canvas;
};
