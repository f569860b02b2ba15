// A compact chart's settings end to end: on the sample's compact chart screen 0503, opened
// from the menu against the double, the chart window's "환경설정" opens the compact dialog the
// selection asks for over the chart's settings record. With nothing selected the mini chart
// settings frame opens, and the user turns the permanent cross-hair on or off on its first
// page; with the price chart selected (a click on its title) the chart type dialog opens, and
// the user picks the line chart, which takes the style the screen's "PriceProperty.inf" keeps
// for it; with a price moving average selected by its title, the object's "속성" opens the
// moving-average dialog,
// and the user types another period on its first row. Each confirms, and the chart window, told by the dialog,
// draws with the record.
#include "ChartScreenSupport.h"
#include "SampleRunSupport.h"

#include "ChartDialogs/ConfigMiniChartFrame.h"
#include "ChartDialogs/ConfigMiniChartFuntion.h"
#include "ChartDialogs/ConfigMiniChartMA.h"
#include "ChartDialogs/ConfigMiniChartType.h"
#include "ChartDialogs/MiniChartTypeIds.h"
#include "ChartDialogs/MiniConfigIds.h"
#include "ChartDialogs/MiniIndicateFrameIds.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartKernel/PricePropertyKeys.h"
#include "ChartPaint/BasicBlock.h"

#include "platform/Paths.h"
#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartWidgets/XListCtrl.h"
#include "ChartWidgets/XListMessages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <typeinfo>

namespace mini_chart_frame_tests {

// Sends "환경설정" (or the selected object's "속성") to the chart window and hands the first modal dialog to drive, which returns
// false when it is not the dialog expected (it is then closed). Empty when it was driven, else
// the class of what opened.
QString RunSettingsCommand(ChartScreen& s, const std::function<bool(QWidget*)>& drive, UINT command = 32902)
{
    QString other = QStringLiteral("nothing");
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        poll.stop();
        if (drive(modal)) {
            other.clear();
            return;
        }
        other = QString::fromLatin1(typeid(*modal).name());
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(-7);
    });
    poll.start();
    SendMessage(s.chartWnd, WM_COMMAND, command, 0);
    return other;
}

TEST(MiniChart, TheSettingsFrameTogglesTheCrossHairOfTheScreensChart)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s, QStringLiteral("0503"), QStringLiteral("Compact Chart"));
    if (HasFatalFailure())
        return;
    CProperty_BASE* record = s.window->GetChartGlobalProperty(1, 1);
    ASSERT_TRUE(record);
    const bool shownBefore = record->m_event.m_crossHairKind >= 0;
    const int wanted = shownBefore ? -1 : 2;

    bool wasChecked = !shownBefore;
    const QString other = RunSettingsCommand(s, [&](QWidget* modal) {
        auto* frame = dynamic_cast<CConfigMiniChartFrame*>(modal);
        CConfigMiniChartFuntion* page = frame ? frame->GeneralPage() : nullptr;
        auto* crossHair = page ? qobject_cast<QAbstractButton*>(page->GetDlgItem(mini_ids::IDC_MINI_CROSS_HAIR)) : nullptr;
        auto* ok = frame ? qobject_cast<QAbstractButton*>(frame->GetDlgItem(mini_ids::IDC_MINI_OK)) : nullptr;
        if (!crossHair || !ok)
            return false;
        wasChecked = crossHair->isChecked();
        QTest::mouseClick(crossHair, Qt::LeftButton, {}, QPoint(4, crossHair->height() / 2));
        QTest::mouseClick(ok, Qt::LeftButton);
        return true;
    });

    ASSERT_TRUE(other.isEmpty()) << "no settings frame with its cross-hair check and OK: " << other.toStdString();
    EXPECT_EQ(wasChecked, shownBefore) << "the check does not show the record's cross-hair";
    EXPECT_EQ(s.window->GetChartGlobalProperty(0, 0)->m_event.m_crossHairKind, wanted);
    EXPECT_EQ(s.pane->GetMouseTraceType(), wanted) << "the chart did not take the frame's record";
}

