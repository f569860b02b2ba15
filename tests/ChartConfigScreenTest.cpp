// The chart's configuration end to end: on the sample's chart screen 0501, opened from the
// menu against the double, the configuration frame opens as the chart control opens it (the
// focused frame's settings record, the screen's one chart), the user changes a page and
// confirms; the chart window gets the frame's notice and puts the record into force.
#include "ChartConfigSupport.h"
#include "ChartScreenSupport.h"
#include "SampleRunSupport.h"

#include "ChartBox/ShChart.h"
#include "ChartDialogs/ConfigFrameIds.h"
#include "ChartDialogs/ConfigMainDlg.h"
#include "ChartDialogs/ConfigMainFrameDlg.h"
#include "ChartDialogs/ConfigSubFunctionIds.h"
#include "ChartDialogs/ConfigSubIndicate.h"
#include "ChartDialogs/ConfigSubIndicateIds.h"
#include "ChartDialogs/IndicatorCore.h"
#include "ChartWidgets/ListCtrlExSubCombo.h"
#include "ChartWidgets/ListCtrlExSubEdit.h"
#include "ChartWidgets/ListNotify.h"
#include "ChartWidgets/XComboList.h"
#include "ChartWidgets/XListCtrl.h"
#include "ChartDialogs/ConfigSubObjPanes.h"
#include "ChartDialogs/FormulaManagerIds.h"
#include "ChartDialogs/IBEditorMainDlg.h"
#include "ChartDialogs/IBEditorMainFrameDlg.h"
#include "ChartDialogs/IBEditorSubIndica.h"
#include "ChartDialogs/IBEditorSubPage.h"
#include "ChartWidgets/ListCtrlEx.h"
#include "ChartDialogs/MessageDlg.h"
#include "ChartDialogs/DataGridDlg.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"
#include "ChartDialogs/ToolKinds.h"
#include "ChartPaint/ANALDraw.h"
#include "PaintRecorder.h"
#include "TaskPage.h"
#include "SampleScreenCharts.h"
#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartWidgets/FlatComboBox.h"
#include "ChartWidgets/RectStyleComboBox.h"
#include "pane/CalcBlock.h"
#include "pane/DrawBlock.h"
#include "ChartKernel/DBSubINDICA.h"
#include "ChartWidgets/ReportListCtrl.h"
#include "ChartKernel/DBSubREGION.h"
#include "ChartKernel/DBSubSIGNAL.h"
#include "ChartKernel/ScriptEdit.h"
#include "ChartWidgets/NEWXTButton.h"
#include "ChartWidgets/TreeListCtrl.h"
#include "platform/Profile.h"
#include "ChartDialogs/ObjectPickers.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartDialogs/RecordFields.h"
#include "ChartHost/ChartCtrlInterface.h"
#include "ChartHost/ChartFrame.h"
#include "ChartKernel/ChartMessages.h"
#include "ChartPaint/BasicBlock.h"

#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellChildFrame.h"

#include "platform/Archive.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QLabel>
#include <QScopeGuard>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

namespace {

// The user picks the entry of a picker combo of the objects page (pen style, draw type,
// area style) by the value it stands for.
void ChooseByValue(CConfigSubIndicate& objects, UINT id, int value)
{
    auto* combo = dynamic_cast<CFlatComboBox*>(objects.GetDlgItem(id));
    ASSERT_TRUE(combo && combo->isVisible()) << id;
    for (int i = 0; i < combo->count(); ++i)
        if (int(combo->GetItemData(i)) == value) {
            combo->setCurrentIndex(i);
            emit combo->activated(i);
            return;
        }
    ADD_FAILURE() << "combo " << id << " offers no " << value;
}

// The user double-clicks an indicator ("MACD", say) in the objects page's indicator picker
// (the sample's system library lists it).
void AddFromPicker(CConfigSubIndicate& objects, const QString& name)
{
    CConfigSubObjIndica* indica = objects.GetPickers().GetIndicaPane();
    ASSERT_TRUE(indica && indica->GetTreeCtrl()) << "no indicator picker";
    QTreeWidget* tree = indica->GetTreeCtrl();
    const QList<QTreeWidgetItem*> found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    // The first entry of that name (an indicator may stand in more than one group).
    ASSERT_FALSE(found.isEmpty()) << "the picker does not list the sample's " << name.toStdString();
    if (found.first()->parent())
        found.first()->parent()->setExpanded(true);
    tree->scrollToItem(found.first());
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found.first()).center());
}

// The user clicks the object just added (the last of that name) in the objects page's tree.
void SelectAddedObject(CConfigSubIndicate& objects, const QString& name)
{
    QTreeWidget* tree = objects.GetObjectTree();
    const QList<QTreeWidgetItem*> added = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(added.isEmpty()) << name.toStdString() << " was not added";
    QTreeWidgetItem* object = added.last()->parent() ? added.last() : added.last()->child(0);
    ASSERT_TRUE(object);
    tree->scrollToItem(object);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(object).center());
    ASSERT_EQ(objects.GetSelKind(), 2);
}

// The user types a value over the shown indicator's first variable.
void TypeFirstVariable(CConfigSubIndicate& objects, const QString& value)
{
    auto* edit = qobject_cast<QLineEdit*>(objects.GetDlgItem(29113));
    ASSERT_TRUE(edit && edit->isVisible()) << "no first variable shown";
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, value);
}

