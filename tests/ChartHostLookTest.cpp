// The chart control's own windows as the trader sees them in the running terminal: the
// tool-bar and bottom-bar wizards, the mini-chart indicator dialog, the alarm list, the
// settings and workspace menus on screen 0501, the pages of its configuration frame and the
// tab bar of a maximised frame on 0504.
// Each window must hold its controls inside itself, show its texts unclipped and stand over
// the chart. The pictures go to the temporary folder (chart-look-<name>.png).
#include "ChartScreenSupport.h"
#include "SampleRunSupport.h"

#include "ChartDialogs/ConfigMainDlg.h"
#include "ChartDialogs/ConfigMainFrameDlg.h"
#include "ChartDialogs/StackedDialog.h"
#include "ChartHost/ChartCtrl.h"
#include "ChartTabBar.h"
#include "ChartEventBar.h"
#include "EventAlarmDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTextLayout>
#include <QtMath>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace chart_host_look {

// What a window showed: its caption, place on the screen and the faults found in it.
struct Look {
    QString caption;
    QRect place;
    QStringList faults;
    bool seen = false;
};

// The text a label or button shows, without its mnemonic marks.
QString ShownText(QWidget* w)
{
    QString text;
    if (auto* label = qobject_cast<QLabel*>(w))
        text = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        text = button->text();
    else if (auto* group = qobject_cast<QGroupBox*>(w))
        text = group->title();
    return text.remove(QLatin1Char('&'));
}

// Where the control lies in the window, as "QLabel #id 'text' x,y wxh".
QString Described(QWidget* w, QWidget* window)
{
    const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    const int id = GetDlgCtrlID(w);
    return QStringLiteral("%1%2 '%3' %4,%5 %6x%7")
        .arg(QString::fromLatin1(w->metaObject()->className()), id > 0 ? QStringLiteral(" #%1").arg(id) : QString(), ShownText(w))
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// A control that lies wholly outside one of the windows it stands in is never drawn.
bool Seen(QWidget* w, QWidget* window)
{
    QRect seen(QPoint(0, 0), w->size());
    for (QWidget* child = w; child != window && child->parentWidget(); child = child->parentWidget()) {
        seen.translate(child->pos());
        seen &= child->parentWidget()->rect();
        if (seen.isEmpty())
            return false;
    }
    return true;
}

// The width the control's text needs: a radio or check box its mark beside the text (its
// size hint holds both), a label with several lines its widest line.
int NeededWidth(QWidget* w, const QString& text)
{
    if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w))
        return w->sizeHint().width();
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, w->fontMetrics().horizontalAdvance(line));
    return widest + (qobject_cast<QPushButton*>(w) ? 4 : 0);
}

// The height the lines of a text take as they are laid out, in the fonts that draw their
// letters (Korean letters come from a font taller than the control's own).
int NeededHeight(QWidget* w, const QString& text)
{
    qreal high = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(line, w->font());
        layout.beginLayout();
        for (QTextLine laid = layout.createLine(); laid.isValid(); laid = layout.createLine()) {
            laid.setLineWidth(w->width() * 4);
            high += laid.height();
        }
        layout.endLayout();
    }
    return qCeil(high);
}

