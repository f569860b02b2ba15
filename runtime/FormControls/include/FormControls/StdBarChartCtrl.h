#pragma once

#include "FormControls/CtrlBindableBase.h"
#include "ResourceStore/FontRes.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>

class CChartTip;

// The colour arithmetic of the bar chart and its tip; each channel apart, integer
// arithmetic truncating toward zero.
class KAVRA_EXPORT CChartGCalc {
public:
    // |channel - amount| for each channel.
    static COLORREF Darken(COLORREF color, int amount);
    // base + (channel - base) * percent / 100 for each channel.
    static COLORREF Blend(COLORREF color, COLORREF base, int percent);
};

// The bar chart of the screens ("Standard.BarChartCtrl.1", script class
// "Standard.BarChart.1"): labelled, coloured bars with gradient shading over a grid, the
// value above each bar, the label below it and a title strip, drawn into an off-screen
// surface that is copied to the window. Hovering over a bar shows a rounded tip with the
// label, the value and its share of the largest value. Its settings are fixed; creating
// the window fills it with three sample bars.
class KAVRA_EXPORT CStdBarChartCtrl : public CCtrlBindableBase, public CChartGCalc, public IWindowProc {
public:
    struct Bar {
        QString label;
        double value = 0;
        COLORREF color = 0;
    };

    CStdBarChartCtrl();
    ~CStdBarChartCtrl() override;

    void InitTypeLibrary() override;
    void ReposWindow(const CRealRect& rect) override;
    int Create(HWND parent, IFormCtrl* form, int id) override;
    void FindBindables() override {}
    int Update() override { return 1; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Appends a bar; with redraw the surface is rebuilt at once.
    void AddBar(const QString& label, double value, COLORREF color, bool redraw);
    // Draws everything into the surface and repaints the window.
    void RebuildSurface();
    // What the window hands over: its painting and the mouse (client and screen points).
    void OnPaint(QPainter* dc);
    void OnMouseMove(const CPoint& point, const CPoint& screenPoint);
    void OnMouseLeave();

    QWidget* GetChartWindow() const { return m_pWindow; }
    CChartTip* GetTip() const { return m_pTip; }
    const QImage& Surface() const { return m_surface; } // test seam
    // The bar under a client point, or -1.
    int BarIndexAt(int x) const;
    // The left margin that centres the bars on the surface.
    double LeftMargin() const { return m_dLeftMargin; }

    QList<Bar> m_arrBar;
    COLORREF m_clrBack = RGB(240, 240, 240);
    int m_nGridSpacing = 10;
    bool m_bShowGrid = true;
    int m_nBarWidth = 24;
    int m_nBarGap = 20;
    bool m_bShowValues = true;
    bool m_bShowLabels = true;
    bool m_bShowTip = true;
    QString m_strTitle = QStringLiteral("BarChart");
    CFontRes m_font;

private:
    void DrawAll(QPainter* dc);
    void DrawGrid(QPainter* dc, int width, int height);
    void DrawBars(QPainter* dc);
    void DeleteWindow();

    double m_dLargest = 0;
    int m_nTotalWidth = 0;
    int m_nChartHeight = 0;
    double m_dLeftMargin = 0;
    QImage m_surface;
    bool m_bSurfaceMade = false;
    QPointer<QWidget> m_pWindow;
    CChartTip* m_pTip = nullptr;
};
