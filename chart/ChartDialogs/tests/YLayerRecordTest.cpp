/*
 * Pins the stored byte form and the copy, compare and naming rules of the layer and price records.
 * Named images supply the expected bytes: an image is loaded into a new object, stored again and
 * compared as hex text, so a field whose order or width changed shows up as a byte difference. The
 * comparison tests walk the record leaf by leaf, changing one value at a time against a seeded
 * object. The tests share no objects, and where loaded contents are checked, an ASSERT on the load
 * status ends the test first.
 */
#include "RecordHarness.h"

#include "ChartDialogs/PropertyPRICE.h"
#include "ChartDialogs/PropertyYLAYER.h"
#include "records/ElementFields.h"
#include "records/PRICEFields.h"
#include "records/YLAYERFields.h"

using record_tests::Hex;
using record_tests::Image;
using record_tests::Load;
using record_tests::Stored;

namespace {

// A layer with one record in each list and the volume chart.
void FillLayer(CProperty_YLAYER& layer)
{
    // The flag and the volume record are separate members, so a layer with a volume chart needs
    // both set: the flag here and the record through make().
    layer.m_hasVolume = 1;
    layer.m_volume.make().m_mergeYScaleName = QStringLiteral("V");
    layer.m_analTools.append().m_text = QStringLiteral("추세선");
    layer.m_indicators.append().m_logicName = QStringLiteral("MACD");
    layer.m_strategies.append().m_logicName = QStringLiteral("Golden cross");
    layer.m_regions.append().m_logicName = QStringLiteral("구간");
    layer.m_fills.append().m_logicName = QStringLiteral("Band");
    layer.m_signals.append().m_logicName = QStringLiteral("Cross");
    layer.m_patterns.append().m_logicName = QStringLiteral("Three crows");
}

} // namespace

TEST(YLayerRecord, StoresTheDefaultAndEveryObjectKindAsWritten)
{
    CProperty_YLAYER layer;
    EXPECT_EQ(Hex(Stored(layer)), Hex(Image("ylayer_default")));
    for (const char* name : {"ylayer_default", "ylayer_every_kind", "ylayer_no_anal"}) {
        SCOPED_TRACE(name);
        CProperty_YLAYER loaded;
        const record_tests::Loaded result = Load(loaded, Image(name));
        ASSERT_EQ(result.status, CArchive::ok);
        EXPECT_EQ(result.left, 0);
        // Storing the loaded layer again covers fields that have no check of their own: a value
        // dropped or altered on load gives different bytes here.
        EXPECT_EQ(Hex(Stored(loaded)), Hex(Image(name)));
    }
    CProperty_YLAYER every;
    ASSERT_EQ(Load(every, Image("ylayer_every_kind")).status, CArchive::ok);
    // Stops before the dereference below if the load created no volume record.
    ASSERT_TRUE(every.m_volume);
    EXPECT_EQ(every.m_volume->m_mergeYScaleName, QStringLiteral("V"));
    ASSERT_EQ(every.m_analTools.size(), 1);
    EXPECT_EQ(every.m_analTools[0].m_text, QStringLiteral("추세선"));
    ASSERT_EQ(every.m_indicators.size(), 2);
    EXPECT_EQ(every.m_indicators[1].m_logicName, QStringLiteral("RSI"));
    EXPECT_EQ(every.m_patterns[0].m_logicName, QStringLiteral("Three crows"));
    EXPECT_EQ(every.m_trailingValue, 7);
    // A store leaves every list and the volume record in place, so a second store and a
    // comparison see the same layer.
    EXPECT_EQ(Hex(Stored(every)), Hex(Stored(every)));
    EXPECT_EQ(every.m_indicators.size(), 2);
    EXPECT_TRUE(every.m_volume);
}

