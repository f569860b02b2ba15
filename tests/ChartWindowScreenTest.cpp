// The chart window of the sample's chart screen 0501 as a trader uses it, in the running
// terminal against the double: every button of the scroll bar, every row of the chart's
// menu and the screen's menu buttons do what they name, "초기차트" brings back the initial
// picture after a zoom, a scroll and a comparison, the task bar's chart-type marks follow
// a kind change, and the tool bar's user strip shows the tools composed in its wizard.
#include "ChartScreenSupport.h"
#include "DesktopOpener.h"
#include "SampleScreenCharts.h"

#include "ChartDialogs/DataWizardDlg.h"
#include "ChartDialogs/DataWizardIds.h"
#include "ChartDialogs/MessageDlg.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartDialogs/ToolKinds.h"
#include "ChartHost/ChartCtrl.h"
#include "ChartHost/ChartHostTypes.h"
#include "ChartHost/MsgChecktoday.h"
#include "ChartKernel/ChartMessages.h"
#include "ChartWidgets/OddColorListCtrl.h"
#include "platform/CodePage.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/EventHistoryInfo.h"
#include "ChartDialogs/EventObserveDlg.h"
#include "ChartDialogs/EventObserveIds.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"
#include "ChartWidgets/QuoteWnd.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartDataStore/ObjectRecords.h"
#include "ChartEventBar.h"
#include "ChartTaskAllBar.h"
#include "ChartManager.h"
#include "ChartDialogs/DataTraceDlg.h"
#include "ChartScrollBar.h"
#include "ChartTitleBar.h"
#include "ChartToolBar.h"
#include "ChartHost/ToolBarBase.h"
#include "ChildView.h"
#include "UserToolLists.h"
#include "UserToolWizardDlg.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Profile.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QSlider>
#include <QElapsedTimer>
#include <QPointer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QDropEvent>
#include <QUrl>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <functional>

namespace {

// Answers the modal windows that open while it lives: a file dialog is given the file
// named and accepted, every other modal window is noted by its
// title and closed, as a user who only looks would.
class ModalAnswers {
public:
    ModalAnswers()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Answer(); });
        m_timer.start();
    }
    QString file;     // given to the next file dialog
    QStringList seen; // the titles (or class names) of the windows answered
    std::function<bool(QWidget*)> special; // answers a window itself when it returns true

private:
    void Answer()
    {
        // A popup menu is the test's to answer.
        if (QApplication::activePopupWidget())
            return;
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        const QString name = modal->windowTitle().isEmpty() ? QString::fromLatin1(modal->metaObject()->className())
                                                            : modal->windowTitle();
        seen << name;
        if (special && special(modal))
            return;
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            // The dialog lists its folder for a moment after it shows; a name typed before
            // that may be replaced by the proposed one.
            if (m_settling != dialog) {
                m_settling = dialog;
                m_shown.start();
                seen.removeLast();
                return;
            }
            if (m_shown.elapsed() < 200) {
                seen.removeLast();
                return;
            }
            m_settling = nullptr;
            if (!file.isEmpty()) {
                // The user types the name and presses Return.
                if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                    name->setFocus();
                    name->setText(file);
                    QTest::keyClick(name, Qt::Key_Return);
                } else {
                    dialog->selectFile(file);
                    QMetaObject::invokeMethod(dialog, "accept");
                }
                return;
            }
            dialog->reject();
            return;
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
    QTimer m_timer;
    QPointer<QWidget> m_settling;
    QElapsedTimer m_shown;
};

// The row of that text picked in the menu the screen's button opens; false when the menu
// has no such row (the menu is closed then).
bool PickMenuRow(QWidget* button, const QString& text)
{
    bool picked = false;
    std::function<void(int)> look;
    look = [&](int tries) {
        QTimer::singleShot(20, [&, tries] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) {
                if (tries > 0)
                    look(tries - 1);
                return;
            }
            for (QAction* a : menu->actions())
                if (a->text() == text) {
                    menu->setActiveAction(a);
                    picked = true;
                }
            QTest::keyClick(menu, picked ? Qt::Key_Return : Qt::Key_Escape);
        });
    };
    look(250);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(20, 12));
    return picked;
}

// The visible top-level windows, to see which one a command opened.
QSet<QWidget*> ShownWindows()
{
    QSet<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            shown.insert(w);
    return shown;
}

// Closes the windows that are shown now and were not before.
QStringList CloseNewWindows(const QSet<QWidget*>& before)
{
    QStringList names;
    for (QWidget* w : ShownWindows())
        if (!before.contains(w)) {
            names << (w->windowTitle().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->windowTitle());
            w->close();
        }
    return names;
}

// The scroll bar's button of that code in the control's first frame (control id 1400 + code).
QAbstractButton* ScrollButton(QWidget* control, int code)
{
    for (QAbstractButton* button : control->findChildren<QAbstractButton*>())
        if (GetDlgCtrlID(button) == 1400 + code && button->isVisible())
            return button;
    return nullptr;
}

// The frame's horizontal scroll bar (the bar's code 0).
QScrollBar* FrameScrollBar(QWidget* control)
{
    for (QScrollBar* bar : control->findChildren<QScrollBar*>())
        if (bar->orientation() == Qt::Horizontal && bar->isVisible() && bar->maximum() > 0)
            return bar;
    return nullptr;
}

// The scroll bar gets every tool the wizard offers, as the user picks them in "환경설정".
void ChooseEveryScrollTool(QWidget* control, ModalAnswers& answers)
{
    bool chosen = false;
    answers.special = [&chosen](QWidget* modal) {
        auto* wizard = dynamic_cast<CUserListWizardBase*>(modal);
        QAbstractButton* add = wizard ? wizard->Button(user_tool_wizard::IDC_ADD) : nullptr;
        QAbstractButton* ok = wizard ? wizard->Button(user_tool_wizard::IDC_OK) : nullptr;
        if (!add || !ok || !wizard->Offered())
            return false;
        // The tools the default row lacks: the trend lines, the deletes, the exports.
        QTreeWidget* offered = wizard->Offered();
        offered->clearSelection();
        for (int code = 6; code <= 12; ++code)
            for (QTreeWidgetItem* item : offered->findItems(user_tools::ScrollWizardLists::ItemName(code), Qt::MatchExactly))
                item->setSelected(true);
        // Pressed after the answer returns, so that a message the wizard shows is answered too.
        QTimer::singleShot(0, [add, ok, &chosen] {
            add->click();
            ok->click();
            chosen = true;
        });
        return true;
    };
    QAbstractButton* settings = ScrollButton(control, 13);
    ASSERT_TRUE(settings) << "no \"환경설정\" on the scroll bar";
    EXPECT_EQ(settings->toolTip(), QStringLiteral("환경설정"));
    QTest::mouseClick(settings, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(WaitUntil([&] { return chosen; })) << "the scroll bar's wizard did not open: "
                                                   << answers.seen.join(u',').toStdString();
    answers.special = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return ScrollButton(control, 12) != nullptr; })) << "the chosen buttons are not on the bar";
}

// A setting edited in the frame's record and applied as the configuration's OK applies it.
void ApplyEditedSetting(ChartScreen& s, const std::function<void(CProperty_BASE&)>& edit)
{
    CProperty_BASE* record = s.chart->GetChartGlobalProperty(s.chart->GetChartID(0), 1, 0);
    ASSERT_TRUE(record);
    edit(*record);
    ::SendMessage(s.chartWnd, WM_CHART_PROPERTY_CHANGE, 8, 0);
}

