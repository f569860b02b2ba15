#pragma once

#include "ChartPaint/ANALToolPane.h"
#include "ChartPaint/AnalysisElement.h"
#include "ChartPaint/Drawing.h"
#include "ChartPaint/PriceAlert.h"
#include "ChartPaint/ToolSettings.h"

#include <QString>

#include <functional>
#include <memory>

class CGlobalMemDC;

// The raster operations a tool is drawn with: copy for painting, not-XOR while the tool
// is created or dragged, so that drawing it again removes it.
constexpr int ANAL_DRAW_COPY = 13;
constexpr int ANAL_DRAW_NOT_XOR = 10;

// The part of a tool the last stored hit test found; -1 nothing.
enum ENANALSelectType : int {
    ANAL_SELECT_NONE = -1,
    ANAL_SELECT_START = 0,    // the first anchor; a one-point line itself
    ANAL_SELECT_END = 1,
    ANAL_SELECT_THIRD = 2,    // also the anchor of a memo text box or position box
    ANAL_SELECT_BODY = 4,     // dragging moves the whole tool
    ANAL_SELECT_SIDE_31 = 5,  // a triangle's side from the third to the first point
    ANAL_SELECT_SIDE_23 = 7,  // from the second to the third
    ANAL_SELECT_LINE = 10,    // a line of a three-point tool
    ANAL_SELECT_HORZ = 12,    // a mostly horizontal line of the cross and stop tools
    ANAL_SELECT_VERT = 13,    // a mostly vertical one
    ANAL_SELECT_SEGMENT = 14, // a segment of a many-point tool
    ANAL_SELECT_BOX = 16,     // a box, or the order line's label or hide box
};

class CANALDraw;
// Draws one kind of tool on a DC; the tool pen is selected for the first-pass kinds.
using ANALRenderer = void (*)(CANALDraw& tool, QPainter* dc);
// Sets the renderer of a kind (4-70); the line tools come built in.
KAVRA_EXPORT void RegisterANALRenderer(int kind, ANALRenderer renderer);

// The angle label of a line from its left to its right point: "%.1f˚", 0 to 360
// anticlockwise on the screen.
KAVRA_EXPORT QString GetANALAngleText(CPoint left, CPoint right);

// One drawing tool on a chart pane, of any kind: its anchor points, its settings (per-kind
// defaults, then the user's saved ones) and the geometry its last drawing produced. The
// order password is kept for the order requests only: it is copied with the tool and
// never written, logged or shown.
class KAVRA_EXPORT CANALDraw : public CDrawing, public CANALToolSettings {
public:
    enum ENDataOrderName : int { START = 0, END = 1, THIRD = 2, FOURTH = 3 };

    // A copy target only: no pane, no memory DC, kind -1.
    CANALDraw();
    // noLoad non-zero: a tool rebuilt from a stored record takes no saved defaults.
    CANALDraw(ANALToolPane* pane, CGlobalMemDC* memDC, ENANALToolType kind, int noLoad);
    ~CANALDraw() override;

    // The defaults of a kind, and the user's saved ones, for this tool's pane.
    void InitANALTool(ENANALToolType kind);
    void LoadANALTool(ENANALToolType kind);