// Controls outside the window, texts wider or taller than their control, controls that
// lie over each other (a group box and what it frames excepted).
QStringList FaultsOf(QWidget* window)
{
    QStringList faults;
    const QRect inside = window->rect();
    QList<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // A window of one pixel (a chart kept for its calculations) shows nothing.
        if (!w->isVisibleTo(window) || w->width() <= 1 || w->height() <= 1 || !Seen(w, window))
            continue;
        const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        const QString name = Described(w, window);
        // A list one pixel left of the window hides its left border there (the event bar's).
        if (!inside.contains(r.x() == -1 ? r.adjusted(1, 0, 0, 0) : r))
            faults << QStringLiteral("outside: ") + name;
        const QString text = ShownText(w);
        const bool wraps = qobject_cast<QLabel*>(w) && qobject_cast<QLabel*>(w)->wordWrap();
        if (!text.isEmpty() && !wraps) {
            const int needed = NeededWidth(w, text);
            if (needed > w->width())
                faults << QStringLiteral("clipped: %1 needs %2").arg(name).arg(needed);
            if (const int high = NeededHeight(w, text); text.contains(QLatin1Char('\n')) && high > w->height())
                faults << QStringLiteral("clipped: %1 needs %2 high").arg(name).arg(high);
        }
        if (w->parentWidget() == window || qobject_cast<QGroupBox*>(w->parentWidget()))
            controls << w;
    }
    for (int i = 0; i < controls.size(); ++i)
        for (int j = i + 1; j < controls.size(); ++j) {
            QWidget* a = controls[i];
            QWidget* b = controls[j];
            if (qobject_cast<QGroupBox*>(a) || qobject_cast<QGroupBox*>(b) || a->parentWidget() != b->parentWidget())
                continue;
            if (a->geometry().intersects(b->geometry()))
                faults << QStringLiteral("overlap: %1 / %2").arg(Described(a, window), Described(b, window));
        }
    return faults;
}

// Saves the window's picture and, under a real screen, the screen's around it.
void Keep(QWidget* window, const QString& name)
{
    const QString folder = QDir::tempPath();
    window->grab().save(folder + QStringLiteral("/chart-look-%1.png").arg(name));
    if (QScreen* screen = QGuiApplication::primaryScreen(); screen && QGuiApplication::platformName() != u"offscreen")
        screen->grabWindow(0).save(folder + QStringLiteral("/chart-look-%1-screen.png").arg(name));
}

Look LookAt(QWidget* window, const QString& name)
{
    Look look;
    look.seen = true;
    look.caption = window->windowTitle();
    look.place = window->frameGeometry();
    look.faults = FaultsOf(window);
    Keep(window, name);
    return look;
}

// Looks at the next modal window once it shows (after the step, when there is one) and
// closes it.
void LookAtNextModal(const QString& name, Look& look, std::function<void(QDialog*)> step = {})
{
    auto* poll = new QTimer;
    poll->setInterval(50);
    QObject::connect(poll, &QTimer::timeout, [poll, name, &look, step] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        if (step)
            step(dialog);
        // A paint first, so that the picture shows what the trader sees.
        QTimer::singleShot(300, dialog, [dialog, name, &look] {
            look = LookAt(dialog, name);
            dialog->reject();
        });
    });
    poll->start();
}

// The centre of the window lies over the chart control.
void ExpectOverTheChart(const Look& look, QWidget* control)
{
    const QRect chart(control->mapToGlobal(QPoint(0, 0)), control->size());
    EXPECT_TRUE(chart.contains(look.place.center())) << "window at " << look.place.x() << "," << look.place.y() << " "
                                                     << look.place.width() << "x" << look.place.height()
                                                     << ", chart at " << chart.x() << "," << chart.y() << " "
                                                     << chart.width() << "x" << chart.height();
}

// Shows the menu at the point, keeps its picture, closes it: its item texts, sub-menus' too.
QStringList LookAtMenu(QMenu& menu, const QPoint& screen, const QString& name)
{
    menu.popup(screen);
    QTest::qWait(300);
    Keep(&menu, name);
    QStringList texts;
    for (QAction* action : menu.actions()) {
        texts << action->text();
        if (action->menu())
            for (QAction* sub : action->menu()->actions())
                texts << sub->text();
    }
    menu.close();
    return texts;
}

// No item shows a resource key or a bare number where a caption belongs.
void ExpectCaptions(const QStringList& texts)
{
    ASSERT_FALSE(texts.isEmpty()) << "no menu";
    for (const QString& text : texts)
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("^(IDS?_|IDM_|\\d{4,}$)")))) << text.toStdString();
}

