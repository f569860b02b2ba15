// The chart's skin colours set by its host, end to end on the sample's chart screen 0501 opened
// from the menu: each slot reaches what the chart draws with, the seven-colour form recolours
// the price and the volume and leaves their fill styles, and a setting applied to the value
// axes in place (the property read back from the chart, no rebuild: a skin, or a dialog's
// change that needs no new layout) keeps the price and the volume in their own panes.
#include "ChartConfigSupport.h"
#include "ChartScreenSupport.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/ConfigSubScreenIds.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartKernel/ChartMessages.h"
#include "ChartPaint/BasicBlock.h"
#include "pane/DrawBlock.h"
#include "platform/MessageBox.h"

#include <QComboBox>

// Named: the batched build compiles this file with the other chart screen tests.
namespace chart_skin_colours {

// The panes as the chart lays them out: each block's rows and the kinds of its objects.
QString Layout(CBasicBlock& pane)
{
    pane.DrawBasicBlock(ENDataParsingType(0));
    QStringList blocks;
    for (int b = 0; b < pane.GetBlockCount(); ++b) {
        CDrawBlock* block = pane.GetDrawBlock(b);
        if (!block)
            continue;
        QStringList objects;
        for (CObjectIndex* object : block->m_arrObject)
            objects << QString::number(object->GetObjectKindType());
        const CRect& r = block->m_rcBlock;
        blocks << QStringLiteral("[rows %1-%2: kinds %3]").arg(r.top).arg(r.bottom).arg(objects.join(u','));
    }
    return blocks.join(u' ');
}

const CObjectIndex* PriceOf(CBasicBlock& pane)
{
    return pane.GetChartKindObject(OBJECT_KIND_PRICE, 0);
}

struct SlotRow {
    int slot;
    int value; // a colour, or the style of a style slot
    const char* what;
    std::function<int(CBasicBlock&)> read;
};

std::function<int(CBasicBlock&)> PriceSlot(int slot)
{
    return [slot](CBasicBlock& pane) { return PriceOf(pane) ? PriceOf(pane)->GetPrice_ObjPropertyInfo(slot) : -1; };
}

std::function<int(CBasicBlock&)> VolumeItem(int item)
{
    return [item](CBasicBlock& pane) { return pane.GetVolume_PropertyInfo(item); };
}

void PrintTo(const SlotRow& row, std::ostream* out) { *out << "slot " << row.slot << " (" << row.what << ")"; }

class ChartSkinSlots : public ::testing::TestWithParam<SlotRow> {};

// The host sets one slot on the property it reads back from the chart and applies it: the
// chart draws with it and keeps its panes.
TEST_P(ChartSkinSlots, OneSlotReachesTheChartAndKeepsItsPanes)
{
    const SlotRow& row = GetParam();
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    const QString layout = Layout(*s.pane);
    ASSERT_NE(row.read(*s.pane), row.value) << "the sample already holds it";
    const QImage before = s.widget->grab().toImage();
    s.chart->ChangeSkinColors(row.slot >= 0 ? (unsigned long)row.value : 0UL, row.value, row.slot, 1, 1, 1);
    EXPECT_EQ(row.read(*s.pane), row.value) << row.what;
    EXPECT_EQ(Layout(*s.pane), layout) << "the panes moved";
    if (row.slot == 1)
        EXPECT_NE(s.widget->grab().toImage(), before) << "the picture did not change";
}

const SlotRow kSlotRows[] = {
    {1, 0x303030, "background", [](CBasicBlock& p) { return int(p.GetBlockBGColor()); }},
    {0, 0x10E0E0, "text", [](CBasicBlock& p) { return int(p.GetBlockTextColor()); }},
    {3, 0x2040C0, "rising outline", PriceSlot(0)},
    {4, 0x2040C0, "rising body", PriceSlot(1)},
    {5, 0, "rising filled", PriceSlot(2)},
    {7, 0xC04020, "falling body", PriceSlot(4)},
    {8, 0, "falling filled", PriceSlot(5)},
    {9, 0x405060, "off-band outline", PriceSlot(6)},
    {11, 1, "off-band filled", PriceSlot(8)},
    {13, 0x00C0C0, "volume rising inside", VolumeItem(3)},
    {14, 0, "volume rising filled", VolumeItem(4)},
    {16, 0xC000C0, "volume falling inside", VolumeItem(6)},
    {19, 0x808000, "volume third group inside", VolumeItem(9)},
    {21, 0x008080, "price line", PriceSlot(10)},
    {22, 2, "price line style", PriceSlot(11)},
    {23, 3, "price line weight", PriceSlot(12)},
    {24, 0x707070, "unchanged colour", PriceSlot(9)},
};

INSTANTIATE_TEST_SUITE_P(Slots, ChartSkinSlots, ::testing::ValuesIn(kSlotRows),
                         [](const ::testing::TestParamInfo<SlotRow>& info) {
                             return "Slot" + std::to_string(info.param.slot);
                         });

TEST(ChartSkinColours, SevenColoursRecolourPriceAndVolumeAndLeaveTheirFills)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    const QString layout = Layout(*s.pane);
    const int upFill = PriceOf(*s.pane)->GetPrice_ObjPropertyInfo(2);
    const int volumeFill = s.pane->GetVolume_PropertyInfo(4);
    const COLORREF rise = 0x00B000, fall = 0xB000B0;
    s.chart->ChangeSkinColors(0x202020, 0xF0F0F0, 0x505050, rise, fall, 0x00A0A0, 0x606060, 1);
    EXPECT_EQ(COLORREF(s.pane->GetBlockBGColor()), COLORREF(0x202020));
    EXPECT_EQ(COLORREF(s.pane->GetBlockTextColor()), COLORREF(0xF0F0F0));
    EXPECT_EQ(COLORREF(PriceOf(*s.pane)->GetPrice_ObjPropertyInfo(1)), rise);
    EXPECT_EQ(COLORREF(PriceOf(*s.pane)->GetPrice_ObjPropertyInfo(4)), fall);
    EXPECT_EQ(COLORREF(s.pane->GetVolume_PropertyInfo(3)), rise);
    EXPECT_EQ(COLORREF(s.pane->GetVolume_PropertyInfo(6)), fall);
    EXPECT_EQ(COLORREF(PriceOf(*s.pane)->GetPrice_ObjPropertyInfo(10)), COLORREF(0x00A0A0));
    EXPECT_EQ(PriceOf(*s.pane)->GetPrice_ObjPropertyInfo(2), upFill);
    EXPECT_EQ(s.pane->GetVolume_PropertyInfo(4), volumeFill);
    EXPECT_EQ(Layout(*s.pane), layout) << "the panes moved";
}