    // Makes this tool a copy of source; with offset 1 the copy sits 10 pixels and ten value
    // steps lower. Hide, compare-base and continue flags and the hide box stay this tool's.
    CANALDraw* CopyANALDraw(const CANALDraw* source, int offset);
    // The full-height extension of a line over the whole block (the compare base mark's
    // extension setting).
    void SetFullRegExtend(int extend) { m_nFullRegExtend = extend; }
    // The part of the tool taken as selected (ANAL_SELECT_NONE: not selected).
    void SetANALSelectType(ENANALSelectType type) { m_eANALSelectType = type; }
    // The clicks the tool's kind takes (ENANALNPointType).
    ENANALNPointType GetANALPointType() const { return m_eANALPointType; }
    void SetANALPointType(ENANALNPointType type) { m_eANALPointType = type; }
    // The block the tool lies in.
    int GetBlockIndex() const { return m_nBlockIndex; }
    void SetBlockIndex(int index) { m_nBlockIndex = index; }
    // 1: the tool marks the base bar of a compare or cycle chart.
    void SetANALCompareBase(int on) { m_bANALCompareBase = on; }
    // 1: the tool's values are read and shown as ratios of the left axis.
    void SetLeftRatio(int on) { m_nLeftRatio = on; }
    // The rectangle of the tool's text or symbol as last drawn (empty: none yet).
    CRect GetText_Sym_Rect() const { return m_rcText_Sym_Rect; }
    void SetText_Sym_Rect(const CRect& rect) { m_rcText_Sym_Rect = rect; }
    // An information box fixed at its pixel position (1) or following its bar (0).
    int IsPositionFix() const { return m_nPositionFix; }
    // An order line's order key and the key its order was accepted under.
    QString GetOrderKey() const { return m_strOrderKey; }
    QString GetOrderAcceptKey() const { return m_strOrderAcceptKey; }

    // Anchor points by ENDataOrderName; another order reads -1 or the largest double and
    // is ignored on writes.
    CPoint GetDataPoint(int order) const;
    void SetDataPoint(int order, CPoint point);
    int GetDataPoint_X(int order) const;
    int GetDataPoint_Y(int order) const;
    void SetDataPoint_X(int order, int x);
    void SetDataPoint_Y(int order, int y);
    int GetDataXIndex(int order) const;
    void SetDataXIndex(int order, int index);
    double GetDataXValue(int order) const;
    void SetDataXValue(int order, double value);
    double GetDataYValue(int order) const;
    void SetDataYValue(int order, double value);
    ENANALSnapType GetDataSnapType(int order) const { return ENANALSnapType(m_nSnapType[order]); }
    void SetDataSnapType(int order, ENANALSnapType type) { m_nSnapType[order] = type; }
    // The alert settings the pane's watch looks at: a trend line's value interval, a
    // signal's full-region extension.
    double GetValueInterval() const { return m_dValueInterval; }
    // The user's free comment, shown as the last line of the data tools' texts.
    QString GetUserComment() const { return m_strUserComment; }
    int GetFullRegExtend() const { return m_nFullRegExtend; }
    // An order line whose hide box is selected.
    int IsOrderHideSelected() const { return m_bOrderHideSelected; }
    // 0 ends a line-points tool's continuous drawing.
    void SetContinueInfoPoints(int on) { m_bContinueInfoPoints = on; }
    int IsContinueInfoPoints() const { return m_bContinueInfoPoints; }
    // Where the mouse was at the last step of a drag, the next step moving by the difference;
    // (-1, -1) when none.
    CPoint GetMousePoint() const { return m_ptMousePoint; }
    void SetMousePoint(CPoint point) { m_ptMousePoint = point; }
    // The bar offset kept by the parallel and equidistant tools (13-16).
    int GetIndexInterval() const { return m_nIndexInterval; }
    void SetIndexInterval(int interval) { m_nIndexInterval = interval; }

    tagANALElementProperty GetANALElmProperty(int i) const { return m_elements[i]; }
    void SetANALElmProperty(int i, int show, double ratio, COLORREF color, int style, int width);
    void SetTextFontInfo(const QString& name, int size, int weight, int italic);
    // The left-extension switch (1 on); a position-information tool then measures to the
    // last bar.
    int GetLeftExtend() const { return m_nLeftExtend; }

    static CPoint GetNextPoint(CPoint p, int n) { return CPoint(p.x + 2 * n, p.y); }
    // The mirror of b about the horizontal line through a.
    static CPoint GetSymmetryPoint(CPoint a, CPoint b) { return CPoint(b.x, 2 * a.y - b.y); }
    // The box of a text of several lines in the DC's font, with a character's margin.
    static CRect GetTextRect(QPainter* dc, const QString& text);