void ExpectNoFaults(const Look& look)
{
    EXPECT_TRUE(look.faults.isEmpty()) << look.faults.join(u'\n').toStdString();
}

// Opens the chart screen and gives the chart control behind its chart box; null when not.
CChartCtrl* OpenChartControl(SampleTerminal& terminal, ChartScreen& s, const QString& number = QStringLiteral("0501"),
                             const QString& title = QStringLiteral("Chart"))
{
    OpenChartScreen(terminal, s, number, title);
    return ::testing::Test::HasFatalFailure() ? nullptr : dynamic_cast<CChartCtrl*>(s.chart);
}

struct WizardCase {
    const char* name;
    UINT command;
};

TEST(ChartHostLook, TheWizardsAndTheIndicatorDialogFitTheirContentOverTheChart)
{
    SampleTerminal terminal;
    ChartScreen s;
    CChartCtrl* chart = OpenChartControl(terminal, s);
    ASSERT_TRUE(chart);
    QWidget* control = s.control->GetCtrlWindow();
    for (const WizardCase& c : {WizardCase{"toolwizard", 32830}, WizardCase{"scrollwizard", 32819}}) {
        SCOPED_TRACE(c.name);
        Look look;
        LookAtNextModal(QString::fromLatin1(c.name), look);
        chart->OnCmdMsg(c.command, 0);
        ASSERT_TRUE(look.seen);
        ExpectNoFaults(look);
        EXPECT_EQ(look.caption, QStringLiteral("사용자 툴바 편집"));
        ExpectOverTheChart(look, control);
    }
    // The tool wizard offering the function tools.
    Look functions;
    LookAtNextModal(QStringLiteral("toolwizard-functions"), functions, [](QDialog* dialog) {
        for (QRadioButton* radio : dialog->findChildren<QRadioButton*>())
            if (radio->text() == QStringLiteral("기능"))
                radio->click();
    });
    chart->OnCmdMsg(32830, 0);
    ASSERT_TRUE(functions.seen);
    ExpectNoFaults(functions);

    // The indicator dialog, also with the search's results between the field and the tree.
    for (const char* search : {"", "MA"}) {
        SCOPED_TRACE(search);
        Look look;
        LookAtNextModal(QStringLiteral("miniindica%1").arg(QString::fromLatin1(search)), look,
                        [search](QDialog* dialog) {
                            if (auto* field = dialog->findChild<QLineEdit*>())
                                field->setText(QString::fromLatin1(search));
                        });
        s.window->CallMiniChartIndicaAdd();
        ASSERT_TRUE(look.seen);
        ExpectNoFaults(look);
        EXPECT_EQ(look.caption, QStringLiteral("지표 추가"));
        ExpectOverTheChart(look, control);
    }
}