TEST(YLayerRecord, LeftOutListsAreNeitherStoredNorRead)
{
    CProperty_YLAYER full;
    FillLayer(full);
    // Size with nothing left out, the upper bound that the shorter stores below are measured
    // against.
    const qsizetype fullSize = Stored(full).size();
    struct Case {
        BOOL anal;
        BOOL objects;
    };
    for (const Case c : {Case{1, 0}, Case{0, 1}, Case{1, 1}}) {
        SCOPED_TRACE(testing::Message() << c.anal << c.objects);
        CProperty_YLAYER layer;
        FillLayer(layer);
        layer.m_leaveOutAnal = c.anal;
        layer.m_leaveOutObjects = c.objects;
        const QByteArray bytes = Stored(layer);
        EXPECT_LT(bytes.size(), fullSize);
        CProperty_YLAYER loaded;
        // Only the objects flag is handed to the reader. The analysis-tool flag is left at its
        // default, so the load has to learn from the bytes that this list is absent. With a wrong
        // idea of either list the reader would lose its position in the record.
        loaded.m_leaveOutObjects = c.objects;
        const record_tests::Loaded result = Load(loaded, bytes);
        ASSERT_EQ(result.status, CArchive::ok);
        EXPECT_EQ(result.left, 0);
        // FillLayer puts one record in each list, so a list that was stored comes back with size
        // 1.
        EXPECT_EQ(loaded.m_analTools.size(), c.anal ? 0 : 1);
        EXPECT_EQ(loaded.m_indicators.size(), c.objects ? 0 : 1);
        EXPECT_EQ(loaded.m_patterns.size(), c.objects ? 0 : 1);
        // Neither flag covers the volume record, so it comes back in all three cases.
        EXPECT_TRUE(loaded.m_volume);
    }
}

TEST(YLayerRecord, CopiesDeeplyAndComparesByItsRules)
{
    CProperty_YLAYER source;
    FillLayer(source);
    CProperty_YLAYER copy;
    copy.CopyProperty(&source);
    EXPECT_EQ(copy.CompareProperty(&source, 1, 1), 0);
    // Changes one list element and the volume record of the copy. The source must keep "MACD" and
    // the volume option's default of 1, which shows that neither is shared between the two layers.
    copy.m_indicators[0].m_logicName = QStringLiteral("RSI");
    copy.m_volume->m_volumeOption1 = 9;
    EXPECT_EQ(source.m_indicators[0].m_logicName, QStringLiteral("MACD"));
    EXPECT_EQ(source.m_volume->m_volumeOption1, 1);

    // Every axis setting but the leave-out flag and the user maximum and minimum counts.
    CProperty_YLAYER seeded;
    const QList<record_tests::Leaf> rows = record_tests::Leaves(seeded);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name.toStdString());
        CProperty_YLAYER changed;
        // Leaves are matched by index, which works because both layers are default-built and so
        // list the same rows in the same order.
        record_tests::Leaves(changed)[i].change();
        const bool ignored = rows[i].name == QLatin1String("leave out analysis tools") ||
                             rows[i].name == QLatin1String("user maximum") ||
                             rows[i].name == QLatin1String("user minimum");
        EXPECT_EQ(changed.CompareProperty(&seeded, 1, 1), ignored ? 0 : 1);
    }

    struct Case {
        const char* change;
        std::function<void(CProperty_YLAYER&)> apply;
        // The two flags are switched together here, so a row with 1 and 0 shows that a difference
        // depends on the flags, not which flag governs it.
        int withBindingsAndTools; // CompareProperty(.., 1, 1)
        int withNeither;          // CompareProperty(.., 0, 0)
    };
    // Tools and bindings count only with the flags on, other list contents count either way, and
    // the trailing and spare values count in neither comparison.
    const Case cases[] = {
        {"analysis tool text", [](CProperty_YLAYER& l) { l.m_analTools[0].m_text += u'x'; }, 1, 0},
        {"one analysis tool more", [](CProperty_YLAYER& l) { l.m_analTools.append(); }, 1, 0},
        {"indicator binding", [](CProperty_YLAYER& l) { l.m_indicators[0].m_bindings.append(CProperty_DATA_Binding{}); }, 1, 0},
        {"volume binding", [](CProperty_YLAYER& l) { l.m_volume->m_bindings.append(CProperty_DATA_Binding{}); }, 1, 0},
        {"fill name", [](CProperty_YLAYER& l) { l.m_fills[0].m_logicName += u'x'; }, 1, 1},
        {"one pattern more", [](CProperty_YLAYER& l) { l.m_patterns.append(); }, 1, 1},
        {"trailing and spare values", [](CProperty_YLAYER& l) { l.m_trailingValue = 5; l.m_spareValue = 5; }, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        CProperty_YLAYER changed;
        // Each case starts from a full copy of the source, because the changes index element 0 of
        // the lists and dereference the volume record.
        changed.CopyProperty(&source);
        c.apply(changed);
        EXPECT_EQ(changed.CompareProperty(&source, 1, 1), c.withBindingsAndTools);
        EXPECT_EQ(changed.CompareProperty(&source, 0, 0), c.withNeither);
    }
}

