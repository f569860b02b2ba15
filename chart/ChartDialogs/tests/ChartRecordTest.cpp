/*
 * Checks the chart record against stored binary images: loading and storing its full and short
 * forms, copying, comparing, refusing damaged input and finding layers by number. The tests lean
 * on comparing stored bytes: a record is unchanged by a refused load if it stores the same bytes
 * before and after. m_objectsOnly selects the short form and is set on the record before it loads
 * or stores. Message boxes are caught by a hook where a refusal may raise one, so that the text
 * can be checked and no test waits for a user.
 */
#include "RecordHarness.h"

#include "ChartDialogs/PropertyBASE.h"

#include "platform/MessageBox.h"

#include <QtEndian>

#include <cstring>

using record_tests::Hex;
using record_tests::Image;
using record_tests::Load;
using record_tests::Stored;

namespace {

// Answers every message box and keeps its text.
class MessageBoxes {
public:
    MessageBoxes()
    {
        // The hook captures this, so the object has to stay at its address until the destructor
        // puts the previous hook back. Nested instances unwind in the right order because scopes
        // end in reverse.
        m_previous = SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
            m_texts << text;
            return IDOK;
        });
    }
    ~MessageBoxes() { SetMessageBoxHook(m_previous); }
    const QStringList& Texts() const { return m_texts; }

private:
    MessageBoxHook m_previous;
    QStringList m_texts;
};

// A chart that differs from the default in each of its parts.
void FillChart(CProperty_BASE& chart)
{
    chart.m_dataLeftOut = 0;
    chart.m_chartText = QStringLiteral("kept");
    chart.m_data.m_itemCode = QStringLiteral("000660");
    // This layer stands beside the price layer, which is a member of its own, so GetYLayerSize
    // gives 2 for a filled chart.
    CProperty_YLAYER& layer = chart.m_yLayers.append();
    layer.m_layerId = 5;
    layer.m_indicators.append().m_logicName = QStringLiteral("MACD");
    chart.m_price.m_analTools.append().m_text = QStringLiteral("kept");
    chart.m_eventHistory.append(CProperty_BASE::CProperty_EVENT_ELEMENT{});
    chart.m_chartMark = 9;
}

// The caller owns the returned chart. A failed load is reported but the chart is still returned; a
// count of 0 bytes left shows that the image was read to its end.
CProperty_BASE* Loaded(const char* name, BOOL objectsOnly = 0)
{
    auto* chart = new CProperty_BASE;
    chart->m_objectsOnly = objectsOnly;
    const record_tests::Loaded result = Load(*chart, Image(name));
    EXPECT_EQ(result.status, CArchive::ok) << name;
    EXPECT_EQ(result.left, 0) << name;
    return chart;
}

} // namespace