// The user hides the cross-hair on "화면기능" and confirms: the record holds the choice, and
// the chart window, told by the frame, no longer shows the cross-hair.
TEST(ChartConfig, FunctionPageApplyHidesTheCrossHairOfTheScreensChart)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    // The chart shows its cross-hair (kind 2, both lines) before the user opens the settings.
    CProperty_BASE* record = s.window->GetChartGlobalProperty(1, 1);
    ASSERT_TRUE(record);
    record->m_event.m_crossHairKind = 2;
    SendMessage(s.chartWnd, WM_CHART_PROPERTY_CHANGE, 1, 0);
    ASSERT_EQ(s.pane->GetMouseTraceType(), 2);

    CConfigMainFrameDlg frame(s.control->GetCtrlWindow());
    OpenAsTheChartControl(frame, terminal, s);
    QString chosen;
    const int result = RunOnTab(frame, 1, 25601, [&](TStackedPage& page) {
        auto* crossHair = qobject_cast<QComboBox*>(page.GetDlgItem(function_page::IDC_CROSS_LINE_COMBO));
        ASSERT_TRUE(crossHair) << "the function page has no cross-hair list";
        QTest::keyClick(crossHair, Qt::Key_End);
        chosen = crossHair->currentText();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(chosen, QStringLiteral("숨기기"));
    EXPECT_EQ(s.window->GetChartGlobalProperty(0, 0)->m_event.m_crossHairKind, -1);
    EXPECT_EQ(s.pane->GetMouseTraceType(), -1);
}

// The user picks "렌꼬차트" on "차트유형" and confirms: the record holds the Renko kind, and the
// chart window, told by the frame, turns its pane into a special chart of that kind.
TEST(ChartConfig, SwitchToRenkoOnTheChartTypePageTurnsTheScreensChart)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(s.pane->GetObjPriceType(), 0);
    // The screen's chart shows its newest bars; fewer than it has, so that the view's place
    // tells.
    const int view = s.pane->GetPacketViewSize();
    ASSERT_LT(view, s.pane->GetPacketTotSize());
    ASSERT_EQ(s.pane->GetEndIndex(), s.pane->GetPacketTotSize() - 1);

    CConfigMainFrameDlg frame(s.control->GetCtrlWindow());
    OpenAsTheChartControl(frame, terminal, s);
    const int result = RunOnTab(frame, 4, 25604, [&](TStackedPage& page) { ChooseChartKind(page, QStringLiteral("렌꼬차트")); });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(chart_record::PriceKind(*s.window->GetChartGlobalProperty(0, 0)), 13);
    EXPECT_EQ(s.pane->GetObjPriceType(), 13);
    EXPECT_EQ(s.pane->IsAnalysisChart(), 1);

    // Back to candles the chart shows its newest bars again, as many as before.
    CConfigMainFrameDlg again(s.control->GetCtrlWindow());
    OpenAsTheChartControl(again, terminal, s);
    EXPECT_EQ(RunOnTab(again, 4, 25604, [&](TStackedPage& page) { ChooseChartKind(page, QStringLiteral("캔들차트")); }),
              IDOK);
    EXPECT_EQ(s.pane->GetObjPriceType(), 0);
    EXPECT_EQ(s.pane->GetEndIndex(), s.pane->GetPacketTotSize() - 1) << "the newest bars are not in view";
    EXPECT_EQ(s.pane->GetPacketViewSize(), view);
}

// The user picks a price chart style on "차트유형" and confirms: the screen's chart then
// draws its price with that style's renderer; the close line keeps the rows of its last
// segment for the real-time extension, the bar style only with bars as thin as lines, the
// step style never.
TEST(ChartConfig, APriceStyleChosenOnTheChartTypePageDrawsTheScreensPriceInIt)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    enum Keeps { Always, ThinBarsOnly, Never };
    const struct {
        const char* name;
        int kind;
        const char* renderer;
        Keeps keepsLastSegment;
    } cases[] = {
        {"종가선차트", 1, "DrawCloseLineChart", Always},
        {"미국식바차트", 2, "DrawOHLCBarChart", ThinBarsOnly},
        {"계단차트", 8, "DrawStepChart", Never},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CConfigMainFrameDlg frame(s.control->GetCtrlWindow());
        OpenAsTheChartControl(frame, terminal, s);
        const int result =
            RunOnTab(frame, 4, 25604, [&](TStackedPage& page) { ChooseChartKind(page, QString::fromUtf8(c.name)); });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(s.pane->GetObjPriceType(), c.kind);
        CDrawBlock* price = s.pane->GetPriceChtBlock(0);
        ASSERT_TRUE(price);
        QStringList steps;
        price->m_fnDrawTrace = [&](const QString& step) { steps << step; };
        s.pane->DrawBasicBlock(ENDataParsingType(0));
        price->m_fnDrawTrace = nullptr;
        EXPECT_EQ(steps.filter(QStringLiteral("%1(").arg(QLatin1String(c.renderer))).size(), 1)
            << steps.join(u' ').toStdString();
        const bool thin = price->m_dBarWidth <= 2.0;
        const bool keeps = c.keepsLastSegment == Always || (c.keepsLastSegment == ThinBarsOnly && thin);
        EXPECT_EQ(price->m_nMarkCount1 != 10000, keeps) << price->m_nMarkCount1;
    }
}

// The user double-clicks "MACD" in the objects page's indicator picker (the sample's system
// library lists it) and confirms: the record holds a MACD pane, and the chart window, told by
// the frame, shows it in its pane.
TEST(ChartConfig, AddIndicatorFromPickerGivesTheScreensChartAMacdPane)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    const auto hasMacd = [](const CProperty_BASE& record) {
        for (qsizetype l = 0; l < record.m_yLayers.size(); ++l)
            for (qsizetype o = 0; o < record.m_yLayers[l].m_indicators.size(); ++o)
                if (record.m_yLayers[l].m_indicators[o].m_logicName == QStringLiteral("MACD"))
                    return true;
        return false;
    };
    ASSERT_FALSE(hasMacd(*s.window->GetChartGlobalProperty(1, 1)));
    const int blocksBefore = s.pane->GetBlockCount();

    CConfigMainFrameDlg frame(s.control->GetCtrlWindow());
    OpenAsTheChartControl(frame, terminal, s);
    const int result = RunOnTab(frame, 5, 25606, [&](TStackedPage& page) {
        auto* objects = dynamic_cast<CConfigSubIndicate*>(&page);
        ASSERT_TRUE(objects);
        AddFromPicker(*objects, QStringLiteral("MACD"));
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(hasMacd(*s.window->GetChartGlobalProperty(0, 0)));
    EXPECT_EQ(s.pane->GetBlockCount(), blocksBefore + 1);
}

// The user adds MACD through the picker, selects it, types 10 into its first variable and
// applies: the chart's own record holds 10 for the MACD's short period.
TEST(ChartConfig, ChangeIndicatorPeriodSetsTheMacdsFirstVariable)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    const auto firstVariable = [](CProperty_BASE& record) -> std::optional<double> {
        for (qsizetype l = 0; l < record.m_yLayers.size(); ++l)
            for (qsizetype o = 0; o < record.m_yLayers[l].m_indicators.size(); ++o) {
                const CProperty_INDICA& object = record.m_yLayers[l].m_indicators[o];
                if (object.m_logicName == QStringLiteral("MACD") && !object.m_params.isEmpty())
                    return object.m_params.first().m_value;
            }
        return std::nullopt;
    };

    CConfigMainFrameDlg frame(s.control->GetCtrlWindow());
    OpenAsTheChartControl(frame, terminal, s);
    std::optional<double> applied;
    const int result = RunOnTab(frame, 5, 25606, [&](TStackedPage& page) {
        auto* objects = dynamic_cast<CConfigSubIndicate*>(&page);
        ASSERT_TRUE(objects);
        AddFromPicker(*objects, QStringLiteral("MACD"));
        if (HasFatalFailure())
            return;

        SelectAddedObject(*objects, QStringLiteral("MACD"));
        if (HasFatalFailure())
            return;
        TypeFirstVariable(*objects, QStringLiteral("10"));
        if (HasFatalFailure())
            return;
        auto* apply = qobject_cast<QAbstractButton*>(frame.GetConfigMainDlg()->GetDlgItem(IDC_CONFIG_APPLY));
        ASSERT_TRUE(apply);
        QTest::mouseClick(apply, Qt::LeftButton);
        applied = firstVariable(*s.window->GetChartGlobalProperty(0, 0));
    });
    EXPECT_EQ(result, IDOK);
    ASSERT_TRUE(applied) << "the chart has no MACD with variables";
    EXPECT_EQ(*applied, 10.0);
    EXPECT_EQ(firstVariable(*s.window->GetChartGlobalProperty(0, 0)), 10.0);
}