TEST(ChartHostLook, TheAlarmListAndTheFormMenusShowTheirTexts)
{
    SampleTerminal terminal;
    ChartScreen s;
    CChartCtrl* chart = OpenChartControl(terminal, s);
    ASSERT_TRUE(chart);
    QWidget* control = s.control->GetCtrlWindow();
    chart->DisplayEventAlarm(QStringLiteral("2026/12/18 09:30:15@[VIC] 이동평균 골든크로스"), 1);
    chart->DisplayEventAlarm(QStringLiteral("2026/12/18 10:02:41@[VIC] 거래량 급증@3"), 1);
    ASSERT_TRUE(chart->m_pEventAlarmDlg && chart->m_pEventAlarmDlg->isVisible());
    QTest::qWait(300);
    const Look alarms = LookAt(chart->m_pEventAlarmDlg, QStringLiteral("alarms"));
    ExpectNoFaults(alarms);
    EXPECT_EQ(alarms.caption, QStringLiteral("차트 이벤트 결과 목록"));
    ExpectOverTheChart(alarms, control);
    chart->DisplayEventAlarm(QString(), 0);

    // The event bar along the bottom, shown by its menu command, with two notices.
    chart->OnCmdMsg(32829, 0);
    ASSERT_TRUE(WaitUntil([&] { return chart->GetEventBar() && chart->GetEventBar()->isVisible(); }, 5000))
        << "no event bar";
    chart->GetEventBar()->AddEventText(QStringLiteral("2026/12/18 09:30:15@[VIC] 이동평균 골든크로스"));
    chart->GetEventBar()->AddEventText(QStringLiteral("2026/12/18 10:02:41@[VIC] 거래량 급증@3"));
    QTest::qWait(300);
    const Look bar = LookAt(chart->GetEventBar(), QStringLiteral("eventbar"));
    ExpectNoFaults(bar);
    Keep(control, QStringLiteral("eventbar-chart"));
    // The same command puts it away, the chart taking its place again.
    const int chartBottom = s.widget->mapTo(control, QPoint(0, s.widget->height())).y();
    chart->OnCmdMsg(32829, 0);
    EXPECT_TRUE(WaitUntil([&] { return !chart->GetEventBar()->isVisible(); }, 5000)) << "the event bar stays";
    EXPECT_TRUE(WaitUntil([&] { return s.widget->mapTo(control, QPoint(0, s.widget->height())).y() > chartBottom; }, 5000));

    for (int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        QStringList texts;
        QTimer::singleShot(300, [&texts, kind] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!popup)
                return;
            for (QAction* action : popup->actions())
                texts << action->text();
            Keep(popup, QStringLiteral("formmenu%1").arg(kind));
            popup->close();
        });
        chart->ShowFormMenu(kind, CPoint(20, 20));
        ExpectCaptions(texts);
    }

    // The chart window's own menu, from a right click on the chart.
    QStringList texts;
    QTimer::singleShot(300, [&texts] {
        if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            texts = LookAtMenu(*popup, popup->pos(), QStringLiteral("windowmenu"));
            popup->close();
        }
    });
    const QPoint inside(s.widget->width() / 3, s.widget->height() / 3);
    QTest::mousePress(s.widget, Qt::RightButton, Qt::NoModifier, inside);
    QTest::mouseRelease(s.widget, Qt::RightButton, Qt::NoModifier, inside);
    ExpectCaptions(texts);
    EXPECT_TRUE(texts.contains(QStringLiteral("환경설정"))) << texts.join(u',').toStdString();
}

TEST(ChartHostLook, TheTabBarOfAMaximisedFrameShowsEveryFramesTitle)
{
    SampleTerminal terminal;
    ChartScreen s;
    CChartCtrl* chart = OpenChartControl(terminal, s, QStringLiteral("0504"), QStringLiteral("Chart Frames"));
    ASSERT_TRUE(chart);
    ASSERT_GE(chart->OnImpFrameResize(12, 0), 0);
    ASSERT_TRUE(WaitUntil([&] { return chart->m_pTabBar && chart->m_pTabBar->isVisible(); }, 5000));
    QTest::qWait(500);
    const Look look = LookAt(chart->m_pTabBar, QStringLiteral("tabbar"));
    ExpectNoFaults(look);
    // Four whole tabs, each titled, none cut off by the bar's height.
    QTabBar* tabs = chart->m_pTabBar->GetTabCtrl();
    ASSERT_EQ(tabs->count(), 4);
    for (int i = 0; i < tabs->count(); ++i) {
        EXPECT_FALSE(tabs->tabText(i).isEmpty());
        EXPECT_LE(tabs->tabRect(i).bottom(), chart->m_pTabBar->height() - 1) << "tab " << i;
    }
    Keep(s.control->GetCtrlWindow(), QStringLiteral("tabbar-chart"));

    // The bar's menu over a tab that is not selected.
    QStringList texts;
    chart->m_pTabBar->SetMenuRunner([&texts](QMenu& menu, const QPoint& screen) -> QAction* {
        texts = LookAtMenu(menu, screen, QStringLiteral("tabbar-menu"));
        return nullptr;
    });
    const int other = tabs->currentIndex() == 0 ? 1 : 0;
    chart->m_pTabBar->OnContextMenu(tabs->mapToGlobal(tabs->tabRect(other).center()));
    ExpectCaptions(texts);
    EXPECT_EQ(texts, QStringList({"선택", "기본크기", "삭제", "모두삭제"}));
}


