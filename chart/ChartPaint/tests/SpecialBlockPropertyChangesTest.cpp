// Settings the chart's dialogs apply to a special-chart block: the chart kind (leaving the
// cycle chart takes its items away), indicator, cycle-item and volume records, the cycle
// chart's compare base with its base line, and the market map's opened group.
#include "SpecialToolPane.h"

#include "ChartDialogs/PropertyINDICA.h"
#include "ChartDialogs/PropertyVOLUME.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cfloat>
#include <vector>

namespace {

using special_series::kRenko;
constexpr ENPriceKindType kPointAndFigure = 11;
constexpr ENPriceKindType kCycle = 17;

// Collects the object kinds in list order, so a comparison with an expected list checks which
// objects are left and also their order. The 0 at the head of each expected list is the price
// object that the fixture puts there before a test adds anything.
std::vector<int> Kinds(const CCalcBlock& block)
{
    std::vector<int> kinds;
    for (const CObjectIndex* object : block.m_arrObject)
        kinds.push_back(object->GetObjectKindType());
    return kinds;
}

// Names the elements line0, line1 and so on, which lets a later check tell whether a record has
// renamed them. The object is handed to the block as a raw pointer and the tests never delete it.
// The returned pointer is for looking at the object only, and must not be used once the block has
// removed it.
CObjectIndex* AddObject(CCalcBlock& block, ENObjectKindType kind, const QString& name, int elements = 1)
{
    auto* object = new CObjectIndex(kind, kind == OBJECT_KIND_VOLUME ? 1 : 0, name);
    for (int i = 0; i < elements; ++i)
        object->AddObjElement(QStringLiteral("line%1").arg(i), PST_CLOSE);
    block.AddChartObject(object);
    return object;
}

// The record's lines coloured 0x100 + i, style 2, weight 3, draw type 4, sub-info 1 of 7.
void Fill(CProperty_INDICA& r, const QString& name, int lines, const std::vector<double>& params = {})
{
    r.m_logicName = name;
    r.m_floatingPoint = 3;
    r.m_showTitle = 0;
    for (int i = 0; i < lines; ++i) {
        CProperty_INDICA::CProperty_INDICA_SubDB line;
        line.m_lineName = QStringLiteral("MA%1").arg(i + 1);
        // Each line gets its own colour, 0x100 for the first and 0x101 for the second, so lines
        // copied in the wrong order would fail the checks.
        line.m_color = 0x100 + COLORREF(i);
        line.m_style = 2;
        line.m_weight = 3;
        line.m_drawType = 4;
        line.m_subType = 7;
        // Lines and parameters are appended, not replaced, so a record should be filled once. A
        // second call would leave both sets in it.
        r.m_lines.append(line);
    }
    // The name "record" and type 1 differ from the name and type 0 that SetParams gives an
    // object's own parameters. The tests use this to see whether a name or type came from the
    // record or was already there.
    for (double p : params)
        r.m_params.append({QStringLiteral("record"), 1, p});
}

// Gives the object exactly as many parameters as there are values. The count matters to the tests,
// because a record's values are taken over into existing parameters only when both counts agree.
void SetParams(CObjectIndex& object, const std::vector<double>& values)
{
    object.SetLogicVarCount(int(values.size()));
    for (int i = 0; i < int(values.size()); ++i) {
        tagFuctionParam p;
        p.strName = QStringLiteral("기간");
        p.nType = 0;
        p.dValue = values[i];
        object.SetLogicFuncParam(i, p);
    }
}

std::vector<double> ParamValues(const CObjectIndex& object)
{
    std::vector<double> values;
    for (int i = 0; i < object.GetLogicVarCount(); ++i)
        values.push_back(object.GetLogicFuncParam(i).dValue);
    return values;
}

// With the fixture's price object the list starts as 0, 5, 2, 5, 1 in every case. Only the move
// from the cycle chart to another kind removes the two 5s and leaves 0, 2, 1. Entering the cycle
// chart, or setting it again, must not touch the list.
TEST(SpecialBlockPropertyChanges, LeavingTheCycleChartDeletesItsItemsOnly)
{
    struct Case {
        const char* name;
        ENPriceKindType from, to;
        std::vector<int> after;
    };
    const Case cases[] = {
        {"cycle chart to Renko deletes every cycle item", kCycle, kRenko, {0, 2, 1}},
        {"Renko to point and figure keeps all", kRenko, kPointAndFigure, {0, 5, 2, 5, 1}},
        {"into the cycle chart keeps all", kRenko, kCycle, {0, 5, 2, 5, 1}},
        {"the same kind again changes nothing", kCycle, kCycle, {0, 5, 2, 5, 1}},
    };
    for (const Case& c : cases) {
        SpecialToolPane f(c.from);
        // The block and its price object each hold the chart kind. Both start at the same value
        // here, so the checks below show that one call moves them together.
        f.price->SetObjPriceType(c.from);
        AddObject(*f.block, OBJECT_KIND_CYCLE, QStringLiteral("2025"));
        CObjectIndex* indicator = AddObject(*f.block, OBJECT_KIND_INDICATOR, QStringLiteral("RSI"));
        AddObject(*f.block, OBJECT_KIND_CYCLE, QStringLiteral("2024년"));
        AddObject(*f.block, OBJECT_KIND_VOLUME, QStringLiteral("거래량"));
        // Position 2 is the indicator: price at 0, the first cycle item at 1, the indicator at 2.
        // When the cycle item before it is deleted the indicator moves to position 1, so the block
        // has to lower its selected position to keep the same object selected.
        f.block->m_nSelObject = 2;

        // The answer is the kind the block had before the call, also when the new kind is the
        // same.
        EXPECT_EQ(f.block->ChangePriceKindType(c.to), c.from) << c.name;
        EXPECT_EQ(f.block->m_nPriceKind, c.to) << c.name;
        EXPECT_EQ(f.price->GetObjPriceType(), c.to) << c.name;
        EXPECT_EQ(Kinds(*f.block), c.after) << c.name;
        EXPECT_EQ(f.block->GetSelectedObject(), indicator) << c.name;
    }
}

// For a moving average the record's line count is compared with the elements that are shown. If
// they agree, the elements stay and only take new pens and names; if not, the object gets the
// record's lines and parameters afresh. Another indicator keeps its elements and their names
// whatever the count, and just takes the pens.
TEST(SpecialBlockPropertyChanges, AnAveragesLinesFollowItsRecordOtherIndicatorsKeepTheirs)
{
    struct Case {
        const char* name;
        const char* logic;
        int elements;
        int hidden; // elements hidden from the last one back
        std::vector<double> params;
        int recordLines;
        std::vector<double> recordParams;
        bool kept;  // the same element objects afterwards
        int elementsAfter;
        std::vector<double> paramsAfter;
    };
    // Lines and parameters are matched separately. In the second case three elements with one
    // hidden agree with the record's two lines, so the elements stay, but two periods do not match
    // the object's three and 5, 20, 60 remain. In the third case two elements meet four lines, so
    // the object is rebuilt and takes all four periods.
    const Case cases[] = {
        {"an average with as many lines keeps its elements", "가격이동평균", 3, 0, {5, 20, 60}, 3, {10, 30, 90},
         true, 3, {10, 30, 90}},
        {"an average whose shown lines agree keeps its elements", "거래량이동평균", 3, 1, {5, 20, 60}, 2,
         {10, 30}, true, 3, {5, 20, 60}},
        {"an average of another count gets the record's lines and periods", "이평그물지표", 2, 0, {5, 20}, 4,
         {5, 10, 20, 40}, false, 4, {5, 10, 20, 40}},
        {"another indicator keeps its lines whatever the record has", "RSI", 1, 0, {14}, 2, {9, 3}, true, 1,
         {14}},
    };
    for (const Case& c : cases) {
        SpecialToolPane f;
        // The volume object stands before the indicator in the list, so index 0 in the call below
        // has to mean the first indicator and not the first object.
        AddObject(*f.block, OBJECT_KIND_VOLUME, QStringLiteral("거래량"));
        CObjectIndex* object = AddObject(*f.block, OBJECT_KIND_INDICATOR, QString::fromUtf8(c.logic), c.elements);
        // Counts back from the end: with three elements and one to hide, element 2 is hidden and
        // elements 0 and 1 stay shown.
        for (int i = 0; i < c.hidden; ++i)
            object->GetObjElement(c.elements - 1 - i)->SetLineStyle(5);
        SetParams(*object, c.params);
        // Kept for its address only. After a rebuild the element it points to may be gone, so it
        // is compared and never read through.
        const CObjectElement* firstBefore = object->GetObjElement(0);
        CProperty_INDICA record;
        Fill(record, QString::fromUtf8(c.logic), c.recordLines, c.recordParams);

        EXPECT_EQ(f.block->ChangeIndicaCalcObj(0, &record), 1) << c.name;
        // A fatal check, because the loop below reads elements by index and a shorter list would
        // make those reads invalid.
        ASSERT_EQ(object->GetObjElementCount(), c.elementsAfter) << c.name;
        EXPECT_EQ(object->GetObjElement(0) == firstBefore, c.kept) << c.name;
        EXPECT_EQ(ParamValues(*object), c.paramsAfter) << c.name;
        EXPECT_EQ(object->GetObjFloatingPoint(), 3) << c.name;
        EXPECT_EQ(object->IsShowTitleName(), 0) << c.name;
        const bool average = QString::fromUtf8(c.logic) != QStringLiteral("RSI");
        // Stops at the shorter of the two counts. The indicator with one element is checked
        // against the first of its record's two lines, and the hidden third element of the second
        // case is not compared with any line.
        for (int i = 0; i < std::min(c.recordLines, c.elementsAfter); ++i) {
            const CObjectElement* e = object->GetObjElement(i);
            EXPECT_EQ(e->GetLineColor(), 0x100 + COLORREF(i)) << c.name << " line " << i;
            EXPECT_EQ(e->GetLineStyle(), 2) << c.name << " line " << i;
            EXPECT_EQ(e->GetLineWeight(), 3) << c.name << " line " << i;
            EXPECT_EQ(e->GetElmIndicaType(), 4) << c.name << " line " << i;
            EXPECT_EQ(e->GetSubInfo1(), 7) << c.name << " line " << i;
            // Only the averages' lines are named by the record.
            EXPECT_EQ(e->GetElmLogicName(), average ? QStringLiteral("MA%1").arg(i + 1) : QStringLiteral("line%1").arg(i))
                << c.name << " line " << i;
        }
        // The record's parameters keep the object's names unless the object was rebuilt.
        if (!c.paramsAfter.empty())
            EXPECT_EQ(object->GetLogicFuncParam(0).strName, c.kept ? QStringLiteral("기간") : QStringLiteral("record"))
                << c.name;
    }
}

// Indicators and cycle items are interleaved so that a position within a kind differs from the
// position in the list. Indicator 1 is the MACD at list position 3, and cycle item 1 is the object
// at position 4.
TEST(SpecialBlockPropertyChanges, TheNthIndicatorOrCycleItemTakesItsRecord)
{
    SpecialToolPane f(kCycle);
    CObjectIndex* rsi = AddObject(*f.block, OBJECT_KIND_INDICATOR, QStringLiteral("RSI"));
    CObjectIndex* cycle0 = AddObject(*f.block, OBJECT_KIND_CYCLE, QStringLiteral("2025"));
    CObjectIndex* macd = AddObject(*f.block, OBJECT_KIND_INDICATOR, QStringLiteral("MACD"));
    CObjectIndex* cycle1 = AddObject(*f.block, OBJECT_KIND_CYCLE, QStringLiteral("2024년"));
    CObjectElement* signal = macd->AddObjSigElement(0x111);
    // Two parameters, as many as the record below brings, so its values 5 and 35 replace 12 and
    // 26.
    SetParams(*macd, {12, 26});

    CProperty_INDICA record;
    Fill(record, QStringLiteral("MACD"), 1, {5, 35});
    record.m_signalColor = 0xABCDEF;
    record.m_signalStyle = 3;
    record.m_signalWeight = 4;
    record.m_baseLines.append({1, 50.0, 0, 0x222, 1, 2});
    record.m_baseLines.append({1, 70.0, 0, 0x333, 1, 2});
    EXPECT_EQ(f.block->ChangeIndicaCalcObj(1, &record), 1);
    EXPECT_EQ(macd->GetObjElement(0)->GetLineColor(), 0x100u);
    EXPECT_EQ(rsi->GetObjElement(0)->GetLineColor(), 0u) << "the first indicator is not the one asked for";
    // One line and a signal: the signal takes the record's pen.
    EXPECT_EQ(macd->GetObjSigElement(), signal);
    EXPECT_EQ(signal->GetLineColor(), 0xABCDEFu);
    EXPECT_EQ(signal->GetLineStyle(), 3);
    EXPECT_EQ(signal->GetLineWeight(), 4);
    EXPECT_EQ(ParamValues(*macd), (std::vector<double>{5, 35}));
    // The type was 0 from SetParams and is 1 in the record, so a parameter takes over its type
    // together with its value.
    EXPECT_EQ(macd->GetLogicFuncParam(1).nType, 1);
    // The test gave the object no base values, so both come from the record, in the record's
    // order: 50 and then 70.
    ASSERT_EQ(macd->GetLogicBaseCount(), 2);
    EXPECT_EQ(macd->GetLogicBaseParam(1).dValue, 70.0);
    EXPECT_EQ(f.block->ChangeIndicaCalcObj(2, &record), 0) << "there are two indicators";
    EXPECT_EQ(f.block->ChangeIndicaCalcObj(0, nullptr), 0);

    // A parameter count of its own keeps the indicator's parameters.
    CProperty_INDICA three;
    // One line still fits the single element, so the call succeeds and answers 1. Three parameters
    // do not fit the indicator's two, so 5 and 35 from the record before stay.
    Fill(three, QStringLiteral("MACD"), 1, {1, 2, 3});
    EXPECT_EQ(f.block->ChangeIndicaCalcObj(1, &three), 1);
    EXPECT_EQ(ParamValues(*macd), (std::vector<double>{5, 35}));

    struct Case {
        int n;
        int lines;
        int result;
        CObjectIndex* changed;
    };
    // A cycle item uses only the first line of its record. Two lines for an item with one element
    // are therefore accepted, while a record without lines answers 0, as does index 2 when there
    // are just two items.
    for (const Case c : {Case{1, 1, 1, cycle1}, Case{0, 2, 1, cycle0}, Case{2, 1, 0, nullptr}, Case{0, 0, 0, nullptr}}) {
        CProperty_INDICA item;
        Fill(item, QStringLiteral("item"), c.lines);
        // The colour carries the index, 0x4401 for item 1 and 0x4400 for item 0, so a record that
        // reached the wrong item would be seen. An empty line list has no first entry, hence the
        // guard.
        if (!item.m_lines.isEmpty())
            item.m_lines.first().m_color = 0x4400 + COLORREF(c.n);
        item.m_titleDisplayType = 2;
        EXPECT_EQ(f.block->ChangeCycleCalcObj(c.n, &item), c.result) << c.n << " " << c.lines;
        if (!c.changed)
            continue;
        const CObjectElement* e = c.changed->GetObjElement(0);
        EXPECT_EQ(e->GetLineColor(), 0x4400 + COLORREF(c.n));
        EXPECT_EQ(e->GetLineStyle(), 2);
        EXPECT_EQ(e->GetElmIndicaType(), 4);
        EXPECT_EQ(c.changed->GetObjFloatingPoint(), 3);
        EXPECT_EQ(c.changed->GetTitleObjDspType(), 2);
    }
    // The later cases address index 0 and index 2, so item 1 must still hold the colour from the
    // first case.
    EXPECT_EQ(cycle1->GetObjElement(0)->GetLineColor(), 0x4401u) << "a record without a line changes nothing";
}

TEST(SpecialBlockPropertyChanges, TheVolumeTakesEveryRecordIntoTheElementItIsDrawnFrom)
{
    SpecialToolPane f;
    // A null record must be accepted even while the block has no volume object.
    f.block->ChangeVolumeChartObj(nullptr);
    CProperty_VOLUME none;
    f.block->ChangeVolumeChartObj(&none); // no volume object: nothing to change
    EXPECT_EQ(Kinds(*f.block), (std::vector<int>{0}));

    CObjectIndex* volume = AddObject(*f.block, OBJECT_KIND_VOLUME, QStringLiteral("Volume"));
    // The scale, the decimals and the name given above all differ from what a volume ends up with.
    // The checks after the loop can then show that the change itself sets the volume scale, 0
    // decimals and the fixed logic name.
    volume->SetObjYScaleType(YSCALE_PRICE);
    volume->SetObjFloatPoint(2);
    // Two records in a row: the second pass shows that the existing element is written again,
    // where a change that added an element would leave two and keep the first one's colour.
    for (COLORREF up : {COLORREF(0x0000AA), COLORREF(0x0000BB)}) {
        CProperty_VOLUME r;
        r.m_barGroup1OutlineColor = up;
        r.m_volumeOption2 = 1;
        r.m_volumeOption4 = 0x00CC00;
        r.m_volumeOption6 = 2;
        r.m_volumeOption9 = 0;
        r.m_volumeOption12 = 0;
        f.block->ChangeVolumeChartObj(&r);
        ASSERT_EQ(volume->GetObjElementCount(), 1) << "a change adds no element";
        EXPECT_EQ(volume->GetObjElement(0)->GetUpOutSideColor(), up);
        EXPECT_EQ(volume->GetObjElement(0)->GetLineColor(), 0x00CC00u);
        EXPECT_EQ(volume->GetObjElement(0)->GetLineStyle(), 2);
    }
    EXPECT_EQ(volume->GetObjLogicName(), QStringLiteral("거래량"));
    EXPECT_EQ(volume->GetObjYScaleType(), YSCALE_VOLUME);
    EXPECT_EQ(volume->GetObjVolumeType(), 1);
    EXPECT_EQ(volume->GetObjFloatingPoint(), 0);
    EXPECT_EQ(volume->IsShowTitleName(), 0);
    EXPECT_EQ(f.block->GetYLastDataInfo_1(), 0);
}

TEST(SpecialBlockPropertyChanges, TheCompareBaseFindsItsBarAndStylesTheBaseLine)
{
    // The type decides first: type 2 gives no base bar, -1. On a cycle chart mode 0 takes the
    // first bar with a close, mode 1 the first bar in view, and mode 2 the stored date or, without
    // a usable one, the middle of the view. Another chart kind takes the first bar in view
    // whatever the mode.
    struct Case {
        const char* name;
        ENPriceKindType kind;
        int type;
        int mode;
        double date;
        int baseBar;       // afterwards; the base line's first point at it
        // A date that is found is kept as it was given, so 20261204.5 stays although the bar is
        // the one of 20261204. DBL_MAX means that no date applies, and a date before the first bar
        // falls back to it.
        double lineXValue; // the base line's first X value afterwards
    };
    // Ten bars dated 20261201-10, the first without a close; bars 2 to 7 in view.
    const Case cases[] = {
        {"the middle of the view", kCycle, 0, 2, DBL_MAX, 5, DBL_MAX},
        {"a stored date on its bar", kCycle, 0, 2, 20261204, 3, 20261204},
        {"a date between two bars: the earlier", kCycle, 0, 2, 20261204.5, 3, 20261204.5},
        {"a date of the last bar: the one before", kCycle, 0, 2, 20261210, 8, 20261210},
        {"a date before the bars: the middle of the view", kCycle, 0, 2, 20261130, 5, DBL_MAX},
        {"from the first close", kCycle, 0, 0, DBL_MAX, 1, DBL_MAX},
        {"from the first bar in view", kCycle, 0, 1, DBL_MAX, 2, DBL_MAX},
        {"another chart than the cycle chart: the first bar in view", kRenko, 0, 0, DBL_MAX, 2, DBL_MAX},
        {"prices: no base bar", kCycle, 2, 2, 20261204, -1, DBL_MAX},
    };
    for (const Case& c : cases) {
        SpecialToolPane f(c.kind);
        f.Closes({100, 101, 102, 103, 104, 105, 106, 107, 108, 109});
        // DBL_MAX marks a missing value. With the close of bar 0 taken away, the first close is
        // found at bar 1.
        f.Series()->SetValue(PDT_CLOSE, 0, DBL_MAX);
        f.pane.SetStartIndex(2);
        f.pane.SetEndIndex(7);
        // Bars 2 to 7 are six bars, and the middle of the view is the start plus half the size: 2
        // + 6 / 2 = 5. The three view values have to agree for the expected bars to hold.
        f.pane.SetPacketViewSize(6);
        tagCOMPAREBaseInfo info;
        info.nScaleType = c.type;
        info.nSecond = c.mode;
        info.dDateTime = c.date;
        // The settings are all different, so a value read from the wrong place would show. The
        // block keeps entries 2, 5, 6, 7 and 0 in that order, which gives 13, 0x123456, 2, 3, 11.
        info.nSettings = {11, 12, 13, 14, 15, 0x123456, 2, 3};
        CANALDraw* line = f.block->m_pBaseLineTool;
        ASSERT_NE(line, nullptr);
        // A value other than 0 is put in first, so the check below proves that the change resets
        // it.
        line->SetDataYValue(0, 55.0);

        f.block->ChangeCompareBaseInfo(&info, 0);
        EXPECT_EQ(f.block->m_nCompareBaseType, c.type) << c.name;
        EXPECT_EQ(f.block->m_nCompareBasePos, c.mode) << c.name;
        EXPECT_EQ(f.block->m_nCompareBaseIdx, c.baseBar) << c.name;
        EXPECT_EQ(line->GetDataXIndex(0), c.baseBar) << c.name;
        EXPECT_EQ(line->GetDataXValue(0), c.lineXValue) << c.name;
        EXPECT_EQ(line->GetDataYValue(0), 0.0) << c.name;
        // Settings 0, 2, 5, 6 and 7 of the record: one-more bar, bar style, line pen.
        EXPECT_EQ(f.block->m_nCompareBaseOpt, (std::array<int, 5>{13, 0x123456, 2, 3, 11})) << c.name;
        const tagANALElementProperty pen = line->GetANALElmProperty(0);
        EXPECT_EQ(pen.nShow, 1);
        EXPECT_EQ(pen.dRatio, DBL_MAX);
        EXPECT_EQ(pen.crColor, 0x123456u);
        EXPECT_EQ(pen.nStyle, 2);
        EXPECT_EQ(pen.nWidth, 3);
        // The line's text uses the pane's block font two sizes larger and takes the colour of the
        // line.
        EXPECT_EQ(line->m_textFont.strFontName, f.pane.GetBlockFontName());
        EXPECT_EQ(line->m_textFont.nFontSize, f.pane.GetBlockFontSize() + 2);
        EXPECT_EQ(line->m_crTextColor, 0x123456u);
    }

    // The pane's second special-chart block has no base line: it keeps the settings only.
    SpecialToolPane f(kCycle);
    // Made in the pane of the last fixture, which still has its own view, so the expected middle
    // bar is worked out from the pane below and not written as a number.
    CCalcBlock* second = f.pane.CreateCalcBlock(1, 0);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(second->m_pBaseLineTool, nullptr);
    tagCOMPAREBaseInfo info;
    info.nScaleType = 0;
    info.nSecond = 2;
    info.nSettings = {1, 0, 1, 0, 0, 0xFF, 1, 2};
    second->ChangeCompareBaseInfo(&info, 0);
    EXPECT_EQ(second->m_nCompareBaseIdx, f.pane.GetStartIndex() + f.pane.GetPacketViewSize() / 2);
    EXPECT_EQ(second->m_nCompareBaseOpt, (std::array<int, 5>{1, 0xFF, 1, 2, 1}));
    // No expectation follows: the step passes when a null record with flag 1 simply returns.
    second->ChangeCompareBaseInfo(nullptr, 1);
}

// The separator @ divides a key into levels and the count is the number of levels, so "A@B" gives
// 2. An empty setting, with no group opened, also counts 1.
TEST(SpecialBlockPropertyChanges, TheOpenedGroupCountsItsLevelsAndLaysTheMapOutAgain)
{
    struct Case {
        const char* setting;
        int count;
        int item;     // its tile's width afterwards in a block of 200 x 100
        // Unopened, A and Z share the 200 pixels, and A@B as the only member of A fills its 100.
        // Opening A gives A@B the full 200, and opening A@B gives the same to A@B@C. With Z opened
        // A@B has no tile and its width is 0.
        double width;
    };
    // Two equal groups side by side; the opened group's members fill the block.
    const Case cases[] = {{"", 1, 1, 100}, {"A", 1, 1, 200}, {"A@B", 2, 2, 200}, {"Z", 1, 1, 0}};
    for (const Case& c : cases) {
        SpecialToolPane f(special_series::kMarketMap);
        // The rectangle and the items must be in place before the setting changes, because that
        // call lays the map out from them.
        f.block->m_rcBlock = CRect(0, 0, 200, 100);
        for (const char* key : {"A", "A@B", "A@B@C", "Z"}) {
            tagMarketMapInfo item;
            item.strKey = QString::fromUtf8(key);
            // Each item gets the same numbers, which is what makes the two top groups equally
            // wide.
            item.dPairs = {1.0, 0.0, 1.0, 0.0};
            f.pane.AddMarketMapInfo(item);
        }
        f.block->ChangeMarketMapInfo(QString::fromUtf8(c.setting));
        EXPECT_EQ(f.block->m_nMarketMapCount, c.count) << c.setting;
        EXPECT_EQ(f.block->m_strMarketMap, QString::fromUtf8(c.setting));
        EXPECT_EQ(f.pane.GetMarketMapInfo(c.item).dFurther[5], c.width) << c.setting;
    }
}

TEST(SpecialBlockPropertyChanges, ThePaneHandsItsSettingsToTheSpecialBlock)
{
    SpecialToolPane f(kRenko);
    QTemporaryDir user;
    // The folder is Local followed by the number set below, under the user path. It is created
    // before the settings are saved, and both the path and the number must be set by then.
    ASSERT_TRUE(QDir().mkpath(user.filePath(QStringLiteral("Local0502"))));
    f.pane.SetPathChtUser(user.path());
    f.pane.SetChtTRNumber(QStringLiteral("0502"));
    tagCOMPAREBaseInfo stored;
    stored.nScaleType = 0;
    stored.nSecond = 1;
    stored.nSettings = {1, 0, 1, 0, 0, 0x00FF00, 2, 3};
    // This stores the settings without handing them to the block. They reach it in the change to
    // the cycle chart that follows.
    f.pane.SaveCycleBaseInfo(&stored);

    // Into the cycle chart: the stored cycle base reaches the block.
    f.pane.ChangePriceKindType(kCycle);
    EXPECT_EQ(f.block->m_nPriceKind, kCycle);
    EXPECT_EQ(f.price->GetObjPriceType(), kCycle);
    EXPECT_EQ(f.block->m_nCompareBasePos, 1);
    EXPECT_EQ(f.block->m_nCompareBaseOpt, (std::array<int, 5>{1, 0x00FF00, 2, 3, 1}));

    // The dialogs' records reach the block's indicator, cycle item and volume.
    CObjectIndex* rsi = AddObject(*f.block, OBJECT_KIND_INDICATOR, QStringLiteral("RSI"));
    CObjectIndex* item = AddObject(*f.block, OBJECT_KIND_CYCLE, QStringLiteral("2025"));
    CObjectIndex* volume = AddObject(*f.block, OBJECT_KIND_VOLUME, QStringLiteral("거래량"));
    CProperty_INDICA indicator;
    Fill(indicator, QStringLiteral("RSI"), 1);
    // Both calls to the pane pass the same two zeros, so it is the kind in the record that decides
    // whether the first indicator or the first cycle item is changed.
    indicator.m_objectKind = OBJECT_KIND_INDICATOR;
    f.pane.ChangeIndicaObjToBlock(0, 0, &indicator, ENPropertyChgType(0));
    EXPECT_EQ(rsi->GetObjElement(0)->GetLineColor(), 0x100u);
    CProperty_INDICA cycle;
    Fill(cycle, QStringLiteral("2025"), 1);
    cycle.m_objectKind = OBJECT_KIND_CYCLE;
    cycle.m_lines.first().m_color = 0x4242;
    f.pane.ChangeIndicaObjToBlock(0, 0, &cycle, ENPropertyChgType(0));
    EXPECT_EQ(item->GetObjElement(0)->GetLineColor(), 0x4242u);
    CProperty_VOLUME bars;
    bars.m_volumeOption4 = 0x0000EE;
    f.pane.ChangeVolumeChartObj(0, &bars);
    EXPECT_EQ(volume->GetObjElement(0)->GetLineColor(), 0x0000EEu);

    // Out of the cycle chart: its items go, the rest stays.
    f.pane.ChangePriceKindType(kRenko);
    EXPECT_EQ(f.block->m_nPriceKind, kRenko);
    EXPECT_EQ(Kinds(*f.block), (std::vector<int>{0, 2, 1}));
}

} // namespace