// The user sets MACD's first variable to 10 and presses "기본값저장": the user's copy of the
// item, "New_MACD.ind" in the user's chart folder, holds 10. Typing 7 and pressing "초기화"
// then puts the shipped item's value back into the object and its edit and throws the
// user's copy away; the chart applies the shipped value.
TEST(ChartConfig, SavedDefaultsOfAnIndicatorGoToTheUsersCopyAndTheResetThrowsThemAway)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    CDBSubINDICA shipped;
    ASSERT_TRUE(ReadArchiveFile(terminal.sample.install.path(QStringLiteral("Data/Chart/Logic/Indica/MACD.ind")),
                                shipped));
    ASSERT_FALSE(shipped.m_variables.isEmpty());
    const double shippedFirst = shipped.m_variables.first().m_value;
    ASSERT_NE(shippedFirst, 10.0);
    ASSERT_NE(shippedFirst, 7.0);
    const QString copy = s.chart->GetPathChtUser() + QStringLiteral("/Logic/Indica/New_MACD.ind");
    ASSERT_FALSE(QFileInfo::exists(copy));
    const auto firstVariable = [](CProperty_BASE& record) -> std::optional<double> {
        for (qsizetype l = 0; l < record.m_yLayers.size(); ++l)
            for (qsizetype o = 0; o < record.m_yLayers[l].m_indicators.size(); ++o) {
                const CProperty_INDICA& object = record.m_yLayers[l].m_indicators[o];
                if (object.m_logicName == QStringLiteral("MACD") && !object.m_params.isEmpty())
                    return object.m_params.first().m_value;
            }
        return std::nullopt;
    };

    CConfigMainFrameDlg frame(s.control->GetCtrlWindow());
    OpenAsTheChartControl(frame, terminal, s);
    const int result = RunOnTab(frame, 5, 25606, [&](TStackedPage& page) {
        auto* objects = dynamic_cast<CConfigSubIndicate*>(&page);
        ASSERT_TRUE(objects);
        AddFromPicker(*objects, QStringLiteral("MACD"));
        if (HasFatalFailure())
            return;
        SelectAddedObject(*objects, QStringLiteral("MACD"));
        if (HasFatalFailure())
            return;
        auto* save = qobject_cast<QAbstractButton*>(objects->GetDlgItem(indicate_page::IDC_SAVE_DEFAULT));
        auto* reset = qobject_cast<QAbstractButton*>(objects->GetDlgItem(indicate_page::IDC_RESET_OBJECT));
        ASSERT_TRUE(save && save->isVisible()) << "no \"기본값저장\" for MACD";
        ASSERT_TRUE(reset && reset->isVisible()) << "no \"초기화\" for MACD";

        TypeFirstVariable(*objects, QStringLiteral("10"));
        if (HasFatalFailure())
            return;
        QTest::mouseClick(save, Qt::LeftButton);
        CDBSubINDICA saved;
        ASSERT_TRUE(ReadArchiveFile(copy, saved)) << "no user copy after the save";
        ASSERT_EQ(saved.m_variables.size(), shipped.m_variables.size());
        EXPECT_EQ(saved.m_variables.first().m_value, 10.0);
        EXPECT_EQ(saved.m_variables.first().m_name, shipped.m_variables.first().m_name);

        TypeFirstVariable(*objects, QStringLiteral("7"));
        QTest::mouseClick(reset, Qt::LeftButton);
        EXPECT_FALSE(QFileInfo::exists(copy)) << "the reset kept the user copy";
        const CProperty_INDICA* macd = objects->GetProperty_Indica(objects->GetSelLayer(), objects->GetSelIndex());
        ASSERT_TRUE(macd && !macd->m_params.isEmpty());
        EXPECT_EQ(macd->m_params.first().m_value, shippedFirst);
        auto* edit = qobject_cast<QLineEdit*>(objects->GetDlgItem(29113));
        ASSERT_TRUE(edit);
        EXPECT_EQ(edit->text(), QString::asprintf("%.f", shippedFirst));
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(firstVariable(*s.window->GetChartGlobalProperty(0, 0)), shippedFirst);
}

// The user finds a signal and a region with the objects page's find box and adds each with
// Enter: the page shows the new object with its kind's controls (the signal's mark type and
// position, the region's draw type and rectangle style), its name as the list's one row and
// its item's description; the chart, after "확인", holds both.
TEST(ChartConfig, ASignalAndARegionFoundAndAddedShowTheirOwnControls)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    using namespace indicate_page;
    struct Case {
        QString name;
        const char* folder;
        int kind;
        QList<UINT> shown;
        QList<UINT> hidden;
        QString styleLabel;
    };
    const QList<Case> cases = {
        {QStringLiteral("MACD 0선 상향돌파"), "Signal/%1.sgl", 9, {IDC_SIGNAL_TYPE, IDC_SIGNAL_POSITION},
         {IDC_LINE_STYLE, IDC_REGION_DRAW, IDC_RECT_STYLE}, QStringLiteral("타입")},
        {QStringLiteral("ADX추세구간"), "Region/%1.rgn", 11, {IDC_REGION_DRAW, IDC_RECT_STYLE, IDC_LINE_STYLE},
         {IDC_SIGNAL_TYPE, IDC_SIGNAL_POSITION}, QStringLiteral("유형")},
    };
    const auto description = [&](const Case& c) {
        const QString path = terminal.sample.install.path(QStringLiteral("Data/Chart/Logic/") +
                                                          QString::fromLatin1(c.folder).arg(c.name));
        CDBSubSIGNAL signal;
        CDBSubREGION region;
        CObject& item = c.kind == 9 ? static_cast<CObject&>(signal) : static_cast<CObject&>(region);
        EXPECT_TRUE(ReadArchiveFile(path, item)) << path.toStdString();
        return c.kind == 9 ? signal.m_description : region.m_description;
    };

    CConfigMainFrameDlg frame(s.control->GetCtrlWindow());
    OpenAsTheChartControl(frame, terminal, s);
    const int result = RunOnTab(frame, 5, 25606, [&](TStackedPage& page) {
        auto* objects = dynamic_cast<CConfigSubIndicate*>(&page);
        ASSERT_TRUE(objects);
        auto* find = qobject_cast<QLineEdit*>(objects->GetDlgItem(IDC_FIND_EDIT));
        ASSERT_TRUE(find);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name.toStdString());
            find->setFocus();
            find->clear();
            // Korean text comes through the input method.
            QInputMethodEvent typed;
            typed.setCommitString(c.name);
            QApplication::sendEvent(find, &typed);
            QTest::keyClick(find, Qt::Key_Return);
            ASSERT_EQ(objects->GetSelKind(), c.kind);
            EXPECT_EQ(objects->GetSelName(), c.name);
            for (const UINT id : c.shown)
                EXPECT_TRUE(objects->GetDlgItem(id)->isVisible()) << id;
            for (const UINT id : c.hidden)
                EXPECT_FALSE(objects->GetDlgItem(id)->isVisible()) << id;
            EXPECT_EQ(qobject_cast<QLabel*>(objects->GetDlgItem(IDC_LINE_STYLE_LABEL))->text(), c.styleLabel);
            auto* rows = dynamic_cast<CReportListCtrl*>(objects->GetDlgItem(IDC_LINE_LIST));
            ASSERT_TRUE(rows && rows->isVisible());
            ASSERT_EQ(rows->GetItemCount(), 1);
            EXPECT_EQ(rows->GetItemText(0, 0), c.name);
            auto* text = qobject_cast<QPlainTextEdit*>(objects->GetDlgItem(IDC_DESCRIPTION));
            ASSERT_TRUE(text && text->isVisible());
            const QString expected = description(c);
            EXPECT_FALSE(expected.isEmpty());
            EXPECT_EQ(text->toPlainText(), expected);
        }
    });
    EXPECT_EQ(result, IDOK);
    CProperty_BASE& applied = *s.window->GetChartGlobalProperty(0, 0);
    QStringList names;
    for (int l = 0; l < applied.GetYLayerSize(); ++l) {
        const CProperty_YLAYER* pane = applied.GetYLayer(l);
        ASSERT_TRUE(pane);
        for (qsizetype o = 0; o < pane->m_signals.size(); ++o)
            names << pane->m_signals[o].m_logicName;
        for (qsizetype o = 0; o < pane->m_regions.size(); ++o)
            names << pane->m_regions[o].m_logicName;
    }
    EXPECT_TRUE(names.contains(cases[0].name)) << names.join(' ').toStdString();
    EXPECT_TRUE(names.contains(cases[1].name)) << names.join(' ').toStdString();
}