TEST(YLayerRecord, NamesItselfByItsFirstObject)
{
    struct Case {
        int indicators;
        int fills;
        BOOL hasVolume;
        int paneKind;
        const char* name;
    };
    // The volume name needs both the flag and pane kind 1, and then wins over the other objects
    // without a count. Otherwise the first indicator gives the name, or the first fill when there
    // is no indicator, followed by the number of remaining objects: two indicators and one fill
    // give "I0(외 2)".
    const Case cases[] = {
        {0, 0, 0, 1, ""},         {0, 0, 1, 1, "거래량"},        {0, 0, 1, 2, ""},
        {0, 0, 1, 0, ""},         {0, 1, 0, 2, "F0"},            {1, 0, 0, 2, "I0"},
        {2, 1, 0, 2, "I0(외 2)"}, {0, 3, 0, 2, "F0(외 2)"},      {1, 1, 1, 1, "거래량"},
    };
    for (const Case& c : cases) {
        CProperty_YLAYER layer;
        for (int i = 0; i < c.indicators; ++i)
            layer.m_indicators.append().m_logicName = QStringLiteral("I%1").arg(i);
        for (int i = 0; i < c.fills; ++i)
            layer.m_fills.append().m_logicName = QStringLiteral("F%1").arg(i);
        // Sets the flag without creating a volume record, so the name has to come from the flag
        // and the pane kind.
        layer.m_hasVolume = c.hasVolume;
        layer.m_paneKind = c.paneKind;
        EXPECT_EQ(layer.GetName(), QString::fromUtf8(c.name)) << c.indicators << c.fills << c.hasVolume << c.paneKind;
    }
}

TEST(YLayerRecord, RefusesShortImagesAndHostileCountsUnchanged)
{
    record_tests::CheckShortImages<CProperty_YLAYER>("ylayer");
    // The analysis-tool count of the default image (right after has volume) made hostile.
    const QByteArray plain = Image("ylayer_default");
    // Counted back from the end, 32 bytes in total: the last 4 bytes, the 4-byte counts of the six
    // other lists, which are empty in this image, and the count itself. A field added behind the
    // analysis tools moves this offset.
    const qsizetype at = plain.size() - 4 - 6 * 4 - 4;
    // Two counts are far beyond what the image could hold. The 2 is a plausible count, but just 28
    // bytes follow it, so the load must fail there as well.
    for (const qint32 count : {0x10000000, 0x7FFFFFFF, 2}) {
        QByteArray hostile = plain;
        qToLittleEndian(count, hostile.data() + at);
        CProperty_YLAYER target;
        // The target is filled beforehand so that a load which empties or overwrites something
        // before failing changes its stored bytes.
        FillLayer(target);
        const QByteArray before = Stored(target);
        EXPECT_NE(Load(target, hostile).status, CArchive::ok) << count;
        EXPECT_EQ(Hex(Stored(target)), Hex(before));
    }
}