TEST(ChartRecord, StoresAndLoadsBothFormsAsWritten)
{
    CProperty_BASE plain;
    EXPECT_EQ(Hex(Stored(plain)), Hex(Image("chart_default")));
    // The count includes the price layer, so a chart with an empty m_yLayers has one layer.
    EXPECT_EQ(plain.GetYLayerSize(), 1);

    struct Case {
        const char* name;
        BOOL objectsOnly;
    };
    for (const Case c : {Case{"chart_default", 0}, Case{"chart_every_kind", 0}, Case{"chart_sap", 1}}) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CProperty_BASE> chart(Loaded(c.name, c.objectsOnly));
        EXPECT_EQ(Hex(Stored(*chart)), Hex(Image(c.name)));
        // Storing again gives the same bytes: nothing was released by the first store.
        EXPECT_EQ(Hex(Stored(*chart)), Hex(Image(c.name)));
    }

    std::unique_ptr<CProperty_BASE> every(Loaded("chart_every_kind"));
    EXPECT_EQ(every->m_chartText, QStringLiteral("삼성전자"));
    EXPECT_EQ(every->m_chartRect, CRect(1, 2, 300, 200));
    EXPECT_EQ(every->m_data.m_itemCode, QStringLiteral("005930"));
    EXPECT_EQ(every->m_referenceDate, 20240305.0);
    // The price layer and two others; m_yLayers[0] is therefore the first layer after the price
    // layer.
    ASSERT_EQ(every->GetYLayerSize(), 3);
    EXPECT_EQ(every->m_yLayers[0].GetName(), QStringLiteral("거래량"));
    EXPECT_EQ(every->m_yLayers[0].m_signals[0].m_logicName, QStringLiteral("Cross"));
    ASSERT_EQ(every->m_price.m_analTools.size(), 1);
    EXPECT_EQ(every->m_price.m_analTools[0].m_text, QStringLiteral("가격선"));
    EXPECT_EQ(every->m_price.m_indicators[0].m_logicName, QStringLiteral("MA"));
    EXPECT_EQ(every->m_price.m_periodType, 2);
    ASSERT_EQ(every->m_eventHistory.size(), 1);
    EXPECT_EQ(every->m_eventHistory[0].m_text1, QStringLiteral("매수"));
    EXPECT_EQ(every->m_chartMark, 4);

    // The short form: no data, frame, event, draw or X-axis record, nor the price layer's
    // objects; loaded records keep their defaults there.
    std::unique_ptr<CProperty_BASE> sap(Loaded("chart_sap", 1));
    EXPECT_EQ(sap->m_referenceDate, 20240306.0);
    EXPECT_EQ(sap->m_yLayers.size(), 1);
    EXPECT_EQ(sap->m_chartMark, 2);
    EXPECT_EQ(sap->m_eventHistory.size(), 1);
    sap->m_objectsOnly = 0;
    CProperty_BASE fresh;
    // CompareProperty gives 1 for a difference and 0 for none. The loaded reference date and chart
    // mark do not count, so once the layer and the history are cleared the two charts compare
    // equal.
    EXPECT_EQ(fresh.CompareProperty(sap.get(), 1, 1, 1), 1); // the layer and the history
    sap->m_yLayers.clear();
    sap->m_eventHistory.clear();
    EXPECT_EQ(fresh.CompareProperty(sap.get(), 1, 1, 1), 0);
}

TEST(ChartRecord, ARoundTripOfEveryObjectKindComparesEqualToACopy)
{
    std::unique_ptr<CProperty_BASE> every(Loaded("chart_every_kind"));
    CProperty_BASE copy;
    copy.CopyProperty(every.get(), 0, 1);
    const QByteArray bytes = Stored(*every);
    CProperty_BASE loaded;
    ASSERT_EQ(Load(loaded, bytes).status, CArchive::ok);
    EXPECT_EQ(loaded.CompareProperty(&copy, 1, 1, 1), 0);
    // Checked in both directions, so the result cannot depend on which of the two records does the
    // comparing.
    EXPECT_EQ(copy.CompareProperty(&loaded, 1, 1, 1), 0);
    // The bytes also cover the fields that CompareProperty passes over, such as the chart text and
    // rectangle, and so prove that those were copied too.
    EXPECT_EQ(Hex(Stored(copy)), Hex(bytes));
}

TEST(ChartRecord, RefusesEveryShortImageUnchanged)
{
    CProperty_BASE target;
    FillChart(target);
    // One target serves all the cuts, so a change left behind by any short image shows against
    // these bytes.
    const QByteArray before = Stored(target);
    for (const char* name : {"chart_every_kind", "chart_default"}) {
        const QByteArray image = Image(name);
        // Runs from the empty image to one byte short of the whole. The first cut that is taken,
        // or that alters the target, ends the test, so one fault does not produce a failure for
        // each later length.
        for (qsizetype n = 0; n < image.size(); ++n) {
            const record_tests::Loaded result = Load(target, image.left(n));
            if (result.status == CArchive::ok || Stored(target) != before) {
                ADD_FAILURE() << name << " cut to " << n << " bytes was not refused unchanged";
                return;
            }
        }
    }
}