    // The Elliott-wave operations over a path of wave digits 0-8.
    static int GetCycleDirect(const QString& path);
    QString GetCyclePhase(const QString& path) const;
    double GetCycleRatio(const QString& path) const;

    // The part of the tool under pt, from the anchors and the geometry of the last
    // drawing; with store 1 also kept in m_eANALSelectType.
    ENANALSelectType CheckSelectANALPos(CPoint pt, int store);
    // 16 on the order line's label or hide box; sets the selectable and hide-selected flags.
    ENANALSelectType CheckSelectANALOrderRegion(CPoint pt, int store);
    // 4 on a line or an arc of the angle line.
    ENANALSelectType CheckANALAnglePos(CPoint p1, CPoint p2, CPoint pt) const;

    // Draws the tool in a raster operation (13 copy, 10 not-XOR: drawn twice, it is gone)
    // on dc, or on the pane's memory DC when dc is null, by the renderer of its kind.
    void DrawANALTool(int drawMode, QPainter* dc);
    // The selection handles of the tool (the outline of a box tool), on dc or the pane's
    // memory DC when dc is null.
    void DrawANALSelected(int drawMode, QPainter* dc);
    // The trend line: the segment or its extensions, the angle and value labels.
    void DrawLineTrend(QPainter* dc);
    // The horizontal line with its change and value labels and its alert; the vertical
    // line with its date.
    void DrawLineHorz(QPainter* dc);
    void DrawLineVert(QPainter* dc);
    // The level line to or from the point, the free line through its turning points, and
    // the diagonal ray at one of six fixed slopes (another direction draws nothing).
    void DrawLevelLine(QPainter* dc);
    void DrawLineFree(QPainter* dc);
    void DrawLineDiagonal(QPainter* dc);

    // The cross, extended cross, angle and connected lines.
    // The cross through the first point, with its date, change and value labels; the
    // extended cross, also joined to a small cross at its second point and labelled with
    // the distance in bars and in value.
    void DrawLineCross(QPainter* dc);
    void DrawLineCross_EX(QPainter* dc);
    // The line from the first to the second point with a base line and one or four arcs
    // between them, and its angle.
    void DrawLineAngle(QPainter* dc);
    // The polyline through the turning points, with an information box at each.
    void DrawLinePoints(QPainter* dc);
    // Where a connected-lines box of size goes at point, horizontally centred on it. The
    // first box looks at the next point (below the point when the line leaves it upward),
    // the others at the previous drawn one (above the point when the line rises into it).
    // A box is kept inside region vertically, then moved a pixel along the line there:
    // down when the line goes down, up otherwise.
    static CRect PlacePointsInfoBox(CPoint point, CSize size, bool firstBox, CPoint neighbour, const CRect& region);
    // The outline of a box tool (and its connector) while it is dragged.
    void DrawANALMovingRect(int drawMode, QPainter* dc);

    // The retracement, Fibonacci, speed, target and time-zone tools.
    // Level lines at fractions of the move between the two anchors: the Fibonacci, quarter
    // and third retracements, the Gann retracement (equal pixel spacing on any scale) and
    // the vertical Fibonacci retracement.
    void DrawFiboHRetrace(QPainter* dc);
    void DrawGannRetrace(QPainter* dc);
    void DrawFiboVRetrace(QPainter* dc);
    // Fibonacci circles about the right-hand anchor, and rays from the first anchor.
    void DrawFiboArc(QPainter* dc);
    void DrawFiboFan(QPainter* dc);
    // The speed resistance circles about the first anchor and its rays, with the dotted
    // box and guides of the move.
    void DrawSpeedArc(QPainter* dc);
    void DrawSpeedFan(QPainter* dc);
    // Targets at multiples of the first leg of three anchors, measured from the third.
    void DrawFiboTarget(QPainter* dc);
    // Full-height lines at Fibonacci and Ilmok bar counts from the anchor bar.
    void DrawFiboTimeZone(QPainter* dc);
    void DrawIlmokTimeZone(QPainter* dc);