// The user adds CCI (one line) from the picker, picks its "Signal" row on the objects page,
// shows the signal line and draws it as the oscillator histogram (the last of its draw
// types), and confirms: the chart's CCI pane draws the histogram of CCI against its signal
// line, beneath its lines, with bars on both sides of the zero line.
TEST(ChartConfig, TheSignalRowsHistogramDrawTypeDrawsTheIndicatorAgainstItsSignalAsBars)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    CConfigMainFrameDlg frame(s.control->GetCtrlWindow());
    OpenAsTheChartControl(frame, terminal, s);
    const int result = RunOnTab(frame, 5, 25606, [&](TStackedPage& page) {
        auto* objects = dynamic_cast<CConfigSubIndicate*>(&page);
        ASSERT_TRUE(objects);
        AddFromPicker(*objects, QStringLiteral("CCI"));
        if (HasFatalFailure())
            return;
        QTreeWidget* tree = objects->GetObjectTree();
        const QList<QTreeWidgetItem*> added =
            tree->findItems(QStringLiteral("CCI"), Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(added.isEmpty()) << "CCI was not added";
        QTreeWidgetItem* cci = added.last()->parent() ? added.last() : added.last()->child(0);
        ASSERT_TRUE(cci);
        tree->scrollToItem(cci);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(cci).center());

        auto* lines = dynamic_cast<CReportListCtrl*>(objects->GetDlgItem(indicate_page::IDC_LINE_LIST));
        ASSERT_TRUE(lines);
        ASSERT_EQ(lines->topLevelItemCount(), 2) << "CCI has no signal row";
        const int signalRow = lines->visualItemRect(lines->Row(1)).center().y();
        QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, QPoint(40, signalRow));
        ChooseByValue(*objects, indicate_page::IDC_LINE_STYLE, 0); // a solid line
        ChooseByValue(*objects, indicate_page::IDC_DRAW_TYPE, 9);
    });
    ASSERT_EQ(result, IDOK);

    CDrawBlock* cciBlock = nullptr;
    for (int b = 0; b < s.pane->GetBlockCount() && !cciBlock; ++b)
        if (CDrawBlock* block = s.pane->GetDrawBlock(b))
            for (CObjectIndex* object : block->m_arrObject)
                if (object->GetObjLogicName() == QStringLiteral("CCI"))
                    cciBlock = block;
    ASSERT_TRUE(cciBlock) << "no CCI pane";
    // The histogram is drawn before the lines, so that they lie over it.
    QStringList steps;
    cciBlock->m_fnDrawTrace = [&](const QString& step) { steps << step.left(step.indexOf(u'(')); };
    s.pane->DrawBasicBlock(ENDataParsingType(0));
    cciBlock->m_fnDrawTrace = nullptr;
    const qsizetype histogram = steps.indexOf(QStringLiteral("DrawSignalOscBar"));
    ASSERT_GE(histogram, 0) << "no histogram drawn: " << steps.join(u' ').toStdString();
    EXPECT_GT(steps.indexOf(QStringLiteral("DrawIndicaLine")), histogram) << "the histogram lies over the lines";

    // Its bars stand on the zero line it ends with: some above it, some below.
    const QList<PaintRecord> records = RecordBlockStep(*s.pane, *cciBlock, QStringLiteral("DrawSignalOscBar"));
    ASSERT_GT(records.size(), 1);
    const PaintRecord& zero = records.last();
    ASSERT_EQ(zero.kind, PaintRecord::Line) << zero.Describe().toStdString();
    const int y0 = zero.points.value(0).y();
    int above = 0, below = 0;
    for (qsizetype r = 0; r + 1 < records.size(); ++r) {
        const QRect box = records[r].kind == PaintRecord::Rect ? records[r].rect : records[r].points.boundingRect();
        above += box.bottom() <= y0 && box.top() < y0 - 1 ? 1 : 0;
        below += box.top() >= y0 - 1 && box.bottom() > y0 ? 1 : 0;
    }
    EXPECT_GT(above, 0) << "no bar above the zero line at y " << y0;
    EXPECT_GT(below, 0) << "no bar below the zero line at y " << y0;
}