TEST(ChartRecord, MoreThanAHundredLayersIsADamagedFile)
{
    MessageBoxes boxes;
    CProperty_BASE target;
    FillChart(target);
    const QByteArray before = Stored(target);
    EXPECT_EQ(Load(target, Image("chart_101_layers")).status, CArchive::badFormat);
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("[오류]비정상적인 저장 파일입니다.이로 인해 시스템이 죽을수 있습니다.")});
    EXPECT_EQ(Hex(Stored(target)), Hex(before));
    EXPECT_EQ(target.GetYLayerSize(), 2);

    // 100 layers are a chart; a count the bytes left cannot hold fails without a message.
    QByteArray hundred = Image("chart_101_layers");
    // The layer count lies at byte 40. The sum holds only for an image with an empty chart text,
    // because a longer text would push the count back; the assertion below confirms the place by
    // reading 101 there.
    const qsizetype countAt = 4 + 4 + 4 + 4 + 16 + 8; // version .. reference date; the text is empty
    ASSERT_EQ(qFromLittleEndian<qint32>(hundred.constData() + countAt), 101);
    qToLittleEndian<qint32>(100, hundred.data() + countAt);
    const QByteArray layer = Image("ylayer_default");
    // Takes out the first layer's bytes, which follow the 4-byte count, so that the lowered count
    // and the data agree again.
    hundred.remove(countAt + 4, layer.size());
    CProperty_BASE loaded;
    EXPECT_EQ(Load(loaded, hundred).status, CArchive::ok);
    // The 100 stored layers and the price layer: the limit applies to the stored count, not to
    // this sum.
    EXPECT_EQ(loaded.GetYLayerSize(), 101);
    // The default image stores no layers, so even a count of 1 asks for more than its bytes hold.
    for (const qint32 count : {1, 100}) {
        QByteArray hostile = Image("chart_default");
        qToLittleEndian<qint32>(count, hostile.data() + countAt);
        EXPECT_EQ(Load(target, hostile).status, CArchive::badFormat);
        EXPECT_EQ(Hex(Stored(target)), Hex(before));
    }
    // Still the single message from the image with 101 layers; the refusals since then added none.
    EXPECT_EQ(boxes.Texts().size(), 1);
}

TEST(ChartRecord, AnImageRefusedAgainIsRefusedAsItWasTheFirstTime)
{
    // Each damaged image read as the first refusal of its bytes (after a whole image), then
    // again and again from copies of its bytes, into both forms: the same status, reason,
    // bytes left and message each time, the record unchanged.
    const QByteArray whole = Image("chart_every_kind");
    QByteArray hostileCount = Image("chart_default");
    // The same place, byte 40, as in the test above.
    qToLittleEndian<qint32>(100, hostileCount.data() + 4 + 4 + 4 + 4 + 16 + 8);
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"cut in its first part", whole.left(10)},
        {"cut in the middle", whole.left(whole.size() / 2)},
        {"cut before its last byte", whole.left(whole.size() - 1)},
        {"more than a hundred layers", Image("chart_101_layers")},
        {"a count the bytes cannot hold", hostileCount},
    };
    struct Reading {
        CArchive::Status status;
        QString reason;
        qsizetype left;
        QStringList messages;
        QByteArray stored;
        // Compares all five members, so a repeated refusal has to match in status, reason, bytes
        // left, messages and stored bytes together.
        bool operator==(const Reading&) const = default;
    };
    const auto read = [](const QByteArray& bytes, BOOL objectsOnly) {
        MessageBoxes boxes;
        CProperty_BASE target;
        FillChart(target);
        target.m_objectsOnly = objectsOnly;
        // This constructor copies the bytes, so each reading has a buffer of its own. A repeat can
        // be recognised by content only, not by address.
        CArchive ar(QByteArray(bytes.constData(), bytes.size()));
        target.Serialize(ar);
        // Back to the full form before storing, so that the bytes can be compared with those of a
        // filled chart whichever form was read.
        target.m_objectsOnly = 0;
        return Reading{ar.GetStatus(), ar.ErrorString(), ar.BytesLeft(), boxes.Texts(), Stored(target)};
    };
    CProperty_BASE fresh;
    FillChart(fresh);
    const QByteArray unchanged = Stored(fresh);
    for (const auto& c : cases) {
        for (const BOOL objectsOnly : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + (objectsOnly ? ", objects only" : ""));
            // A good load in between, so that the next reading does not directly follow the
            // refusal of an earlier case.
            ASSERT_EQ(read(whole, 0).status, CArchive::ok);
            const Reading first = read(c.bytes, objectsOnly);
            EXPECT_NE(first.status, CArchive::ok);
            EXPECT_TRUE(first.stored == unchanged);
            for (int again = 0; again < 2; ++again)
                EXPECT_TRUE(read(c.bytes, objectsOnly) == first);
            // The other form reads the same bytes as its own first reading does.
            const Reading other = read(c.bytes, !objectsOnly);
            ASSERT_EQ(read(whole, 0).status, CArchive::ok);
            EXPECT_TRUE(read(c.bytes, !objectsOnly) == other);
        }
    }
}