// Two points drawn with the armed tool in the price pane; each further line lies lower.
void DrawWithTool(ChartScreen& s, int line = 0)
{
    s.widget->grab();
    const int down = line * s.widget->height() / 12;
    const QPoint from(s.widget->width() / 4, s.widget->height() / 4 + down);
    const QPoint to(s.widget->width() / 2, s.widget->height() / 3 + down);
    QTest::mousePress(s.widget, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(s.widget, to);
    QTest::mouseRelease(s.widget, Qt::LeftButton, Qt::NoModifier, to);
}

struct ScrollRow {
    int code;
    const char* tip;
    // What the button must change, checked after the click.
    std::function<void(ChartScreen&, int frame, const QString& file)> check;
    int drawFirst = 0; // lines drawn before the click
};

TEST(ChartWindow, EveryScrollBarButtonDoesWhatItNames)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    QWidget* control = s.control->GetCtrlWindow();
    const int frame = s.chart->GetChartID(0);
    ModalAnswers answers;
    ChooseEveryScrollTool(control, answers);
    if (HasFatalFailure())
        return;
    QTemporaryDir out;

    int viewBefore = 0;
    int linesBefore = 0;
    const ScrollRow rows[] = {
        {3, "확대", [&](ChartScreen& c, int f, const QString&) { EXPECT_LT(c.chart->GetPacketViewSize(f), viewBefore); }},
        {4, "축소", [&](ChartScreen& c, int f, const QString&) { EXPECT_GT(c.chart->GetPacketViewSize(f), viewBefore); }},
        {5, "전체보기",
         [&](ChartScreen& c, int f, const QString&) {
             EXPECT_EQ(c.chart->GetPacketViewSize(f), c.chart->GetPacketTotSize(f));
         }},
        {6, "[추세선]직선", [](ChartScreen& c, int, const QString&) { EXPECT_EQ(c.pane->GetANALToolType(), ANAL_TOOL_TREND_LINE); }},
        {7, "[추세선]수직", [](ChartScreen& c, int, const QString&) { EXPECT_EQ(c.pane->GetANALToolType(), 6); }},
        {8, "[추세선]수평", [](ChartScreen& c, int, const QString&) { EXPECT_EQ(c.pane->GetANALToolType(), 5); }},
        // Delete takes the selected line (the one drawn last) and leaves the other; delete all
        // takes every line.
        {9, "[추세선]삭제", [&](ChartScreen& c, int, const QString&) { EXPECT_EQ(c.pane->GetANALToolCount(), linesBefore - 1); },
         2},
        {10, "[추세선]전체삭제", [](ChartScreen& c, int, const QString&) { EXPECT_EQ(c.pane->GetANALToolCount(), 0); },
         2},
        {11, "엑셀저장",
         [](ChartScreen& c, int, const QString& file) {
             EXPECT_TRUE(WaitUntil([&] { return QFileInfo(file).size() > 0; }))
                 << "no data file " << file.toStdString() << " (" << c.chart->GetPacketTotSize(c.chart->GetChartID(0))
                 << " bars)";
         }},
        {12, "이미지저장",
         [](ChartScreen&, int, const QString& file) {
             EXPECT_TRUE(WaitUntil([&] { return QFileInfo(file).size() > 0; })) << "no picture " << file.toStdString();
         }},
    };
    for (const ScrollRow& row : rows) {
        SCOPED_TRACE(row.tip);
        for (int line = 0; line < row.drawFirst; ++line) {
            const int drawn = s.pane->GetANALToolCount();
            s.chart->ChangeANALToolType(ENANALToolType(ANAL_TOOL_TREND_LINE), 1, 0);
            DrawWithTool(s, line);
            ASSERT_TRUE(WaitUntil([&] { return s.pane->GetANALToolCount() > drawn; })) << "no line to delete";
        }
        linesBefore = s.pane->GetANALToolCount();
        if (row.code == 4)
            s.chart->SetPacketViewSize(frame, 40);
        viewBefore = s.chart->GetPacketViewSize(frame);
        answers.file = out.filePath(QStringLiteral("scroll-%1.%2").arg(row.code).arg(row.code == 11 ? "csv" : "png"));
        QAbstractButton* button = ScrollButton(control, row.code);
        ASSERT_TRUE(button) << "no button " << row.code;
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(row.tip));
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::qWait(50);
        row.check(s, frame, answers.file);
        // A tool left armed is let go, as a second click does; the button shows which tool
        // the frame holds, and only that one.
        if (row.code >= 6 && row.code <= 8) {
            EXPECT_TRUE(button->isDown()) << "the armed tool's button is not shown pressed";
            for (int other = 6; other <= 8; ++other)
                if (QAbstractButton* rest = ScrollButton(control, other); rest && other != row.code)
                    EXPECT_FALSE(rest->isDown()) << "button " << other << " stays pressed";
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
            EXPECT_TRUE(WaitUntil([&] { return s.pane->GetANALToolType() != ANAL_TOOL_TREND_LINE && s.pane->GetANALToolType() < 4; }))
                << "the tool stays armed: " << s.pane->GetANALToolType();
            EXPECT_FALSE(button->isDown()) << "the let-go tool's button stays pressed";
        }
    }
    control->window()->grab().save(QDir::tempPath() + QStringLiteral("/chart-window-scroll-bar.png"));
}

// A trend line drawn on the chart and the mouse left resting on it: the chart's tool tip names
// the line and gives its dates and prices; off the line the tool tip goes.
TEST(ChartWindow, ALineUnderTheMouseShowsItsToolTip)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    ASSERT_GE(s.pane->GetToolTipEx(), 1) << "the sample's chart shows no tool tips";
    s.chart->ChangeANALToolType(ENANALToolType(ANAL_TOOL_TREND_LINE), 1, 0);
    DrawWithTool(s);
    ASSERT_TRUE(WaitUntil([&] { return s.pane->GetANALToolCount() > 0; })) << "no line was drawn";
    // Drawing ends as the control ends continuous drawing; the drawing cursor goes with the
    // next click in the chart.
    s.chart->ChangeANALToolType(ENANALToolType(-1), 0, 0);
    const QPoint from(s.widget->width() / 4, s.widget->height() / 4);
    const QPoint to(s.widget->width() / 2, s.widget->height() / 3);
    const QPoint away(s.widget->width() * 3 / 4, s.widget->height() / 2);
    QTest::mouseClick(s.widget, Qt::LeftButton, {}, away);
    ASSERT_TRUE(WaitUntil([&] { return s.pane->GetRBlockCursor() != 14; })) << "the drawing cursor stays";
    QWidget* top = s.widget->window();
    const QPoint onLine = (from + to) / 2;
    const QString name = GetANALToolName(ANAL_TOOL_TREND_LINE);
    // A tip shows from the second move over one bar: the mouse rests there, moving a pixel.
    const auto restAt = [&](QPoint at) {
        for (const int dx : {0, 1, 0}) {
            QTest::mouseMove(top->windowHandle(), s.widget->mapTo(top, at + QPoint(dx, 0)));
            QTest::qWait(20);
        }
    };
    ASSERT_TRUE(WaitUntil(
        [&] {
            restAt(onLine);
            return s.pane->GetToolTipExText().startsWith(name + QStringLiteral("$\n"));
        },
        5000))
        << "tool tip \"" << s.pane->GetToolTipExText().toStdString() << "\" cursor " << s.pane->GetRBlockCursor();
    const QString tip = s.pane->GetToolTipExText();
    EXPECT_GE(tip.count(QStringLiteral("가격:")), 2) << tip.toStdString();
    EXPECT_FALSE(s.pane->GetToolTipExRect().IsRectEmpty());
    // Far below the line, in the price block: no tool, no tool tip.
    EXPECT_TRUE(WaitUntil(
        [&] {
            restAt(away);
            return !s.pane->GetToolTipExText().startsWith(name);
        },
        5000))
        << "tool tip \"" << s.pane->GetToolTipExText().toStdString() << "\"";
}

// "추가데이터" on the compact chart's scroll bar, once its setting "하단 영역 추가데이터 버튼"
// is applied: the frame asks for the bars before its oldest and shows them.
TEST(ChartWindow, TheMoreDataButtonLoadsOlderBars)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s, QStringLiteral("0503"), QStringLiteral("Compact Chart"));
    if (HasFatalFailure())
        return;
    QWidget* control = s.control->GetCtrlWindow();
    const int frame = s.chart->GetChartID(0);
    ASSERT_EQ(ScrollButton(control, 14), nullptr) << "the button shows before its setting";
    ApplyEditedSetting(s, [](CProperty_BASE& p) { p.m_frame.m_extraDataButton = 1; });
    QAbstractButton* more = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (more = ScrollButton(control, 14)) != nullptr; })) << "no \"추가데이터\" button";
    EXPECT_EQ(more->toolTip(), QStringLiteral("추가데이터"));
    const int total = s.chart->GetPacketTotSize(frame);
    const double oldest = s.chart->GetStartDateTime(frame, 0, 0);
    QTest::mouseClick(more, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(WaitUntil([&] { return s.chart->GetPacketTotSize(frame) > total; }, 15000))
        << "no older bars: " << s.chart->GetPacketTotSize(frame);
    EXPECT_LT(s.chart->GetStartDateTime(frame, 0, 0), oldest) << "the new bars are not older than the first";

    // The screen's limit on the bars of one chart ("MainProperty.inf", FASTMODE MaxData),
    // reached: the next press tells the trader and asks for nothing.
    const QString settings = GetPath_Local(s.chart->GetPathChtUser(), QStringLiteral("0503"))
                             + QStringLiteral("MainProperty.inf");
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("FASTMODE"), QStringLiteral("MaxData"), QStringLiteral("1"),
                                          settings));
    const int loaded = s.chart->GetPacketTotSize(frame);
    QTest::mouseClick(more, Qt::LeftButton, {}, QPoint(5, 5));
    const QString refusal = QStringLiteral("최대 데이터 갯수인 1를 초과 할수 없습니다");
    EXPECT_TRUE(WaitUntil([&] {
        for (CMessageDlg* message : control->findChildren<CMessageDlg*>())
            if (message->isVisible() && message->GetMessage() == refusal)
                return true;
        return false;
    }, 5000)) << "the limit was not told";
    EXPECT_EQ(s.chart->GetPacketTotSize(frame), loaded);
}

// "스크롤위치 수치표현" on the compact chart, once applied: the mouse moving over the chart
// (moved on the main window, as the pointer moves, so that a window on top would take it)
// shows the scroll bar's quote window with the values of the bar under it.
TEST(ChartWindow, TheCompactChartsQuoteWindowShowsTheValuesUnderTheMouse)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s, QStringLiteral("0503"), QStringLiteral("Compact Chart"));
    if (HasFatalFailure())
        return;
    // The compact chart's own settings frame does not offer it: the test puts it in the
    // chart's settings record and applies it as the configuration frame applies it.
    ApplyEditedSetting(s, [](CProperty_BASE& p) { p.m_draw.m_valueAtScrollPosition = 1; });
    ASSERT_EQ(s.pane->IsExistScrollQuote(), 1) << "the setting did not reach the pane";
    QWidget* control = s.control->GetCtrlWindow();
    QWidget* top = s.widget->window();
    s.widget->grab();
    const auto quote = [&]() -> CQuoteWnd* {
        for (QWidget* child : control->findChildren<QWidget*>())
            if (auto* window = dynamic_cast<CQuoteWnd*>(child))
                return window;
        return nullptr;
    };
    const QString before = quote() ? quote()->m_strText : QString();
    for (const double x : {0.3, 0.5, 0.7}) {
        const QPoint at(int(s.widget->width() * x), s.widget->height() / 2);
        QTest::mouseMove(top->windowHandle(), s.widget->mapTo(top, at));
        QTest::qWait(20);
    }
    ASSERT_TRUE(WaitUntil([&] { return quote() && quote()->isVisible(); }, 5000)) << "no quote window shows";
    EXPECT_TRUE(WaitUntil([&] { return !quote()->m_strText.isEmpty() && quote()->m_strText != before; }, 5000))
        << "the quote window shows \"" << quote()->m_strText.toStdString() << "\"";
    top->grab().save(QDir::tempPath() + QStringLiteral("/chart-0503-quote.png"));
}

