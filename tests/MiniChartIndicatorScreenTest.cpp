// A mini chart's indicator settings end to end: on the sample's compact chart screen 0503,
// opened from the menu against the double, the chart gets a MACD pane; its properties open
// as the chart control opens them (the indicator frame over the frame's settings record),
// the user changes the signal period and confirms, and the chart window, told by the frame,
// puts the record into force. The compact chart's menu "지표추가" opens the indicator dialog:
// a search typed in small letters finds MACD, Enter adds it in a pane of its own and the
// dialog stays open for more.
#include "ChartScreenSupport.h"
#include "SampleRunSupport.h"

#include "ChartDialogs/ConfigMiniChartIndicateFrame.h"
#include "ChartDialogs/ConfigMiniChartIndicateTab1.h"
#include "ChartDialogs/MiniIndicateFrameIds.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartHost/MiniChartObjectDialogs.h"
#include "MiniChartIndicaAdd.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/DBSubINDICA.h"
#include "ChartPaint/BasicBlock.h"

#include "platform/Archive.h"
#include "platform/Paths.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace mini_chart_indicator_tests {

// The MACD of the record: its pane's id and its object id; null when the chart has none.
const CProperty_INDICA* FindMacd(CProperty_BASE& record, int* pane = nullptr)
{
    for (int id = 0; id < record.GetYLayerSize(); ++id) {
        CProperty_YLAYER* layer = record.GetYLayer(id);
        for (qsizetype o = 0; layer && o < layer->m_indicators.size(); ++o) {
            if (layer->m_indicators[o].m_logicName == QStringLiteral("MACD")) {
                if (pane)
                    *pane = layer->m_layerId;
                return &layer->m_indicators[o];
            }
        }
    }
    return nullptr;
}