// The screen's "어두운 색" button: the script's seven colours reach the chart through its box.
TEST(ChartSkinColours, TheScreensDarkColoursButtonRecoloursTheChart)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    const QString layout = Layout(*s.pane);
    const QImage before = s.widget->grab().toImage();
    PressScreenButton(s.control->GetFormCtrl(), "darkColours");
    ASSERT_TRUE(WaitUntil([&] { return COLORREF(s.pane->GetBlockBGColor()) == COLORREF(0x202020); }, 5000));
    EXPECT_EQ(COLORREF(s.pane->GetBlockTextColor()), COLORREF(0xE0E0E0));
    EXPECT_EQ(COLORREF(PriceOf(*s.pane)->GetPrice_ObjPropertyInfo(1)), COLORREF(0x30B030));
    EXPECT_EQ(COLORREF(PriceOf(*s.pane)->GetPrice_ObjPropertyInfo(4)), COLORREF(0x3030D0));
    EXPECT_EQ(COLORREF(s.pane->GetVolume_PropertyInfo(6)), COLORREF(0x3030D0));
    EXPECT_EQ(Layout(*s.pane), layout) << "the panes moved";
    EXPECT_NE(s.widget->grab().toImage(), before) << "the picture did not change";
}

// A skin chosen on the configuration's screen page, and a setting applied in place through
// the chart's property message, leave the volume in its own pane below the price.
TEST(ChartSkinColours, InPlaceAppliesKeepTheVolumePaneBelowThePrice)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    const QString layout = Layout(*s.pane);
    ASSERT_EQ(s.pane->GetBlockCount(), 2) << layout.toStdString();

    CConfigMainFrameDlg frame(s.control->GetCtrlWindow());
    OpenAsTheChartControl(frame, terminal, s);
    const int result = RunOnTab(frame, 0, IDD_CONFIG_PAGE_SCREEN, [&](TStackedPage& page) {
        auto* skins = qobject_cast<QComboBox*>(page.GetDlgItem(screen_page::IDC_CHART_SKIN_LIST));
        ASSERT_TRUE(skins) << "the screen page has no skin list";
        const int green = skins->findText(QStringLiteral("초록"));
        ASSERT_GT(green, 0) << "the sample's skins are not offered";
        skins->setFocus();
        while (skins->currentIndex() < green)
            QTest::keyClick(skins, Qt::Key_Down);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(Layout(*s.pane), layout) << "the skin moved the panes";

    CProperty_BASE* setting = s.window->GetChartGlobalProperty(1, 1);
    ASSERT_TRUE(setting);
    setting->m_draw.m_textColor = 0x0000A0;
    SendMessage(s.chartWnd, WM_CHART_PROPERTY_CHANGE, 1, 0);
    EXPECT_EQ(COLORREF(s.pane->GetBlockTextColor()), COLORREF(0x0000A0));
    EXPECT_EQ(Layout(*s.pane), layout) << "the in-place change moved the panes";
}

} // namespace chart_skin_colours
