#pragma once

#include "AxisDC.h"

#include "ChartPaint/Drawing.h"

#include "platform/GdiKeptDrawing.h"

#include <QFont>
#include <QRegion>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AxisBlock;
class CMouseWnd;
class AxisPane;
class CGlobalMemDC;

// The scale a value axis works out at a paint: range, decimals, unit, first label and step.
struct YScale {
    AxisBlock* block = nullptr;
    double max = 0, min = 0;
    int decimals = 0;
    double unit = 1.0;
    double first = 0, step = 0;
    int labelCount = 0, divisions = 0;
    int textHeight = 0;
    int top = 0, bottom = 0;
    int inverted = 0, volumeScale = 0, rateSuffix = 0;
    // The right axis of a compare chart shows the rate range: values are placed at
    // (value - base) / |base| x 100 of the block's compare base.
    int compareRate = 0;
    int market = 0, global = 0;
    int userTexts = 0;
    int rightExists = 0, leftExists = 0;
    // A cycle chart's left axis shows (value - base) / |base| x 100 on the rate range.
    int cycleRates = 0;
    double cycleBase = 0, rateMax = 0, rateMin = 0;
    // The left axis of a market profile labels the profile's rows.
    int profileRows = 0;
    int priceObject = 0, volumeObject = 0;
    int comma = 0, exponent = 0, currency = 0;
    int showGrid = 0;
    QString format;
    // What the labels and marks of the paint are divided by (a power of ten), and the size
    // step of the unit caption at the axis's foot (-1 without a caption).
    int labelExponent = 0;
    int captionSize = -1;
    bool operator==(const YScale&) const = default;
};

// A mark of a last value placed on the axis: its rows of text, its box (kept clear of the
// other marks) and the value's own height, where its pointer points.
struct LastValueMark {
    QStringList texts;
    int valueY = 0;
    int top = 0, bottom = 0;
    int direction = 0;
    COLORREF fill = 0;
    int outline = 0;
    bool price = false;
    bool operator==(const LastValueMark&) const = default;
};

// One value axis of a block: works out round label values from its block's range at
// every paint and draws labels, grid lines, ticks, a unit caption and marks of the last
// values. The left axis (side 0) follows the selected object, the right one (side 1) the
// block as a whole.
class CYLayer : public CDrawing {
public:
    CYLayer();
    ~CYLayer() override;

    void SetMemDC(CGlobalMemDC* memDC);
    void SetLayerRect(int left, int top, int right, int bottom);
    void SetGridLine(COLORREF color, int style, int width);
    void GetGridLine(int* color, int* style, int* width) const;
    // Empties both label windows, so that the next show draws afresh.
    void InitLabelWnds();
    // The block's last price in label window 0 or 1 (right axis only).
    void ShowLastValueLabel(QPainter* window, BYTE blockIndex, int selector);

    void DrawYLayer(BYTE blockIndex, int gridOnly);
    void DrawLayerFrame(QPainter* dc);
    QString GetUnitCaption(int currency, int exponent, int showCurrency) const;
    void DrawLastValueMark(const QString& value, const QString& percent, const QString& change, int y, int direction,
                           int firstKind, COLORREF fill, int outline);

    // The scale of a paint (steps that fix range, count, first label and step); false when
    // nothing is to be drawn. Sets the label font of the memory DC.
    bool CalcScale(BYTE blockIndex, int gridOnly, YScale& scale);

    static double GetNiceStep(double x, int labelCount);
    static double RoundToStep(double value, double step);

    // The texts of a price mark against its reference.
    struct MarkTexts {
        QString percent, change;
        COLORREF color = 0x3ACEFF;
        int direction = 0;
    };
    static MarkTexts MakeMarkTexts(double last, double reference, int decimals, int comma, int percentFlag,
                                   int changeFlag, int frameType, bool twoDecimals);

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
    COLORREF m_clrGrid = 0xD3D3D3;
    int m_nGridStyle = 2;
    int m_nGridWidth = 1;
    COLORREF m_clrBack = 0xFFFFFF;
    COLORREF m_clrText = 0x000000;
    int m_bShowLabels = 1;
    int m_bShowGrid = 1;
    int m_bShowMinorTicks = 1;
    int m_bLastValueMark = 1;
    int m_bLastPercentMark = 1;
    int m_bLastChangeMark = 0;
    int m_bAutoUnit = 0;
    BYTE m_nBlockIndex = 0;
    int m_nSide = 1;
    int m_nLabelCount = 0;
    double m_dLabelValues[50];
    // The rectangles of the value labels the last drawing wrote. // test seam
    QList<QRect> m_drawnLabels;
    // The price's last-value mark the last drawing wrote. // test seam
    QString m_strLastPriceMark;
    int m_bAutoDivisions = 1;
    int m_nDivisionCount = 10;
    // The two floating labels of the last values: the axis's own label windows, or those of
    // the other axis of the block when it was added beside one.
    CMouseWnd* m_pLabelWnds[2] = {nullptr, nullptr};
    // Test seam: told as "DrawLabels(max,min)" when the labels of a paint's range begin and
    // "DrawLastValueMarks()" when the marks do. Unset in the product.
    std::function<void(const QString&)> m_fnDrawTrace;

    QString LabelText(const YScale& scale, double value, int k, int exponent) const;