// The chart's menu row with that id: picked from the menu the right button opens. text
// gets the row's text, or the rows offered when there is none.
bool PickMenuRow(ChartScreen& s, int id, QString& text)
{
    bool picked = false;
    QTimer look;
    look.setInterval(20);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        look.stop();
        QStringList offered;
        // The row is the menu's answer: a row of a popup is reached as the user does, the
        // popup opened from its item with the right arrow key.
        for (QAction* top : menu->actions()) {
            const QList<QAction*> inner = top->menu() ? top->menu()->actions() : QList<QAction*>{top};
            for (QAction* a : inner) {
                offered << a->text();
                if (a->menu() || a->data().toInt() != id || (a != top && !top->menu()))
                    continue;
                text = a->text();
                picked = true;
                menu->setActiveAction(top);
                if (a == top) {
                    QTest::keyClick(menu, Qt::Key_Return);
                    return;
                }
                QTest::keyClick(menu, Qt::Key_Right);
                QMenu* sub = top->menu();
                WaitUntil([&] { return sub->isVisible(); }, 2000);
                sub->setActiveAction(a);
                QTest::keyClick(sub, Qt::Key_Return);
                return;
            }
        }
        text = offered.join(u'|');
        menu->close();
    });
    look.start();
    const QPoint at(s.widget->width() / 3, s.widget->height() / 3);
    QTest::mousePress(s.widget, Qt::RightButton, {}, at);
    QTest::mouseRelease(s.widget, Qt::RightButton, {}, at);
    QTest::qWait(50);
    if (!picked && text.isEmpty())
        text = QStringLiteral("no menu opened (the chart %1)").arg(s.widget->isEnabled() ? "takes input" : "is disabled");
    return picked;
}

enum class Change { Window, Trace, Modal, File, Clipboard, ToolTipMode, InitialView, Arrangement, StatusFile, ChartSheet };

struct MenuRow {
    int id;
    const char* text;
    Change change;
    int value = 0;       // the tool-tip mode, or the file's extension index
    bool opened = false; // the written file is opened with the desktop's program for it
    const char* dialog = nullptr; // the title of the dialog a Modal row opens
};

TEST(ChartWindow, EveryRowOfTheChartMenuDoesWhatItNames)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    const int frame = s.chart->GetChartID(0);
    // The written files are opened with a noting opener, not the desktop's programs.
    const NotingDesktopOpener opener;
    ModalAnswers answers;
    QTemporaryDir out;
    const QString saveFolder = ResolvePath(GetPath_Local_Save(s.chart->GetPathChtUser(), QStringLiteral("0501")));
    const MenuRow rows[] = {
        {32899, "기본차트", Change::Modal, 0, false, "경고"},
        {32827, "초기차트", Change::InitialView},
        {32848, "초기차트지정", Change::StatusFile},
        {32902, "환경설정", Change::Modal, 0, false, "차트 환경 설정"},
        {32810, "지표설정", Change::Modal, 0, false, "지표 환경 설정"},
        {32912, "차트템플릿", Change::Window},
        {32904, "좌우수치조회창", Change::Trace},
        {32905, "기본수치조회창", Change::Window},
        {32818, "데이터그리드", Change::Window},
        {32907, "텍스트", Change::ToolTipMode, 1},
        {32908, "상세조회", Change::ToolTipMode, 2},
        {32909, "돋보기", Change::ToolTipMode, 3},
        {32906, "해제", Change::ToolTipMode, 0},
        {32812, "가로배열", Change::Arrangement},
        {32813, "세로배열", Change::Arrangement, 1},
        {32814, "바둑판식배열", Change::Arrangement, 2},
        {32910, "수식관리자", Change::Modal, 0, false, "수식 관리자"},
        {32915, "차트인쇄", Change::Modal, 0, false, "Print"},
        {32924, "클립보드", Change::Clipboard},
        {32925, "파일저장", Change::File, 1},
        {32918, "엑셀데이터", Change::File, 2},
        {32917, "텍스트", Change::File, 3},
        {32916, "클립보드", Change::Clipboard},
        {32919, "Html", Change::File, 4},
        {32843, "엑셀차트", Change::ChartSheet},
        {32846, "PDF", Change::File, 5, true},
        {32922, "Excel", Change::Modal, 0, false, "Open"},
        {32921, "Text", Change::Modal, 0, false, "Open"},
    };
    for (const MenuRow& row : rows) {
        SCOPED_TRACE(row.text);
        const QSet<QWidget*> before = ShownWindows();
        answers.seen.clear();
        static const char* const kExtensions[] = {"", "png", "csv", "txt", "html", "pdf"};
        answers.file = row.change == Change::File
                           ? out.filePath(QStringLiteral("row-%1.%2").arg(row.id).arg(kExtensions[row.value]))
                           : QString();
        QApplication::clipboard()->clear();
        s.chart->SetPacketViewSize(frame, 30);
        QFile::remove(saveFolder + QStringLiteral("NewChartStatus.lcs"));
        QString text;
        ASSERT_TRUE(PickMenuRow(s, row.id, text)) << "no row " << row.id << ": " << text.toStdString();
        EXPECT_EQ(text, QString::fromUtf8(row.text));
        QTest::qWait(100);
        switch (row.change) {
        case Change::Modal:
            EXPECT_TRUE(WaitUntil([&] { return !answers.seen.isEmpty(); })) << "no dialog opened";
            // The row's own dialog, not a box that refuses it.
            EXPECT_EQ(answers.seen.value(0), QString::fromUtf8(row.dialog));
            break;
        case Change::Window:
            EXPECT_TRUE(WaitUntil([&] { return ShownWindows().size() > before.size(); })) << "no window opened";
            break;
        case Change::Trace: {
            // The trace is on, filled at the window's centre; it shows once the mouse moves
            // over the chart, and follows it.
            CDataTraceDlg* trace = nullptr;
            for (QWidget* child : s.widget->findChildren<QWidget*>())
                if (auto* each = dynamic_cast<CDataTraceDlg*>(child))
                    trace = each;
            ASSERT_TRUE(trace) << "no trace window";
            EXPECT_FALSE(trace->isVisible()) << "shown before the mouse moved";
            const QRect chart = s.pane->GetBasicBlockRegion().ToQRect();
            for (const QPoint at : {chart.center(), chart.center() + QPoint(chart.width() / 8, 0)})
                QTest::mouseMove(s.widget, at);
            EXPECT_TRUE(WaitUntil([&] { return trace->isVisible(); })) << "the trace never showed";
            // The row again switches it off.
            ASSERT_TRUE(PickMenuRow(s, row.id, text));
            EXPECT_TRUE(WaitUntil([&] { return !trace->isVisible(); })) << "the trace stays";
            break;
        }
        case Change::File: {
            // The dialog named the file; the writer may add its extension.
            const QString base = answers.file;
            EXPECT_TRUE(WaitUntil([&] {
                const QFileInfoList found = QDir(out.path()).entryInfoList({QFileInfo(base).fileName() + '*'}, QDir::Files);
                return !found.isEmpty() && found.first().size() > 0;
            })) << "no file " << base.toStdString() << " after " << answers.seen.join(',').toStdString() << " ("
                << s.chart->GetPacketTotSize(frame) << " bars, files " << QDir(out.path()).entryList(QDir::Files).join(',').toStdString() << ")";
            if (row.opened) {
                EXPECT_TRUE(WaitUntil([&] {
                    const QStringList opened = opener.Opened();
                    return !opened.isEmpty() && QFileInfo(opened.last()).fileName().startsWith(QFileInfo(base).fileName());
                })) << "the written file was not opened: " << opener.Opened().join(',').toStdString();
            }
            break;
        }
        case Change::Clipboard:
            EXPECT_TRUE(WaitUntil([] {
                const QMimeData* data = QApplication::clipboard()->mimeData();
                return data && (data->hasImage() || !data->text().isEmpty());
            })) << "nothing on the clipboard";
            break;
        case Change::ToolTipMode:
            EXPECT_EQ(s.pane->GetToolTipEx(), row.value);
            break;
        case Change::InitialView:
            EXPECT_NE(s.chart->GetPacketViewSize(frame), 30) << "the view stayed as it was";
            break;
        case Change::StatusFile:
            EXPECT_TRUE(QFile::exists(saveFolder + QStringLiteral("NewChartStatus.lcs")));
            break;
        case Change::ChartSheet: {
            // The spreadsheet chart is written beside the screen's data.
            const QDir data(ResolvePath(GetPath_Local_Data(s.chart->GetPathChtUser(), QStringLiteral("0501"))));
            EXPECT_TRUE(WaitUntil([&] { return !data.entryList({QStringLiteral("*_chart.xlsx")}, QDir::Files).isEmpty(); }))
                << "no spreadsheet chart in " << data.path().toStdString();
            break;
        }
        case Change::Arrangement:
            EXPECT_EQ(s.pane->GetBlockArrange(), row.value);
            break;
        }
        CloseNewWindows(before);
        QTest::qWait(50);
    }
}

