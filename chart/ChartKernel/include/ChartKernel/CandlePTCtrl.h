#pragma once

#include "ChartKernel/ChartTypes.h"

#include "platform/Export.h"
#include "platform/WinGeometry.h"

#include <QList>
#include <QWidget>

class QPainter;

// The editor of a candle pattern: a row of candles on a grid of levels (level 0 on the
// bottom line, 40 on the top line, a quarter grid step each), which the user shapes with
// the mouse in editing mode: a press on a body moves the whole candle, a press on a handle
// drags its open, high, low or close. Mouse editing keeps every level within 1..39. The
// host reads the candles back with GetBongData; the control tells its parent nothing.
class KAVRA_EXPORT CCandlePTCtrl : public QWidget {
public:
    // Hit codes of HitTest.
    enum { HIT_NONE = 0, HIT_BODY = 1, HIT_OPEN = 2, HIT_HIGH = 3, HIT_LOW = 4, HIT_CLOSE = 5 };
    // The candle a new slot gets: rising from 8 to 12, low 4, high 11 (no upper shadow line).
    static constexpr tagCANDLEPTINFO kNewCandle{-1, 8, 11, 4, 12};

    explicit CCandlePTCtrl(QWidget* parent = nullptr);
    ~CCandlePTCtrl() override;

    // mode 1 keeps the candles (and does nothing for the same count); any other mode gives
    // every slot the new candle.
    void SetBongNum(int count, int mode);
    void AddBongNum();
    int SetBongData(int index, const tagCANDLEPTINFO& candle);
    tagCANDLEPTINFO GetBongData(int index) const;
    // Fills the selected slot with preset 0..6 (rising or falling) and selects the next slot,
    // wrapping to the first; 0 when no candle is selected.
    int SetBongData(int preset, int rising);
    // The selected candle, where the presets go and the handles show (-1 none).
    void SetCurrentCandle(int index) { m_nSelectBong = index; update(); }
    int GetCurrentCandle() const { return m_nSelectBong; } // test seam
    void EnableMode(int on) { m_bEnableMode = on; }
    void SetUserCandle(int on) { m_bUserCandle = on; }

    int HitTest(CPoint point, int* index) const;
    void DrawBackGround(QPainter* painter) const;
    void DrawBong(QPainter* painter) const;

    // The geometry of the client area: column width, grid step, quarter (one level), the
    // bottom and top lines, a candle's body from bl to br with its centre cx.
    struct Geometry {
        double colW = 0, g = 0, q = 0, yb = 0, yt = 0;
        double LevelY(int level) const { return yb - level * q; }
        int BodyLeft(int index) const;
        int BodyRight(int index) const;
        int Centre(int index) const;
        // The handle square around a level's y of candle index.
        CRect Handle(int index, double y) const;
        double left = 0;
    };
    Geometry GetGeometry() const;

    int m_nBongNum = 0;
    QList<tagCANDLEPTINFO> m_arBongData;
    int m_nSelectBong = 0;
    int m_nHitPart = HIT_NONE;
    int m_bMoveBong = 0;
    int m_bMovePart = 0;
    CPoint m_ptLast{0, 0};
    int m_bUserCandle = 0;
    int m_bEnableMode = 1;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void setPartCursor(int hit);
    void moveWholeCandle(int d, CPoint point);
    void movePart(int d, CPoint point);
};
