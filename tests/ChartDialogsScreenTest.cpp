// The chart's dialogs on the sample screens, end to end, one row a dialog: the user opens the
// dialog as a trader does (a double click on the object or the drawing, the object's menu,
// the chart's settings menu), changes one setting and presses OK; the chart shows the
// change, the defaults file of the item's kind is written where OK writes one (an
// indicator's, a market item's, the drawing tools'), and after the screen is closed and
// opened again it is still there. The same
// change closed with "종료" (Close) without Apply leaves the chart, its picture and the
// user's chart files as they were, byte for byte (compared before the screen closes, since
// closing writes the chart's status).
#include "ChartDialogsSupport.h"
#include "ChartScreenSupport.h"
#include "SpecialChartAsSeenSupport.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/ConfigFrameIds.h"
#include "ChartDialogs/ConfigMainDlg.h"
#include "ChartDialogs/ConfigMainFrameDlg.h"
#include "ChartDialogs/ConfigSubChartTypeIds.h"
#include "ChartDialogs/Dialog.h"
#include "ChartDialogs/EventObserveIds.h"
#include "ChartDialogs/LogicObjectDialogIds.h"
#include "ChartDialogs/MarkToolDialogIds.h"
#include "ChartDialogs/ObjectDialogIds.h"
#include "ChartDialogs/ObjectIndica1LineDlg.h"
#include "ChartDialogs/ObjectIndicaNLineDlg.h"
#include "ChartDialogs/ObjectNewsDlg.h"
#include "ChartDialogs/ToolDialogIds.h"
#include "ChartDialogs/ToolKinds.h"
#include "ChartDialogs/ToolRecords.h"
#include "ChartHost/ChartCtrl.h"
#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/PricePropertyKeys.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/ColourPopup.h"

#include "pane/DrawBlock.h"
#include "platform/Paths.h"
#include "platform/Profile.h"

#include <QComboBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include <cfloat>
#include <functional>
#include <vector>

namespace {

// ---- What the rows share.

CShellChildFrame* ScreenWindowOf(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* screen = dynamic_cast<CShellChildFrame*>(w))
            return screen;
    return nullptr;
}

// Every file of the user's chart folder with its bytes.
QMap<QString, QByteArray> UserChartFiles(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), FileText(path));
    }
    return files;
}

QImage Picture(const ChartScreen& s)
{
    return s.widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Draws the chart area again and waits until its picture stays the same for most of a
// second (the item's first real-time record comes a moment after the bars).
void Settle(ChartScreen& s)
{
    s.pane->DrawBasicBlock(ENDataParsingType(0));
    QImage last = s.widget->grab().toImage();
    QElapsedTimer unchanged;
    unchanged.start();
    QElapsedTimer overall;
    overall.start();
    while (unchanged.elapsed() < 800 && overall.elapsed() < 10000) {
        QTest::qWait(100);
        const QImage now = s.widget->grab().toImage();
        if (now != last) {
            last = now;
            unchanged.restart();
        }
    }
}

void DoubleClickAt(QWidget* widget, QPoint point)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, point);
}

CObjectIndex* ObjectNamed(CBasicBlock& pane, int kind, const QString& name = QString())
{
    for (int b = 0; b < pane.GetBlockCount(); ++b)
        if (CDrawBlock* block = pane.GetDrawBlock(b))
            for (CObjectIndex* object : block->m_arrObject)
                if (object->GetObjectKindType() == kind && (name.isEmpty() || object->GetObjLogicName() == name))
                    return object;
    return nullptr;
}

// A point on the object's first line at a bar a little before the newest.
QPoint PointOnLine(CBasicBlock& pane, const CObjectIndex& object)
{
    const int index = pane.GetPacketTotSize() - 4;
    const double value = object.GetObjLogicData(0, index);
    if (value == DBL_MAX)
        return QPoint();
    const int relative = index - pane.GetStartIndex();
    return QPoint(pane.CalcXPos(relative) + int(pane.CalcXWidth(relative) / 2), pane.CalcYPos(0, value));
}