    // The Gann, pitchfork, time-cycle, candle, swing and projection tools.
    // The Gann line (a ray with its angle), the Gann angles (a lattice of crossing pairs
    // repeated across the pane) and the Gann fan (1x1 and its steep and flat rays).
    void DrawGannLine(QPainter* dc);
    void DrawGannGrid(QPainter* dc);
    void DrawGannFan(QPainter* dc);
    // The pitchfork (median from the handle through the pivots' midpoint, tines through the
    // pivots) and the time cycle (verticals every interval, circles on alternate ones).
    void DrawAndrewPitch(QPainter* dc);
    void DrawTimeCycle(QPainter* dc);
    // The candle line with its value, and a candle body drawn by hand.
    void DrawCandleLine(QPainter* dc);
    void DrawCandleRect(QPainter* dc);
    // The swing tools over the turn points the pane supplies: the auto trend line (dots,
    // peak and trough lines), the turn line (the zig-zag) and the turn fan.
    void DrawCoreAutoTrend(QPainter* dc);
    void DrawCoreTurnLine(QPainter* dc);
    void DrawCoreTurnFan(QPainter* dc);
    // The three-point projections of a first swing: the doubling method, the silver rule,
    // the E, N and V targets and the NT target; the golden rule's five levels.
    void DrawCoreDoubleRule(QPainter* dc);
    void DrawCoreSilverRule(QPainter* dc);
    void DrawCoreTarget_ENV(QPainter* dc);
    void DrawCoreTarget_NT(QPainter* dc);
    void DrawCoreGoldenRule(QPainter* dc);

    // The measuring, information, trade-signal and order-line tools.
    // The price range (an L of two arrows, average, change and bar count), the price
    // difference (a span between two levels with its rise and fall) and the price change
    // line (a span between two bars with its count, dates, close change, high-low range
    // and summed volume).
    void DrawDiffCross(QPainter* dc);
    void DrawDiffValue(QPainter* dc);
    void DrawDiffTime(QPainter* dc);
    // The position information box (the block composes its text) and the range
    // information box with its range rectangle and hatched range candle.
    void DrawInfoValue(QPainter* dc);
    void DrawInfoRegion(QPainter* dc);
    // The trade signal (nine marks, its order text, value line and price alert) and the
    // four arrow marks.
    void DrawInfoSignal(QPainter* dc);
    void DrawInfoArrow(QPainter* dc);
    // The order line: its line, label box, percentage and price labels, off-pane triangle
    // and trial trigger; while dragged, the line alone with the DC's pen.
    void DrawOrderSignal(QPainter* dc);
    void DrawOrderSignalSelect(QPainter* dc);

    // The same-distance, shape, regression, stop-loss, Elliott-wave, text and symbol tools.
    // The double trend line and its copy centred on the third point; the two horizontal
    // and the two vertical lines of an interval, filled between or not, with their labels;
    // the double interval's marks and their copy.
    void DrawSameTrend(QPainter* dc);
    void DrawSameHorz(QPainter* dc);
    void DrawSameVert(QPainter* dc);
    void DrawSameEquiv(QPainter* dc);
    // The rectangle, ellipse, circle around the first point and triangle, empty, solid
    // (not-XOR) or hatched.
    void DrawShapeRect(QPainter* dc);
    void DrawShapeEllipse(QPainter* dc);
    void DrawShapeCircle(QPainter* dc);
    void DrawShapeTriangle(QPainter* dc);
    // The regression line, and the centre line of a channel with its parallels W pixels
    // above and below, from the fit the pane gives for the range.
    void DrawStatLinear(QPainter* dc);
    void DrawStatChannel(QPainter* dc);
    // Stores the block's fit of the range in the anchors, the half-width in DataYValue[2]
    // and its pixels in DataXIndex[2]; a range of fewer than three bars keeps the user's
    // line with no half-width.
    void ApplyANALRegressionFit();
    // The target-return and stop-loss levels around the close of the clicked bar.
    void DrawStatTarget(QPainter* dc);
    void DrawStatStopLoss(QPainter* dc);
    // The Elliott waves following the first wave (fixed ratios, or the wave count across
    // the pane in cycle mode), and the three-point variant repeating its two legs.
    void DrawStatisElliot(QPainter* dc);
    void DrawStatisElliot_EX(QPainter* dc);
    // The text box (with its memo line and shadow) and the symbol centred under its point.
    void DrawTextString(QPainter* dc);
    void DrawTextSymbol(QPainter* dc);


