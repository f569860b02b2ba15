// Finding a block's objects: each lookup with its tie-break and its miss value.
#include "PaneFixture.h"

#include <gtest/gtest.h>

namespace {

// Builds small lists of objects and checks what a block's lookups answer for them, including the
// value for a miss and the choice between several matches. Objects are expected at the position
// given by the order of the Add calls, so adding one in the middle shifts the numbers expected
// after it. Many checks are rows of a table holding a case name, the answer and the expected
// value, and the name is printed when a row fails. Selection is state shared by block and object:
// the block keeps a position, the object the index of its selected element, and the selection test
// follows both.
constexpr int COMPARE_SCALE = 4;
// GetIssueObjIndex finds an object on this scale even though its kind is an ordinary indicator.
constexpr int ISSUE_SCALE = 8;
// A signal on this scale adds a scale group of its own, while one on the logic scale adds none.
constexpr int SECOND_SERIES_SCALE = 16;

// Appends one element for each style in the order given and returns the same object, so a call can
// wrap f.Add. Style 5 counts as hidden and 0 as visible: {0, 5, 0} makes three elements of which
// two are visible.
CObjectIndex* WithElements(CObjectIndex* object, std::initializer_list<int> styles)
{
    for (int style : styles)
        object->AddObjElement(QStringLiteral("e"), PST_CLOSE)->SetLineStyle(style);
    return object;
}

TEST(BlockLookup, PositionsKindsAndCounts)
{
    PaneFixture f(1);
    CDrawBlock& block = f.Block(0);
    // The embedded marks answer even on an empty list; any other position there is none.
    EXPECT_EQ(block.GetIndexObject(SWING_OBJECT_POSITION), &block.m_SwingObject);
    EXPECT_EQ(block.GetIndexObject(ISSUE_OBJECT_POSITION), &block.m_IssueObject);
    // On an empty list a miss is null for objects, -1 for kinds and scales, an empty string for
    // the name and 0 for the group count.
    EXPECT_EQ(block.GetIndexObject(0), nullptr);
    EXPECT_EQ(block.GetFirstObjKindType(), -1);
    EXPECT_EQ(block.GetLastObjYScaleType(), -1);
    EXPECT_TRUE(block.GetFirstObjLogicName().isEmpty());
    EXPECT_EQ(block.GetLastScaleObject(), nullptr);
    EXPECT_EQ(block.GetMainObjYScaleType(), -1);
    EXPECT_EQ(block.GetPriceObject(), nullptr);
    EXPECT_EQ(block.GetYScaleGroupCount(), 0);

    // The tables below rely on these positions: the price 0, S1 1, the analysis 2, S2 3 and the
    // issue indicator 4.
    CObjectIndex* price = f.Add(0, OBJECT_KIND_PRICE, YSCALE_PRICE, QStringLiteral("가격"));
    CObjectIndex* signal1 = f.Add(0, OBJECT_KIND_SIGNAL, YSCALE_PRICE, QStringLiteral("S1"));
    CObjectIndex* analysis = f.Add(0, OBJECT_KIND_COMPARE_ANALYSIS, COMPARE_SCALE, QStringLiteral("상관"));
    CObjectIndex* signal2 = f.Add(0, OBJECT_KIND_SIGNAL, YSCALE_LOGIC, QStringLiteral("S2"));
    CObjectIndex* issue = f.Add(0, OBJECT_KIND_INDICATOR, ISSUE_SCALE, QStringLiteral("이슈"));

    // Plain addresses, so that the answers of different lookups fit into one table.
    struct Case {
        const char* name;
        const void* got;
        const void* expected;
    };
    // The lookups run while the table is being built, after all five objects are in the list; the
    // loop merely compares. Position 5 is therefore the first one past the end, and place 1 within
    // the signals, counted from 0, is S2.
    const Case objects[] = {
        {"position 0", block.GetIndexObject(0), price},
        {"position -1", block.GetIndexObject(-1), nullptr},
        {"the list size", block.GetIndexObject(5), nullptr},
        {"999", block.GetIndexObject(999), nullptr},
        {"second signal", block.GetKindObject(OBJECT_KIND_SIGNAL, 1), signal2},
        {"a third signal of two", block.GetKindObject(OBJECT_KIND_SIGNAL, 2), nullptr},
        {"the last signal", block.GetLastKindObject(OBJECT_KIND_SIGNAL, 0), signal2},
        {"the second list is empty", block.GetLastKindObject(OBJECT_KIND_SIGNAL, 1), nullptr},
        {"the last scale object skips marks", block.GetLastScaleObject(), issue},
        {"no volume", block.GetVolumeObject(), nullptr},
    };
    for (const Case& c : objects)
        EXPECT_EQ(c.got, c.expected) << c.name;

    struct Count {
        const char* name;
        int got, expected;
    };
    // The 3 scale objects are the price, the analysis and the issue indicator; the 4 logic objects
    // are all but the price. For the slots, the price has no scale object before it and takes 0,
    // S1 has one and takes 1, S2 has two and takes 2. The analysis and the issue indicator would
    // come to 1 and 2 as well, but the marks before them hold those, so slot 3 is empty.
    const Count counts[] = {
        {"kind -1 is the list size whatever scale", block.GetKindObjCount(-1, YSCALE_VOLUME), 5},
        {"kind and scale", block.GetKindObjCount(OBJECT_KIND_SIGNAL, YSCALE_LOGIC), 1},
        {"kind 6 on the compare scale counts for any scale", block.GetKindObjCount(OBJECT_KIND_COMPARE_ANALYSIS, YSCALE_LOGIC), 1},
        {"another kind on the compare scale does not", block.GetKindObjCount(OBJECT_KIND_SIGNAL, YSCALE_VOLUME), 0},
        {"scale objects", block.GetScaleObjCount(), 3},
        {"logic objects", block.GetLogicObjCount(), 4},
        {"issue scale", block.GetIssueObjIndex(), 4},
        {"no news", block.GetNewsObjIndex(), -1},
        {"first kind", block.GetFirstObjKindType(), OBJECT_KIND_PRICE},
        {"last scale", block.GetLastObjYScaleType(), ISSUE_SCALE},
        // A slot counts the scale objects before it: a mark after a scale object takes the
        // next slot, and the scale object after the mark none of its own.
        {"slot 0 the price", block.GetScaleObjKindType(0), OBJECT_KIND_PRICE},
        {"slot 1 is the mark after the price", block.GetScaleObjKindType(1), OBJECT_KIND_SIGNAL},
        {"slot 2 is the mark after the analysis", block.GetScaleObjKindType(2), OBJECT_KIND_SIGNAL},
        {"slot 3 past the end", block.GetScaleObjKindType(3), -1},
    };
    for (const Count& c : counts)
        EXPECT_EQ(c.got, c.expected) << c.name;
    (void)signal1;
    (void)analysis;
}

// Lookups by code, market, real-time key and name run on one block of three objects; the shared
// scale is then checked on a fresh pane for each row.
TEST(BlockLookup, NamesCodesAndTheSharedScale)
{
    PaneFixture f(1);
    CDrawBlock& block = f.Block(0);
    CObjectIndex* macd = f.Add(0, OBJECT_KIND_INDICATOR, YSCALE_LOGIC, QStringLiteral("MACD"));
    macd->SetObjCompCode(QStringLiteral("005930"));
    // The two-character market is still found below when the lookup asks for the letter K.
    macd->SetObjCompMarket(QStringLiteral("K1"));
    macd->SetObjCompTimeSeries(1);
    CObjectIndex* compared = f.Add(0, OBJECT_KIND_COMPARE, COMPARE_SCALE, QStringLiteral("삼성"));
    compared->SetObjCompCode(QStringLiteral("000660"));
    compared->SetObjCompMarket(QStringLiteral("K"));
    compared->SetObjCompTimeSeries(1);
    compared->SetObjRealKey(QStringLiteral("S000660"));
    // It repeats the name of position 0 in another case and the code of position 1, so lookups by
    // either have two candidates and the choice between them shows.
    CObjectIndex* numbered = f.Add(0, OBJECT_KIND_INDICATOR, YSCALE_LOGIC, QStringLiteral("macd"));
    numbered->SetObjCompCode(QStringLiteral("000660"));
    numbered->SetObjCompMarket(QStringLiteral("12"));

    struct Case {
        const char* name;
        int kind, position;
        int expectedKind, expectedPosition;
    };
    std::vector<Case> cases;
    // No object has position 7, so a lookup that left the variable untouched on a miss could not
    // pass for one that sets it to -1.
    int position = 7;
    // The lookup is an argument of this call, so it has finished and written position before the
    // body copies that into the row.
    const auto run = [&](const char* name, int kind, int ek, int ep) { cases.push_back({name, kind, position, ek, ep}); };
    run("by code: the first", block.FindChartObj(QStringLiteral("000660"), position), OBJECT_KIND_COMPARE, 1);
    run("by code: none", block.FindChartObj(QStringLiteral("999999"), position), -1, -1);
    run("an indicator whatever its time series",
        block.FindChartObj(QStringLiteral("005930"), u'K', QString(), QString(), 0, position), OBJECT_KIND_INDICATOR, 0);
    // Code and market letter match position 1, but its time series is 1 and 0 is asked for.
    // Position 2 has the code too, with market 12 instead of K.
    run("a compared item only with its time series",
        block.FindChartObj(QStringLiteral("000660"), u'K', QString(), QString(), 0, position), -1, -1);
    run("a compared item with its time series",
        block.FindChartObj(QStringLiteral("000660"), u'K', QString(), QString(), 1, position), OBJECT_KIND_COMPARE, 1);
    // The number 12 passes over the compared item, which has the same code but the market K, and
    // reaches position 2.
    run("by market number", block.FindChartObj(QStringLiteral("000660"), 12, position), OBJECT_KIND_INDICATOR, 2);
    // Qt converts text that is no number to 0, so 0 is the number with which the market K could be
    // matched by mistake.
    run("a market letter is no number", block.FindChartObj(QStringLiteral("000660"), 0, position), -1, -1);
    run("by real-time key", block.FindChartObjRealKey(QStringLiteral("S000660"), position), OBJECT_KIND_COMPARE, 1);
    for (const Case& c : cases) {
        EXPECT_EQ(c.kind, c.expectedKind) << c.name;
        EXPECT_EQ(c.position, c.expectedPosition) << c.name;
    }
    // This lookup returns the position itself, where FindChartObj returns the kind and hands the
    // position back through its argument.
    EXPECT_EQ(block.FindCompareObject(QStringLiteral("000660"), u'K', QString(), QString(), 1), 1);

    // Names by kind group: 2, 3, 4 and 6 count together; case is ignored.
    EXPECT_EQ(block.FindLogicObjIndex(QStringLiteral("macd")), 2);
    // The compared item standing between the two counts in the group as well, which makes the
    // second one 2 and not 1.
    EXPECT_EQ(block.GetBlockTypeIndex(QStringLiteral("MACD"), OBJECT_KIND_INDICATOR, 1), 2);
    EXPECT_EQ(block.GetBlockTypeIndex(QStringLiteral("RSI"), OBJECT_KIND_INDICATOR, 0), 0); // absent: 0
    EXPECT_EQ(block.GetBlockTypeTotIndex(QStringLiteral("MACD"), OBJECT_KIND_INDICATOR, 1), 2);

    // The shared scale, each of the four tests on its own.
    CObjectIndex* rsi = f.Add(0, OBJECT_KIND_INDICATOR, YSCALE_LOGIC, QStringLiteral("RSI"));
    rsi->SetMergyYScaleName(QStringLiteral("STO"));
    struct Shared {
        const char* name;
        QString otherName, otherMerged;
        int otherType;
        bool stoPresent;
        bool expected;
    };
    // The object looked up is RSI, merged into STO. The first three rows match by a name and hold
    // with type -1. The fourth needs equal merged names, type 1 and an object called STO in the
    // block; the next two rows each take away one of these conditions and expect no match.
    const Shared shared[] = {
        {"same name", QStringLiteral("RSI"), QString(), -1, false, true},
        {"merged into its name", QStringLiteral("X"), QStringLiteral("RSI"), -1, false, true},
        {"named as its merged scale", QStringLiteral("STO"), QString(), -1, false, true},
        {"same merged name, type 1, merged object present", QStringLiteral("X"), QStringLiteral("STO"), 1, true, true},
        {"same merged name without the merged object", QStringLiteral("X"), QStringLiteral("STO"), 1, false, false},
        {"same merged name of type 0", QStringLiteral("X"), QStringLiteral("STO"), 0, true, false},
        {"unrelated", QStringLiteral("X"), QStringLiteral("Y"), 1, true, false},
    };
    for (const Shared& c : shared) {
        // A new pane for each row, so that an STO object from one row cannot make the next one
        // match.
        PaneFixture g(1);
        CObjectIndex* own = g.Add(0, OBJECT_KIND_INDICATOR, YSCALE_LOGIC, QStringLiteral("RSI"));
        own->SetMergyYScaleName(QStringLiteral("STO"));
        CObjectIndex* other = g.Add(0, OBJECT_KIND_INDICATOR, YSCALE_LOGIC, c.otherName);
        other->SetMergyYScaleName(c.otherMerged);
        other->SetMergyYScaleType(c.otherType);
        // Added last, so that the other object stays at position 1, the one tested below.
        if (c.stoPresent)
            g.Add(0, OBJECT_KIND_MARKET, YSCALE_LOGIC, QStringLiteral("STO"));
        // Compared with 1, the other object's position, so a row that expects false says that this
        // object is not the answer, not that the lookup answers -1.
        EXPECT_EQ(g.Block(0).FindMergyScaleObj(own) == 1, c.expected) << c.name;
    }
    PaneFixture alone(1);
    CObjectIndex* only = alone.Add(0, OBJECT_KIND_INDICATOR, YSCALE_LOGIC, QStringLiteral("RSI"));
    // The object asked about is never its own partner: alone in the block it gets -1.
    EXPECT_EQ(alone.Block(0).FindMergyScaleObj(only), -1);
}

// Block 0 holds just the price, and block 1 grows step by step to the volume at 0, MA at 1 and a
// signal at 2, the positions used for its selection below.
TEST(BlockLookup, PriceMainAndVisibleObjects)
{
    PaneFixture f(2);
    CObjectIndex* price = f.Add(0, OBJECT_KIND_PRICE, YSCALE_PRICE, QStringLiteral("가격"));
    CDrawBlock& volumeBlock = f.Block(1);
    CObjectIndex* volume = WithElements(f.Add(1, OBJECT_KIND_VOLUME, YSCALE_VOLUME, QStringLiteral("거래량")), {0});
    // A block without a price object answers the pane's price block's.
    EXPECT_EQ(volumeBlock.GetPriceObject(), price);
    EXPECT_EQ(volumeBlock.GetVolumeObject(), volume);

    // A separate pane, since the first one has a price block that would answer.
    PaneFixture lone(1);
    CObjectIndex* last = lone.Add(0, OBJECT_KIND_INDICATOR, YSCALE_LOGIC, QStringLiteral("B"));
    EXPECT_EQ(lone.Block(0).GetPriceObject(), last); // no price anywhere: the last object

    // The main object: the selected one of kinds 0-4, else the last of those kinds.
    CObjectIndex* hidden = WithElements(f.Add(1, OBJECT_KIND_INDICATOR, YSCALE_LOGIC, QStringLiteral("MA")), {5, 5});
    WithElements(f.Add(1, OBJECT_KIND_SIGNAL, 9, QStringLiteral("S")), {0});
    // Nothing is selected, so the last main object decides: the signal at 2 is passed over and MA
    // at 1 gives its scale.
    EXPECT_EQ(volumeBlock.GetMainObjYScaleType(), YSCALE_LOGIC);
    volumeBlock.m_nSelObject = 0;
    EXPECT_EQ(volumeBlock.GetMainObjYScaleType(), YSCALE_VOLUME);
    volumeBlock.m_nSelObject = 2; // a signal is not a main object
    EXPECT_EQ(volumeBlock.GetMainObjYScaleType(), YSCALE_LOGIC);
    // Past the three objects of this block. Unlike the selected signal, such a position does not
    // fall back to the last main object but answers -1.
    volumeBlock.m_nSelObject = 9;
    EXPECT_EQ(volumeBlock.GetMainObjYScaleType(), -1);
    // Hidden elements make no visible object; marks are passed over.
    EXPECT_EQ(volumeBlock.GetLastVisibleObjIndex(), 0);
    // One visible element of two is enough, and the answer moves from the volume at 0 to MA at 1.
    hidden->GetObjElement(1)->SetLineStyle(0);
    EXPECT_EQ(volumeBlock.GetLastVisibleObjIndex(), 1);

    // Setters by position and name.
    volumeBlock.SetObjFloatPoint(1, 3);
    EXPECT_EQ(hidden->GetObjFloatingPoint(), 3);
    volumeBlock.SetObjFloatPoint(7, 3); // nothing there
    // The name finds the object and 1 its second element; the 4 is read back as that element's
    // indicator type.
    volumeBlock.SetLogicObjDrawType(QStringLiteral("MA"), 1, 4);
    EXPECT_EQ(hidden->GetObjElement(1)->GetElmIndicaType(), 4);
    // No object has this name. No expectation follows, so what is tested is that the call returns.
    volumeBlock.SetLogicObjDrawType(QStringLiteral("none"), 1, 2);
}

// Follows the selection from none, through the embedded marks, to an object of the list and back,
// so each step starts from the flags and positions the last one left.
TEST(BlockLookup, SelectionAndItsKind)
{
    PaneFixture f(1);
    CDrawBlock& block = f.Block(0);
    f.Add(0, OBJECT_KIND_PRICE, YSCALE_PRICE, QStringLiteral("가격"));
    CObjectIndex* macd = WithElements(f.Add(0, OBJECT_KIND_INDICATOR, YSCALE_LOGIC, QStringLiteral("MACD")), {0, 5, 0});
    f.Add(0, OBJECT_KIND_MARKET, YSCALE_LOGIC, QStringLiteral("외국인"));

    EXPECT_EQ(block.GetObjectSelectedKind(), -1);
    EXPECT_EQ(block.GetSelObjVisibleElmCount(), -1);
    // Both marks are shown and selected at once, so the answer shows which of them takes
    // precedence.
    block.m_bShowSwing = block.m_bSwingSelected = 1;
    block.m_bShowIssue = block.m_bIssueSelected = 1;
    EXPECT_EQ(block.GetObjectSelectedKind(), OBJECT_KIND_SWING); // the swing points first
    // A mark must be shown as well as selected: the swing points are still flagged as selected
    // here, yet the issue mark now answers.
    block.m_bShowSwing = 0;
    EXPECT_EQ(block.GetObjectSelectedKind(), OBJECT_KIND_ISSUE);

    // The issue mark was still shown and selected before this call; from here on the object in the
    // list answers.
    block.SetSelectedObject(1);
    macd->SetElmSelectedIndex(2);
    EXPECT_EQ(block.GetObjectSelectedKind(), OBJECT_KIND_INDICATOR);
    // Two of the elements {0, 5, 0}: the hidden one in the middle is left out of the count, while
    // the selected index 2 still counts it.
    EXPECT_EQ(block.GetSelObjVisibleElmCount(), 2);
    EXPECT_EQ(block.GetObjectSelectedElmIndex(), 2);
    EXPECT_EQ(block.GetKindSelectedIndex(), 2); // kinds 2-6 together
    // Deselecting clears the old object's element.
    block.SetSelectedObject(-1);
    EXPECT_EQ(macd->GetElmSelectedIndex(), -1);
    EXPECT_EQ(block.m_nSelObject, -1);
    // A position past the list is stored as given and selects nothing.
    macd->SetElmSelectedIndex(1);
    // Selected once more with element 1 marked, so that the move to position 5 has something it
    // could clear.
    block.SetSelectedObject(1);
    block.SetSelectedObject(5);
    EXPECT_EQ(block.m_nSelObject, 5);
    EXPECT_EQ(block.GetSelectedObject(), nullptr);
    EXPECT_EQ(macd->GetElmSelectedIndex(), 1); // only a negative position clears
    EXPECT_EQ(block.GetObjectSelectedKind(), -1);
}

// A group is a separate Y scale in the block. Each row fills a fresh block, sets the price kind
// and the first compare base, and compares the number of groups.
TEST(BlockLookup, YScaleGroups)
{
    struct Object {
        ENObjectKindType kind;
        int scale;
        const char* name;
    };
    // The last three numbers are the argument of ChangePriceKindType, the value for
    // m_CompareBase[0] and the expected group count.
    struct Case {
        const char* name;
        std::vector<Object> objects;
        int priceKind;
        int compareScale;
        int expected;
    };
    // On the logic scale each new name adds a group, so RSI, RSI and MACD make 2. On the price and
    // volume scales overlays join the scale's owner whatever their names, so the volume with MA
    // and MB makes 1. In the compare rows, base 0 lets the price, A and B count one each, which
    // gives 3, while with base 2 the compared item adds nothing and 1 remains.
    const Case cases[] = {
        {"one price", {{OBJECT_KIND_PRICE, YSCALE_PRICE, "가격"}}, 0, -1, 1},
        {"price and an overlay on the price scale",
         {{OBJECT_KIND_PRICE, YSCALE_PRICE, "가격"}, {OBJECT_KIND_INDICATOR, YSCALE_PRICE, "MA"}}, 0, -1, 1},
        {"a price block with a logic-scale indicator",
         {{OBJECT_KIND_PRICE, YSCALE_PRICE, "가격"}, {OBJECT_KIND_INDICATOR, YSCALE_LOGIC, "RSI"}}, 0, -1, 2},
        {"marks own no scale",
         {{OBJECT_KIND_INDICATOR, YSCALE_LOGIC, "RSI"}, {OBJECT_KIND_SIGNAL, YSCALE_LOGIC, "S"}}, 0, -1, 1},
        {"a mark of two series",
         {{OBJECT_KIND_INDICATOR, YSCALE_LOGIC, "RSI"}, {OBJECT_KIND_SIGNAL, SECOND_SERIES_SCALE, "S"}}, 0, -1, 2},
        {"two indicators on one scale, two names",
         {{OBJECT_KIND_INDICATOR, YSCALE_LOGIC, "RSI"}, {OBJECT_KIND_INDICATOR, YSCALE_LOGIC, "MACD"}}, 0, -1, 2},
        {"a repeated name adds no scale",
         {{OBJECT_KIND_INDICATOR, YSCALE_LOGIC, "RSI"},
          {OBJECT_KIND_INDICATOR, YSCALE_LOGIC, "RSI"},
          {OBJECT_KIND_INDICATOR, YSCALE_LOGIC, "MACD"}},
         0, -1, 2},
        {"overlays on the volume scale",
         {{OBJECT_KIND_VOLUME, YSCALE_VOLUME, "거래량"}, {OBJECT_KIND_INDICATOR, YSCALE_VOLUME, "MA"},
          {OBJECT_KIND_INDICATOR, YSCALE_VOLUME, "MB"}},
         0, -1, 1},
        {"a compare chart's price and two compared items",
         {{OBJECT_KIND_PRICE, COMPARE_SCALE, "가격"},
          {OBJECT_KIND_COMPARE, COMPARE_SCALE, "A"},
          {OBJECT_KIND_COMPARE, COMPARE_SCALE, "B"}},
         3, 0, 3},
        {"compared items on one scale are skipped",
         {{OBJECT_KIND_PRICE, COMPARE_SCALE, "가격"}, {OBJECT_KIND_COMPARE, COMPARE_SCALE, "A"}}, 3, 2, 1},
    };
    for (const Case& c : cases) {
        PaneFixture f(1);
        // The order in the row becomes the order in the list. The names are UTF-8 text, some of it
        // Korean, hence the conversion.
        for (const Object& o : c.objects)
            f.Add(0, o.kind, o.scale, QString::fromUtf8(o.name));
        // Kind 3 occurs in the two compare rows and 0 in the others, where the compare base is -1.
        f.Block(0).ChangePriceKindType(c.priceKind);
        f.Block(0).m_CompareBase[0] = c.compareScale;
        EXPECT_EQ(f.Block(0).GetYScaleGroupCount(), c.expected) << c.name;
    }
}

} // namespace