// The user adds a region item from the task bar ("MACD강세구간", drawn as a hatched band) and,
// on the objects page, makes it a band ("표현" 0) that fills its area ("영역채움"), and
// confirms: the pane paints it first, beneath every block's objects, as the block's
// background region.
TEST(ChartConfig, ARegionSetToFillItsBandIsPaintedAsTheBlocksBackground)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    const QString name = QStringLiteral("MACD강세구간");
    CTaskPage::AddToChart(nullptr, s.window, OBJECT_KIND_REGION, -1, name, 0);
    int block = -1, position = -1;
    ASSERT_TRUE(WaitUntil([&] { return s.pane->FindFmChartObj(name, block, position) == OBJECT_KIND_REGION; }))
        << "the region was not added";
    CDrawBlock* drawBlock = s.pane->GetDrawBlock(block);
    ASSERT_TRUE(drawBlock);
    s.pane->DrawBasicBlock(ENDataParsingType(0));
    EXPECT_EQ(drawBlock->m_bDrewBackRegion, 0) << "a hatched band is drawn with the objects";

    CConfigMainFrameDlg frame(s.control->GetCtrlWindow());
    OpenAsTheChartControl(frame, terminal, s);
    const int result = RunOnTab(frame, 5, 25606, [&](TStackedPage& page) {
        auto* objects = dynamic_cast<CConfigSubIndicate*>(&page);
        ASSERT_TRUE(objects);
        QTreeWidget* tree = objects->GetObjectTree();
        const QList<QTreeWidgetItem*> found = tree->findItems(name, Qt::MatchStartsWith | Qt::MatchRecursive);
        ASSERT_FALSE(found.isEmpty()) << "the object tree does not list the region";
        QTreeWidgetItem* item = found.first();
        for (QTreeWidgetItem* up = item->parent(); up; up = up->parent())
            up->setExpanded(true);
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
        ChooseByValue(*objects, indicate_page::IDC_REGION_DRAW, 0);
        ChooseByValue(*objects, indicate_page::IDC_RECT_STYLE, CRectStyleComboBox::kSolidFill);
    });
    ASSERT_EQ(result, IDOK);
    ASSERT_EQ(s.pane->FindFmChartObj(name, block, position), OBJECT_KIND_REGION);
    drawBlock = s.pane->GetDrawBlock(block);
    ASSERT_TRUE(drawBlock);
    const CObjectElement* band = s.pane->GetObjectIndex(block, position)->GetObjElement(0);
    ASSERT_TRUE(band);
    EXPECT_EQ(band->GetSubInfo1(), 0);
    EXPECT_EQ(band->GetSubInfo2(), -1);
    // Drawn by the pane's background pass, before the block's own pass begins.
    QStringList steps;
    drawBlock->m_fnDrawTrace = [&](const QString& step) { steps << step.left(step.indexOf(u'(')); };
    s.pane->DrawBasicBlock(ENDataParsingType(0));
    drawBlock->m_fnDrawTrace = nullptr;
    EXPECT_EQ(drawBlock->m_bDrewBackRegion, 1) << steps.join(u' ').toStdString();
    ASSERT_FALSE(steps.isEmpty());
    EXPECT_EQ(steps.first(), QStringLiteral("DrawFMRegion")) << steps.join(u' ').toStdString();
    EXPECT_EQ(steps.count(QStringLiteral("DrawFMRegion")), 1) << "drawn again with the objects";
}

// The user selects the chart's volume average on the objects page; its rows of periods stand
// in the extended list (a check box, the period, colour and thickness per row). The fourth
// row of the thickness cell's drop list makes the line 4 pixels wide, a click on row 0's
// check box hides it, a click on its period edits it in place with digits (a
// letter typed is refused by the edit), and "확인", taking the focus from the edit, ends the
// edit and puts both into the chart's record.
TEST(ChartConfig, TheAverageRowsListHidesALineAndEditsAPeriodInPlace)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    const auto volumeAverage = [](CProperty_BASE& record) -> CProperty_INDICA* {
        for (qsizetype l = 0; l < record.m_yLayers.size(); ++l)
            for (qsizetype o = 0; o < record.m_yLayers[l].m_indicators.size(); ++o)
                if (record.m_yLayers[l].m_indicators[o].m_logicName == QStringLiteral("거래량이동평균"))
                    return &record.m_yLayers[l].m_indicators[o];
        return nullptr;
    };
    CProperty_INDICA* before = volumeAverage(*s.window->GetChartGlobalProperty(1, 1));
    ASSERT_TRUE(before && !before->m_lines.isEmpty()) << "the sample chart has no volume average";
    ASSERT_NE(before->m_lines[0].m_style, indicator_core::kHiddenStyle);
    ASSERT_NE(before->m_lines[0].m_lineName, QStringLiteral("7"));

    CConfigMainFrameDlg frame(s.control->GetCtrlWindow());
    OpenAsTheChartControl(frame, terminal, s);
    const int result = RunOnTab(frame, 5, 25606, [&](TStackedPage& page) {
        auto* objects = dynamic_cast<CConfigSubIndicate*>(&page);
        ASSERT_TRUE(objects);
        QTreeWidget* tree = objects->GetObjectTree();
        ASSERT_TRUE(tree);
        const QList<QTreeWidgetItem*> found =
            tree->findItems(QStringLiteral("거래량이동평균"), Qt::MatchStartsWith | Qt::MatchRecursive);
        ASSERT_FALSE(found.isEmpty()) << "the object tree does not list the volume average";
        QTreeWidgetItem* item = found.first();
        for (QTreeWidgetItem* up = item->parent(); up; up = up->parent())
            up->setExpanded(true);
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());

        auto* rows = dynamic_cast<CXListCtrl*>(objects->GetDlgItem(indicate_page::IDC_MA_GRID));
        ASSERT_TRUE(rows && rows->isVisible()) << "no rows of periods shown";
        ASSERT_GE(rows->GetItemCount(), 1);
        EXPECT_EQ(rows->GetCheckbox(0, 0), 1);
        const auto cell = [&](int row, int column) {
            CRect rect;
            rows->GetSubItemRect(row, column, LVIR_BOUNDS, rect);
            return QPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        };
        // The thickness cell's drop list offers five rows; a click on the fourth takes 4 pixels.
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, cell(0, 3));
        CXComboList* drop = rows->GetDropList();
        ASSERT_TRUE(drop && drop->isVisible()) << "no thickness list opened";
        ASSERT_EQ(drop->EntryCount(), 5);
        QTest::mouseClick(drop, Qt::LeftButton, {}, QPoint(drop->width() / 2, drop->height() * 7 / 10));
        EXPECT_TRUE(WaitUntil([&] { return rows->GetDropList() == nullptr; }, 3000)) << "the list stayed open";
        EXPECT_EQ(rows->GetComboLineThick(0, 3), 3);

        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, cell(0, 0));
        EXPECT_EQ(rows->GetCheckbox(0, 0), 0);

        // The frame is the active window again once the list has gone, as over the terminal.
        QApplication::setActiveWindow(rows->window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(rows->window()));
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, cell(0, 1));
        QLineEdit* edit = nullptr;
        EXPECT_TRUE(WaitUntil([&] {
            edit = rows->GetEditor();
            return edit && edit->isVisible();
        }, 3000)) << "the period is not edited in place";
        ASSERT_TRUE(edit);
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("7x"));
        EXPECT_EQ(edit->text(), QStringLiteral("7"));
        // The page keeps Enter to itself; the edit ends as the focus leaves it for "확인".
    });
    EXPECT_EQ(result, IDOK);
    CProperty_INDICA* after = volumeAverage(*s.window->GetChartGlobalProperty(0, 0));
    ASSERT_TRUE(after && !after->m_lines.isEmpty());
    EXPECT_EQ(after->m_lines[0].m_lineName, QStringLiteral("7"));
    EXPECT_EQ(after->m_lines[0].m_style, indicator_core::kHiddenStyle);
    EXPECT_EQ(after->m_lines[0].m_weight, 4);
}