// A click on the object's title selects it.
bool SelectByTitleOf(ChartScreen& s, const CObjectIndex& object)
{
    const CRect title = object.GetObjTitleRect();
    if (title.IsRectEmpty())
        return false;
    const QPoint point((title.left + title.right) / 2, (title.top + title.bottom) / 2);
    QTest::mousePress(s.widget, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(s.widget, Qt::LeftButton, Qt::NoModifier, point);
    return s.pane->GetObjectSelectedKind() == object.GetObjectKindType();
}

// The trend line drawn with the mouse across the middle of the price pane.
struct TrendPoints {
    QPoint from, to;
};
TrendPoints TrendLineOf(const ChartScreen& s)
{
    const CRect& r = s.pane->GetDrawBlock(0)->m_rcBlock;
    return {QPoint(r.left + r.Width() / 4, r.top + r.Height() / 3), QPoint(r.left + 3 * r.Width() / 4, r.top + 2 * r.Height() / 3)};
}

// The palette's first colour other than the one the picker shows, chosen with the mouse.
void PickAnotherColour(CColourPicker* picker)
{
    if (!picker)
        return;
    const COLORREF now = picker->GetColour();
    QTest::mouseClick(picker, Qt::LeftButton);
    CColourPopup* popup = picker->GetPopup();
    if (!popup)
        return;
    int cell = 0;
    while (cell < CColourPopup::kColourCount - 1 && CColourPopup::GetColour(cell) == now)
        ++cell;
    const CRect box = popup->GetCellRect(cell);
    const QPoint centre((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    QTest::mouseMove(popup, centre);
    QTest::mouseClick(popup, Qt::LeftButton, {}, centre);
}

QString ColourText(COLORREF colour)
{
    return QString::number(unsigned(colour), 16);
}

// A drawing tool of the kind put on the price pane as the tool bar arms it: a click, or a
// drag from the pane's trend-line start to its end, through a few points on the way.
std::function<void(ChartScreen&)> DrawTool(int kind, bool drag)
{
    return [kind, drag](ChartScreen& s) {
        const TrendPoints line = TrendLineOf(s);
        s.pane->SetANALContinue(0);
        s.pane->SetANALToolType(kind);
        s.pane->SetANALNewDraw(1);
        QTest::mousePress(s.widget, Qt::LeftButton, Qt::NoModifier, line.from);
        if (drag)
            for (int step = 1; step <= 4; ++step)
                QTest::mouseMove(s.widget, line.from + (line.to - line.from) * step / 4);
        QTest::mouseRelease(s.widget, Qt::LeftButton, Qt::NoModifier, drag ? line.to : line.from);
        ASSERT_EQ(s.pane->GetDrawBlock(0)->m_arrTool.size(), 1) << "tool " << kind << " was not drawn";
    };
}

// A double click on the drawn tool, at its start or halfway along its drag, opens its dialog.
std::function<void(ChartScreen&, std::function<void()>)> DoubleClickTool(bool halfway)
{
    return [halfway](ChartScreen& s, std::function<void()> inside) {
        const TrendPoints line = TrendLineOf(s);
        QTimer::singleShot(0, s.widget, inside);
        QTest::mouseDClick(s.widget, Qt::LeftButton, Qt::NoModifier, halfway ? (line.from + line.to) / 2 : line.from);
    };
}

// Another colour in the dialog's picker of that id.
std::function<void(CDialog&)> PickAnotherColourOf(UINT picker)
{
    return [picker](CDialog& dialog) { PickAnotherColour(dynamic_cast<CColourPicker*>(dialog.GetDlgItem(picker))); };
}

// The colour of the pane's first drawn tool, read from its record of that family.
template <typename Read>
std::function<QString(ChartScreen&)> DrawnColour(Read read)
{
    return [read](ChartScreen& s) {
        if (s.pane->GetDrawBlock(0)->m_arrTool.isEmpty())
            return QStringLiteral("not drawn");
        return ColourText(read(*s.pane));
    };
}

// Another colour of the first line in the dialog of that class (the pane picks the dialog
// by the indicator's line count).
template <class Dialog> std::function<void(CDialog&)> AnotherLineColourIn()
{
    return [](CDialog& dialog) {
        ASSERT_TRUE(dynamic_cast<Dialog*>(&dialog)) << "another dialog opened";
        PickAnotherColourOf(object_dialog_ids::IDC_LOGIC_COLOUR_LINE)(dialog);
    };
}

// A formula object of the shipped catalogue added to the chart as the task bar adds it.
std::function<void(ChartScreen&)> AddLogicObject(int kind, const char* name)
{
    return [kind, name](ChartScreen& s) {
        s.chart->AddFMChartObject(s.chart->GetChartID(0), kind, 0, QString::fromUtf8(name), 0);
        ASSERT_TRUE(ObjectNamed(*s.pane, kind, QString::fromUtf8(name))) << name << " was not added";
    };
}

// A double click on the object's title opens its dialog.
std::function<void(ChartScreen&, std::function<void()>)> DoubleClickTitleOf(int kind, const char* name = "")
{
    return [kind, name](ChartScreen& s, std::function<void()> inside) {
        CObjectIndex* object = ObjectNamed(*s.pane, kind, QString::fromUtf8(name));
        ASSERT_TRUE(object);
        const CRect title = object->GetObjTitleRect();
        ASSERT_FALSE(title.IsRectEmpty()) << "the object shows no title";
        QTimer::singleShot(0, s.widget, inside);
        DoubleClickAt(s.widget, QPoint((title.left + title.right) / 2, (title.top + title.bottom) / 2));
    };
}

// The look of the object's first line: colour, mark or draw type, position or fill.
std::function<QString(ChartScreen&)> MarkOf(int kind, const char* name = "")
{
    return [kind, name](ChartScreen& s) {
        const CObjectIndex* object = ObjectNamed(*s.pane, kind, QString::fromUtf8(name));
        if (!object || object->GetObjElementCount() < 1)
            return QStringLiteral("none");
        const CObjectElement* line = object->GetObjElement(0);
        return QStringLiteral("%1 %2 %3").arg(ColourText(line->GetLineColor())).arg(line->GetSubInfo1()).arg(line->GetSubInfo2());
    };
}

// The next entry of a drop-down, as the user picks it.
void PickNext(CDialog& dialog, UINT id)
{
    auto* list = qobject_cast<QComboBox*>(dialog.GetDlgItem(id));
    ASSERT_TRUE(list) << id;
    const int next = (list->currentIndex() + 1) % list->count();
    list->setCurrentIndex(next);
    emit list->activated(next);
}

// ---- The rows.

struct DialogRow {
    const char* name;
    const char* screen;
    const char* title;
    // Puts on the chart what the dialog edits (may be empty).
    std::function<void(ChartScreen&)> prepare;
    // Opens the dialog as the user does; `inside` runs in its modal loop.
    std::function<void(ChartScreen&, std::function<void()> inside)> open;
    // Changes one setting of the open dialog.
    std::function<void(CDialog&)> change;
    UINT ok;
    UINT close;
    UINT apply; // 0: the dialog has none
    // What the chart shows of that setting.
    std::function<QString(ChartScreen&)> state;
    bool drawn; // the change shows in the chart's picture
    // The file of the user's chart folder that OK writes (the kind's defaults), or none.
    const char* writes = nullptr;
};

const DialogRow kRows[] = {
    {"MovingAverage", "0501", "Chart", {},
     [](ChartScreen& s, std::function<void()> inside) {
         CObjectIndex* average = ObjectNamed(*s.pane, 2, QStringLiteral("가격이동평균"));
         ASSERT_TRUE(average);
         QTimer::singleShot(0, s.widget, inside);
         DoubleClickAt(s.widget, PointOnLine(*s.pane, *average));
     },
     [](CDialog& dialog) {
         // A sixth line of 120 bars.
         auto* period = qobject_cast<QLineEdit*>(dialog.GetDlgItem(object_dialog_ids::IDC_MA_EDIT_PERIOD));
         ASSERT_TRUE(period);
         period->clear();
         QTest::keyClicks(period, QStringLiteral("120"));
         QTest::mouseClick(dialog.GetDlgItem(object_dialog_ids::IDC_LOGIC_BUTTON_BASEADD), Qt::LeftButton);
     },
     object_dialog_ids::IDC_LOGIC_BUTTON_SAVE, object_dialog_ids::IDC_LOGIC_BUTTON_CANCEL,
     object_dialog_ids::IDC_LOGIC_BUTTON_APPLY,
     [](ChartScreen& s) {
         const CObjectIndex* average = ObjectNamed(*s.pane, 2, QStringLiteral("가격이동평균"));
         if (!average)
             return QStringLiteral("no average");
         QStringList lines;
         for (int i = 0; i < average->GetObjElementCount(); ++i)
             lines << average->GetObjElement(i)->GetElmLogicName();
         return lines.join(u',');
     },
     true, "Logic/Indica/New_가격이동평균.ind"},
    {"TrendLine", "0501", "Chart",
     [](ChartScreen& s) {
         const TrendPoints line = TrendLineOf(s);
         s.pane->SetANALContinue(0);
         s.pane->SetANALToolType(ANAL_TOOL_TREND_LINE);
         s.pane->SetANALNewDraw(1);
         QTest::mousePress(s.widget, Qt::LeftButton, Qt::NoModifier, line.from);
         QTest::mouseMove(s.widget, line.to);
         QTest::mouseRelease(s.widget, Qt::LeftButton, Qt::NoModifier, line.to);
         ASSERT_EQ(s.pane->GetDrawBlock(0)->m_arrTool.size(), 1) << "no trend line drawn";
     },
     [](ChartScreen& s, std::function<void()> inside) {
         const TrendPoints line = TrendLineOf(s);
         QTimer::singleShot(0, s.widget, inside);
         QTest::mouseDClick(s.widget, Qt::LeftButton, Qt::NoModifier, (line.from + line.to) / 2);
     },
     [](CDialog& dialog) {
         PickAnotherColour(dynamic_cast<CColourPicker*>(dialog.GetDlgItem(tool_dialog_ids::IDC_TOOL_COLOUR)));
     },
     tool_dialog_ids::IDC_TOOL_SAVE, tool_dialog_ids::IDC_TOOL_CLOSE, tool_dialog_ids::IDC_TOOL_APPLY,
     [](ChartScreen& s) {
         if (s.pane->GetDrawBlock(0)->m_arrTool.isEmpty())
             return QStringLiteral("no line");
         return ColourText(s.pane->GetANALNPointInfo(0, 0).crColor[0]);
     },
     true, "ANALToolProperty.atp"},
    {"HorizontalLine", "0501", "Chart", DrawTool(ANAL_TOOL_HORZ_LINE, false), DoubleClickTool(false),
     PickAnotherColourOf(tool_dialog_ids::IDC_TOOL_COLOUR), tool_dialog_ids::IDC_TOOL_SAVE,
     tool_dialog_ids::IDC_TOOL_CLOSE, tool_dialog_ids::IDC_TOOL_APPLY,
     DrawnColour([](const CBasicBlock& pane) { return pane.GetANALOnePointInfo(0, 0).crColor; }), true,
     "ANALToolProperty.atp"},
    {"PositionInfo", "0501", "Chart", DrawTool(ANAL_TOOL_POSITION_INFO, false), DoubleClickTool(false),
     PickAnotherColourOf(mark_ids::IDC_TEXT_COLOUR), tool_dialog_ids::IDC_TOOL_SAVE, tool_dialog_ids::IDC_TOOL_CLOSE,
     tool_dialog_ids::IDC_TOOL_APPLY,
     DrawnColour([](const CBasicBlock& pane) { return pane.GetANALValueInfo(0, 0).crTextColor; }), true,
     "ANALToolProperty.atp"},
    {"PriceRange", "0501", "Chart", DrawTool(ANAL_TOOL_PRICE_RANGE, true), DoubleClickTool(true),
     PickAnotherColourOf(tool_dialog_ids::IDC_TOOL_COLOUR), tool_dialog_ids::IDC_TOOL_SAVE,
     tool_dialog_ids::IDC_TOOL_CLOSE, tool_dialog_ids::IDC_TOOL_APPLY,
     DrawnColour([](const CBasicBlock& pane) { return pane.GetANALNExPointInfo(0, 0).crColor; }), true,
     "ANALToolProperty.atp"},
    {"UpArrow", "0501", "Chart", DrawTool(ANAL_TOOL_ARROW_UP, false), DoubleClickTool(false),
     PickAnotherColourOf(mark_ids::IDC_ARROW_COLOUR), tool_dialog_ids::IDC_TOOL_SAVE, tool_dialog_ids::IDC_TOOL_CLOSE,
     tool_dialog_ids::IDC_TOOL_APPLY,
     DrawnColour([](const CBasicBlock& pane) { return pane.GetANALArrowInfo(0, 0).crTextColor; }), true,
     "ANALToolProperty.atp"},
    {"PencilLine", "0501", "Chart", DrawTool(ANAL_TOOL_FREE_LINE, true), DoubleClickTool(true),
     PickAnotherColourOf(tool_dialog_ids::IDC_TOOL_COLOUR), mark_ids::IDC_FREE_SAVE, mark_ids::IDC_FREE_CLOSE,
     mark_ids::IDC_FREE_APPLY, DrawnColour([](const CBasicBlock& pane) {
         const tagANALFreePointInfo record = pane.GetANALMPointInfo(0, 0);
         delete[] record.pPoints;
         return record.crColor;
     }),
     true, "ANALToolProperty.atp"},
    {"StrategyMarks", "1403", "Strategy Chart", {},
     [](ChartScreen& s, std::function<void()> inside) {
         CObjectIndex* strategy = ObjectNamed(*s.pane, 8);
         ASSERT_TRUE(strategy) << "the strategy chart shows no strategy";
         ASSERT_TRUE(SelectByTitleOf(s, *strategy));
         QStringList entries;
         RightClickAndChoose(s.widget, QPoint(s.widget->width() / 3, s.widget->height() / 3),
                             QStringLiteral("속성설정"), entries, inside);
         ASSERT_TRUE(entries.contains(QStringLiteral("속성설정"))) << entries.join(u' ').toStdString();
     },
     [](CDialog& dialog) {
         // The buy entries' marks go to the next place ("Up", "Down", "Bottom").
         auto* position = qobject_cast<QComboBox*>(dialog.GetDlgItem(logic_dialog_ids::IDC_OBJECT_COMBO_POS));
         ASSERT_TRUE(position);
         const int next = (position->currentIndex() + 1) % 3;
         position->setCurrentIndex(next);
         emit position->activated(next);
     },
     object_dialog_ids::IDC_LOGIC_BUTTON_SAVE, object_dialog_ids::IDC_LOGIC_BUTTON_CANCEL,
     object_dialog_ids::IDC_LOGIC_BUTTON_APPLY,
     [](ChartScreen& s) {
         const CObjectIndex* strategy = ObjectNamed(*s.pane, 8);
         if (!strategy || strategy->GetObjElementCount() < 1)
             return QStringLiteral("no strategy");
         return QStringLiteral("position %1").arg(strategy->GetObjElement(0)->GetSubInfo2());
     },
     true},
    {"SignalMarks", "0501", "Chart", AddLogicObject(9, "거래량급감"), DoubleClickTitleOf(9),
     [](CDialog& dialog) { PickNext(dialog, logic_dialog_ids::IDC_OBJECT_COMBO_POS); },
     object_dialog_ids::IDC_LOGIC_BUTTON_SAVE, object_dialog_ids::IDC_LOGIC_BUTTON_CANCEL,
     object_dialog_ids::IDC_LOGIC_BUTTON_APPLY, MarkOf(9), false},
    {"RegionColour", "0501", "Chart", AddLogicObject(11, "Chaikin'sOscillator과열구간"), DoubleClickTitleOf(11),
     [](CDialog& dialog) {
         PickAnotherColour(dynamic_cast<CColourPicker*>(dialog.GetDlgItem(logic_dialog_ids::IDC_OBJECT_COLOUR)));
     },
     object_dialog_ids::IDC_LOGIC_BUTTON_SAVE, object_dialog_ids::IDC_LOGIC_BUTTON_CANCEL,
     object_dialog_ids::IDC_LOGIC_BUTTON_APPLY, MarkOf(11), true},
    {"PatternMark", "0501", "Chart", AddLogicObject(10, "망치형"), DoubleClickTitleOf(10),
     [](CDialog& dialog) { PickNext(dialog, logic_dialog_ids::IDC_OBJECT_COMBO_MARK); },
     object_dialog_ids::IDC_LOGIC_BUTTON_SAVE, object_dialog_ids::IDC_LOGIC_BUTTON_CANCEL,
     object_dialog_ids::IDC_LOGIC_BUTTON_APPLY, MarkOf(10), false},
    // An indicator of one line and one of several, added as the task bar adds them: another
    // colour of the first line.
    {"OneLineIndicator", "0501", "Chart", AddLogicObject(2, "VolumeROC"), DoubleClickTitleOf(2, "VolumeROC"),
     AnotherLineColourIn<CObjectIndica1LineDlg>(), object_dialog_ids::IDC_LOGIC_BUTTON_SAVE,
     object_dialog_ids::IDC_LOGIC_BUTTON_CANCEL, object_dialog_ids::IDC_LOGIC_BUTTON_APPLY, MarkOf(2, "VolumeROC"), true,
     "Logic/Indica/New_VolumeROC.ind"},
    {"NLineIndicator", "0501", "Chart", AddLogicObject(2, "MACD"), DoubleClickTitleOf(2, "MACD"),
     AnotherLineColourIn<CObjectIndicaNLineDlg>(), object_dialog_ids::IDC_LOGIC_BUTTON_SAVE,
     object_dialog_ids::IDC_LOGIC_BUTTON_CANCEL, object_dialog_ids::IDC_LOGIC_BUTTON_APPLY, MarkOf(2, "MACD"), true,
     "Logic/Indica/New_MACD.ind"},
    {"OverlayPriceRatio", "0501", "Chart",
     [](ChartScreen& s) {
         // "기본차트+렌꼬" of the task bar's overlay list.
         auto* control = dynamic_cast<CChartCtrl*>(s.chart);
         ASSERT_TRUE(control);
         special_as_seen::ClickTaskBarRow(*control, 32803);
         if (::testing::Test::HasFatalFailure())
             return;
         ASSERT_TRUE(WaitUntil([&] { return int(s.pane->GetCalcPriceKind()) == 13; }, 10000)) << "no Renko overlay";
     },
     [](ChartScreen& s, std::function<void()> inside) {
         // The overlay's settings sit on the chart's menu while it is shown.
         QStringList entries;
         RightClickAndChoose(s.widget, QPoint(s.widget->width() / 3, s.widget->height() / 3),
                             QStringLiteral("중첩설정"), entries, inside);
         ASSERT_TRUE(entries.contains(QStringLiteral("중첩설정"))) << entries.join(u' ').toStdString();
     },
     [](CDialog& dialog) {
         // Bricks of a ratio: "비율" and a ratio other than the one shown.
         auto* mode = qobject_cast<QComboBox*>(dialog.GetDlgItem(logic_dialog_ids::IDC_PRICE_COMBO));
         auto* ratio = qobject_cast<QLineEdit*>(dialog.GetDlgItem(logic_dialog_ids::IDC_PRICE_EDIT_RATIO));
         ASSERT_TRUE(mode && ratio);
         mode->setCurrentIndex(1);
         emit mode->activated(1);
         const QString next = ratio->text().startsWith(QStringLiteral("2.75")) ? QStringLiteral("1.5") : QStringLiteral("2.75");
         ratio->clear();
         QTest::keyClicks(ratio, next);
     },
     object_dialog_ids::IDC_LOGIC_BUTTON_SAVE, object_dialog_ids::IDC_LOGIC_BUTTON_CANCEL,
     object_dialog_ids::IDC_LOGIC_BUTTON_APPLY,
     [](ChartScreen& s) {
         return QStringLiteral("mode %1 ratio %2").arg(s.pane->GetCalcObjI_Info()).arg(s.pane->GetCalcObjD_Info());
     },
     true},
    {"MarketItem", "0501", "Chart",
     [](ChartScreen& s) {
         // The investors' item as the market task page adds it; the host is told to fetch its
         // data.
         s.chart->AddMarketChartObject(s.chart->GetChartID(0), QStringLiteral("투자자_외국인"), 1, 0);
         ASSERT_TRUE(ObjectNamed(*s.pane, 4)) << "the market item was not added";
         // Its pane and title laid out once its data has come.
         Settle(s);
     },
     DoubleClickTitleOf(4),
     [](CDialog& dialog) {
         PickAnotherColour(dynamic_cast<CColourPicker*>(dialog.GetDlgItem(object_dialog_ids::IDC_LOGIC_COLOUR_LINE)));
     },
     object_dialog_ids::IDC_LOGIC_BUTTON_SAVE, object_dialog_ids::IDC_LOGIC_BUTTON_CANCEL,
     object_dialog_ids::IDC_LOGIC_BUTTON_APPLY, MarkOf(4), false, "Logic/Market/New_투자자_외국인.ind"},
    {"NewsMarks", "0501", "Chart",
     [](ChartScreen& s) {
         // The news item as the market task page adds it (its "뉴스" folder).
         s.chart->AddFMChartObject(s.chart->GetChartID(0), 2, 7, QStringLiteral("뉴스_종합"), 0);
         ASSERT_TRUE(ObjectNamed(*s.pane, 4, QStringLiteral("뉴스_종합"))) << "the news item was not added";
         Settle(s);
     },
     [](ChartScreen& s, std::function<void()> inside) {
         // A double click on its title selects it (and asks the host for its news screen);
         // its menu's "속성설정" then opens the news dialog.
         CObjectIndex* news = ObjectNamed(*s.pane, 4, QStringLiteral("뉴스_종합"));
         ASSERT_TRUE(news);
         const CRect title = news->GetObjTitleRect();
         ASSERT_FALSE(title.IsRectEmpty()) << "the news shows no title";
         const QPoint centre((title.left + title.right) / 2, (title.top + title.bottom) / 2);
         DoubleClickAt(s.widget, centre);
         ASSERT_EQ(s.pane->GetObjectSelectedKind(), 4) << "the double click did not select the news";
         QStringList entries;
         RightClickAndChoose(s.widget, centre, QStringLiteral("속성설정"), entries, inside);
         ASSERT_TRUE(entries.contains(QStringLiteral("속성설정"))) << entries.join(u' ').toStdString();
     },
     [](CDialog& dialog) {
         ASSERT_TRUE(dynamic_cast<CObjectNewsDlg*>(&dialog)) << "not the news dialog";
         PickAnotherColour(dynamic_cast<CColourPicker*>(dialog.GetDlgItem(logic_dialog_ids::IDC_NEWS_COLOUR)));
     },
     object_dialog_ids::IDC_LOGIC_BUTTON_SAVE, object_dialog_ids::IDC_LOGIC_BUTTON_CANCEL,
     object_dialog_ids::IDC_LOGIC_BUTTON_APPLY,
     [](ChartScreen& s) {
         // The news list by its scale: the chart's status brings it back as an indicator.
         for (int b = 0; b < s.pane->GetBlockCount(); ++b)
             if (CDrawBlock* block = s.pane->GetDrawBlock(b))
                 for (const CObjectIndex* object : block->m_arrObject)
                     if (object->GetObjYScaleType() == 7 && object->GetObjElementCount() > 0)
                         return ColourText(object->GetObjElement(0)->GetLineColor());
         return QStringLiteral("none");
     },
     true, "Logic/Market/New_뉴스_종합.ind"},
    {"EventRule", "0501", "Chart",
     [](ChartScreen& s) {
         // The event bar shown as the whole-chart settings show it, watching the selected
         // chart only ("선택차트").
         SendMessage(s.chart->GetChartHandle(), WM_CHART_BAR_RESIZE, 4, 1);
         QRadioButton* selected = nullptr;
         WaitUntil([&] {
             for (QRadioButton* radio : s.control->GetCtrlWindow()->findChildren<QRadioButton*>())
                 if (radio->text() == QStringLiteral("선택차트") && radio->isVisible())
                     selected = radio;
             return selected != nullptr;
         }, 5000);
         ASSERT_TRUE(selected) << "the event bar did not show";
         QTest::mouseClick(selected, Qt::LeftButton);
     },
     [](ChartScreen& s, std::function<void()> inside) {
         // The bar's "설정" opens the rule dialog.
         QPushButton* setting = nullptr;
         for (QPushButton* button : s.control->GetCtrlWindow()->findChildren<QPushButton*>())
             if (button->text() == QStringLiteral("설정") && button->isVisible())
                 setting = button;
         ASSERT_TRUE(setting) << "the event bar has no 설정";
         QTimer::singleShot(0, s.widget, inside);
         QTest::mouseClick(setting, Qt::LeftButton);
     },
     [](CDialog& dialog) {
         // "현재가 ... 상향돌파" at a price the bars never reach.
         auto* kind = qobject_cast<QComboBox*>(dialog.GetDlgItem(event_observe::IDC_OBS_COMMON_EVENT));
         auto* value = qobject_cast<QLineEdit*>(dialog.GetDlgItem(event_observe::IDC_OBS_COMMON_VALUE));
         ASSERT_TRUE(kind && value);
         kind->setCurrentIndex(52 - 26);
         emit kind->activated(52 - 26);
         value->setText(QStringLiteral("99999"));
         QTest::mouseClick(dialog.GetDlgItem(event_observe::IDC_OBS_COMMON_IN), Qt::LeftButton);
     },
     event_observe::IDC_OBS_APPLY, event_observe::IDC_OBS_EXIT, 0,
     [](ChartScreen& s) {
         // The rules the pane watches and the event bar's scope.
         const auto* control = dynamic_cast<const CChartCtrl*>(s.chart);
         QStringList rules{QStringLiteral("scope %1").arg(control ? control->GetEventTotChart() : -1)};
         for (int i = 0; i < s.pane->GetEventHistorySize(); ++i) {
             const tagEventHistoryInfo rule = s.pane->GetEventHistoryData(i);
             rules << QStringLiteral("%1 %2").arg(rule.nEventKind).arg(rule.dCommonValue1);
         }
         return rules.join(u',');
     },
     false},
};

void PrintTo(const DialogRow& row, std::ostream* os)
{
    *os << row.name;
}

class ChartDialogs : public ::testing::TestWithParam<DialogRow> {
protected:
    // Opens the row's screen (start false: in the running terminal).
    void Open(SampleTerminal& terminal, ChartScreen& s, bool start)
    {
        const DialogRow& row = GetParam();
        // VIC's market stands still (a fixture of its own replaces the sample's, without
        // moves): no trade moves the chart while its pictures are compared.
        if (start) {
            ASSERT_TRUE(terminal.sample.install.writeFile(QStringLiteral("still-market.txt"),
                                                          "[market VIC]\nkind stock\nname Vingroup\nmarket-type 1\n"
                                                          "price 42000\nmove 0\n"));
            terminal.sample.doubleOptions = {QStringLiteral("--fixtures"),
                                             terminal.sample.install.path(QStringLiteral("still-market.txt"))};
        }
        OpenChartScreen(terminal, s, QLatin1String(row.screen), QLatin1String(row.title), start);
        if (HasFatalFailure())
            return;
        Settle(s);
    }

    // Opens the row's dialog, changes its setting (unless only looking) and presses the
    // buttons in turn.
    void Edit(ChartScreen& s, std::initializer_list<UINT> buttons, bool change = true)
    {
        const QList<UINT> pressed(buttons);
        const DialogRow& row = GetParam();
        bool opened = false;
        row.open(s, [&] {
            auto* dialog = dynamic_cast<CDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            opened = true;
            const auto closing = qScopeGuard([dialog] {
                if (dialog->isVisible())
                    dialog->done(-7);
            });
            if (change)
                row.change(*dialog);
            for (UINT button : pressed)
                if (dialog->isVisible())
                    QTest::mouseClick(dialog->GetDlgItem(button), Qt::LeftButton);
        });
        ASSERT_TRUE(opened) << "the dialog did not open";
        Settle(s);
    }
};

TEST_P(ChartDialogs, OkChangesTheChartAndTheChangeIsThereAfterTheScreenReopens)
{
    const DialogRow& row = GetParam();
    SampleTerminal terminal;
    ChartScreen s;
    Open(terminal, s, true);
    if (HasFatalFailure())
        return;
    if (row.prepare)
        row.prepare(s);
    if (HasFatalFailure())
        return;
    Settle(s);
    const QString before = row.state(s);
    const QImage pictureBefore = Picture(s);
    const QString user = s.chart->GetPathChtUser();
    const QMap<QString, QByteArray> filesBefore = UserChartFiles(user);
    Edit(s, {row.ok});
    if (HasFatalFailure())
        return;
    const QString after = row.state(s);
    EXPECT_NE(after, before) << "OK changed nothing the chart shows";
    if (row.writes) {
        const QMap<QString, QByteArray> filesAfter = UserChartFiles(user);
        const QString kept = QString::fromUtf8(row.writes);
        EXPECT_TRUE(filesAfter.contains(kept)) << row.writes << " was not written";
        EXPECT_NE(filesAfter.value(kept), filesBefore.value(kept)) << row.writes << " kept no change";
    }
    if (row.drawn)
        EXPECT_NE(Picture(s), pictureBefore) << "the chart's picture did not change";

    QPointer<CShellChildFrame> screen(ScreenWindowOf(s.control->GetCtrlWindow()));
    ASSERT_TRUE(screen);
    screen->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.isNull(); }, 10000)) << "the screen did not close";
    ChartScreen again;
    Open(terminal, again, false);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(WaitUntil([&] { return row.state(again) == after; }, 10000))
        << "after reopening: " << row.state(again).toStdString() << ", set: " << after.toStdString();
}