// An archive over a caller's buffer, wrapped without a copy: once the buffer holds other
// bytes, a whole image read from them is taken, not refused as the damaged bytes the buffer
// held when the record refused them.
TEST(ChartRecord, ARefusalOfBytesTheArchiveDoesNotOwnKeepsThoseBytes)
{
    MessageBoxes boxes;
    const QByteArray whole = Image("chart_default");
    // A layer count the bytes cannot hold: refused, and as long as the whole image.
    QByteArray buffer = whole;
    // data() detaches buffer from whole first, so only buffer gets the damaged count and whole
    // stays intact for the copy below.
    qToLittleEndian<qint32>(100, buffer.data() + 4 + 4 + 4 + 4 + 16 + 8);
    {
        CProperty_BASE target;
        // fromRawData keeps only the pointer. The archive and its record go out of scope before
        // the buffer is overwritten.
        CArchive ar(QByteArray::fromRawData(buffer.constData(), buffer.size()));
        target.Serialize(ar);
        ASSERT_NE(ar.GetStatus(), CArchive::ok) << "the damaged bytes were taken";
    }
    // Same address and same length, new contents. Anything that had kept just a pointer to the
    // refused bytes would now find the whole image there and take the next, good archive for the
    // refused one.
    std::memcpy(buffer.data(), whole.constData(), size_t(whole.size()));
    CProperty_BASE target;
    CArchive ar(QByteArray(whole.constData(), whole.size()));
    target.Serialize(ar);
    EXPECT_EQ(ar.GetStatus(), CArchive::ok) << ar.ErrorString().toStdString();
}

// A style (stored without its data part) never holds drawings of the price layer. One whose
// price layer holds a trend line anyway loads without it (it showed the line, and the next
// store lost it); the chart window's tool sets, the short form, keep theirs.
TEST(ChartRecord, AStyleShowsNoDrawingOfThePriceLayerThatItsStoreWouldLose)
{
    CProperty_BASE style;
    ASSERT_EQ(Load(style, Image("chart_style_price_tool")).status, CArchive::ok);
    EXPECT_EQ(style.m_chartText, QStringLiteral("선 남은 스타일"));
    EXPECT_TRUE(style.m_price.m_analTools.isEmpty());
    const QByteArray stored = Stored(style);
    CProperty_BASE again;
    ASSERT_EQ(Load(again, stored).status, CArchive::ok);
    // What the loaded style shows is what its own store gives back, so nothing is lost by storing
    // it again.
    EXPECT_EQ(again.CompareProperty(&style, 1, 1, 1), 0);
    EXPECT_EQ(Hex(Stored(again)), Hex(stored));

    CProperty_BASE toolSet;
    toolSet.m_objectsOnly = 1;
    toolSet.m_dataLeftOut = 0;
    toolSet.m_price.m_analTools.append();
    const QByteArray set = Stored(toolSet);
    CProperty_BASE listed;
    // The loading record gets the same two flags as the storing one, and gets them before Load.
    listed.m_objectsOnly = 1;
    listed.m_dataLeftOut = 0;
    ASSERT_EQ(Load(listed, set).status, CArchive::ok);
    EXPECT_EQ(listed.m_price.m_analTools.size(), 1);
}