// "데이터불러오기 > Excel", "> Text" and "> 클립보드" on the chart's menu: the user picks a
// file of daily bars (the sample's own, comma-separated, and the same bars but the newest
// three tab-separated) or copied the bars (but the newest five) from another program, and
// the chart shows those bars in place of what it showed: as many as there are rows, the
// newest close the last row's. What the user copied stays on the clipboard.
TEST(ChartWindow, TheImportRowsPutTheChosenBarsInTheChart)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    const int frame = s.chart->GetChartID(0);
    QTemporaryDir out;
    QFile read(RootFile(QStringLiteral("sample/Data/ChartSamples/Sample_Daily.csv")));
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    const QList<QByteArray> sample = read.readAll().trimmed().split('\n');
    ASSERT_GT(sample.size(), 5);
    const struct {
        int id;
        const char* text;
        const char* file;
        char separator;
        int leftOut; // the newest rows the file does not have
    } rows[] = {{32922, "Excel", "mydaily.csv", ',', 0},
                {32921, "Text", "mydaily.txt", '\t', 3},
                {32920, "클립보드", nullptr, '\t', 5}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        const QList<QByteArray> lines = sample.mid(0, sample.size() - row.leftOut);
        QByteArray bytes;
        for (const QByteArray& line : lines)
            bytes += QByteArray(line.trimmed()).replace(',', row.separator) + "\r\n";
        const QString table = row.file ? out.filePath(QString::fromLatin1(row.file)) : QString();
        // Copied text carries its titles as text (the file's are in the local code page).
        const QString copied = QStringLiteral("일시\t시가\t고가\t저가\t종가\t거래량\r\n")
                               + QString::fromLatin1(bytes.mid(bytes.indexOf('\n') + 1));
        if (row.file) {
            QFile write(table);
            ASSERT_TRUE(write.open(QIODevice::WriteOnly));
            write.write(bytes);
        } else {
            QApplication::clipboard()->setText(copied);
        }
        const int bars = int(lines.size()) - 1;
        const double lastClose = lines.last().trimmed().split(',').value(4).toDouble();
        ASSERT_GT(lastClose, 0.0);
        ASSERT_NE(s.chart->GetPacketTotSize(frame), bars) << "the chart's bars look like the file's";

        ModalAnswers answers;
        answers.file = table;
        // The import wizard shows the file's first lines; the user takes the basic columns
        // (date, open, high, low, close, volume), oldest first as the file has them, and
        // confirms.
        bool wizard = false;
        answers.special = [&](QWidget* modal) {
            auto* dialog = dynamic_cast<CDataWizardDlg*>(modal);
            if (!dialog)
                return false;
            if (!wizard) {
                wizard = true;
                QTest::mouseClick(dialog->Button(data_wizard::IDC_WIZARD_BASIC), Qt::LeftButton);
                if (QAbstractButton* newest = dialog->Button(data_wizard::IDC_WIZARD_RECENT_ON_TOP);
                    newest && newest->isChecked())
                    QTest::mouseClick(newest, Qt::LeftButton);
                QTest::mouseClick(dialog->Button(data_wizard::IDC_WIZARD_OK), Qt::LeftButton);
            }
            return true;
        };
        QString text;
        ASSERT_TRUE(PickMenuRow(s, row.id, text)) << text.toStdString();
        EXPECT_EQ(text, QString::fromUtf8(row.text));
        CPacketMemory* prices = s.pane->GetPacket(ENPacketMemoryType(0));
        ASSERT_TRUE(prices);
        EXPECT_TRUE(WaitUntil([&] { return prices->GetPacketSize() == bars; }))
            << prices->GetPacketSize() << " bars after " << answers.seen.join(',').toStdString();
        ASSERT_EQ(prices->GetPacketSize(), bars);
        EXPECT_EQ(prices->GetBasic(bars - 1).dClose, lastClose);
        EXPECT_EQ(s.pane->GetPacketTotSize(), bars);
        EXPECT_TRUE(wizard) << "no import wizard";
        if (!row.file)
            EXPECT_EQ(QApplication::clipboard()->text(), copied);
    }
}

// "데이터저장" on the chart's menu: the user names the file without an extension; each row
// writes its kind under its own extension (a title line and one line a bar, separated by
// commas or tabs, or an html page with the chart's picture beside it) and opens it with
// the desktop's program; "클립보드" puts the tab-separated lines on the clipboard.
TEST(ChartWindow, TheDataSaveRowsWriteTheirKindsAndOpenThem)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    const int bars = s.chart->GetPacketTotSize(s.chart->GetChartID(0));
    ASSERT_GT(bars, 0);
    const NotingDesktopOpener opener;
    QTemporaryDir out;
    ModalAnswers answers;
    // The bar lines of a text: the title line and one a bar, each with that separator.
    const auto barLines = [](const QByteArray& text, char separator) {
        const QList<QByteArray> lines = text.trimmed().split('\n');
        for (const QByteArray& line : lines)
            if (!line.contains(separator))
                return -1;
        return int(lines.size()) - 1;
    };
    const struct {
        int id;
        const char* extension;
        char separator; // 0 for the html page
    } rows[] = {{32918, "csv", ','}, {32917, "txt", '\t'}, {32919, "html", 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.extension);
        answers.file = out.filePath(QStringLiteral("bars-%1").arg(row.id));
        const QString written = answers.file + QLatin1Char('.') + QLatin1String(row.extension);
        QString text;
        ASSERT_TRUE(PickMenuRow(s, row.id, text)) << text.toStdString();
        ASSERT_TRUE(WaitUntil([&] { return QFileInfo(written).size() > 0; }))
            << "no " << written.toStdString() << ": " << QDir(out.path()).entryList(QDir::Files).join(',').toStdString();
        QFile file(written);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        if (row.separator) {
            EXPECT_EQ(barLines(bytes, row.separator), bars);
        } else {
            const QString picture = answers.file + QStringLiteral(".jpg");
            EXPECT_TRUE(bytes.contains("<table"));
            EXPECT_TRUE(bytes.contains(QFileInfo(picture).fileName().toUtf8()));
            EXPECT_FALSE(QImage(picture).isNull()) << "no chart picture beside the page";
        }
        EXPECT_TRUE(WaitUntil([&] { return opener.Opened().contains(written); })) << opener.Opened().join(',').toStdString();
    }
    QApplication::clipboard()->clear();
    QString text;
    ASSERT_TRUE(PickMenuRow(s, 32916, text)) << text.toStdString();
    ASSERT_TRUE(WaitUntil([] { return !QApplication::clipboard()->text().isEmpty(); })) << "nothing on the clipboard";
    EXPECT_EQ(barLines(QApplication::clipboard()->text().toUtf8(), '\t'), bars);
}

// A file of daily bars dragged from the desktop's file manager onto the chart: the user
// confirms the drop from another program, takes the basic columns in the import wizard,
// and the chart shows the file's bars.
TEST(ChartWindow, ADataFileDroppedOnTheChartPutsItsBarsInTheChart)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    const int frame = s.chart->GetChartID(0);
    QTemporaryDir out;
    const QString table = out.filePath(QStringLiteral("dropped.csv"));
    ASSERT_TRUE(QFile::copy(RootFile(QStringLiteral("sample/Data/ChartSamples/Sample_Daily.csv")), table));
    QFile read(table);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = read.readAll().trimmed().split('\n');
    const int rows = int(lines.size()) - 1;
    const double lastClose = lines.last().trimmed().split(',').value(4).toDouble();
    ASSERT_NE(s.chart->GetPacketTotSize(frame), rows) << "the double's bars look like the file's";

    QStringList asked;
    const MessageBoxHook previous = SetMessageBoxHook([&asked](QWidget*, const QString& text, const QString&, UINT) {
        asked << text;
        return IDOK;
    });
    ModalAnswers answers;
    bool wizard = false;
    answers.special = [&](QWidget* modal) {
        auto* dialog = dynamic_cast<CDataWizardDlg*>(modal);
        if (!dialog)
            return false;
        if (!wizard) {
            wizard = true;
            QTest::mouseClick(dialog->Button(data_wizard::IDC_WIZARD_BASIC), Qt::LeftButton);
            if (QAbstractButton* newest = dialog->Button(data_wizard::IDC_WIZARD_RECENT_ON_TOP); newest && newest->isChecked())
                QTest::mouseClick(newest, Qt::LeftButton);
            QTest::mouseClick(dialog->Button(data_wizard::IDC_WIZARD_OK), Qt::LeftButton);
        }
        return true;
    };
    // What a file manager hands over: the file's address, no text.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(table)});
    const QPointF at(s.widget->width() / 2, s.widget->height() / 2);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(s.widget, &enter);
    EXPECT_TRUE(enter.isAccepted()) << "the chart refuses the file";
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(s.widget, &drop);
    SetMessageBoxHook(previous);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(asked, QStringList{QStringLiteral("다른 프로그램에서 Drag&Drop을 실행했습니다.계속 진행 하시겠습니까?")});
    CPacketMemory* prices = s.pane->GetPacket(ENPacketMemoryType(0));
    ASSERT_TRUE(prices);
    EXPECT_TRUE(WaitUntil([&] { return prices->GetPacketSize() == rows; }))
        << prices->GetPacketSize() << " bars after " << answers.seen.join(',').toStdString();
    ASSERT_EQ(prices->GetPacketSize(), rows);
    EXPECT_EQ(prices->GetBasic(rows - 1).dClose, lastClose);
    EXPECT_TRUE(wizard) << "no import wizard";
}

