#pragma once

#include "platform/Export.h"
#include "platform/WinGeometry.h"

#include <QProgressBar>

// A progress bar that paints its filled part as a gradient spanning the whole bar, from
// the start colour to the end colour, so a place keeps its colour whatever the position;
// optionally with the percentage in the middle. A vertical bar fills from the bottom.
class KAVRA_EXPORT CGradientProgressCtrl : public QProgressBar {
public:
    explicit CGradientProgressCtrl(QWidget* parent = nullptr);
    ~CGradientProgressCtrl() override;

    // Both set the bounds and move the position to the lower one.
    void SetRange(int lower, int upper);
    void SetRange32(int lower, int upper) { SetRange(lower, upper); }
    void GetRange(int& lower, int& upper) const;
    // A position above the upper bound is ignored (the stored position is returned);
    // otherwise the previous position.
    int SetPos(int pos);
    int GetPos() const { return m_nCurrentPosition; }
    // The previous step.
    int SetStep(int step);
    // Adds the step, without clamping; the previous position.
    int StepIt();

    void SetStartColor(COLORREF colour) { m_clrStart = colour; }
    void SetEndColor(COLORREF colour) { m_clrEnd = colour; }
    void SetBkColor(COLORREF colour) { m_clrBkGround = colour; }
    void SetTextColor(COLORREF colour) { m_clrText = colour; }
    void ShowPercent(BOOL show) { m_bShowPercent = show; }
    COLORREF GetStartColor() const { return m_clrStart; }
    COLORREF GetEndColor() const { return m_clrEnd; }
    COLORREF GetBkColor() const { return m_clrBkGround; }
    COLORREF GetTextColor() const { return m_clrText; }

    // The percentage text the bar shows at its position ("%3.0f %%").
    QString PercentText() const;
    // How many colour bands the gradient is painted in.
    int BandCount() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Paints the bands up to the one that passes the extent, the background beyond it.
    void DrawGradient(QPainter* dc, const CRect& bar, int extent, bool vertical) const;

private:
    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nStep = 10;
    int m_nCurrentPosition = 0;
    COLORREF m_clrStart = 0x0000FF;
    COLORREF m_clrEnd = 0xFF0000;
    COLORREF m_clrBkGround;
    COLORREF m_clrText = 0xFFFFFF;
    BOOL m_bShowPercent = FALSE;
};
