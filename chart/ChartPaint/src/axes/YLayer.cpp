// The value axis: its settings and the scale it works out at every paint.
#include "YLayer.h"
#include "AxisPane.h"

#include "ChartKernel/GlobalMemDC.h"
#include "ChartWidgets/MouseWnd.h"
#include "ChartKernel/MarketCodes.h"
#include "ChartKernel/ValueFormat.h"

#include <cmath>

namespace {

// The scale maximum of a range that has none.
constexpr double kNoMaximum = -1.0000000150474662e30;

// The comparison is exact. The constant is -1e30 as a float widened to double, so a plain double
// -1e30 does not count as unset.
bool Unset(double max, double min)
{
    return max == kNoMaximum || max == DBL_MAX || min == DBL_MAX;
}

// The value unit of a notation code on foreign markets; 0 when the code keeps the unit.
double NotationUnit(int code)
{
    // The decimal units are floats widened to double, so 'A' gives slightly more than 0.1 and does
    // not compare equal to the double 0.1. The units of 'L' and 'M', 1/64 and 1/256, are exact.
    switch (code) {
    case 'A':
    case 'B':
    case 'C':
        return double(0.1f);
    case 'D':
    case 'E':
        return double(0.01f);
    case 'I':
    case 'K':
        return double(0.001f);
    case 'L':
        return 0.015625;
    case 'M':
        return 0.00390625;
    default:
        return 0.0;
    }
}

} // namespace

CYLayer::CYLayer()
{
    // DBL_MAX marks a slot without a label value.
    for (double& value : m_dLabelValues)
        value = DBL_MAX;
    // The last-value labels that follow the ticks between full paints.
    for (int i = 0; i < 2; ++i) {
        // The unique_ptr owns the window. The raw pointer beside it is the one that may be pointed
        // at another axis's window, so it must not be deleted.
        m_ownLabelWnds[i] = std::make_unique<CMouseWnd>();
        m_ownLabelWnds[i]->CreateLabelWnd(LABELWND_RIGHT, 0, 0xFFFFFF);
        m_pLabelWnds[i] = m_ownLabelWnds[i].get();
    }
}

// Defined here because the header only declares CMouseWnd, and unique_ptr needs the complete type
// to delete it.
CYLayer::~CYLayer() = default;

void CYLayer::SetMemDC(CGlobalMemDC* memDC)
{
    m_pMemDC = memDC;
    m_pDC = AxisDC::DrawingDC(memDC, m_pDrawOverride);
}

void CYLayer::SetLayerRect(int left, int top, int right, int bottom)
{
    // A negative value leaves that edge as it is, while 0 is a real coordinate: (-1, 20, -1, 300)
    // moves just the top and the bottom.
    if (left >= 0)
        m_rcLayer.left = left;
    if (top >= 0)
        m_rcLayer.top = top;
    if (right >= 0)
        m_rcLayer.right = right;
    if (bottom >= 0)
        m_rcLayer.bottom = bottom;
}

void CYLayer::SetGridLine(COLORREF color, int style, int width)
{
    m_clrGrid = color;
    m_nGridStyle = style;
    m_nGridWidth = width;
}

void CYLayer::GetGridLine(int* color, int* style, int* width) const
{
    if (color)
        *color = int(m_clrGrid);
    if (style)
        *style = m_nGridStyle;
    if (width)
        *width = m_nGridWidth;
}

double CYLayer::GetNiceStep(double x, int labelCount)
{
    // Without a positive size there is no power of ten to find, so the step falls back to 1.
    if (x <= 0.0 || x == 1.0)
        return 1.0;
    if (x > 1.0) {
        double p = 1.0;
        // Bounded: a power of ten passes any finite double within 310 steps.
        for (int i = 0; i < 400 && x / p >= 1.0; ++i)
            p *= 10.0;
        // The loop ends one power too high. For 37 it stops at 100, so p goes back to 10 and r is
        // 3.7: the step is 25 with up to three labels and 50 with more. The result can therefore
        // be larger than x.
        p /= 10.0;
        const double r = x / p;
        if (r < 2.5)
            return p;
        if (r < 5.0)
            return labelCount <= 3 ? 2.5 * p : 5.0 * p;
        return 5.0 * p;
    }
    double p = 1.0;
    for (int i = 0; i < 400 && p * x <= 1.0; ++i)
        p *= 10.0;
    const double r = p * x;
    // Here p lifts x above 1, to 10 at most. 0.07 gives p = 100 and r = 7, so 0.05; 0.03 gives r =
    // 3, so 0.01. An r above 9 also takes 1 / p.
    return (r >= 5.0 && r <= 9.0) ? 5.0 / p : 1.0 / p;
}