// "초기차트" after a zoom, a scroll and a comparison gives the picture the screen opened with.
TEST(ChartWindow, TheInitialChartUndoesZoomScrollAndComparison)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    QWidget* control = s.control->GetCtrlWindow();
    const int frame = s.chart->GetChartID(0);
    const int view = s.chart->GetPacketViewSize(frame);
    const double newest = s.chart->GetEndDateTime(frame, 0, 1);
    const int kind = int(s.pane->GetPriceKind());

    // Zoom in twice, scroll back, then overlay VNM with the screen's button.
    QAbstractButton* zoomIn = ScrollButton(control, 3);
    ASSERT_TRUE(zoomIn);
    QTest::mouseClick(zoomIn, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(zoomIn, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_LT(s.chart->GetPacketViewSize(frame), view);
    QScrollBar* bar = FrameScrollBar(control);
    ASSERT_TRUE(bar) << "no scroll bar";
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    ASSERT_TRUE(WaitUntil([&] { return s.chart->GetEndDateTime(frame, 0, 1) < newest; }))
        << "the chart did not scroll: " << s.pane->GetStartIndex() << "-" << s.pane->GetEndIndex() << " bar "
        << bar->parentWidget()->metaObject()->className() << " " << bar->value() << "/" << bar->maximum();
    IFormCtrl* form = s.control->GetFormCtrl();
    CCtrlBase* compare = form->FindControl(QStringLiteral("addCompare"));
    ASSERT_TRUE(compare && compare->GetCtrlWindow());
    QTest::mouseClick(compare->GetCtrlWindow(), Qt::LeftButton, {}, QPoint(20, 12));
    ASSERT_TRUE(WaitUntil([&] { return s.window->GetCompareObjCount(0) > 0; }, 15000)) << "no compared item";
    // The chart takes input again once the compared item's bars are in.
    ASSERT_TRUE(WaitUntil([&] { return s.widget->isEnabled(); }, 15000)) << "the chart stays disabled";
    control->window()->grab().save(QDir::tempPath() + QStringLiteral("/chart-window-before-initial.png"));

    QString text;
    ASSERT_TRUE(PickMenuRow(s, 32827, text)) << text.toStdString();
    EXPECT_EQ(text, QStringLiteral("초기차트"));
    ASSERT_TRUE(WaitUntil([&] { return s.window->GetCompareObjCount(0) == 0 && s.chart->GetPacketViewSize(frame) == view; },
                          15000))
        << "view " << s.chart->GetPacketViewSize(frame) << " of " << view << ", compared " << s.window->GetCompareObjCount(0);
    EXPECT_EQ(int(s.pane->GetPriceKind()), kind);
    EXPECT_TRUE(WaitUntil([&] { return s.chart->GetEndDateTime(frame, 0, 1) == newest; }))
        << "the view does not end at the newest bar";
    control->window()->grab().save(QDir::tempPath() + QStringLiteral("/chart-window-initial.png"));
}

// The screen's buttons "환경설정" and "차트틀" open the control's two menus at the pointer.
TEST(ChartWindow, TheScreensMenuButtonsOpenTheControlsMenus)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    IFormCtrl* form = s.control->GetFormCtrl();
    struct Row {
        const char* button;
        const char* first;   // rows the menu must offer
        const char* second;
        const char* third;
    } rows[] = {
        {"settingsMenu", "환경설정", "타이틀바보기", "이벤트바보기"},
        {"workspaceMenu", "등록및삭제", nullptr, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        CCtrlBase* button = form->FindControl(QString::fromUtf8(row.button));
        ASSERT_TRUE(button && button->GetCtrlWindow());
        QStringList offered;
        std::function<void(int)> look;
        look = [&](int tries) {
            QTimer::singleShot(20, [&, tries] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!menu) {
                    if (tries > 0)
                        look(tries - 1);
                    return;
                }
                for (QAction* a : menu->actions())
                    offered << a->text();
                menu->close();
            });
        };
        look(250);
        QTest::mouseClick(button->GetCtrlWindow(), Qt::LeftButton, {}, QPoint(20, 12));
        ASSERT_TRUE(WaitUntil([&] { return !offered.isEmpty(); })) << "no menu opened";
        const QString all = offered.join(u'|');
        EXPECT_TRUE(all.contains(QString::fromUtf8(row.first))) << all.toStdString();
        for (const char* text : {row.second, row.third})
            if (text)
                EXPECT_TRUE(all.contains(QString::fromUtf8(text))) << all.toStdString();
    }
}

// The settings menu's "이벤트바보기" shows the event bar below the frames and, picked again,
// hides it and gives its room back to the frames.
TEST(ChartWindow, TheSettingsMenuShowsAndHidesTheEventBar)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    CCtrlBase* button = s.control->GetFormCtrl()->FindControl(QStringLiteral("settingsMenu"));
    ASSERT_TRUE(button && button->GetCtrlWindow());
    const auto pick = [&](const QString& text) { return PickMenuRow(button->GetCtrlWindow(), text); };
    auto* control = static_cast<CChartCtrl*>(s.chart);
    ASSERT_EQ(control->IsShowEventBar(), 0);
    ASSERT_TRUE(pick(QStringLiteral("이벤트바보기"))) << "the settings menu offers no event bar";
    ASSERT_TRUE(WaitUntil([&] { return control->GetEventBar() && control->GetEventBar()->isVisible(); }));
    EXPECT_EQ(control->IsShowEventBar(), 1);
    const CRect frames = control->GetOnlyChartRect();
    const QRect bar = control->GetEventBar()->geometry();
    EXPECT_GT(bar.height(), 0);
    EXPECT_GE(bar.top(), frames.bottom - 1) << "the event bar is not below the frames";

    ASSERT_TRUE(pick(QStringLiteral("이벤트바보기")));
    EXPECT_TRUE(WaitUntil([&] { return control->IsShowEventBar() == 0; }));
    EXPECT_TRUE(WaitUntil([&] { return !control->GetEventBar()->isVisible(); }));
    EXPECT_GT(control->GetOnlyChartRect().bottom, frames.bottom) << "the frames did not take the bar's room back";
}

// The event bar's "저장": the trader shows the bar from the settings menu, the chart lists
// two notices, and the bar saves them newest first as a spreadsheet file (the content's
// commas dropped) in the Korean code page and opens it with the desktop's program.
TEST(ChartWindow, TheEventBarsSaveWritesItsRowsAndOpensTheFile)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    CCtrlBase* button = s.control->GetFormCtrl()->FindControl(QStringLiteral("settingsMenu"));
    ASSERT_TRUE(button && button->GetCtrlWindow());
    auto* control = static_cast<CChartCtrl*>(s.chart);
    ASSERT_TRUE(PickMenuRow(button->GetCtrlWindow(), QStringLiteral("이벤트바보기")));
    ASSERT_TRUE(WaitUntil([&] { return control->GetEventBar() && control->GetEventBar()->isVisible(); }));
    CChartEventBar* bar = control->GetEventBar();
    // The notices as the chart's panes hand them to the control.
    for (const QString& notice : {QStringLiteral("09:00@가격, 거래량 돌파"), QStringLiteral("09:05@이평 교차@7")})
        SendMessage(s.chart->GetChartHandle(), WM_CHART_OBS_EVENT, 5, LPARAM(notice.utf16()));
    ASSERT_EQ(bar->GetList()->GetItemCount(), 2);

    // A desktop opener of our own on the PATH that notes what it was asked to open.
    QTemporaryDir folder;
    const QString noted = folder.filePath(QStringLiteral("opened.txt"));
    QFile opener(folder.filePath(QStringLiteral("xdg-open")));
    ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
    opener.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\n").arg(noted).toUtf8());
    opener.close();
    opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", folder.path().toLocal8Bit() + ':' + path);

    const QString saved = folder.filePath(QStringLiteral("events.csv"));
    {
        ModalAnswers answers;
        answers.file = saved;
        QTest::mouseClick(bar->GetButton(event_bar::IDC_SAVE), Qt::LeftButton);
    }
    const bool opened = WaitUntil([&] { return QFile::exists(noted); }, 5000);
    qputenv("PATH", path);
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the list was not saved";
    EXPECT_EQ(FromAnsi(file.readAll()), QStringLiteral("09:05,이평 교차\r\n09:00,가격 거래량 돌파\r\n"));
    ASSERT_TRUE(opened) << "the saved file was not opened";
    QFile note(noted);
    ASSERT_TRUE(note.open(QIODevice::ReadOnly));
    EXPECT_EQ(QFileInfo(QString::fromUtf8(note.readAll())).canonicalFilePath(), QFileInfo(saved).canonicalFilePath());
    // The list stays as it was.
    EXPECT_EQ(bar->GetList()->GetItemCount(), 2);
}

// The event bar's "설정": the rule dialog opens over the control's frames, named as their
// titles, with the rules the chart watches now.
TEST(ChartWindow, TheEventBarsSettingOpensTheRuleDialogOverTheChartsRules)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    CCtrlBase* button = s.control->GetFormCtrl()->FindControl(QStringLiteral("settingsMenu"));
    ASSERT_TRUE(button && button->GetCtrlWindow());
    auto* control = static_cast<CChartCtrl*>(s.chart);
    ASSERT_TRUE(PickMenuRow(button->GetCtrlWindow(), QStringLiteral("이벤트바보기")));
    ASSERT_TRUE(WaitUntil([&] { return control->GetEventBar() && control->GetEventBar()->isVisible(); }));
    // One price rule on the chart, as the rule dialog's OK hands it to the control.
    tagEventHistoryCate rules;
    rules.nEventOrder = 0;
    tagEventHistoryInfo rule;
    rule.nChartIndex = 0;
    rule.nEventKind = 52;
    rule.dCommonValue1 = s.chart->GetUserPrcValue(s.chart->GetChartID(0), PDT_CLOSE, 0, 1) + 1.0;
    rules.arEventHistory.append(rule);
    SendMessage(s.chart->GetChartHandle(), WM_CHART_OBS_EVENT, 4, LPARAM(&rules));

    int frames = -1, watched = -1;
    QString name;
    {
        ModalAnswers answers;
        answers.special = [&](QWidget* modal) {
            auto* dialog = dynamic_cast<CEventObserveDlg*>(modal);
            if (!dialog)
                return false;
            frames = dialog->GetChartFrameCount();
            name = dialog->GetChartFrameName(0);
            watched = dialog->GetEventHistorySize(0);
            // Only "닫기" (or "확인") ends the rule dialog.
            if (QWidget* exit = dialog->GetDlgItem(event_observe::IDC_OBS_EXIT))
                QTest::mouseClick(exit, Qt::LeftButton);
            return true;
        };
        QTest::mouseClick(control->GetEventBar()->GetButton(event_bar::IDC_SETTING), Qt::LeftButton);
        ASSERT_FALSE(answers.seen.isEmpty()) << "\"설정\" opened no dialog";
    }
    EXPECT_EQ(frames, 1) << "the dialog is not over the control's frames";
    ChartFrame* frame = control->GetChartManger(s.chart->GetChartID(0));
    ASSERT_TRUE(frame);
    EXPECT_EQ(name, frame->GetChartTitle());
    EXPECT_EQ(watched, 1);
}