    // A tick's partial redraw: the marks the axis will place for the values as they are now,
    // worked out before the drawing, and the rows of the axis they change (each mark that
    // differs from the last drawing's, where it was and where it goes, with the labels it may
    // cover or free); empty when every mark stays. The scale is the last drawing's: a tick
    // that moves it is drawn in full.
    QRegion PlanTickMarks(BYTE blockIndex);
    // Whether the last drawing placed the marks its plan said (true without a plan).
    bool MarksAsPlanned() const { return !m_bMarksPlanned || m_drawnMarks == m_plannedMarks; }
    // The last-value marks the axis drew last. // test seam
    const std::vector<LastValueMark>& DrawnMarks() const { return m_drawnMarks; }
    void ClearTickPlan()
    {
        m_bMarksPlanned = false;
        m_bPlanForDrawing = false;
        m_plannedMarks.clear();
    }
    void EndTickPlanDrawing() { m_bPlanForDrawing = false; }
    // The plan's marks, its scale with its label unit and its font, for the drawing that
    // follows it (IsPlanForDrawing).
    bool IsPlanForDrawing() const { return m_bPlanForDrawing; }
    const std::vector<LastValueMark>& PlannedMarks() const { return m_plannedMarks; }
    const YScale& PlannedUnitScale() const { return m_plannedUnitScale; }
    const QFont& PlannedFont() const { return m_plannedFont; }
    // Told by the drawing of the right axis, once its frame, labels, grid lines and ticks are
    // drawn and before its last-value marks: the marks it places, whether they are its plan's,
    // and the scale with its label unit. Set by the block for one drawing.
    std::function<void(const std::vector<LastValueMark>& marks, bool planned, const YScale& scale)> m_fnBeforeMarks;
    // The tops of the labels the last drawing placed within the axis (drawn, or left out under
    // a mark) and their height: they follow from the scale and the font alone.
    const std::vector<int>& PlacedLabelTops() const { return m_placedLabelTops; }
    int PlacedLabelHeight() const { return m_nPlacedLabelHeight; }
    // The tops of the labels placed there that one set of marks leaves out and the other not.
    static std::vector<int> LabelsLeftOutApart(const std::vector<int>& tops, int height,
                                               const std::vector<LastValueMark>& a, const std::vector<LastValueMark>& b);
private:
    std::vector<int> m_placedLabelTops;
    int m_nPlacedLabelHeight = 0;
    std::unique_ptr<CMouseWnd> m_ownLabelWnds[2];
    // The marks' pixels as they were drawn (a tick draws most of them again unchanged).
    KeptDrawings m_keptMarks;
    KeptDrawings m_keptMarkBoxes; // without their texts
    // The marks the last drawing placed, and those a tick's plan expects it to.
    std::vector<LastValueMark> m_drawnMarks;
    std::vector<LastValueMark> m_plannedMarks;
    bool m_bMarksPlanned = false;
    // The plan is for the drawing that follows it (until EndTickPlanDrawing).
    bool m_bPlanForDrawing = false;
    // The scale the plan measured (as measured, and with its label unit), the font it
    // measured with and the price mark's text it found: a drawing that measures the same
    // scale in the same font places the same marks.
    YScale m_plannedScale;
    YScale m_plannedUnitScale;
    QFont m_plannedFont;
    QString m_plannedPriceMark;
    // The rows of the axis a mark takes with the labels it may cover.
    QRect MarkRows(const LastValueMark& mark, int textHeight) const;
    AxisDC Objects() const { return AxisDC(m_pMemDC, m_pDC); }
    // The power of ten the paint's labels are shown in: the block's own unit, the automatic
    // unit, or thousands and millions when a label with its separators does not fit.
    void ChooseLabelUnit(YScale& scale, int gridOnly);
    void ChooseLabelUnitOfLabels(YScale& scale, int room);
    // The inputs and the outcome of the last choice of the label unit.
    struct LabelUnitChoice {
        bool valid = false;
        YScale scale;
        int room = 0, autoUnit = 0;
        const QPainter* dc = nullptr;
        int dpiX = 0, dpiY = 0;
        QFont font;
        int labelExponent = 0, captionSize = -1;
    };
    LabelUnitChoice m_lastLabelUnit;
    // Labels under a mark are left out: the mark covers them.
    void DrawLabels(YScale& scale, int gridOnly, const std::vector<LastValueMark>& marks);
    // The marks of the paint, placed so that none covers another (the price's on top).
    std::vector<LastValueMark> LayOutLastValueMarks(const YScale& scale);
    // A mark's box for its rows, centred on the value's height and kept inside the axis.
    LastValueMark MakeMark(QStringList texts, int y, int firstKind);
    // The mark of up to three rows of text (the empty ones left out); none for a price mark
    // without a text.
    std::optional<LastValueMark> MarkOf(const QString& value, const QString& percent, const QString& change, int y,
                                        int direction, int firstKind, COLORREF fill, int outline);
    void SeparateMarks(std::vector<LastValueMark>& marks, int floor) const;
    void DrawLastValueMark(const LastValueMark& mark);
    // The text of a value as marks write it, in the paint's unit.
    QString MarkValueText(const YScale& scale, double value) const;
    int DrawCaption(const YScale& scale, int exponent, int sizeDelta);
    // The 3-D depth of the pane in pixels over a region's height; 0 when the pane draws flat.
    int Depth3D(const CRect& region) const;
};