    // The line's price alert at a close that moved from previous to current, with the
    // line's value at the newest bar: when armed and met, the action runs (1 message and
    // beep, 2 or more an order request at that value) and the alert is disarmed. True
    // when it fired.
    bool FireANALPriceAlert(double previous, double current, double lineValue, ANALAlertHost& host);

    CAnalysisElement* GetANALElement() const { return m_pANALElement.get(); }
    ANALToolPane* GetParentBlock() const { return m_pParentBlock; }
    // The pane's picture as it stands: the surface's painter is made again when the picture
    // is (a resize), so it is asked for at each drawing, not kept from the tool's making.
    QPainter* GetDibCDC() const;

    CRect m_rcANALRegion;
    int m_nDrawMode = ANAL_DRAW_COPY;
    ENANALToolType m_eANALToolType = ANAL_TOOL_NONE;
    ENANALNPointType m_eANALPointType = ANAL_NPOINT_NONE;
    ENANALSelectType m_eANALSelectType = ANAL_SELECT_NONE;
    int m_nBlockIndex = -1;
    int m_bANALSelectable = 0;
    int m_bANALSelected = 0;
    int m_bOrderHideSelected = 0;
    int m_bANALCompareBase = 0;
    int m_bContinueInfoPoints = 1;
    int m_bANALHide = 0;
    int m_nDataXIndex[4] = {-1, -1, -1, -1};
    double m_dDataYValue[4] = {CHART_EMPTY_VALUE, CHART_EMPTY_VALUE, CHART_EMPTY_VALUE, CHART_EMPTY_VALUE};
    double m_dDataXValue[4] = {CHART_EMPTY_VALUE, CHART_EMPTY_VALUE, CHART_EMPTY_VALUE, CHART_EMPTY_VALUE};
    CPoint m_ptDataPoint[4] = {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}};
    QString m_strTextString;
    CRect m_rcText_Sym_Rect;
    QString m_strUserComment;
    CPoint m_ptMousePoint{-1, -1};
    int m_nOrderChegyulKind = -1;
    QString m_strOrderKey;
    QString m_strReOrderKey;
    QString m_strOrderAcceptKey;
    QString m_strOrderAccount;
    QString m_strOrderPassword;
    CRect m_rcOrderSignalHideRegion;

protected:
    // The colour a renderer draws colour with on a pane of background bg in the current
    // draw mode: in not-XOR mode a pen that shows colour itself; in copy mode never the
    // background's own colour (with flag 1 no colour on black).
    COLORREF ChangeANALColor(COLORREF color, COLORREF bg, int flag) const;

