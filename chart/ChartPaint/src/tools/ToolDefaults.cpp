// The per-kind defaults of a new drawing tool: one table, read by every place that needs
// a kind's defaults.
#include "ChartPaint/ToolSettings.h"

#include <climits>
#include <optional>
#include <vector>

namespace {

constexpr int Keep = INT_MIN;
constexpr COLORREF kShapeFillColor = 9240510;
constexpr double None = CHART_EMPTY_VALUE;

// Slots a row leaves at Keep stay as steps 1 and 2 left them (-1, one line).
struct KindDefaults {
    std::vector<int> kinds;
    int le = Keep, re = Keep, fe = Keep, fr = Keep, fs = Keep, l = Keep, r = Keep, fm = Keep, angle = Keep;
    int lineCount = Keep;
    std::vector<double> ratios = {};
    int line0Color = Keep, line1Color = Keep;
    int textColor = Keep, borderShow = Keep, textMemo = Keep, positionFix = Keep, indexInterval = Keep;
    std::optional<double> valueInterval = {};
    // Set only when the pane's base market is not the one without extensions.
    int reOffMarket = Keep, leOffMarket = Keep;
    bool reFromOneTick = false;
};

const std::vector<double> kFiboA = {0.236, 0.382, 0.5, 0.618, 1.0, 1.618, 2.618, 4.236, 6.854};
const std::vector<double> kFiboB = {0, 0.236, 0.382, 0.5, 0.618, 1.0, 1.618, 2.618, 4.236, 6.854};

const std::vector<KindDefaults>& defaultsTable()
{
    static const std::vector<KindDefaults> table = {
        {.kinds = {4}, .le = 0, .re = 0, .fe = 0, .l = 0, .r = 0},
        {.kinds = {5, 9}, .l = 1, .r = 1},
        {.kinds = {6, 12}, .fe = 0, .l = 1},
        {.kinds = {7}, .fe = 0, .l = 1, .r = 1},
        {.kinds = {8}, .fe = 0, .l = 1, .r = 1, .lineCount = 2},
        {.kinds = {64}, .fe = 0, .l = 1, .r = 1},
        {.kinds = {11}, .l = 1, .angle = 0},
        {.kinds = {13}, .le = 0, .re = 0, .lineCount = 2},
        {.kinds = {14}, .fr = 1, .l = 1, .r = 1, .lineCount = 2},
        {.kinds = {15}, .fe = 0, .fr = 1, .l = 1, .lineCount = 2},
        {.kinds = {16}, .le = 0, .re = 0, .l = 1, .r = 1, .lineCount = 2},
        {.kinds = {17, 18}, .l = 1, .r = 1},
        {.kinds = {19}, .le = 0, .re = 0, .fe = 0, .l = 1, .r = 0},
        {.kinds = {20}, .fe = 0, .l = 1, .lineCount = 9, .ratios = kFiboA},
        {.kinds = {21}, .l = 1, .lineCount = 9, .ratios = kFiboA},
        {.kinds = {22}, .le = 0, .re = 0, .l = 1, .r = 1, .lineCount = 10, .ratios = kFiboB},
        {.kinds = {23}, .le = 0, .fe = 0, .l = 1, .lineCount = 10, .ratios = kFiboB},
        {.kinds = {24}, .le = 0, .fe = 0, .lineCount = 9, .ratios = kFiboA},
        {.kinds = {25}, .re = 0, .l = 0, .r = 0, .lineCount = 10,
         .ratios = {None, 0, 0.5, 0.618, 1.0, 1.238, 1.382, 1.5, 1.618, 2.0}},
        {.kinds = {27, 29}, .fe = 0},
        {.kinds = {28, 41}, .l = 1},
        {.kinds = {30}, .l = 1, .lineCount = 5, .ratios = {1, 2, 3, 4, 8}},
        {.kinds = {31}, .le = 0, .re = 0, .l = 1, .r = 1, .lineCount = 9,
         .ratios = {0, 0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875, 1.0}},
        {.kinds = {32}, .fe = 0, .l = 1, .r = 1, .lineCount = 2, .ratios = {0.3333, 0.6667}},
        {.kinds = {33}, .l = 1, .r = 1, .lineCount = 2, .ratios = {0.3333, 0.6667}},
        {.kinds = {34, 35, 36}, .fr = 1, .lineCount = 2, .line1Color = int(kShapeFillColor)},
        {.kinds = {37}, .fr = 1, .fm = 1, .lineCount = 2, .line1Color = int(kShapeFillColor)},
        {.kinds = {38, 39}, .fr = 1},
        {.kinds = {40}, .fe = 0, .l = 1, .lineCount = 8, .ratios = {1.0, 0.382, 1.618, 0.618, 1.382, 1.618, 1.0, 2.618}},
        {.kinds = {42, 43, 44}, .le = 0, .re = 0, .l = 1, .r = 1},
        {.kinds = {45}, .le = 0, .re = 0, .fe = 0, .l = 1, .r = 1},
        {.kinds = {46}, .fe = 0, .l = 1, .r = 1, .lineCount = 4, .ratios = {None, -0.15, 0, 0.15}},
        {.kinds = {47}, .fe = 0, .l = 1, .r = 1, .lineCount = 4, .ratios = {None, -0.2, 0, 0.2}},
        {.kinds = {48}, .le = 0, .re = 0, .l = 1, .r = 1, .lineCount = 5, .ratios = {0, 0.25, 0.5, 0.75, 1.0}},
        {.kinds = {49}, .le = 0, .re = 0, .l = 1, .r = 1, .lineCount = 4, .ratios = {0, 1.0 / 3, 2.0 / 3, 1.0}},
        {.kinds = {50}, .r = 1},
        {.kinds = {51}, .fr = 1, .fs = -1, .l = 1, .r = 0, .lineCount = 2, .line0Color = 255, .line1Color = 16711680},
        {.kinds = {53}, .le = 0, .fe = 0, .fr = 1, .l = 1, .r = 0, .fm = 1, .borderShow = 0, .textMemo = 1,
         .positionFix = 0, .indexInterval = 0, .reOffMarket = 1},
        {.kinds = {54}, .le = 0, .fe = 0, .fr = 1, .l = 1, .r = 1, .fm = 1, .borderShow = 0, .indexInterval = 0,
         .reOffMarket = 0},
        {.kinds = {55}, .fe = 0, .fr = 0, .l = 1, .r = 1, .borderShow = 0, .leOffMarket = 0},
        {.kinds = {56}, .le = 0, .re = 0, .fe = 0, .fr = 0, .fs = 0, .r = 0, .fm = 1, .textMemo = 0,
         .indexInterval = 0, .valueInterval = 1.0},
        {.kinds = {57}, .re = 0, .fe = 0, .l = 0, .r = 0, .lineCount = 3, .ratios = {None, None, None},
         .valueInterval = 0.05},
        {.kinds = {58}, .l = 0, .r = 0, .valueInterval = 0.05},
        {.kinds = {59}, .l = 0, .r = 0, .lineCount = 6, .ratios = {None, 0.25, 0.4, 0.5, 0.6, 0.75},
         .valueInterval = 0.05},
        {.kinds = {60}, .re = 1, .l = 1, .r = 1, .lineCount = 5, .ratios = {None, 1.1, 1.6, 2.5, 3.3}},
        {.kinds = {61}, .re = 1, .l = 1, .r = 1, .lineCount = 5, .ratios = {None, 1.0, 1.5, 1.618, 2.0}},
        {.kinds = {62}, .re = 1, .l = 1, .r = 1, .lineCount = 4},
        {.kinds = {63}, .re = 1, .l = 1, .r = 1, .lineCount = 2},
        {.kinds = {65, 66, 67, 68}, .l = 0, .textColor = 255},
        {.kinds = {69}, .le = 0, .fe = 0, .fr = 1, .l = 0, .r = 0, .fm = 1, .borderShow = 1, .indexInterval = 0,
         .reFromOneTick = true},
        {.kinds = {70}, .lineCount = 6, .ratios = {None, 1.618, 1.0 / 3, 0.382, 1.0 / 6, 0.382}},
    };
    return table;
}

const KindDefaults* rowOf(int kind)
{
    for (const KindDefaults& row : defaultsTable()) {
        for (int k : row.kinds) {
            if (k == kind)
                return &row;
        }
    }
    return nullptr;
}

void setIfGiven(int& slot, int value)
{
    if (value != Keep)
        slot = value;
}

} // namespace