TEST(MiniChart, TheChartTypeDialogOfTheSelectedPriceTurnsTheScreensChartToLines)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s, QStringLiteral("0503"), QStringLiteral("Compact Chart"));
    if (HasFatalFailure())
        return;
    constexpr int kLineChart = 1;
    ASSERT_NE(s.pane->GetObjPriceType(), kLineChart);
    // The line colour the screen keeps for its line chart, in the file's UTF-16 form.
    constexpr int kSavedLineColour = 0x123456;
    const QString styles =
        ResolvePath(PriceProperty::FilePath(s.chart->GetPathChtUser(), QStringLiteral("0503")));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(styles).absolutePath()));
    QFile file(styles);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QString text = QStringLiteral("[%1]\r\nLineColor=%2\r\n").arg(PriceProperty::KindName(kLineChart)).arg(kSavedLineColour);
    file.write("\xFF\xFE");
    file.write(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    file.close();

    // The price chart selected by a click on its title.
    s.pane->DrawBasicBlock(ENDataParsingType(0));
    const CObjectIndex* price = s.pane->GetChartKindObject(OBJECT_KIND_PRICE, 0);
    ASSERT_TRUE(price);
    const CRect title = price->GetObjTitleRect();
    ASSERT_FALSE(title.IsRectEmpty());
    const QPoint onTitle((title.left + title.right) / 2, (title.top + title.bottom) / 2);
    QTest::mousePress(s.widget, Qt::LeftButton, Qt::NoModifier, onTitle);
    QTest::mouseRelease(s.widget, Qt::LeftButton, Qt::NoModifier, onTitle);
    ASSERT_EQ(s.pane->GetObjectSelectedKind(), OBJECT_KIND_PRICE);

    const QString other = RunSettingsCommand(s, [&](QWidget* modal) {
        auto* dialog = dynamic_cast<CConfigMiniChartType*>(modal);
        auto* kinds = dialog ? qobject_cast<QTreeWidget*>(dialog->GetDlgItem(mini_type_ids::IDC_KIND_TREE)) : nullptr;
        auto* ok = dialog ? qobject_cast<QAbstractButton*>(dialog->GetDlgItem(mini_type_ids::IDC_MT_OK)) : nullptr;
        if (!kinds || !ok)
            return false;
        for (QTreeWidgetItemIterator it(kinds); *it; ++it) {
            if ((*it)->data(0, Qt::UserRole).toInt() == kLineChart)
                kinds->setCurrentItem(*it);
        }
        QTest::mouseClick(ok, Qt::LeftButton);
        return true;
    });

    ASSERT_TRUE(other.isEmpty()) << "no chart type dialog with its kinds and OK: " << other.toStdString();
    EXPECT_EQ(s.window->GetChartGlobalProperty(0, 0)->m_price.m_priceOption1, kLineChart) << "the record's kind";
    EXPECT_EQ(s.window->GetChartGlobalProperty(0, 0)->m_price.m_lineColor, COLORREF(kSavedLineColour))
        << "the kind did not take the screen's saved style";
    EXPECT_EQ(s.pane->GetObjPriceType(), kLineChart) << "the chart did not take the dialog's kind";
}

TEST(MiniChart, TheAverageSelectedByItsTitleOpensTheMovingAverageDialog)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s, QStringLiteral("0503"), QStringLiteral("Compact Chart"));
    if (HasFatalFailure())
        return;
    const QString average = QStringLiteral("가격이동평균");
    s.pane->AddFMChartObj(OBJECT_KIND_INDICATOR, 0, average, -1, 0, nullptr, 1);
    s.pane->DrawBasicBlock(ENDataParsingType(0));
    const auto findAverage = [&]() -> CObjectIndex* {
        CObjectIndex* object = nullptr;
        for (int n = 0; CObjectIndex* found = s.pane->GetChartKindObject(OBJECT_KIND_INDICATOR, n); ++n) {
            if (found->GetObjLogicName() == average)
                object = found;
        }
        return object;
    };
    CObjectIndex* object = findAverage();
    ASSERT_TRUE(object) << "the average was not added";
    ASSERT_GT(object->GetObjElementCount(), 0);
    const CRect title = object->GetObjTitleRect();
    ASSERT_FALSE(title.IsRectEmpty());
    const QPoint onTitle((title.left + title.right) / 2, (title.top + title.bottom) / 2);
    QTest::mousePress(s.widget, Qt::LeftButton, Qt::NoModifier, onTitle);
    QTest::mouseRelease(s.widget, Qt::LeftButton, Qt::NoModifier, onTitle);
    ASSERT_EQ(s.pane->GetObjectSelectedName(), average);
    ASSERT_EQ(s.pane->GetObjectSelectedKind(), OBJECT_KIND_INDICATOR);

    // While an object is selected the window takes its popup's commands only: "속성".
    constexpr UINT kObjectProperty = 32772;
    const QString period = QStringLiteral("33");
    QString edited;
    const QString other = RunSettingsCommand(s, [&](QWidget* modal) {
        auto* dialog = dynamic_cast<CConfigMiniChartMA*>(modal);
        CProperty_INDICA* record = dialog ? dialog->GetCurIndica() : nullptr;
        auto* ok = dialog ? qobject_cast<QAbstractButton*>(dialog->GetDlgItem(mini_frame_ids::IDC_MI_OK)) : nullptr;
        if (!record || !ok || !dialog->GetGrid())
            return false;
        QString typed = period;
        SendMessage(dialog->GetSafeHwnd(), XListMessages().endLabelEdit, XListCell(0, 1), LPARAM(&typed));
        edited = record->m_lines.empty() ? QString() : record->m_lines[0].m_lineName;
        QTest::mouseClick(ok, Qt::LeftButton);
        return true;
    }, kObjectProperty);

    ASSERT_TRUE(other.isEmpty()) << "no moving-average dialog with its average and OK: " << other.toStdString();
    EXPECT_EQ(edited, period) << "the first row's period did not reach the average's record";
    // The chart builds the average again from the record it is handed.
    object = findAverage();
    ASSERT_TRUE(object) << "the average is gone";
    ASSERT_GT(object->GetObjElementCount(), 0);
    EXPECT_EQ(object->GetObjElement(0)->GetElmLogicName(), period) << "the chart did not take the dialog's period";
}

} // namespace mini_chart_frame_tests