private:
    ANALToolEnvironment environment() const;
    // A label beside a point: XOR-blitted in mode 10, so that a second drawing erases it.
    void drawLabel(QPainter* dc, CRect rect, QString text, UINT format);

    // Helpers of the line tools.
    // The pane's background colour; white without a pane.
    COLORREF paneBackground() const;
    // "+1.23%" when first lies above second, "-1.23%" below, of second; "N/A%" over zero.
    static QString changeText(double first, double second);
    // A label XOR-blitted whatever the draw mode, so that a second drawing erases it.
    void drawXorLabel(QPainter* dc, CRect rect, QString text, UINT format);
    // A cross's label: XOR-blitted also in a copy paint while the cross is selected.
    void drawCrossLabel(QPainter* dc, CRect rect, const QString& text, UINT format);
    // The cross's horizontal and vertical lines through the first point, with their hit
    // geometry; true when the horizontal one was drawn (not in another block with the
    // whole-height option).
    bool drawCrossLines(QPainter* dc);
    // A connected-lines information box: filled or bordered as the tool asks, its text in
    // the tool's colour.
    void drawPointsInfoBox(QPainter* dc, CRect box, const QString& text);

    // Helpers of the retracement, Fibonacci, speed, target and time-zone tools.
    // The pen of a level entry: its style and width, its colour as the draw mode shows it.
    QPen levelPen(int entry) const;
    // The horizontal levels of the Fibonacci (gann false) or Gann retracement.
    void drawHorzRetrace(QPainter* dc, bool gann);
    // The trend line between the anchors, in the moving pass or while selected.
    void drawRetraceTrend(QPainter* dc);
    // A level's whole circle, or its half on the lower or upper side, in box; the hit
    // element runs from the centre to radiusPoint.
    void drawLevelCircle(QPainter* dc, const CRect& box, CPoint centre, CPoint radiusPoint, bool lower);
    // The dotted pen of the speed tools, their box with its hit elements, and a level's
    // guides and labels at (xr, yr) for ratio.
    QPen speedDottedPen() const;
    void drawSpeedBox(QPainter* dc, const QPen& dotted);
    void drawSpeedGuides(QPainter* dc, const QPen& dotted, int xr, int yr, double ratio);
    // The line of a time zone at a bar, and a label beside it at the pane's bottom.
    int drawTimeLine(QPainter* dc, int index);
    CRect timeLabelRect(QPainter* dc, int x, const QString& text, bool right);

    // Helpers of the Gann, pitchfork, time-cycle, candle, swing and projection tools.
    // The three anchors of a projection tool ordered left to right, each with its value, the
    // first swing in pixels, the value decimals and the width of the value text at c.
    struct ProjectionAnchors {
        CPoint a, b, c;
        double va = 0, vb = 0, vc = 0;
        int dX = 0, dY = 0, decimals = 0, cTextWidth = -1;
    };
    // The last ratio and value texts the levels of a projection drew, for their crowding.
    struct LevelTextMemory {
        bool ratioDrawn = false, valueDrawn = false;
        int ratioEdge = 0, valueEdge = 0;
    };
    // The pen of a line entry, its colour made visible on the pane when adjusted.
    QPen entryPen(int entry, bool adjusted) const;
    // Takes the swing tools' turn points from the pane and draws the dotted verticals at
    // the two anchor bars. The number of turn points; 0 (nothing drawn) when the anchors
    // coincide.
    int drawSwingGuides(QPainter* dc);
    // The zig-zag through the turn points in entry 0's pen, each point after the start
    // labelled with what label gives for it (nothing when empty).
    void drawTurnZigZag(QPainter* dc, const std::function<QString(int, const CANALTurnElement&)>& label);
    // The opening the projection tools share: the anchors ordered, the legs and their value
    // texts (the second leg a ray with rayFromB). False when the first swing is at most a
    // pixel each way: nothing is drawn.
    bool drawProjectionOpening(QPainter* dc, bool rayFromB, ProjectionAnchors& anchors);
    // A level of the doubling method or the silver rule from left to right at y, with its
    // ratio and value texts unless they crowd the previous ones.
    void drawProjectionLevel(QPainter* dc, int entry, int y, int left, int right, bool downward,
                             const ProjectionAnchors& anchors, LevelTextMemory& memory);
    // A wave target's level with its name and value texts.
    void drawTargetLevel(QPainter* dc, int entry, const QString& name, double target, int y, int left, int right,
                         const ProjectionAnchors& anchors);

    // Helpers of the measuring, information, trade-signal and order-line tools.
    // A label in colour: drawn plain, or XOR-blitted in xorColor (white on a black pane) so
    // that a second drawing erases it.
    void drawColorLabel(QPainter* dc, CRect rect, const QString& text, UINT format, COLORREF color,
                        COLORREF xorColor, bool plain);
    // A measuring label: plain in a copy paint of an unselected tool, otherwise XOR-blitted
    // so that it still shows in colour over the background.
    void drawMeasureLabel(QPainter* dc, CRect rect, const QString& text, UINT format, COLORREF color);
    // A filled arrowhead with its tip at tip and its base toward from along the leg.
    void drawMeasureArrow(QPainter* dc, CPoint tip, CPoint from);
    // A segment drawn with the current pen and kept as a plain hit segment.
    void drawMeasureSegment(QPainter* dc, CPoint a, CPoint b);
    // The text colour rule of boxes: a text colour equal to a plain background becomes
    // its complement.
    void keepTextVisible();
    // The filled box with its grey shadow, or the framed one, of the information boxes
    // and the order line's label.
    void drawInfoBox(QPainter* dc, const CRect& box, const QPen& frame, bool filled, bool framed);
    // A text in the tool's font and text colour, centred in the box place gives for its
    // size and kept inside the pane horizontally (the order texts of the lines and the
    // trade signal).
    void drawPlacedText(QPainter* dc, const QString& text, const std::function<CRect(CSize)>& place);
    // A mark's colour after the text colour rule, selected as a one-pixel pen and a solid
    // brush.
    COLORREF selectMarkColor(QPainter* dc, COLORREF color);
    // The trade signal's mark of its shape at the point; its box, empty for no shape.
    CRect drawSignalMark(QPainter* dc, CPoint point);
    // The trade signal's alert at the pane's newest close, as the line alerts run it.
    void runSignalAlert();
    // The order line's trial trigger at the newest price of its side.
    void runOrderTrial();
    // The order line's triangle at the pane's top or bottom edge.
    void drawOrderHidden(QPainter* dc, COLORREF color);

    // Helpers of the same-distance, shape, regression, stop-loss, Elliott-wave, text and
    // symbol tools.
    // The pen of line entry i in the pane's colours.
    QPen entryPen(int entry) const;
    // The dotted pen of the construction lines and range marks.
    QPen constructionPen() const;
    // Whether construction lines show: while created or dragged, or selected.
    bool showsConstruction() const;
    // The tool's segment from a to b, drawn by the extension switches (both 0 a segment,
    // both 1 both ways, one of them beyond that end); false when the switches draw nothing.
    bool drawExtendedLine(QPainter* dc, CPoint a, CPoint b, int extendStart, int extendEnd);
    // A horizontal-interval label: white on black, XORed in every mode.
    void drawInvertedLabel(QPainter* dc, CRect rect, QString text);
    // A value in the block's decimals.
    QString valueText(double value) const;
    // A label centred on a point's row, ending a pixel left of it or starting a pixel right.
    void drawLabelBeside(QPainter* dc, CPoint point, const QString& text, bool onTheLeft);
    // Both regression renderers; only a channel has parallels and percentages.
    void drawRegression(QPainter* dc, bool channel);
    // Both stop-loss renderers; kind 46 XORs its change label in every mode.
    void drawStopLevels(QPainter* dc, bool target);
    // The shape renderers' common steps around drawing the figure.
    void drawShape(QPainter* dc, const std::function<void()>& figure);

    // The trend line's order text under or over its right point, and its alert.
    void drawTrendOrder(QPainter* dc, CPoint left, CPoint right, int valueLabelHeight);
    // Whether the line's alert is tested in this paint: in the price block, in a copy paint,
    // armed, and with the newest bar in view or an anchor on it (onLastBar).
    bool orderAlertArmed(bool& onLastBar) const;
    // The order text in the tool's font, in the box place gives for its size, kept inside
    // the pane horizontally.
    void drawOrderText(QPainter* dc, const std::function<CRect(CSize)>& place);
    // The line through a and b and its mirror about a's level, both extended. Answers 1.
    int DrawPairLine(QPainter* dc, const CPoint& a, const CPoint& b);

    std::unique_ptr<CAnalysisElement> m_pANALElement;
    CGlobalMemDC* m_pMemDC = nullptr;
    QPainter* m_pDibCDC = nullptr;
    ANALToolPane* m_pParentBlock = nullptr;
};