void CANALToolSettings::InitANALTool(ENANALToolType kind, const ANALToolEnvironment& environment)
{
    for (tagANALElementProperty& element : m_elements) {
        element.nShow = 1;
        element.crColor = ANAL_TOOL_DEFAULT_COLOR;
        element.nStyle = 0;
        element.nWidth = 2;
    }
    for (int* slot : {&m_nLeftExtend, &m_nRightExtend, &m_nFullRegExtend, &m_nFillRegion, &m_nFillStyle,
                      &m_nLeftRatio, &m_nRightValue, &m_nFullMoving, &m_nDrawAngleType})
        *slot = -1;
    m_nElementCount = 1;

    const KindDefaults* row = rowOf(kind);
    if (!row)
        return;
    setIfGiven(m_nLeftExtend, row->le);
    setIfGiven(m_nRightExtend, row->re);
    setIfGiven(m_nFullRegExtend, row->fe);
    setIfGiven(m_nFillRegion, row->fr);
    setIfGiven(m_nFillStyle, row->fs);
    setIfGiven(m_nLeftRatio, row->l);
    setIfGiven(m_nRightValue, row->r);
    setIfGiven(m_nFullMoving, row->fm);
    setIfGiven(m_nDrawAngleType, row->angle);
    setIfGiven(m_nElementCount, row->lineCount);
    for (size_t i = 0; i < row->ratios.size() && i < size_t(ANAL_LINE_COUNT_MAX); ++i)
        m_elements[i].dRatio = row->ratios[i];
    if (row->line0Color != Keep)
        m_elements[0].crColor = COLORREF(row->line0Color);
    if (row->line1Color != Keep)
        m_elements[1].crColor = COLORREF(row->line1Color);
    if (row->textColor != Keep)
        m_crTextColor = COLORREF(row->textColor);
    setIfGiven(m_nBorderShow, row->borderShow);
    setIfGiven(m_nTextMemo, row->textMemo);
    setIfGiven(m_nPositionFix, row->positionFix);
    setIfGiven(m_nIndexInterval, row->indexInterval);
    if (row->valueInterval)
        m_dValueInterval = *row->valueInterval;
    if (environment.baseMarket != ANAL_MARKET_WITHOUT_EXTENSIONS) {
        setIfGiven(m_nRightExtend, row->reOffMarket);
        setIfGiven(m_nLeftExtend, row->leOffMarket);
    }
    if (row->reFromOneTick)
        m_nRightExtend = environment.oneTickBSImpType;
}