// The sample's volume shares its pane with the volume average. The user selects "거래량" in
// the objects page's tree, double-clicks it away and confirms: the screen's chart shows no volume, and the
// volume average stays in the pane it shared.
TEST(ChartConfig, RemovingTheVolumeOnTheObjectsPageLeavesTheAverageInItsPane)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    const int volumeBlock = s.pane->GetVolumeBlockIndex();
    ASSERT_GE(volumeBlock, 0);
    ASSERT_GE(s.pane->GetDrawBlock(volumeBlock)->m_arrObject.size(), 2) << "the volume has its pane alone";
    const int blocks = s.pane->GetBlockCount();
    const auto averageLayer = [](CProperty_BASE& record) {
        for (qsizetype l = 0; l < record.m_yLayers.size(); ++l)
            for (qsizetype o = 0; o < record.m_yLayers[l].m_indicators.size(); ++o)
                if (record.m_yLayers[l].m_indicators[o].m_logicName == QStringLiteral("거래량이동평균"))
                    return int(l);
        return -1;
    };
    const int layerBefore = averageLayer(*s.window->GetChartGlobalProperty(1, 1));
    ASSERT_GE(layerBefore, 0);

    CConfigMainFrameDlg frame(s.control->GetCtrlWindow());
    OpenAsTheChartControl(frame, terminal, s);
    const int result = RunOnTab(frame, 5, 25606, [&](TStackedPage& page) {
        auto* objects = dynamic_cast<CConfigSubIndicate*>(&page);
        ASSERT_TRUE(objects);
        QTreeWidget* tree = objects->GetObjectTree();
        ASSERT_TRUE(tree);
        const QList<QTreeWidgetItem*> found =
            tree->findItems(QStringLiteral("거래량"), Qt::MatchExactly | Qt::MatchRecursive);
        QTreeWidgetItem* volume = nullptr;
        for (QTreeWidgetItem* item : found)
            if (item->parent())
                volume = item;
        ASSERT_TRUE(volume) << "the object tree does not list the volume";
        volume->parent()->setExpanded(true);
        tree->scrollToItem(volume);
        const QPoint at = tree->visualItemRect(volume).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
        bool listed = false;
        for (QTreeWidgetItem* item : tree->findItems(QStringLiteral("거래량"), Qt::MatchExactly | Qt::MatchRecursive))
            listed = listed || item->parent();
        EXPECT_FALSE(listed) << "the volume stays in the tree";
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(s.pane->IsExistVolumeChart(), 0) << "the chart still shows the volume";
    EXPECT_EQ(s.pane->GetBlockCount(), blocks) << "the shared pane went with the volume";
    EXPECT_EQ(averageLayer(*s.window->GetChartGlobalProperty(1, 1)), layerBefore);
}

} // namespace

// ===== The formula manager (function tool 103).
namespace {

// The user writes a new indicator "MyMA" in the formula manager that the chart window opens
// as its function tool 103, saves it and closes the manager; the objects page's picker of the
// user's own items then lists it under "지표".
TEST(FormulaManager, NewIndicator)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    const QString userLibrary = s.chart->GetPathChtUser() + QStringLiteral("/Logic/Indica/New_indica.dat");
    QStringList folders;
    QString message = QStringLiteral("(no save)");
    QTimer::singleShot(0, s.widget, [&] {
        auto* frame = dynamic_cast<CIBEditorMainFrameDlg*>(QApplication::activeModalWidget());
        CIBEditorMainDlg* main = frame ? frame->GetMainDlg() : nullptr;
        if (!main) {
            ADD_FAILURE() << "tool 103 opened no formula manager";
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
            return;
        }
        for (int folder = 0; folder < main->GetItemTree()->GetFolderCount(); ++folder)
            folders.append(main->GetItemTree()->GetFolderButton(folder)->text());
        QTest::mouseClick(main->CommandButton(formula_manager::IDC_IBEDITOR_NEW), Qt::LeftButton);
        CIBEditorSubPage* page = main->GetCurSubPage();
        if (page && page->NameEdit() && page->Editor()) {
            QTest::keyClicks(page->NameEdit(), QStringLiteral("MyMA"));
            page->Editor()->SetEditText(QStringLiteral("ma(c,5,단순이평)"));
            QTest::mouseClick(main->CommandButton(formula_manager::IDC_IBEDITOR_SAVE), Qt::LeftButton);
            message = main->GetMessageWnd()->isVisible() ? main->GetMessageWnd()->GetMessage() : QString();
        }
        QTest::mouseClick(main->CommandButton(formula_manager::IDC_IBEDITOR_EXIT), Qt::LeftButton);
    });
    EXPECT_EQ(s.window->RunFunctionTool(103), 1);
    EXPECT_EQ(folders, (QStringList{"지표", "시스템트레이딩", "시그널", "캔들패턴", "강세/약세", "채움", "기본함수"}));
    EXPECT_EQ(message, QString());
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("User"), QStringLiteral("Name0"), QString(), userLibrary),
              QStringLiteral("MyMA"));

    CConfigMainFrameDlg config(s.control->GetCtrlWindow());
    OpenAsTheChartControl(config, terminal, s);
    bool listed = false;
    RunOnTab(config, 5, 25606, [&](TStackedPage& page) {
        auto* objects = dynamic_cast<CConfigSubIndicate*>(&page);
        ASSERT_TRUE(objects);
        CConfigSubObjUser* own = objects->GetPickers().GetUserPane();
        ASSERT_TRUE(own && own->GetTreeCtrl());
        // The user opens the picker's folder of his own items ("사용자분석"), which fills it.
        own->FillPane(1);
        for (QTreeWidgetItem* item :
             own->GetTreeCtrl()->findItems(QStringLiteral("MyMA"), Qt::MatchExactly | Qt::MatchRecursive))
            listed = listed || (item->parent() && item->parent()->text(0) == QStringLiteral("지표"));
    });
    EXPECT_TRUE(listed) << "the objects picker does not list the new indicator";
}

