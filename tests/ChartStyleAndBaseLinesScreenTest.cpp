// The chart's style window and its base-line settings on the sample chart screen, end to end:
// the style window opened from the chart's menu saves a style from the chart into the user's
// template folder, and applying it later gives the chart back the look it was saved with; the
// settings menu's base lines reach the chart.
#include "ChartDialogsSupport.h"
#include "ChartScreenSupport.h"

#include "ChartDialogs/ChartStyleDlg.h"
#include "ChartDialogs/ChartStyleDlgIds.h"
#include "ChartDialogs/ConfigFrameIds.h"
#include "ChartDialogs/ConfigMainFrameDlg.h"
#include "ChartDialogs/ConfigSoloDlg.h"
#include "ChartDialogs/PropertyDRAW.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartDialogs/RecordFields.h"
#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartWidgets/ReportListCtrl.h"

#include "platform/Paths.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

CChartStyleDlg* ShownStyleWindow()
{
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* dialog = dynamic_cast<CChartStyleDlg*>(widget);
        if (dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

template <class Control = QWidget> Control* StyleItem(CChartStyleDlg& dialog, UINT id)
{
    return qobject_cast<Control*>(dialog.GetDlgItem(id));
}

int StyleRow(CChartStyleDlg& dialog, const QString& name)
{
    CReportListCtrl* list = dialog.List();
    for (int row = 0; list && row < list->GetItemCount(); ++row)
        if (list->GetItemText(row, 0) == name)
            return row;
    return -1;
}

} // namespace

// The user opens "차트템플릿" from the chart's menu, saves the candle chart as a user style,
// turns the chart into Renko and applies the saved style: the chart is a candle chart again,
// showing all of its bars.
TEST(ChartStyleScreen, AStyleSavedFromTheChartsMenuGivesARenkoChartItsCandlesBack)
{
    using namespace chart_style;
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(s.pane->GetObjPriceType(), 0);

    QStringList entries;
    RightClickAndChoose(s.widget, s.widget->rect().center(), QStringLiteral("차트템플릿"), entries);
    ASSERT_TRUE(QTest::qWaitFor([] { return ShownStyleWindow() != nullptr; }, 5000))
        << "no style window; the menu offered: " << entries.join(u' ').toStdString();
    CChartStyleDlg& dialog = *ShownStyleWindow();

    // The user's own styles, a new name and a comment, "추가".
    auto* user = StyleItem<QRadioButton>(dialog, IDC_STYLE_USER);
    ASSERT_TRUE(user);
    QTest::mouseClick(user, Qt::LeftButton, {}, QPoint(6, 5));
    ASSERT_TRUE(user->isChecked());
    StyleItem<QLineEdit>(dialog, IDC_STYLE_NAME)->setText(QStringLiteral("candles"));
    StyleItem<QPlainTextEdit>(dialog, IDC_STYLE_COMMENT)->setPlainText(QStringLiteral("daily candles"));
    QTest::mouseClick(StyleItem<QPushButton>(dialog, IDC_STYLE_ADD), Qt::LeftButton);
    const QString file = ResolvePath(GetPath_Templ(s.chart->GetPathChtUser()) + QStringLiteral("candles.tmp"));
    EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    const int row = StyleRow(dialog, QStringLiteral("candles"));
    ASSERT_GE(row, 0) << "the saved style is not listed";

    // The chart becomes a Renko chart, as the settings' "적용" makes it one.
    CProperty_BASE* record = s.window->GetChartGlobalProperty(1, 1);
    ASSERT_TRUE(record);
    chart_record::PriceKind(*record) = 13;
    SendMessage(s.chartWnd, WM_CHART_PROPERTY_CHANGE, 1, 2);
    ASSERT_EQ(s.pane->GetObjPriceType(), 13);

    // The saved style chosen and applied.
    CReportListCtrl* list = dialog.List();
    list->scrollToItem(list->Row(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->Row(row)).center());
    QTest::mouseClick(StyleItem<QPushButton>(dialog, IDC_STYLE_APPLY), Qt::LeftButton);
    EXPECT_EQ(s.pane->GetObjPriceType(), 0);
    EXPECT_EQ(s.pane->IsAnalysisChart(), 0);
    // Back from the special chart, every price bar is in view.
    EXPECT_EQ(s.pane->GetPacketViewSize(), s.pane->GetPacketSize(ENPacketMemoryType(0)));
    EXPECT_EQ(s.pane->IsFullSizeStatus(), 1);
}

// The screen's "환경설정" button, "기준선설정": the base lines alone, in the solo configuration.
// The user shows the "(시+고+저)/3" line and confirms: the chart holds that base line.
TEST(ChartBaseLinesScreen, ABaseLineShownInTheSettingsMenusBaseLinesReachesTheChart)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    const auto lineOfKind = [&](int kind) {
        const CProperty_BASE* record = s.window->GetChartGlobalProperty(0, 0);
        if (!record)
            return false;
        for (const auto& line : record->m_draw.m_noticeLines)
            if (line.m_lineKind == kind)
                return true;
        return false;
    };
    ASSERT_FALSE(lineOfKind(8));

    CCtrlBase* button = s.control->GetFormCtrl()->FindControl(QStringLiteral("settingsMenu"));
    ASSERT_TRUE(button && button->GetCtrlWindow());
    QString title;
    bool shown = false;
    bool confirmed = false;
    std::function<void(int)> inside;
    inside = [&](int tries) {
        QTimer::singleShot(20, [&, tries] {
            auto* frame = dynamic_cast<CConfigMainFrameDlg*>(QApplication::activeModalWidget());
            CConfigSoloDlg* solo = frame ? frame->GetConfigSoloDlg() : nullptr;
            if (!solo || !solo->Page()) {
                if (tries > 0)
                    inside(tries - 1);
                return;
            }
            title = frame->windowTitle();
            for (auto* box : solo->Page()->findChildren<QCheckBox*>())
                if (box->text() == QStringLiteral("(시+고+저)/3") && !box->isChecked()) {
                    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
                    shown = box->isChecked();
                }
            if (auto* ok = qobject_cast<QAbstractButton*>(solo->GetDlgItem(IDC_CONFIG_OK))) {
                QTest::mouseClick(ok, Qt::LeftButton);
                confirmed = true;
            }
        });
    };
    QStringList entries;
    ChooseFromChartMenu(QStringLiteral("기준선설정"), entries, [&] { inside(250); });
    QTest::mouseClick(button->GetCtrlWindow(), Qt::LeftButton, {}, QPoint(20, 12));
    ASSERT_TRUE(WaitUntil([&] { return confirmed; })) << "no base-line settings; the menu offered: "
                                                       << entries.join(u' ').toStdString();
    EXPECT_EQ(title, QStringLiteral("기준선 환경 설정"));
    EXPECT_TRUE(shown) << "no \"(시+고+저)/3\" box to check";
    EXPECT_TRUE(WaitUntil([&] { return lineOfKind(8); })) << "the chart holds no line of kind 8";
}
