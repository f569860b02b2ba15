#pragma once

#include "AxisDC.h"

#include "ChartPaint/Drawing.h"

#include <QString>

#include <cfloat>
#include <memory>
#include <vector>

class AxisPane;
class CGlobalMemDC;

// The time axis strip at the bottom of a pane: ticks, vertical grid lines and date-time
// labels for the visible bars; or, for panes whose bars carry their own texts or values,
// a user-text axis or a numeric axis.
class CXLayer : public CDrawing {
public:
    CXLayer();
    ~CXLayer() override;

    void SetMemDC(CGlobalMemDC* memDC);
    // Whether the date scale passes over the bars between unit changes without looking at
    // each (DateUnitSteps); false: every bar looked at.
    static inline bool s_unitSteps = true; // test seam
    void GetGridInfo(COLORREF* color, unsigned* style, unsigned* weight) const;
    void SetGridInfo(COLORREF color, unsigned style, unsigned weight);

    void DrawXLayer(CRect rect);
    void DrawLayerFrame(CRect rect);

    QString GetScaleString(double dateTime, int period, int format, int unit, int first, int last, int showWeek);
    QString GetLastScaleString(double dateTime, int first, int closing, int last);
    // The label of a special chart's column against the column before it; remembers nothing.
    QString GetCalcScaleString(double previous, double dateTime, int first, int closing, int last);
    QString GetSampleScaleText(int period) const;
    int CalcVerticalHeight(int format);
    static int MakeVerticalText(QString& text);
    // The value axis's round step: a power of ten or five times one, found in at most 100
    // steps (the pane is told "X축 Scale 무한루프" when the search stops there).
    double CalcScaleUnit(double step) const;
    static double TruncateToStep(double value, double step);

    CGlobalMemDC* m_pMemDC = nullptr;
    QPainter* m_pDC = nullptr;
    // Draws on this DC instead of the memory DC's own when set (a recording device in tests).
    QPainter* m_pDrawOverride = nullptr;
    AxisPane* m_pPane = nullptr;
    CRect m_rcLayer;
    int m_nFontWeight = 400;
    int m_nFontSize = 9;
    QString m_strFontName = QStringLiteral("굴림");
    int m_bFontItalic = 0;
    int m_bVertical = 0;
    int m_bStacked = 0;
    int m_nMaxLength = -1;
    COLORREF m_clrGrid = 0xD3D3D3;
    COLORREF m_clrCate = 0xA9A9A9;
    unsigned m_nGridStyle = 2;
    unsigned m_nGridWeight = 1;
    COLORREF m_clrBack = 0xFFFFFF;
    COLORREF m_clrText = 0x000000;
    int m_bCateShow = 1;
    int m_bGridShow = 1;
    int m_bWeekShow = 1;
    int m_nGridPos = 1;
    int m_nIntraFormat = 9;
    int m_nDailyFormat = 8;
    int m_bReserved = 0;
    int m_bShortRange = 0;
    int m_nDayChangesInView = -1;
    double m_dBarWidth = DBL_MAX;
    // Year, month, week, day, hour, minute, second of the last label text made.
    int m_nLast[7] = {-1, -1, -1, -1, -1, -1, -1};
    int m_nLastDataDate = -1;
    int m_nDataFormat = 0;
    int m_bCentred = 0;

    enum Routine { Daily, Hour, Minute, Tick };

private:
    struct Prepared;
    struct DateScaleRecord;
    AxisDC Objects() const { return AxisDC(m_pMemDC, m_pDC); }
    // The label of one bar by the format tables. The components compared with are the last
    // label's (reference null) or the given ones; adjust applies the first- and last-label
    // formats, remember stores the bar's components as the last label's.
    QString FormatText(double dateTime, int period, int format, int unit, int first, int last, int closing,
                       int showWeek, bool emphasis, bool lastForm, const int* reference = nullptr, bool adjust = true,
                       bool remember = true);
    // The date-time routines of an ordinary pane, one per period class.
    void DrawDailyScale(CRect r);
    void DrawHourScale(CRect r);
    void DrawMinuteScale(CRect r);
    void DrawTickScale(CRect r);
    // Those of a special-chart pane: its own columns, compared column by column.
    void DrawCalcDailyScale(CRect r);
    void DrawCalcHourScale(CRect r);
    void DrawCalcMinuteScale(CRect r);
    void DrawCalcTickScale(CRect r);
    void DrawCalcIntradayScale(CRect r, Routine routine);
    // The ordinary routines; special makes them the daily and hour routines of a special
    // chart (its own data, evenly spaced point-and-figure columns, its candidates).
    void DrawDateScale(CRect r, Routine routine, bool special = false);
    void DrawUserXLayer(CRect r);
    void DrawValueXLayer();
    void Prepare(CRect r, Routine routine, Prepared& p);
    void PrepareSpecial(Prepared& p);
    // A horizontal label; inkKnown: width is the text's own, so that a partial redraw may
    // leave out a label outside its part.
    void DrawLabel(const Prepared& p, CRect r, int x, QString text, int width, bool first, bool inkKnown = false);
    // A special chart's intraday scale's label of the newest column at the right end, unless
    // the walk drew it or the labels before it reach there.
    void DrawCalcLastLabel(const Prepared& p, CRect r, Routine routine, bool lastDrawn, int overlap, int width);
    // A line of the date scale of a pen width pixels wide, left out outside a partial redraw's part.
    void PartLine(int x1, int y1, int x2, int y2, int width);
    // The date scale's pen, and a line it always draws, kept in the record being made.
    void ScalePen(int style, int width, COLORREF color);
    void ScaleLine(int x1, int y1, int x2, int y2);
    // The date scale's record (XLayerRecord.cpp): the inputs that decide its drawing; the
    // drawing of the record of the same inputs within a partial redraw's part (false: there
    // is none, the scale is walked); a record begun and one kept when its drawing ends.
    std::vector<double> DateScaleKey(const CRect& r, Routine routine, const Prepared& p) const;
    bool ReplayDateScale(const std::vector<double>& key);
    void BeginDateScaleRecord(std::vector<double> key);
    void KeepDateScaleRecord();
    // The record the date scale's drawing is making (none mostly) and those kept, one for
    // each strip the axis was drawn in.
    std::unique_ptr<DateScaleRecord> m_pRecording;
    std::vector<DateScaleRecord> m_dateScaleRecords;
public:
    // The rectangles of the horizontal labels the last drawing wrote. // test seam
    QList<QRect> m_drawnLabels;
private:
    void LabelFont(int weight);
    // The 3-D depth of the pane in pixels; 0 when it draws flat.
    int Depth3D() const;
};