TEST(ChartRecord, CopiesInItsThreeLayerModes)
{
    std::unique_ptr<CProperty_BASE> every(Loaded("chart_every_kind"));
    // Set on the source here and on the target below, so the 0 expected after the copy shows that
    // the flag is neither carried over nor left standing.
    every->SetSaveFlag(1);
    struct Case {
        int layerMode;
        int withVolume;
        int layers;
    };
    // Each row is layer mode, volume flag and expected layers. Mode 0 copies both layers whatever
    // the flag says. Mode 1 copies none of them, but with the flag set it leaves one new layer
    // that holds only a volume.
    for (const Case c : {Case{0, 1, 2}, Case{0, 0, 2}, Case{1, 0, 0}, Case{1, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << c.layerMode << c.withVolume);
        CProperty_BASE copy;
        copy.SetSaveFlag(1);
        // Three layers, more than any case expects, so the copy has to replace the target's
        // layers: appending or leaving one over would give a wrong count.
        copy.m_yLayers.append();
        copy.m_yLayers.append();
        copy.m_yLayers.append();
        copy.CopyProperty(every.get(), c.layerMode, c.withVolume);
        EXPECT_EQ(copy.m_saveFlag, 0);
        ASSERT_EQ(copy.m_yLayers.size(), c.layers);
        EXPECT_EQ(copy.m_chartText, every->m_chartText);
        EXPECT_EQ(copy.m_price.m_analTools.size(), 1);
        EXPECT_EQ(copy.m_chartMark, 4);
        if (c.layerMode == 1 && c.withVolume) {
            const CProperty_YLAYER& volumeLayer = copy.m_yLayers[0];
            EXPECT_EQ(volumeLayer.m_layerId, 1);
            EXPECT_EQ(volumeLayer.m_hasVolume, 1);
            ASSERT_TRUE(volumeLayer.m_volume);
            CProperty_VOLUME plain;
            // The volume equals a newly made one.
            EXPECT_EQ(volumeLayer.m_volume->CompareProperty(&plain, 1), 0);
            EXPECT_TRUE(volumeLayer.m_indicators.isEmpty());
        }
        if (c.layerMode == 0) {
            EXPECT_EQ(copy.CompareProperty(every.get(), 1, 1, 1), 0);
            // Changing the copy and finding the source untouched shows that the layers' indicators
            // are not shared.
            copy.m_yLayers[0].m_indicators[0].m_logicName = QStringLiteral("changed");
            EXPECT_EQ(every->m_yLayers[0].m_indicators[0].m_logicName, QStringLiteral("MACD"));
        }
    }
}

TEST(ChartRecord, ComparesTheDataOnlyWhenAskedAndSkipsTheCarriedFields)
{
    std::unique_ptr<CProperty_BASE> every(Loaded("chart_every_kind"));
    struct Case {
        const char* change;
        std::function<void(CProperty_BASE&)> apply;
        int plain;    // (0, 0, 0)
        int withData; // (1, 1, 1)
    };
    // The rows fall into three groups. The data, a layer's tools and the price layer's bindings
    // count only when the flags ask for them; the carried fields count in neither call; the number
    // of layers, the frame, draw, event and X axis records and the history count in both.
    const Case cases[] = {
        {"data", [](CProperty_BASE& c) { c.m_data.m_itemCode = QStringLiteral("X"); }, 0, 1},
        {"carried fields",
         [](CProperty_BASE& c) {
             // All the carried fields change at once, so a single one taking part in the
             // comparison would fail this row.
             c.m_referenceDate = 1.0;
             c.m_frameSync = 5;
             c.m_chartText = QStringLiteral("X");
             c.m_chartRect = CRect(0, 0, 1, 1);
             c.m_saveFlag = 1;
             c.m_chartMark = 77;
             c.m_volume.m_volumeOption1 = 5;
         },
         0, 0},
        {"a layer's analysis tool", [](CProperty_BASE& c) { c.m_yLayers[0].m_analTools[0].m_text += u'x'; }, 0, 1},
        {"the price's binding", [](CProperty_BASE& c) { c.m_price.m_bindings[0].m_value2 = 3; }, 0, 1},
        {"one layer fewer", [](CProperty_BASE& c) { c.m_yLayers.removeAt(1); }, 1, 1},
        {"frame", [](CProperty_BASE& c) { c.m_frame.m_paneButtons = 0; }, 1, 1},
        {"draw", [](CProperty_BASE& c) { c.m_draw.m_fontSize = 11; }, 1, 1},
        {"event", [](CProperty_BASE& c) { c.m_event.m_dragZoom = 0; }, 1, 1},
        {"X axis", [](CProperty_BASE& c) { c.m_xLayer.m_fontSize = 11; }, 1, 1},
        {"history order", [](CProperty_BASE& c) { c.m_eventHistoryOrder = 9; }, 1, 1},
        {"history entry", [](CProperty_BASE& c) { c.m_eventHistory[0].m_number3 = 0.5; }, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        CProperty_BASE changed;
        // Each case starts from a new full copy, so its change is the only difference from the
        // source.
        changed.CopyProperty(every.get(), 0, 1);
        c.apply(changed);
        EXPECT_EQ(changed.CompareProperty(every.get(), 0, 0, 0), c.plain);
        EXPECT_EQ(changed.CompareProperty(every.get(), 1, 1, 1), c.withData);
    }
}

TEST(ChartRecord, FindsLayersByIdThePriceLayerFirst)
{
    CProperty_BASE chart;
    chart.m_yLayers.append().m_layerId = 2;
    chart.m_yLayers.append().m_layerId = 0;
    chart.m_yLayers.append().m_layerId = 2;
    // The price layer of a new chart answers to 0 and is asked first, ahead of m_yLayers[1], which
    // has the same number.
    EXPECT_EQ(chart.GetYLayer(0), &chart.m_price);
    // Of two layers numbered 2 the first in the list is found.
    EXPECT_EQ(chart.GetYLayer(2), &chart.m_yLayers[0]);
    EXPECT_EQ(chart.GetYLayer(7), nullptr);
    // With -1 the price layer has no number of its own. Number 0 then goes to the listed layer,
    // and the price layer answers for numbers that no layer has, where it gave null before.
    chart.m_price.m_layerId = -1;
    EXPECT_EQ(chart.GetYLayer(0), &chart.m_yLayers[1]);
    EXPECT_EQ(chart.GetYLayer(7), &chart.m_price);
    EXPECT_EQ(chart.GetYLayerSize(), 4);
}

// A price layer whose number is past every layer's (a damaged or foreign file) answers for a
// number no layer has, as one without a number: the chart still has its price pane.
TEST(ChartRecord, APriceLayerNumberedPastTheLayersIsStillThePriceLayer)
{
    CProperty_BASE alone;
    alone.m_price.m_layerId = 687996927;
    EXPECT_EQ(alone.GetYLayer(0), &alone.m_price);

    // One listed layer and the price layer make two, so 0 and 1 are numbers within the layers and
    // 2 is the first one past them. With 2 the price layer answers for the unused number 1; with 1
    // it is an ordinary match, and 5 finds nothing.
    CProperty_BASE chart;
    chart.m_yLayers.append().m_layerId = 0;
    chart.m_price.m_layerId = 2;
    EXPECT_EQ(chart.GetYLayer(0), &chart.m_yLayers[0]);
    EXPECT_EQ(chart.GetYLayer(1), &chart.m_price);
    // Numbered within the layers, it is found by its number only.
    chart.m_price.m_layerId = 1;
    EXPECT_EQ(chart.GetYLayer(1), &chart.m_price);
    EXPECT_EQ(chart.GetYLayer(5), nullptr);
}