// The function strip's "이평박스" steps the price box along the moving average's lines and
// takes it away after the last.
TEST(ChartWindow, TheMovingAverageBoxStepsThroughTheLines)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    CObjectIndex* average = nullptr;
    for (int n = 0; n < s.pane->GetChartKindObjCount(ENObjectKindType(2), 0) && !average; ++n)
        if (CObjectIndex* object = s.pane->GetChartKindObject(ENObjectKindType(2), n);
            object && object->GetObjLogicName() == QStringLiteral("가격이동평균"))
            average = object;
    ASSERT_TRUE(average) << "the sample chart shows no price moving average";
    const int lines = average->GetObjElementCount();
    ASSERT_GE(lines, 2);
    average->SetMARegionBox(-1);
    std::vector<int> seen;
    for (int i = 0; i <= lines; ++i) {
        s.chart->ChangeFUNCToolType(153, 1, 0);
        seen.push_back(average->GetMARegionBox());
    }
    // Line 0, 1, ... with the high-low range (the setting's default), then off.
    for (int i = 0; i < lines; ++i)
        EXPECT_EQ(seen[size_t(i)], i * 2) << "press " << i;
    EXPECT_EQ(seen.back(), -1);
    // The high-low switch of the settings turns a shown box to the closes.
    s.chart->ChangeFUNCToolType(153, 1, 0);
    ApplyEditedSetting(s, [](CProperty_BASE& p) { p.m_event.m_maBoxHighLow = 0; });
    EXPECT_EQ(average->GetMARegionBox(), 1);
}

} // namespace

namespace {

// The control's frame operations through the host's interface on the screen's chart: each
// reaches the frame it names, and a frame id no frame has changes nothing and answers the
// failure value.
TEST(ChartWindow, TheControlsFrameOperationsReachTheFrameTheyName)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    IChartCtrl* c = s.chart;
    const int frame = c->GetChartID(0);
    const int none = frame + 57;
    struct Row {
        const char* what;
        std::function<void(int id)> run;         // the operation on a frame id
        std::function<bool()> changed;           // what the frame shows afterwards
        std::function<bool(int id)> failure;     // the answer for a frame id no frame has
    };
    const Row rows[] = {
        {"SetShowWeekDate", [&](int id) { c->SetShowWeekDate(id, 1); }, [&] { return s.pane->IsShowWeekDate() == 1; },
         nullptr},
        {"SetCompareZeroLine", [&](int id) { c->SetCompareZeroLine(id, 1); },
         [&] { return c->IsCompareZeroLine(frame) == 1; }, [&](int id) { return c->IsCompareZeroLine(id) == -1; }},
        {"SetCompareEventType", [&](int id) { c->SetCompareEventType(id, 3); },
         [&] { return c->GetCompareEventType(frame) == 3; }, [&](int id) { return c->GetCompareEventType(id) == -1; }},
        {"AddDisableChartEvent", [&](int id) { c->AddDisableChartEvent(id, 7); },
         [&] { return c->IsDisableChartEvent(frame, 7) == 1; }, [&](int id) { return c->IsDisableChartEvent(id, 7) == 0; }},
        {"InitDisableChartEvent", [&](int id) { c->InitDisableChartEvent(id); },
         [&] { return c->IsDisableChartEvent(frame, 7) == 0; }, nullptr},
        {"AddUserSubLine",
         [&](int id) { c->AddUserSubLine(id, 5, QStringLiteral("stop"), 41000.0, 0x0000FF, 0, 1, 0); },
         [&] { return c->GetUserLineInfoCount(frame) == 1; }, [&](int id) { return c->GetUserLineInfoCount(id) == -1; }},
        {"DelUserLineInfo", [&](int id) { c->DelUserLineInfo(id, 5); }, [&] { return c->GetUserLineInfoCount(frame) == 0; },
         [&](int id) { return c->DelUserLineInfo(id, 5) == 0; }},
        {"SetSI_NeedDragRegion", [&](int id) { c->SetSI_NeedDragRegion(id, 1); },
         [&] { return s.pane->GetSI_NeedDragRegion() == 1; }, nullptr},
        {"GetChartKindObjCount", [](int) {}, [&] { return c->GetChartKindObjCount(frame, ENObjectKindType(2), 0) >= 2; },
         [&](int id) { return c->GetChartKindObjCount(id, ENObjectKindType(2), 0) == -1; }},
        {"GetComparePosDateTime", [](int) {}, [&] { return c->GetComparePosIndex(frame) == s.pane->GetCompareBaseIndex(); },
         [&](int id) { return c->GetComparePosDateTime(id) == DBL_MAX && c->GetComparePosIndex(id) == -1; }},
        {"GetCompareSubName", [](int) {}, [&] { return c->GetChartCompareCount(frame) == 0; },
         [&](int id) { return c->GetCompareSubName(id, 0).isEmpty() && c->GetChartCompareCount(id) == -1; }},
        {"GetCurrencyDataType", [](int) {}, [&] { return c->GetCurrencyDataType(frame) == s.pane->GetCurrencyScaleType(); },
         [&](int id) { return c->GetCurrencyDataType(id) == -1; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // An unknown frame first: nothing moves.
        row.run(none);
        if (row.failure)
            EXPECT_TRUE(row.failure(none));
        row.run(frame);
        EXPECT_TRUE(row.changed());
    }
    // The two carry-over flags of the workspace.
    c->SetCodeSync(1);
    c->SetPeriodSync(0);
    EXPECT_EQ(c->GetCodeSync(), 1);
    EXPECT_EQ(c->GetPeriodSync(), 0);
}

} // namespace

namespace {

// A compared item fed by the host with a day the main item has no bar for: when the host
// ends the feed, the chart's axis takes that day too, and the view still ends at the newest.
TEST(ChartWindow, AComparedItemWithADayTheMainItemLacksRealignsTheAxis)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    IChartCtrl* c = s.chart;
    const int frame = c->GetChartID(0);
    IFormCtrl* form = s.control->GetFormCtrl();
    CCtrlBase* compare = form->FindControl(QStringLiteral("addCompare"));
    ASSERT_TRUE(compare && compare->GetCtrlWindow());
    QTest::mouseClick(compare->GetCtrlWindow(), Qt::LeftButton, {}, QPoint(20, 12));
    ASSERT_TRUE(WaitUntil([&] { return c->GetChartCompareCount(frame) == 1 && s.widget->isEnabled(); }, 15000));
    int block = -1, object = -1;
    s.pane->FindChartObj(QStringLiteral("VNM"), block, object);
    ASSERT_GE(block, 0);
    ASSERT_GE(object, 0);
    const int total = c->GetPacketTotSize(frame);
    const double newest = c->GetEndDateTime(frame, 0, 0);

    // The Saturday after the newest day: the main item does not trade then.
    const QDate last = QDate::fromString(QString::number(qint64(newest)).left(8), QStringLiteral("yyyyMMdd"));
    ASSERT_TRUE(last.isValid()) << newest;
    const QDate saturday = last.addDays(6 - last.dayOfWeek() + (last.dayOfWeek() == 7 ? 7 : 0));
    tagPacketCoreData bar;
    bar.dDateTime = saturday.toString(QStringLiteral("yyyyMMdd")).toDouble();
    bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = 100.0;
    bar.dVolume = 10.0;
    c->DoQueryEventPrepare(frame, 2, block, object, 0);
    c->AddUserDataBasic(frame, block, object, 0, bar, 0, -1, 0);
    c->DoQueryEventComplete(frame, 2, c->GetPacketViewSize(frame), block, object, ENDataParsingType(0), 1);

    EXPECT_EQ(c->GetPacketTotSize(frame), total + 1) << "the axis did not take the compared item's day";
    EXPECT_EQ(c->GetEndDateTime(frame, 0, 0), bar.dDateTime);
    EXPECT_EQ(c->GetEndDateTime(frame, 0, 1), bar.dDateTime) << "the view does not end at the newest day";
    // The zoom slider of the frame's scroll bar runs to the realigned axis' last bar.
    auto* manager = dynamic_cast<CChartManager*>(static_cast<CChartCtrl*>(c)->GetChartManger(frame));
    ASSERT_TRUE(manager && manager->GetScrollBar());
    EXPECT_EQ(manager->GetScrollBar()->GetSlider()->maximum(), total);
    s.control->GetCtrlWindow()->window()->grab().save(QDir::tempPath() + QStringLiteral("/chart-window-realigned.png"));
}

} // namespace

namespace {

// The task bar's chart-type rows show the kind the chart has, whoever changed it: after the
// settings switch the chart to a close line, the close-line row carries the check mark and
// the candle row no longer does.
TEST(ChartWindow, TheTaskBarsChartTypeMarksFollowAKindChange)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    auto* control = static_cast<CChartCtrl*>(s.chart);
    CChartTaskAllBar* bar = control->GetTaskBar();
    ASSERT_TRUE(bar) << "the chart screen shows no task bar";
    const auto marked = [&](int kind) {
        QAction row;
        const_cast<CChildView&>(bar->ChildView()).OnCmdMsg(child_view::kPriceFirst + UINT(kind), child_view::kUpdateQuery, &row);
        return row.isChecked();
    };
    ASSERT_EQ(int(s.pane->GetPriceKind()), 0);
    EXPECT_TRUE(marked(0));
    const struct {
        const char* what;
        int kind;
    } rows[] = {{"close line", 1}, {"candles again", 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ApplyEditedSetting(s, [&](CProperty_BASE& p) { p.m_price.m_priceOption1 = row.kind; });
        ASSERT_TRUE(WaitUntil([&] { return int(s.pane->GetPriceKind()) == row.kind; })) << int(s.pane->GetPriceKind());
        EXPECT_TRUE(marked(row.kind));
        EXPECT_FALSE(marked(row.kind == 0 ? 1 : 0));
    }
    // A host that sets the kind through the control's interface: the marks follow too, and
    // the previous kind comes back.
    const int frame = s.chart->GetChartID(0);
    EXPECT_EQ(s.chart->SetObjPriceType(frame, 1), 0);
    EXPECT_EQ(int(s.pane->GetPriceKind()), 1);
    EXPECT_TRUE(marked(1));
    EXPECT_FALSE(marked(0));
    EXPECT_EQ(s.chart->SetObjPriceType(frame, 0), 1);
    EXPECT_TRUE(marked(0));

    // The chart menu's "기본차트", confirmed, resets a close-line chart to the built-in
    // candles: the marks follow the reset as well.
    ApplyEditedSetting(s, [&](CProperty_BASE& p) { p.m_price.m_priceOption1 = 1; });
    ASSERT_TRUE(WaitUntil([&] { return int(s.pane->GetPriceKind()) == 1; }));
    ASSERT_TRUE(marked(1));
    ModalAnswers answers;
    answers.special = [](QWidget* modal) {
        auto* confirm = dynamic_cast<CMsgChecktoday*>(modal);
        if (!confirm)
            return false;
        for (QPushButton* push : confirm->findChildren<QPushButton*>())
            if (push->text() == QStringLiteral("확인"))
                push->click();
        return true;
    };
    QString text;
    ASSERT_TRUE(PickMenuRow(s, 32899, text)) << text.toStdString();
    ASSERT_TRUE(WaitUntil([&] { return int(s.pane->GetPriceKind()) == 0; }))
        << int(s.pane->GetPriceKind()) << " after " << answers.seen.join(u',').toStdString();
    EXPECT_TRUE(marked(0));
    EXPECT_FALSE(marked(1));
}

} // namespace

