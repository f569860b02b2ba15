// The chart's skin colours set by its host, end to end on the sample's chart screen 0501 opened
// from the menu: each slot reaches what the chart draws with, the seven-colour form recolours
// the price and the volume and leaves their fill styles, and a setting applied to the value
// axes in place (the property read back from the chart, no rebuild: a skin, or a dialog's
// change that needs no new layout) keeps the price and the volume in their own panes.
#include "ChartConfigSupport.h"
#include "ChartScreenSupport.h"

#include "ChartTaskAllBar.h"
#include "ChartTitleBar.h"
#include "ChartToolBar.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartHost/ChartCtrl.h"
#include "ChartKernel/OutlookTLCtrl.h"
#include "ChartDialogs/ConfigSubScreenIds.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartKernel/ChartMessages.h"
#include "ChartPaint/BasicBlock.h"
#include "pane/DrawBlock.h"
#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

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

namespace chart_frame_skins {

// The screen page's frame skins are the sample's "FrameSkins.inf": "진한색" chosen and
// applied recolours every frame's title bar and the task bar's folders from that skin's keys.
TEST(ChartFrameSkins, TheScreenPagesDarkFrameSkinRecoloursTheTitleAndTaskBars)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    auto* control = static_cast<CChartCtrl*>(s.chart);
    CChartTaskAllBar* taskBar = control->GetTaskBar();
    ASSERT_TRUE(taskBar && taskBar->FolderControl());
    CChartTitleBar* title = nullptr;
    for (QWidget* child : s.control->GetCtrlWindow()->findChildren<QWidget*>())
        if (auto* bar = dynamic_cast<CChartTitleBar*>(child); bar && bar->isVisible())
            title = bar;
    ASSERT_TRUE(title);
    EXPECT_EQ(title->GetSkin().normalStart, COLORREF(0xE0E0E0)) << "the default skin is not the first";

    // "환경설정" of the tool bar's function strip opens the chart's settings.
    CChartToolBar* toolBar = nullptr;
    for (QWidget* child : s.control->GetCtrlWindow()->findChildren<QWidget*>())
        if (auto* bar = dynamic_cast<CChartToolBar*>(child); bar && bar->isVisible())
            toolBar = bar;
    ASSERT_TRUE(toolBar);
    while (toolBar->GetStripKind() != 0)
        QTest::mouseClick(toolBar->GetStripButton(), Qt::LeftButton, {}, QPoint(5, 5));
    QPushButton* settings = toolBar->GetStrip(0)->GetButton(1201);
    ASSERT_TRUE(settings && settings->isVisible());
    EXPECT_EQ(settings->toolTip(), QStringLiteral("환경설정"));
    bool applied = false;
    auto* answer = new QTimer(toolBar);
    answer->setInterval(20);
    QObject::connect(answer, &QTimer::timeout, answer, [answer, &applied] {
        auto* frame = dynamic_cast<CConfigMainFrameDlg*>(QApplication::activeModalWidget());
        CConfigMainDlg* main = frame ? frame->GetConfigMainDlg() : nullptr;
        QTabBar* tabs = main ? main->GetTabCtrl() : nullptr;
        if (!tabs)
            return;
        answer->deleteLater();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
        TStackedPageHelper* entry = main->GetPage(IDD_CONFIG_PAGE_SCREEN);
        TStackedPage* page = entry ? entry->GetPage() : nullptr;
        auto* skins = page ? qobject_cast<QComboBox*>(page->GetDlgItem(screen_page::IDC_FRAME_SKIN_LIST)) : nullptr;
        auto* apply = page ? qobject_cast<QAbstractButton*>(page->GetDlgItem(screen_page::IDC_FRAME_APPLY)) : nullptr;
        const int dark = skins ? skins->findText(QStringLiteral("진한색")) : -1;
        if (skins && apply && dark > 0) {
            skins->setFocus();
            while (skins->currentIndex() < dark)
                QTest::keyClick(skins, Qt::Key_Down);
            QTest::mouseClick(apply, Qt::LeftButton, {}, QPoint(4, apply->height() / 2));
            applied = true;
        }
        if (auto* ok = qobject_cast<QAbstractButton*>(main->GetDlgItem(IDC_CONFIG_OK)))
            QTest::mouseClick(ok, Qt::LeftButton);
        if (frame->isVisible())
            frame->EndDialog(IDCANCEL);
    });
    answer->start();
    QTest::mouseClick(settings, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(WaitUntil([&] { return applied && !QApplication::activeModalWidget(); }))
        << "the settings offered no \"진한색\" frame skin";
    EXPECT_TRUE(WaitUntil([&] { return title->GetSkin().normalStart == COLORREF(0x505050); }))
        << "the title bar keeps its skin";
    EXPECT_EQ(title->GetSkin().normalText, COLORREF(0xFFFFFF));
    const COutlookTLCtrl* folders = taskBar->FolderControl();
    EXPECT_EQ(folders->m_btnColors.normalTop, COLORREF(0x505050)) << "the task bar's folders keep their skin";
    EXPECT_EQ(folders->m_crItemsBack, COLORREF(0x282828));
    // The title's background is painted in the skin: a plain pixel of the unfocused bar's
    // gradient lies between its two colours.
    const QImage face = title->grab().toImage();
    const QColor pixel(face.pixel(face.width() - 60, 2));
    EXPECT_LE(pixel.red(), 0x58) << "the title is not painted dark";
}

} // namespace chart_frame_skins