// The compact chart's menu offers "지표추가", which opens the indicator dialog over it.
TEST(ChartHostLook, TheCompactChartsMenuOpensTheIndicatorDialogOverIt)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s, QStringLiteral("0503"), QStringLiteral("Compact Chart"));
    if (HasFatalFailure())
        return;
    Look look;
    LookAtNextModal(QStringLiteral("compact-miniindica"), look);
    QStringList texts;
    QTimer::singleShot(300, [&texts] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup)
            return;
        Keep(popup, QStringLiteral("compact-menu"));
        QAction* pick = nullptr;
        for (QAction* action : popup->actions()) {
            texts << action->text();
            if (action->text() == QStringLiteral("지표추가"))
                pick = action;
        }
        if (pick)
            popup->setActiveAction(pick);
        QTest::keyClick(popup, pick ? Qt::Key_Return : Qt::Key_Escape);
    });
    const QPoint inside(s.widget->width() / 3, s.widget->height() / 3);
    QTest::mousePress(s.widget, Qt::RightButton, Qt::NoModifier, inside);
    QTest::mouseRelease(s.widget, Qt::RightButton, Qt::NoModifier, inside);
    ExpectCaptions(texts);
    ASSERT_TRUE(texts.contains(QStringLiteral("지표추가"))) << texts.join(u',').toStdString();
    ASSERT_TRUE(WaitUntil([&] { return look.seen; }, 5000)) << "no indicator dialog";
    ExpectNoFaults(look);
    EXPECT_EQ(look.caption, QStringLiteral("지표 추가"));
    ExpectOverTheChart(look, s.control->GetCtrlWindow());
    // Centred on the chart window it adds to.
    const QPoint centre = s.widget->mapToGlobal(s.widget->rect().center());
    EXPECT_LE((look.place.center() - centre).manhattanLength(), 4)
        << look.place.center().x() << "," << look.place.center().y() << " / " << centre.x() << "," << centre.y();
}

} // namespace chart_host_look

namespace chart_host_look {

// The settings menu's "환경설정" opens the configuration frame over 0501's chart: each of
// its pages shows its controls inside the page, apart and with their whole texts.
TEST(ChartHostLook, TheConfigurationFramesPagesHoldTheirControlsApartAndWhole)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    QStringList faults;
    int pages = 0;
    QTimer::singleShot(0, [&] {
        auto* frame = dynamic_cast<CConfigMainFrameDlg*>(QApplication::activeModalWidget());
        CConfigMainDlg* main = frame ? frame->GetConfigMainDlg() : nullptr;
        if (!main || !main->GetTabCtrl()) {
            ADD_FAILURE() << "the configuration frame did not open";
            return;
        }
        QTabBar* tabs = main->GetTabCtrl();
        for (int tab = 0; tab < tabs->count(); ++tab) {
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
            QTest::qWait(100);
            TStackedPageHelper* entry = main->GetPage(CConfigMainDlg::PageOfTab(tab));
            if (!entry || !entry->GetPage() || !entry->GetPage()->isVisible()) {
                faults << QStringLiteral("tab %1 shows no page").arg(tabs->tabText(tab));
                continue;
            }
            ++pages;
            for (const QString& fault : LookAt(entry->GetPage(), QStringLiteral("config-%1").arg(tab)).faults)
                faults << tabs->tabText(tab) + QStringLiteral(": ") + fault;
        }
        frame->EndDialog(IDCANCEL);
    });
    SendMessage(s.chartWnd, WM_COMMAND, 32902, 0);
    EXPECT_EQ(pages, 7);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

} // namespace chart_host_look