namespace {

// The title bar's buttons of a screen with two charts: the link box ties the frame to the
// others, "전체/기본 차트 크기" gives the frame the whole control and back, "차트 닫기" closes it.
TEST(ChartWindow, TheTitleBarsButtonsLinkMaximiseAndCloseTheirFrame)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    auto* control = static_cast<CChartCtrl*>(s.chart);
    s.chart->ChangeFrameSize(0, 0, 0);
    ASSERT_EQ(s.chart->GetChartFrameSize(), 2);
    QWidget* box = s.control->GetCtrlWindow();
    const auto titleButton = [&](int frameIndex, int id) -> QAbstractButton* {
        auto* frame = dynamic_cast<QWidget*>(control->GetChartIndexManger(frameIndex));
        if (!frame)
            return nullptr;
        for (QAbstractButton* b : frame->findChildren<QAbstractButton*>())
            if (GetDlgCtrlID(b) == id && b->isVisible())
                return b;
        return nullptr;
    };
    QAbstractButton* sync = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (sync = titleButton(1, TITLE_SYNC_CHECK_ID)) != nullptr; }))
        << "the second frame's title bar shows no link box";
    const int linkedBefore = control->GetChartIndexManger(1)->IsFrameSync();
    sync->click();
    EXPECT_NE(control->GetChartIndexManger(1)->IsFrameSync(), linkedBefore) << "the link box did not tie the frame";

    QAbstractButton* maximise = titleButton(1, TITLE_MAX_BUTTON_ID);
    ASSERT_TRUE(maximise);
    maximise->click();
    EXPECT_TRUE(WaitUntil([&] { return control->IsChartFrameMax() == TRUE; })) << "the frame did not take the control";
    box->window()->grab().save(QDir::tempPath() + QStringLiteral("/chart-window-title-max.png"));
    if (QAbstractButton* back = titleButton(1, TITLE_MAX_BUTTON_ID))
        back->click();
    EXPECT_TRUE(WaitUntil([&] { return control->IsChartFrameMax() == FALSE; })) << "the frame stayed maximised";

    QAbstractButton* close = titleButton(1, TITLE_CLOSE_BUTTON_ID);
    ASSERT_TRUE(close);
    close->click();
    EXPECT_TRUE(WaitUntil([&] { return s.chart->GetChartFrameSize() == 1; })) << "the frame was not closed";
}

// Chart-event rules applied to the chart (as the event-watch dialog's OK sends them) show the
// stop button on the frame's title bar; pressing it ends the watch: the rules go and the button
// hides.
TEST(ChartWindow, WatchedRulesShowTheTitleBarsStopButtonWhichEndsTheWatch)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    auto* control = static_cast<CChartCtrl*>(s.chart);
    const HWND handle = s.chart->GetChartHandle();
    ::SendMessage(handle, WM_CHART_BAR_RESIZE, 4, 1);
    auto* frame = dynamic_cast<CChartManager*>(control->GetChartIndexManger(0));
    ASSERT_TRUE(frame);
    CChartTitleBar* title = frame->GetTitleBar();
    ASSERT_TRUE(title && title->isVisible()) << "the chart frame shows no title bar";
    QAbstractButton* stop = title->StopButton();
    EXPECT_FALSE(stop->isVisible()) << "the stop button shows with nothing watched";

    const double close = s.chart->GetUserPrcValue(s.chart->GetChartID(0), PDT_CLOSE, 0, 1);
    tagEventHistoryCate rules;
    rules.nEventOrder = 0;
    tagEventHistoryInfo rule;
    rule.nChartIndex = 0;
    rule.nEventKind = 52;
    rule.dCommonValue1 = close * 2;
    rules.arEventHistory.append(rule);
    EXPECT_EQ(::SendMessage(handle, WM_CHART_OBS_EVENT, 4, LPARAM(&rules)), 0);
    EXPECT_EQ(s.pane->GetEventHistorySize(), 1);
    EXPECT_TRUE(WaitUntil([&] { return stop->isVisible(); })) << "the watched chart's title bar shows no stop button";

    QTest::mouseClick(stop, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(WaitUntil([&] { return !stop->isVisible(); })) << "the stop button stays after the watch ended";
    EXPECT_EQ(s.pane->GetEventHistorySize(), 0) << "the rules outlive the stop button";
}

// The tool bar's drawing strip (the screen's default tool bar): every tool button arms its
// tool on the chart and lets it go again on a second press, and "추세선-모두삭제" takes the
// drawings away.
TEST(ChartWindow, TheToolBarsButtonsArmTheirToolsAndDeleteTheDrawings)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    QWidget* control = s.control->GetCtrlWindow();
    ModalAnswers answers;
    CToolBarBase* strip = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        for (QWidget* child : control->findChildren<QWidget*>())
            if (auto* found = dynamic_cast<CToolBarBase*>(child); found && found->GetToolBarKindType() == 1 && found->GetBtnListSize() > 0)
                strip = found;
        return strip != nullptr;
    })) << "no drawing strip on the tool bar";
    // The strip names each button by its tool (1100 + the drawing tool).
    int armed = 0;
    for (QPushButton* button : strip->GetButtons()) {
        const int tool = button->property("toolId").toInt() - 1100;
        SCOPED_TRACE(button->toolTip().toStdString() + " " + std::to_string(tool));
        // 0-3 are actions, 39 opens the symbol palette, 69 places an order line.
        if (tool < 4 || tool == 39 || tool >= 69)
            continue;
        button->click();
        EXPECT_TRUE(WaitUntil([&] { return s.pane->GetANALToolType() == tool; }, 3000)) << "armed " << s.pane->GetANALToolType();
        button->click();
        EXPECT_TRUE(WaitUntil([&] { return s.pane->GetANALToolType() != tool; }, 3000)) << "the tool stays armed";
        ++armed;
    }
    EXPECT_GE(armed, 60);
    // A line drawn, then every drawing deleted from the strip.
    QPushButton* line = strip->GetButton(1100 + ANAL_TOOL_TREND_LINE);
    QPushButton* deleteAll = strip->GetButton(1100 + 2);
    ASSERT_TRUE(line && deleteAll);
    line->click();
    DrawWithTool(s);
    ASSERT_TRUE(WaitUntil([&] { return s.pane->GetANALToolCount() > 0; })) << "no line drawn";
    deleteAll->click();
    EXPECT_TRUE(WaitUntil([&] { return s.pane->GetANALToolCount() == 0; })) << "the drawings stay";
}

// The tool bar's function strip ("기능툴바", picked with the strip switch): each option
// button turns its option on in the chart and, pressed again, off.
TEST(ChartWindow, TheFunctionStripsButtonsTurnTheirChartOptionsOnAndOffAgain)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    QWidget* control = s.control->GetCtrlWindow();
    QPushButton* switcher = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        for (QPushButton* button : control->findChildren<QPushButton*>())
            if (button->accessibleName() == QStringLiteral("추세선툴바") && button->isVisible())
                switcher = button;
        return switcher != nullptr;
    })) << "no strip switch on the tool bar";
    CToolBarBase* strip = nullptr;
    for (int press = 0; press < 3 && !strip; ++press) {
        switcher->click();
        for (QWidget* child : control->findChildren<QWidget*>())
            if (auto* found = dynamic_cast<CToolBarBase*>(child);
                found && found->GetToolBarKindType() == 0 && found->isVisible() && found->GetBtnListSize() > 0)
                strip = found;
    }
    ASSERT_TRUE(strip) << "the switch never shows the function strip";
    EXPECT_EQ(switcher->accessibleName(), QStringLiteral("기능툴바"));
    struct Row {
        int tool;
        std::function<int()> state;
    };
    CBasicBlock* pane = s.pane;
    const Row rows[] = {
        {114, [pane] { return pane->IsPriceTopMost(); }},
        {115, [pane] { return pane->IsPriceDependYScale(); }},
        {116, [pane] { return pane->IsBlockOverlap(); }},
        {117, [pane] { return pane->IsShowPriceMaxMin(); }},
        {118, [pane] { return pane->IsShowPriceMaxMinLine(); }},
        {119, [pane] { return pane->IsShowPriceUpperLower(); }},
        {134, [pane] { return pane->IsShowXLayer(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tool);
        QPushButton* button = strip->GetButton(1100 + row.tool);
        ASSERT_TRUE(button) << "not on the strip";
        const int before = row.state();
        ASSERT_TRUE(before == 0 || before == 1) << before;
        button->click();
        EXPECT_TRUE(WaitUntil([&] { return row.state() == 1 - before; }, 3000)) << row.state();
        button->click();
        EXPECT_TRUE(WaitUntil([&] { return row.state() == before; }, 3000)) << row.state();
    }
}

} // namespace