// The user writes an indicator with a variable of his own in the formula manager: in its
// variable list a double-click on a cell edits it in place, on the type cell it offers the
// type names; the saved indicator holds the variable with its type and value.
TEST(FormulaManager, NewIndicatorTakesTheVariableTypedIntoItsList)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    QStringList typeChoices;
    QString message = QStringLiteral("(no save)");
    QTimer::singleShot(0, s.widget, [&] {
        auto* frame = dynamic_cast<CIBEditorMainFrameDlg*>(QApplication::activeModalWidget());
        CIBEditorMainDlg* main = frame ? frame->GetMainDlg() : nullptr;
        const auto closing = qScopeGuard([&] {
            if (main)
                QTest::mouseClick(main->CommandButton(formula_manager::IDC_IBEDITOR_EXIT), Qt::LeftButton);
            else if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        ASSERT_TRUE(main) << "tool 103 opened no formula manager";
        QApplication::setActiveWindow(frame);
        QTest::mouseClick(main->CommandButton(formula_manager::IDC_IBEDITOR_NEW), Qt::LeftButton);
        auto* page = dynamic_cast<CIBEditorSubIndica*>(main->GetCurSubPage());
        ASSERT_TRUE(page && page->NameEdit() && page->Editor() && page->VarList());
        QTest::keyClicks(page->NameEdit(), QStringLiteral("MyVar"));
        page->Editor()->SetEditText(QStringLiteral("ma(c,p,단순이평)"));
        CListCtrlEx* list = page->VarList();
        const auto cell = [&](int column) {
            const CRect rect = list->GetSubItemRect(0, column);
            return QPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        };
        const auto doubleClick = [&](int column) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell(column));
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell(column));
        };
        doubleClick(0);
        auto* name = dynamic_cast<CListCtrlEx_SubEdit*>(list->OpenEditor());
        ASSERT_TRUE(name) << "no edit box on the variable's name";
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("p"));
        QTest::keyClick(name, Qt::Key_Tab);
        EXPECT_EQ(list->GetItemText(0, 0), QStringLiteral("p"));
        if (list->OpenEditor())
            list->setFocus(Qt::OtherFocusReason);
        EXPECT_TRUE(WaitUntil([&] { return list->OpenEditor() == nullptr; }, 3000)) << "the editor stayed open";

        doubleClick(1);
        auto* type = dynamic_cast<CListCtrlEx_SubCombo*>(list->OpenEditor());
        ASSERT_TRUE(type) << "no list of types on the variable's type";
        for (int i = 0; i < type->count(); ++i)
            typeChoices << type->itemText(i);
        type->setCurrentIndex(0);
        type->hidePopup();
        list->setFocus(Qt::OtherFocusReason);
        EXPECT_TRUE(WaitUntil([&] { return list->OpenEditor() == nullptr; }, 3000)) << "the editor stayed open";
        EXPECT_EQ(list->GetItemText(0, 1), QStringLiteral("정수형"));

        doubleClick(2);
        auto* value = dynamic_cast<CListCtrlEx_SubEdit*>(list->OpenEditor());
        ASSERT_TRUE(value) << "no edit box on the variable's value";
        value->selectAll();
        QTest::keyClicks(value, QStringLiteral("5"));
        list->setFocus(Qt::OtherFocusReason);
        EXPECT_TRUE(WaitUntil([&] { return list->OpenEditor() == nullptr; }, 3000)) << "the editor stayed open";
        EXPECT_EQ(list->GetItemText(0, 2), QStringLiteral("5"));

        QTest::mouseClick(main->CommandButton(formula_manager::IDC_IBEDITOR_SAVE), Qt::LeftButton);
        message = main->GetMessageWnd()->isVisible() ? main->GetMessageWnd()->GetMessage() : QString();
    });
    EXPECT_EQ(s.window->RunFunctionTool(103), 1);
    EXPECT_EQ(typeChoices, (QStringList{"정수형", "실수형", "이평", "가격"}));
    EXPECT_EQ(message, QString());
    CDBSubINDICA saved;
    ASSERT_TRUE(ReadArchiveFile(s.chart->GetPathChtUser() + QStringLiteral("/Logic/Indica/MyVar.ind"), saved))
        << "the indicator was not saved";
    ASSERT_EQ(saved.m_variables.size(), 1);
    EXPECT_EQ(saved.m_variables.at(0).m_name, QStringLiteral("p"));
    EXPECT_EQ(saved.m_variables.at(0).m_type, 0);
    EXPECT_EQ(saved.m_variables.at(0).m_value, 5.0);
}

// The user writes an indicator whose formula reads a variable of its own and saves it before
// giving the variable: the manager's check names the unknown word and nothing is saved. He
// then enters the variable ("len", 정수형, 5) and saves again: the check sees the variable.
TEST(FormulaManager, AnIndicatorsCheckSeesItsVariables)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    const QString userLibrary = s.chart->GetPathChtUser() + QStringLiteral("/Logic/Indica/New_indica.dat");
    QStringList messages;
    QStringList savedBetween;
    QTimer::singleShot(0, s.widget, [&] {
        auto* frame = dynamic_cast<CIBEditorMainFrameDlg*>(QApplication::activeModalWidget());
        CIBEditorMainDlg* main = frame ? frame->GetMainDlg() : nullptr;
        if (!main) {
            ADD_FAILURE() << "tool 103 opened no formula manager";
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
            return;
        }
        const auto save = [&] {
            QTest::mouseClick(main->CommandButton(formula_manager::IDC_IBEDITOR_SAVE), Qt::LeftButton);
            messages.append(main->GetMessageWnd()->isVisible() ? main->GetMessageWnd()->GetMessage() : QString());
            main->DisplayUserMessage(QString(), 0); // the message goes away before the next step
        };
        QTest::mouseClick(main->CommandButton(formula_manager::IDC_IBEDITOR_NEW), Qt::LeftButton);
        auto* page = dynamic_cast<CIBEditorSubIndica*>(main->GetCurSubPage());
        if (page && page->NameEdit() && page->Editor() && page->VarList()) {
            QTest::keyClicks(page->NameEdit(), QStringLiteral("MyLen"));
            page->Editor()->SetEditText(QStringLiteral("ma(c,len,단순이평)"));
            save();
            savedBetween.append(GetPrivateProfileString(QStringLiteral("User"), QStringLiteral("Name0"), QString(), userLibrary));
            page->VarList()->SetItemText(0, 0, QStringLiteral("len"));
            page->VarList()->SetItemText(0, 1, QStringLiteral("정수형"));
            page->VarList()->SetItemText(0, 2, QStringLiteral("5"));
            save();
        } else {
            ADD_FAILURE() << "no indicator page with a name, a formula and variables";
        }
        QTest::mouseClick(main->CommandButton(formula_manager::IDC_IBEDITOR_EXIT), Qt::LeftButton);
    });
    EXPECT_EQ(s.window->RunFunctionTool(103), 1);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("len"))) << messages[0].toStdString();
    EXPECT_EQ(savedBetween, QStringList{QString()});
    EXPECT_EQ(messages[1], QString());
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("User"), QStringLiteral("Name0"), QString(), userLibrary),
              QStringLiteral("MyLen"));
}