TEST_P(ChartDialogs, CloseWithoutApplyLeavesTheChartAndItsFiles)
{
    const DialogRow& row = GetParam();
    SampleTerminal terminal;
    ChartScreen s;
    Open(terminal, s, true);
    if (HasFatalFailure())
        return;
    if (row.prepare)
        row.prepare(s);
    if (HasFatalFailure())
        return;
    // Opened and closed once first, so that the object is selected as after the edit.
    Edit(s, {row.close}, false);
    if (HasFatalFailure())
        return;
    const QString user = s.chart->GetPathChtUser();
    const QString before = row.state(s);
    const QImage pictureBefore = Picture(s);
    const QMap<QString, QByteArray> filesBefore = UserChartFiles(user);
    Edit(s, {row.close});
    if (HasFatalFailure())
        return;
    EXPECT_EQ(row.state(s), before);
    EXPECT_EQ(Picture(s), pictureBefore) << "the picture changed";
    const QMap<QString, QByteArray> filesAfter = UserChartFiles(user);
    EXPECT_EQ(filesAfter.keys(), filesBefore.keys());
    for (auto it = filesBefore.cbegin(); it != filesBefore.cend(); ++it)
        EXPECT_EQ(filesAfter.value(it.key()), it.value()) << it.key().toStdString() << " changed";
}