double CYLayer::RoundToStep(double value, double step)
{
    // Rounds towards zero: 47 by 10 gives 40.
    if (value >= step) {
        if (step == 0.0)
            return value;
        return std::trunc(value / step) * step;
    }
    // A value smaller than the step becomes the step itself, whatever its sign, so 0 and -3 by 10
    // both give 10. CalcScale relies on this to raise a raw step to its round unit.
    if (-step < value && value < step)
        return step;
    if (step == 0.0 || step == 1.0)
        return value;
    return std::trunc(value / step) * step;
}

// Works in a fixed order: which axes show, the block's range, the label count from the text
// height, then the step and the first label. The scale is filled along the way, so after a false
// return it is only partly set.
bool CYLayer::CalcScale(BYTE blockIndex, int gridOnly, YScale& s)
{
    const AxisPane& pane = *m_pPane;
    const int period = pane.GetPacketPeriodType();
    s.market = pane.GetBaseCodeMarket().toInt();
    s.global = IsGlobalMarket(s.market);
    s.currency = pane.GetCurrencyScaleType();
    // The currency setting counts only for period type 4 on stock and industry markets.
    if (!(period == 4 && (IsStockCodeMarket(s.market) || IsIndustryMarket(s.market))))
        s.currency = 0;

    // Which axes are shown.
    const int exist = pane.GetYLayerExist();
    // 0 shows both axes, 1 the left, 2 the right; 3 shows the right and adds the left when the
    // pane's automatic choice is 1.
    s.rightExists = exist == 0 || exist == 2 || exist == 3;
    s.leftExists = exist == 0 || exist == 1 || (exist == 3 && pane.IsYLayerLeft_Auto() == 1);
    if (m_nSide == 1) {
        if (pane.GetYLayerWidth(0) < 1)
            s.leftExists = 0;
        if (m_rcLayer.Width() <= 0)
            s.rightExists = 0;
        // A hidden right axis carries on in one case: neither axis shows and the call is for the
        // grid alone, which needs the scale to place its lines. The left axis has no such case.
        if (!s.rightExists && !(!s.leftExists && gridOnly == 1 && m_bShowGrid))
            return false;
    } else {
        if (pane.GetYLayerWidth(1) < 1)
            s.rightExists = 0;
        if (m_rcLayer.Width() <= 0)
            s.leftExists = 0;
        if (!s.leftExists)
            return false;
    }

    // The block and its range.
    const bool special = pane.IsAnalysisChart() == 1;
    // An analysis chart uses its calculation block whatever index was passed.
    s.block = special ? pane.GetCalcBlock(0) : pane.GetDrawBlock(blockIndex);
    if (!s.block)
        return false;
    const AxisBlock& block = *s.block;
    s.priceObject = block.HasPriceObject();
    s.volumeObject = block.HasVolumeObject();
    s.inverted = block.IsInvertYAxis();
    s.comma = block.IsCommaValue();
    s.exponent = block.GetUnitExponent();
    const int type = block.GetFirstObjYScaleType();
    if (m_nSide == 1) {
        s.decimals = block.GetFirstFloatPoint();
        s.unit = block.GetFirstFloatingValue();
    } else {
        s.decimals = block.GetSelObjFloatPoint();
        s.unit = block.GetSelObjFloatingValue();
    }
    // References into the scale: every later change to M or m changes s.max or s.min.
    double& M = s.max;
    double& m = s.min;
    const int priceKind = block.GetPriceKind();
    if (special && priceKind == 17 && m_nSide == 0) {
        block.GetCycleRange(M, m, s.cycleBase);
        // The base is a divisor when values are turned into rates, so a missing or zero base
        // leaves the rates off.
        if (block.GetRateFlag() == 0 && s.cycleBase != DBL_MAX && s.cycleBase != 0.0) {
            s.cycleRates = 1;
            block.GetYRange(3, s.rateMax, s.rateMin);
        }
    } else if (special && priceKind == 17 && block.GetFirstObjKind() == 0 && block.GetRateFlag() == 0) {
        block.GetYRange(3, M, m);
        s.decimals = 2;
        s.unit = double(0.01f);
    } else if (special) {
        s.profileRows = priceKind == 18 && m_nSide == 0;
        if (type == 1) {
            block.GetYRange(1, M, m);
            s.volumeScale = 1;
        } else {
            block.GetYRange(0, M, m);
            if (s.currency != -1 && s.currency != 0) {
                s.decimals = 2;
                s.unit = double(0.01f);
            }
        }
    } else if (m_nSide == 1) {
        if (block.IsCompareRateScale()) {
            block.GetYRange(3, M, m);
            s.decimals = 2;
            s.unit = double(0.01f);
            s.rateSuffix = pane.GetChartFrameType() != 0;
            s.compareRate = 1;
        } else if (type == 0 || (type == 5 && block.GetCompareMode() == 2) || (type == 6 && block.GetFirstObjKind() == 0)) {
            block.GetYRange(0, M, m);
        } else if (type == 5) {
            M = block.GetObjYMaxValue(0);
            m = block.GetObjYMinValue(0);
        } else if (type == 1) {
            block.GetYRange(1, M, m);
            s.volumeScale = !s.inverted;
        } else {
            block.GetYRange(2, M, m);
            if (block.IsZeroBaseScale()) {
                m = 0.0;
                s.volumeScale = 1;
            }
        }
        const int first = pane.GetFirstYScaleObj();
        // An object chosen for the right axis replaces the block's range, decimals and unit; index
        // 0 counts as no choice here, unlike on the left axis. Without data the maximum is set to
        // the unset mark, which ends the calculation further down.
        if (first > 0) {
            if (pane.GetPacketTotSize() < 1) {
                M = kNoMaximum;
            } else {
                M = block.GetObjYMaxValue(first);
                m = block.GetObjYMinValue(first);
                s.decimals = block.GetIndexFloatPoint(first);
                s.unit = block.GetIndexFloatingValue(first);
            }
        }
    } else {
        block.GetSelObjYMaxMin(M, m);
        if (s.volumeObject && block.GetSelObjYScaleType() == 1)
            s.volumeScale = 1;
        int last = pane.GetLastYScaleObj();
        if (last >= 0) {
            // An index past the block's objects names its first one.
            if (last >= block.GetObjectCount())
                last = 0;
            M = block.GetObjYMaxValue(last);
            m = block.GetObjYMinValue(last);
            // If the chosen object has no range, the first object's is used, though decimals and
            // unit still come from the chosen one.
            if (Unset(M, m)) {
                M = block.GetObjYMaxValue(0);
                m = block.GetObjYMinValue(0);
            }
            s.decimals = block.GetIndexFloatPoint(last);
            s.unit = block.GetIndexFloatingValue(last);
        }
    }
    if (Unset(M, m))
        return false;
    // Maximum and minimum are divided by the same rate; a rate of 0 or DBL_MAX leaves them
    // unconverted.
    if (type == 0 && s.currency == 8) {
        const double rate = pane.GetUserCurrencyValue();
        if (rate != 0.0 && rate != DBL_MAX) {
            M /= rate;
            m /= rate;
        }
    }

    // User texts in place of values.
    if (pane.GetYAxisDataFormat() == 1) {
        s.userTexts = pane.GetUserYDTCount();
        if (s.userTexts < 1)
            return false;
        M = s.userTexts;
        m = 1.0;
    }
    // Written as a negated test so that a NaN or infinite range is refused as well.
    if (!(std::fabs(M - m) < 1e18))
        return false;
    // An axis without a rectangle of its own borrows the block's height.
    if (m_rcLayer.IsRectEmpty()) {
        s.top = block.GetBlockRect().top;
        s.bottom = block.GetBlockRect().bottom;
    } else {
        s.top = m_rcLayer.top;
        s.bottom = m_rcLayer.bottom;
    }
    const int height = s.bottom - s.top;

    // Font, label count and divisions.
    Objects().Font(m_strFontName, m_nFontSize, m_nFontWeight, m_bFontItalic, 0);
    s.textHeight = GetTextHeight(m_pDC, QStringLiteral("Y축"));
    // One label per four text heights: 400 pixels with a text height of 12 give 8. The clamp then
    // keeps the count between 2 and 10.
    s.labelCount = s.textHeight > 0 ? height / (4 * s.textHeight) : 2;
    s.labelCount = std::clamp(s.labelCount, 2, 10);
    if (s.userTexts)
        s.labelCount = s.userTexts;
    s.divisions = (m_bAutoDivisions != 1 && m_nDivisionCount != 0 && s.priceObject) ? m_nDivisionCount : s.labelCount;
    s.showGrid = pane.GetBackGroundType() == 11 ? 0 : m_bShowGrid;

    if (s.global) {
        if (const double unit = NotationUnit(s.decimals))
            s.unit = unit;
    } else {
        s.format = MakeFloatFormatData(s.unit);
    }

    if (s.userTexts) {
        // Texts are numbered from 1 and the first label is the highest: five texts start at 5 with
        // a step of 1.
        s.first = M;
        s.step = 1.0;
        m_dLabelValues[0] = s.first;
        return true;
    }
    const double u = s.unit;
    // The small addition keeps whole multiples from being truncated one short: 0.3 / 0.1 comes out
    // just below 3. A flat range stays exactly 0 for the test that follows.
    const double R = M == m ? 0.0 : (M - m) + 1e-10;
    const double raw = R / s.divisions;
    double S, F;
    if (raw == 0.0 || raw < 1e-6) {
        S = raw;
        F = M;
    } else {
        const double N = GetNiceStep(raw, s.labelCount);
        // With a range of 1000 to 1234, 8 divisions and a unit of 1, the raw step is 29.25, N is
        // 50 and S becomes 50. The maximum rounds to 1200, is raised to 1250, and that is the
        // first label.
        S = RoundToStep(raw, N);
        const double k = std::trunc(S / N);
        if (s.priceObject) {
            if (!s.global && u > S)
                S = RoundToStep(S, u);
            // When the round step equals the price unit itself, labels go to every 5 units, or
            // every 10 once S holds five or more of them.
            if (N == u) {
                if (k < 5)
                    S = 5 * N;
                else if (k < 10)
                    S = 10 * N;
            } else if (period == 0 && std::trunc(R / u) == 5) {
                S = 5 * u;
            }
        }
        if (N < 1 && std::trunc(R / S) <= 1)
            S = 2 * N;
        // The first label lies at or above the maximum, since rounding can stop short of it.
        F = RoundToStep(M, S);
        if (F < M)
            F += S;
        if (S == 0.0)
            S = 0.01;
        if (m_nSide == 1 && s.priceObject) {
            if (s.global)
                S = std::max(u, S);
        } else if (s.volumeObject) {
            // Volumes step in whole units, and by one unit at least.
            S = std::max(u, RoundToStep(S, u));
        }
        for (int i = 0; i < 10 && F < M && s.decimals < 'A'; ++i)
            F += S;
    }
    m_dLabelValues[0] = F;
    if (S != 0.0) {
        // Too many steps are thinned by widening the step, while the first label stays put: 11
        // steps of 20 in a range of 234 become steps of 40.
        const double k = std::trunc(R / S);
        if (k >= 20)
            S *= 3;
        else if (k >= 10)
            S *= 2;
    }
    s.first = F;
    s.step = S;
    return true;
}