// The user adds the Ichimoku indicator, whose leading spans reach past the last bar, and
// shows the data grid: the rows of the bars to come carry the dates the calendar gives them,
// the day after the newest bar first.
TEST(ChartConfig, IchimokusLeadingSpansGiveTheDataGridDatedFutureRows)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    CConfigMainFrameDlg frame(s.control->GetCtrlWindow());
    OpenAsTheChartControl(frame, terminal, s);
    const int result = RunOnTab(frame, 5, 25606, [&](TStackedPage& page) {
        auto* objects = dynamic_cast<CConfigSubIndicate*>(&page);
        ASSERT_TRUE(objects);
        AddFromPicker(*objects, QStringLiteral("일목균형지표"));
    });
    ASSERT_EQ(result, IDOK);
    s.window->ChangeShowDataGridDlg(1);
    CDataGridDlg* grid = s.widget->findChild<CDataGridDlg*>();
    ASSERT_NE(grid, nullptr);
    const int shift = s.pane->GetShiftXSize();
    ASSERT_GT(shift, 1) << "no bars to come";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("grid.csv"));
    grid->SaveDataToExcel(path, 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList dates;
    const QStringList lines = QString::fromLocal8Bit(file.readAll()).split(QStringLiteral("\r\n"));
    for (qsizetype i = 1; i < lines.size(); ++i)
        dates << lines[i].section(u',', 0, 0);
    ASSERT_GE(dates.size(), shift);
    const CPacketMemory* bars = s.pane->GetPacket(0);
    const double newest = bars->GetValue(PDT_DATETIME, bars->GetPacketSize() - 1);
    // Newest first: the last row to come, down to the one after the newest bar.
    const QString afterNewest = dates.at(shift - 2);
    EXPECT_FALSE(dates.first().contains(QStringLiteral("N/A"))) << dates.first().toStdString();
    EXPECT_EQ(QString(afterNewest).remove(u'/').toDouble(), s.pane->GetPostSpanDateTime(bars->GetPacketSize()))
        << afterNewest.toStdString();
    EXPECT_GT(QString(afterNewest).remove(u'/').toDouble(), newest);
}

// The user adds RSI, shown with two decimals, and measures it with the price-range tool: the
// tool's label reads the RSI's values with the RSI's decimals, not with the price's.
TEST(ChartConfig, APriceRangeOverAnIndicatorReadsTheIndicatorsDecimals)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    const int blocksBefore = s.pane->GetBlockCount();
    CConfigMainFrameDlg frame(s.control->GetCtrlWindow());
    OpenAsTheChartControl(frame, terminal, s);
    const int result = RunOnTab(frame, 5, 25606, [&](TStackedPage& page) {
        auto* objects = dynamic_cast<CConfigSubIndicate*>(&page);
        ASSERT_TRUE(objects);
        AddFromPicker(*objects, QStringLiteral("RSI"));
    });
    ASSERT_EQ(result, IDOK);
    ASSERT_EQ(s.pane->GetBlockCount(), blocksBefore + 1);
    const int rsi = s.pane->GetBlockCount() - 1;
    // The screen shows the RSI with two decimals (the control's object setting) on whole prices.
    ASSERT_EQ(s.pane->GetPacketFloatingPoint(), 0);
    s.chart->SetObjectFloatPoint(s.chart->GetChartID(0), 1, rsi, 0, 2);
    ASSERT_EQ(s.pane->GetBlockFirstFloatPoint(rsi), 2);

    CDrawBlock* block = s.pane->GetDrawBlock(rsi);
    s.widget->grab();
    const CRect area = block->m_rcBlock;
    const QPoint from(area.left + area.Width() / 4, area.top + area.Height() / 3);
    const QPoint to(area.left + area.Width() / 2, area.top + 2 * area.Height() / 3);
    s.chart->ChangeANALToolType(ENANALToolType(ANAL_TOOL_PRICE_RANGE), 1, 0);
    QTest::mousePress(s.widget, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(s.widget, QPoint((from.x() + to.x()) / 2, (from.y() + to.y()) / 2));
    QTest::mouseMove(s.widget, to);
    QTest::mouseRelease(s.widget, Qt::LeftButton, Qt::NoModifier, to);
    ASSERT_TRUE(WaitUntil([&] { return !block->m_arrTool.isEmpty(); })) << "no tool in the RSI's block";
    CANALDraw* tool = block->m_arrTool.last();
    // Its values shown, as its dialog sets them; drawn as the chart draws a tool not selected.
    tool->m_nLeftRatio = 1;
    tool->m_bANALSelected = 0;
    RecordingPaintDevice device(s.widget->size());
    {
        QPainter dc(&device);
        tool->DrawANALTool(ANAL_DRAW_COPY, &dc);
    }
    const QString range = device.Texts().filter(QStringLiteral("~")).value(0);
    ASSERT_FALSE(range.isEmpty()) << device.Texts().join(u'|').toStdString();
    const QString low = range.section(u'~', 0, 0);
    EXPECT_EQ(low, GetYPacketStringOfFormat(tool->GetDataYValue(0), 2, 1)) << range.toStdString();
    EXPECT_EQ(low.section(u'.', 1).size(), 2) << range.toStdString();
}

// On the Renko chart the user places two of a Fibonacci target's three points, then arms the
// trend line instead: the half-placed target is dropped, and the next drag draws a trend line.
TEST(ChartConfig, ArmingAnotherToolDropsAHalfPlacedToolOfTheRenkoChart)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    CConfigMainFrameDlg frame(s.control->GetCtrlWindow());
    OpenAsTheChartControl(frame, terminal, s);
    ASSERT_EQ(RunOnTab(frame, 4, 25604, [&](TStackedPage& page) { ChooseChartKind(page, QStringLiteral("렌꼬차트")); }),
              IDOK);
    ASSERT_EQ(s.pane->IsAnalysisChart(), 1);
    CCalcBlock* renko = s.pane->GetCalcBlock(0);
    ASSERT_TRUE(renko);
    s.widget->grab();
    const CRect area = renko->m_rcBlock;
    const auto at = [&](int x, int y) { return QPoint(area.left + area.Width() * x / 8, area.top + area.Height() * y / 8); };
    s.chart->ChangeANALToolType(ENANALToolType(ANAL_TOOL_FIBO_TARGET), 1, 0);
    QTest::mouseClick(s.widget, Qt::LeftButton, Qt::NoModifier, at(2, 6));
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(s.widget, Qt::LeftButton, Qt::NoModifier, at(4, 2));
    ASSERT_TRUE(WaitUntil([&] { return renko->m_nANALPointStep == 2; })) << "the points were not placed";
    ASSERT_TRUE(renko->m_arrTool.isEmpty());

    s.chart->ChangeANALToolType(ENANALToolType(ANAL_TOOL_TREND_LINE), 1, 0);
    EXPECT_EQ(renko->m_nANALPointStep, 0) << "the target's points stay";
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mousePress(s.widget, Qt::LeftButton, Qt::NoModifier, at(5, 5));
    QTest::mouseMove(s.widget, at(6, 4));
    QTest::mouseMove(s.widget, at(7, 3));
    QTest::mouseRelease(s.widget, Qt::LeftButton, Qt::NoModifier, at(7, 3));
    ASSERT_TRUE(WaitUntil([&] { return !renko->m_arrTool.isEmpty(); })) << "nothing drawn";
    EXPECT_EQ(renko->m_arrTool.size(), 1);
    EXPECT_EQ(renko->m_arrTool.last()->m_eANALToolType, ANAL_TOOL_TREND_LINE);
}

} // namespace