TEST(MiniChart, IndicatorFrameApply)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s, QStringLiteral("0503"), QStringLiteral("Compact Chart"));
    if (HasFatalFailure())
        return;
    // The user's own default of MACD ("기본값저장" before): the MACD line alone, drawn with the
    // indicator's signal line, whose period the frame offers for an indicator of one line.
    CDBSubINDICA definition;
    ASSERT_TRUE(ReadArchiveFile(terminal.sample.install.path(QStringLiteral("Data/Chart/Logic/Indica/MACD.ind")),
                                definition));
    definition.m_lines.resize(1);
    const QString userIndica = ResolvePath(GetPath_Logic_Indica(s.chart->GetPathChtUser()));
    ASSERT_TRUE(QDir().mkpath(userIndica));
    ASSERT_TRUE(WriteArchiveFile(userIndica + QStringLiteral("New_MACD.ind"), definition));
    // A MACD in a pane of its own.
    const int blocks = s.pane->GetBlockCount();
    s.pane->AddFMChartObj(ENObjectKindType(2), 4, QStringLiteral("MACD"), -1, 0, nullptr, 1);
    ASSERT_EQ(s.pane->GetBlockCount(), blocks + 1);
    CProperty_BASE* record = s.window->GetChartGlobalProperty(1, 1);
    ASSERT_TRUE(record);
    int pane = -1;
    const CProperty_INDICA* macd = FindMacd(*record, &pane);
    ASSERT_TRUE(macd) << "the chart's record holds no MACD";
    ASSERT_EQ(macd->m_lines.size(), 1);
    ASSERT_NE(macd->m_signalPeriod, 12);

    // The user types 12 as the signal period on "기본설정" and presses "확인".
    QString shownCaption;
    QTimer::singleShot(0, [&] {
        QPointer<CConfigMiniChartIndicateFrame> frame =
            dynamic_cast<CConfigMiniChartIndicateFrame*>(QApplication::activeModalWidget());
        if (!frame) {
            ADD_FAILURE() << "no indicator frame opened";
            return;
        }
        QTimer::singleShot(5000, frame, [frame] {
            if (frame && frame->isVisible())
                frame->done(-7);
        });
        shownCaption = frame->Caption();
        auto* period = qobject_cast<QLineEdit*>(frame->GetTab1()->GetDlgItem(mini_frame_ids::IDC_MI_SIGNAL_PERIOD));
        ASSERT_TRUE(period && period->isVisible()) << "the signal period is not offered";
        period->setFocus();
        period->selectAll();
        QTest::keyClick(period, Qt::Key_Backspace);
        QTest::keyClicks(period, QStringLiteral("12"));
        auto* ok = qobject_cast<QAbstractButton*>(frame->GetDlgItem(mini_frame_ids::IDC_MI_OK));
        ASSERT_TRUE(ok);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    MiniChartObjectRequest request;
    request.control = s.control->GetCtrlWindow();
    request.chartWindow = s.widget;
    request.chart = record;
    request.sysFolder = terminal.sample.install.path(QStringLiteral("Data/Chart"));
    request.userFolder = s.chart->GetPathChtUser();
    request.trNumber = QStringLiteral("0503");
    request.frameIndex = 0;
    request.name = QStringLiteral("MACD");
    request.kind = 2;
    request.pane = pane;
    request.object = macd->m_listPosition;
    EXPECT_EQ(RunMiniChartObjectDialog(request), MiniChartObjectDialog::IndicatorFrame);
    EXPECT_EQ(shownCaption, QStringLiteral("MACD 설정"));

    // The frame's record holds the period, and so does the chart, which took the record.
    macd = FindMacd(*s.window->GetChartGlobalProperty(0, 0));
    ASSERT_TRUE(macd);
    EXPECT_EQ(macd->m_signalPeriod, 12);
    macd = FindMacd(*s.window->GetChartGlobalProperty(1, 1));
    ASSERT_TRUE(macd) << "the chart lost its MACD";
    EXPECT_EQ(macd->m_signalPeriod, 12);
    EXPECT_EQ(s.pane->GetBlockCount(), blocks + 1);
}


// The user opens "지표추가" from the compact chart's menu, types "macd" in the search field
// and presses Enter: the result list shows MACD, the chart gets MACD in a pane of its own,
// and the dialog stays open (Enter and Escape do not close it).
TEST(MiniChart, TheIndicatorDialogFromTheMenuAddsASearchedIndicator)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s, QStringLiteral("0503"), QStringLiteral("Compact Chart"));
    if (HasFatalFailure())
        return;
    ASSERT_FALSE(FindMacd(*s.window->GetChartGlobalProperty(1, 1))) << "the sample's compact chart has a MACD already";
    const int blocks = s.pane->GetBlockCount();
    QStringList results;
    int blocksWhileOpen = -1;
    bool openAfterKeys = false;
    QTimer look;
    look.setInterval(20);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            QAction* pick = nullptr;
            for (QAction* action : popup->actions())
                if (action->text() == QStringLiteral("지표추가"))
                    pick = action;
            if (pick)
                popup->setActiveAction(pick);
            QTest::keyClick(popup, pick ? Qt::Key_Return : Qt::Key_Escape);
            return;
        }
        auto* dialog = dynamic_cast<CMiniChartIndicaAdd*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        look.stop();
        QTest::keyClicks(dialog->SearchEdit(), QStringLiteral("macd"));
        for (int row = 0; row < dialog->ResultList()->count(); ++row)
            results << dialog->ResultList()->item(row)->text();
        QTest::keyClick(dialog->SearchEdit(), Qt::Key_Return);
        QTest::keyClick(dialog->SearchEdit(), Qt::Key_Escape);
        blocksWhileOpen = s.pane->GetBlockCount();
        openAfterKeys = dialog->isVisible();
        // The close box.
        dialog->close();
    });
    look.start();
    const QPoint inside(s.widget->width() / 3, s.widget->height() / 3);
    QTest::mousePress(s.widget, Qt::RightButton, Qt::NoModifier, inside);
    QTest::mouseRelease(s.widget, Qt::RightButton, Qt::NoModifier, inside);
    ASSERT_TRUE(WaitUntil([&] { return blocksWhileOpen >= 0; }, 10000)) << "no indicator dialog";
    EXPECT_TRUE(results.contains(QStringLiteral("MACD"))) << results.join(u',').toStdString();
    EXPECT_TRUE(openAfterKeys) << "Enter or Escape closed the dialog";
    EXPECT_EQ(blocksWhileOpen, blocks + 1);
    EXPECT_TRUE(FindMacd(*s.window->GetChartGlobalProperty(1, 1))) << "the chart's record holds no MACD";
}

} // namespace mini_chart_indicator_tests