TEST(PriceRecord, StoresTheLayerAtVersionOneThenItsOwnFields)
{
    CProperty_PRICE price;
    const QByteArray stored = Stored(price);
    EXPECT_EQ(Hex(stored), Hex(Image("price_default")));
    // The record opens with its version as a little-endian 32-bit integer.
    EXPECT_EQ(qFromLittleEndian<qint32>(stored.constData()), 1);
    record_tests::CheckImagesLoad<CProperty_PRICE>("price");
    record_tests::CheckShortImages<CProperty_PRICE>("price");
}

TEST(PriceRecord, VersionZeroHasNoBindings)
{
    CProperty_PRICE price;
    // Added before the load so that the empty list checked below is the work of the load and not
    // the default state.
    price.m_bindings.append(CProperty_DATA_Binding{});
    ASSERT_EQ(Load(price, Image("price_v0")).status, CArchive::ok);
    EXPECT_TRUE(price.m_bindings.isEmpty());
    EXPECT_EQ(price.m_priceOption33, 5);
    EXPECT_EQ(price.m_priceTrailingValue, 9);
    // The object reports version 1 even though the image it was read from is version 0.
    EXPECT_EQ(price.m_version, 1);

    ASSERT_EQ(Load(price, Image("price_bindings")).status, CArchive::ok);
    ASSERT_EQ(price.m_bindings.size(), 1);
    EXPECT_EQ(price.m_bindings[0].m_text2, QStringLiteral("종가"));
    EXPECT_EQ(price.m_lineColor, COLORREF(0x00FF00));
}

TEST(PriceRecord, OptionFourteenSurvivesACopyButNotAStore)
{
    CProperty_PRICE price;
    price.m_priceOption14 = 0;
    price.m_objectName = QStringLiteral("Price");
    // GetName gives the fixed chart name and ignores the object name set just above.
    EXPECT_EQ(price.GetName(), QStringLiteral("가격차트"));
    CProperty_PRICE copy;
    copy.CopyProperty(&price);
    EXPECT_EQ(copy.m_priceOption14, 0);
    CProperty_PRICE loaded;
    // 7 is neither the stored object's 0 nor the expected 1, so the 1 found afterwards must have
    // been put there by the load.
    loaded.m_priceOption14 = 7;
    ASSERT_EQ(Load(loaded, Stored(price)).status, CArchive::ok);
    EXPECT_EQ(loaded.m_priceOption14, 1);
    EXPECT_EQ(loaded.m_objectName, QStringLiteral("가격차트"));
}

TEST(PriceRecord, ComparesEveryOwnFieldAndTheBindingsOnRequest)
{
    CProperty_PRICE seeded;
    // With one binding present, the leaves include rows inside the bindings as well as the
    // record's own fields.
    seeded.m_bindings.append(CProperty_DATA_Binding{});
    const QList<record_tests::Leaf> rows = record_tests::Leaves(seeded);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name.toStdString());
        CProperty_PRICE changed;
        changed.CopyProperty(&seeded);
        record_tests::Leaves(changed)[i].change();
        const bool binding = record_tests::LeafOf(rows[i].name, QStringLiteral("data bindings"));
        const bool trailing = rows[i].name == QLatin1String("trailing value");
        EXPECT_EQ(changed.CompareProperty(&seeded, 1, 1), trailing ? 0 : 1);
        // A first argument of 0 takes the bindings out of the comparison, while the trailing value
        // is ignored with either setting.
        EXPECT_EQ(changed.CompareProperty(&seeded, 0, 1), trailing || binding ? 0 : 1);
    }
    CProperty_PRICE layerDiffers;
    layerDiffers.CopyProperty(&seeded);
    layerDiffers.m_fontSize = 12;
    // The font size still counts with both flags off.
    EXPECT_EQ(layerDiffers.CompareProperty(&seeded, 0, 0), 1);
}