namespace {

// The double's daily VIC series went ex-rights at rate 0.8 forty days before the newest
// day: the chart takes the event with the page and marks that bar with the event's name and
// the size of the adjustment, 100 / 0.8 - 100 = 25 percent, when its settings show the marks.
TEST(ChartWindow, TheExRightsDayOfTheDoublesSeriesIsMarkedWithItsRate)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(WaitUntil([&] { return s.pane->GetAdjustPriceCount() > 0; }, 10000))
        << "the chart took no adjustment of the double's page";
    ASSERT_EQ(s.pane->GetAdjustPriceCount(), 1);
    const tagRATEModifyInfo event = s.pane->GetAdjustPriceContent(0);
    EXPECT_EQ(event.strText.trimmed(), QStringLiteral("권리락"));
    EXPECT_DOUBLE_EQ(event.dValue, 0.8);
    const int frame = s.chart->GetChartID(0);
    EXPECT_EQ(event.nIndex, s.chart->GetPacketTotSize(frame) - 1 - 40) << "the mark is not on the ex-rights day";
    const auto markOf = [&](const ChartDrawing& drawing) {
        return std::find_if(drawing.texts.begin(), drawing.texts.end(), [](const ChartText& text) {
            return text.text == QStringLiteral("권리락 (25.00%)");
        });
    };
    // The marks show once the chart's settings turn them on.
    const ChartDrawing without = ReadChartDrawing(*s.pane);
    EXPECT_EQ(markOf(without), without.texts.end()) << "a mark drawn with the marks off";
    ApplyEditedSetting(s, [](CProperty_BASE& p) { p.m_data.m_continuousFuturesLink = 1; });
    ASSERT_TRUE(WaitUntil([&] { return s.pane->IsDspLockInfo() == 1; }));
    const ChartDrawing drawing = ReadChartDrawing(*s.pane);
    const auto mark = markOf(drawing);
    ASSERT_NE(mark, drawing.texts.end()) << "no adjustment mark among the chart's texts";
    EXPECT_EQ(mark->step, QStringLiteral("DrawLockInfo"));
    EXPECT_GE(mark->block, 0) << "the mark stands outside every block";
}

// A compared stock brings its own ex-rights day with its bars: the screen's "Compare VNM"
// button draws VNM over VIC, and with the marks on, VNM's line is marked at its ex-rights
// bar (the double's stocks went ex-rights on the same day) with its rate. The "VN-Index"
// button compares the index, whose series has no ex-rights day: its line gets no mark.
TEST(ChartWindow, AComparedStocksExRightsDayIsMarkedOnItsLineAndAnIndexHasNone)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(WaitUntil([&] { return s.pane->GetAdjustPriceCount() == 1; }, 10000));
    IFormCtrl* form = s.control->GetFormCtrl();
    const auto compared = [&](const QString& code) -> CObjectIndex* {
        for (int n = 0; CObjectIndex* object = s.pane->GetCompareSubObject(n); ++n)
            if (object->GetObjCompCode().trimmed() == code)
                return object;
        return nullptr;
    };
    for (const char* button : {"addCompare", "addCompareIndex"}) {
        CCtrlBase* control = form->FindControl(QString::fromLatin1(button));
        ASSERT_TRUE(control && control->GetCtrlWindow()) << button;
        const int before = s.window->GetCompareObjCount(0);
        QTest::mouseClick(control->GetCtrlWindow(), Qt::LeftButton, {}, QPoint(20, 12));
        ASSERT_TRUE(WaitUntil([&] { return s.window->GetCompareObjCount(0) > before; }, 15000)) << button;
        ASSERT_TRUE(WaitUntil([&] { return s.widget->isEnabled(); }, 15000)) << button;
    }
    CObjectIndex* stock = compared(QStringLiteral("VNM"));
    CObjectIndex* index = compared(QStringLiteral("VNINDEX"));
    ASSERT_TRUE(stock && index);
    ASSERT_TRUE(WaitUntil([&] { return stock->GetAdjustPriceCount() > 0; }, 10000))
        << "the compared stock took no adjustment of its page";
    ASSERT_EQ(stock->GetAdjustPriceCount(), 1);
    const tagRATEModifyInfo event = stock->GetAdjustPriceContent(0);
    EXPECT_EQ(event.strText.trimmed(), QStringLiteral("권리락"));
    EXPECT_DOUBLE_EQ(event.dValue, 0.8);
    const int frame = s.chart->GetChartID(0);
    EXPECT_EQ(event.nIndex, s.chart->GetPacketTotSize(frame) - 1 - 40) << "the mark is not on the ex-rights day";
    EXPECT_EQ(index->GetAdjustPriceCount(), 0) << "the index was given an ex-rights day";
    EXPECT_EQ(s.pane->GetAdjustPriceCount(), 1) << "the compared items' days went to the main item";

    ApplyEditedSetting(s, [](CProperty_BASE& p) { p.m_data.m_continuousFuturesLink = 1; });
    ASSERT_TRUE(WaitUntil([&] { return s.pane->IsDspLockInfo() == 1; }));
    const ChartDrawing drawing = ReadChartDrawing(*s.pane);
    std::vector<ChartText> marks;
    std::copy_if(drawing.texts.begin(), drawing.texts.end(), std::back_inserter(marks), [](const ChartText& text) {
        return text.text == QStringLiteral("권리락 (25.00%)") && text.step == QStringLiteral("DrawLockInfo");
    });
    // VIC's mark and VNM's, on the same bar; none for the index.
    ASSERT_EQ(marks.size(), 2u) << "the compared stock's line is not marked, or the index's is";
    EXPECT_NEAR(marks[0].box.center().x(), marks[1].box.center().x(), 2) << "the marks stand on different bars";
    EXPECT_NE(marks[0].box, marks[1].box) << "both marks are VIC's";
}

} // namespace

namespace {

// The tool bar's user strip composed in its wizard: the user switches the bar to the user
// strip, opens "사용자툴바편집", empties the chosen list, picks "환경설정" among the function
// tools and a straight trend line among the drawing tools, and confirms: the file keeps
// the two tools in that order and the strip shows their two buttons at once. "종료" after
// further edits leaves both as they were.
TEST(ChartWindow, TheUserStripShowsTheToolsComposedInItsWizard)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    CChartToolBar* bar = static_cast<CChartCtrl*>(s.chart)->GetToolBar();
    ASSERT_TRUE(bar);
    for (int i = 0; i < 3 && bar->GetStripKind() != 2; ++i)
        QTest::mouseClick(bar->GetStripButton(), Qt::LeftButton);
    ASSERT_EQ(bar->GetStripKind(), 2);
    ASSERT_TRUE(WaitUntil([&] { return bar->GetWizardButton()->isVisible(); }));
    CToolBarBase* strip = bar->GetStrip(2);
    ASSERT_TRUE(strip);

    const auto pick = [](CUserListWizardBase& wizard, const QString& name) {
        wizard.Offered()->clearSelection();
        for (QTreeWidgetItem* item : wizard.Offered()->findItems(name, Qt::MatchExactly))
            item->setSelected(true);
        wizard.Button(user_tool_wizard::IDC_ADD)->click();
    };
    const auto answerWizard = [&](ModalAnswers& answers, const std::function<void(CUserListWizardBase&)>& user) {
        bool done = false;
        answers.special = [&done, user](QWidget* modal) {
            auto* wizard = dynamic_cast<CUserToolWizardDlg*>(modal);
            if (!wizard)
                return false;
            QTimer::singleShot(0, [wizard, user, &done] {
                user(*wizard);
                done = true;
            });
            return true;
        };
        QTest::mouseClick(bar->GetWizardButton(), Qt::LeftButton);
        EXPECT_TRUE(WaitUntil([&] { return done; })) << "the wizard did not open: " << answers.seen.join(u',').toStdString();
        answers.special = nullptr;
    };
    const QString file = ResolvePath(s.chart->GetPathChtUser() + QStringLiteral("UserToolLists.utl"));
    const auto saved = [&] {
        QStringList ids;
        const int count = GetPrivateProfileInt(QStringLiteral("UserTool"), QStringLiteral("Count"), -1, file);
        for (int i = 0; i < count; ++i)
            ids << QString::number(GetPrivateProfileInt(QStringLiteral("UserTool"), QStringLiteral("Index%1").arg(i), -1, file));
        return ids.join(u',');
    };
    {
        ModalAnswers answers;
        answerWizard(answers, [&](CUserListWizardBase& wizard) {
            wizard.Button(user_tool_wizard::IDC_REMOVE_ALL)->click();
            for (QRadioButton* radio : wizard.findChildren<QRadioButton*>())
                if (radio->text() == QStringLiteral("기능"))
                    radio->click();
            pick(wizard, QStringLiteral("환경설정"));
            for (QRadioButton* radio : wizard.findChildren<QRadioButton*>())
                if (radio->text() == QStringLiteral("추세선"))
                    radio->click();
            pick(wizard, QStringLiteral("직선추세선"));
            wizard.Button(user_tool_wizard::IDC_OK)->click();
        });
    }
    EXPECT_EQ(saved(), QStringLiteral("101,4"));
    EXPECT_TRUE(WaitUntil([&] { return strip->GetBtnListSize() == 2; })) << strip->GetBtnListSize();
    QStringList tips;
    for (QPushButton* button : strip->GetButtons())
        tips << button->toolTip();
    EXPECT_EQ(tips, (QStringList{QStringLiteral("환경설정"), QStringLiteral("직선추세선")}));

    {
        ModalAnswers answers;
        answerWizard(answers, [](CUserListWizardBase& wizard) {
            wizard.Button(user_tool_wizard::IDC_REMOVE_ALL)->click();
            wizard.Button(user_tool_wizard::IDC_CLOSE)->click();
        });
    }
    // The wizard's loop has ended: a save would have been written by now.
    EXPECT_EQ(saved(), QStringLiteral("101,4"));
    EXPECT_EQ(strip->GetBtnListSize(), 2);
}

} // namespace