// The dialogs with an Apply.
class ChartDialogsApply : public ChartDialogs {};

std::vector<DialogRow> RowsWithApply()
{
    std::vector<DialogRow> rows;
    for (const DialogRow& row : kRows)
        if (row.apply)
            rows.push_back(row);
    return rows;
}

TEST_P(ChartDialogsApply, CloseAfterApplyKeepsTheAppliedChange)
{
    const DialogRow& row = GetParam();
    SampleTerminal terminal;
    ChartScreen s;
    Open(terminal, s, true);
    if (HasFatalFailure())
        return;
    if (row.prepare)
        row.prepare(s);
    if (HasFatalFailure())
        return;
    Settle(s);
    const QString before = row.state(s);
    Edit(s, {row.apply, row.close});
    if (HasFatalFailure())
        return;
    EXPECT_NE(row.state(s), before) << "the applied change went with the Close";
}

INSTANTIATE_TEST_SUITE_P(, ChartDialogs, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<DialogRow>& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(, ChartDialogsApply, ::testing::ValuesIn(RowsWithApply()),
                         [](const ::testing::TestParamInfo<DialogRow>& info) { return std::string(info.param.name); });

// The chart's configuration frame ("환경설정" of the chart's menu) on 0501: a new colour of
// the rising candles on the chart type page. Apply shows it on the chart and leaves the
// screen's price styles as they were; OK makes it the candle kind's style in the screen's
// "PriceProperty.inf", where a new chart of the kind takes it from.
TEST(ChartSettingsFrame, OkMakesThePriceStyleTheKindsDefaultAndApplyOnlyShowsIt)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    Settle(s);
    const QString styles = ResolvePath(s.pane->GetPricePropertyFile());
    const QString candles = PriceProperty::KindName(0);
    ASSERT_EQ(s.pane->GetObjPriceType(), 0) << "0501 shows no candles";
    const auto rising = [&] { return QFile::exists(styles) ? GetPrivateProfileInt(candles, QStringLiteral("UpOut"), -1, styles) : -1; };
    const int risingBefore = rising();

    for (const UINT button : {IDC_CONFIG_APPLY, IDC_CONFIG_OK}) {
        SCOPED_TRACE(button == IDC_CONFIG_OK ? "OK" : "Apply");
        COLORREF picked = 0;
        bool opened = false;
        bool changed = false;
        QStringList entries;
        RightClickAndChoose(s.widget, QPoint(s.widget->width() / 3, s.widget->height() / 3), QStringLiteral("환경설정"),
                            entries, [&] {
                                auto* frame = OpenDialog<CConfigMainFrameDlg>();
                                CConfigMainDlg* main = frame ? frame->GetConfigMainDlg() : nullptr;
                                if (!main || !main->GetTabCtrl())
                                    return;
                                opened = true;
                                const auto closing = qScopeGuard([frame] {
                                    if (frame->isVisible())
                                        frame->EndDialog(IDCANCEL);
                                });
                                QTabBar* tabs = main->GetTabCtrl();
                                const int tab = int(CConfigMainDlg::TabCaptions().indexOf(QStringLiteral("차트유형")));
                                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
                                TStackedPageHelper* entry = main->GetPage(CConfigMainDlg::PageOfTab(tab));
                                auto* colour = entry && entry->GetPage()
                                                   ? dynamic_cast<CColourPicker*>(entry->GetPage()->GetDlgItem(chart_type_page::IDC_UP_OUT))
                                                   : nullptr;
                                if (!colour)
                                    return;
                                const COLORREF was = colour->GetColour();
                                PickAnotherColour(colour);
                                picked = colour->GetColour();
                                changed = picked != was;
                                QTest::mouseClick(main->GetDlgItem(button), Qt::LeftButton);
                                if (frame->isVisible())
                                    QTest::mouseClick(main->GetDlgItem(IDC_CONFIG_CLOSE), Qt::LeftButton);
                            });
        ASSERT_TRUE(entries.contains(QStringLiteral("환경설정"))) << entries.join(u' ').toStdString();
        ASSERT_TRUE(WaitUntil([&] { return opened && !OpenDialog<CConfigMainFrameDlg>(); }, 10000))
            << "the configuration frame did not open and close";
        ASSERT_TRUE(changed) << "no new colour was picked on the chart type page";
        Settle(s);
        const CProperty_BASE* shown = s.chart->GetChartGlobalProperty(s.chart->GetChartID(0), 1, 0);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->m_price.m_upOutColor, picked) << "the chart does not show the new colour";
        if (button == IDC_CONFIG_APPLY)
            EXPECT_EQ(rising(), risingBefore) << "Apply wrote the kind's style";
        else
            EXPECT_EQ(rising(), int(picked)) << "OK did not make the colour the candles' style";
    }
}

} // namespace
