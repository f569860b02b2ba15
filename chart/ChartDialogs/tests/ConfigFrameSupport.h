#pragma once

// What the configuration frame's tests share: a preview that records what the dialog asks
// of it, the screen's charts (each a window that logs the notices it gets, in one log for
// all), the opening as the chart control does it, and the frame's buttons, tabs and pages.

#include "DialogTestSupport.h"
#include "RecordingWindow.h"

#include "ChartDialogs/ConfigFrameIds.h"
#include "ChartDialogs/ConfigMainDlg.h"
#include "ChartDialogs/ConfigMainFrameDlg.h"
#include "ChartDialogs/ConfigSoloDlg.h"
#include "ChartDialogs/PreviewChart.h"

#include "ChartKernel/ChartMessages.h"

#include "platform/DlgCtrlId.h"
#include "platform/MessageBox.h"
#include "platform/WinStyles.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTabBar>
#include <QTest>

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace config_tests {

// What the dialogs asked of the preview.
struct PreviewLog {
    int made = 0;
    QList<int> sampleRows;
    int markets = 0;
    int lastMarket = 0;
    QList<CProperty_BASE*> shown; // SetChartGlobalProperty, in order
    QWidget* window = nullptr;
    std::function<void()> onCreate; // run as the preview's window is made
};

inline PreviewLog& Preview()
{
    static PreviewLog log;
    return log;
}

// A plain window standing in for the chart library's preview.
class TestPreview : public IPreviewChart {
public:
    ~TestPreview() override { delete m_window; }
    QWidget* GetWindow() const override { return m_window; }
    BOOL Create(DWORD, const QRect& rect, QWidget* parent, UINT id) override
    {
        if (Preview().onCreate)
            Preview().onCreate();
        m_window = new QWidget(parent);
        m_window->setGeometry(rect);
        SetDlgCtrlID(m_window, int(id));
        m_window->show();
        // The objects page keeps a preview of its own: the log follows the frame's.
        if (!dynamic_cast<TStackedPage*>(parent))
            Preview().window = m_window;
        return TRUE;
    }
    int CreateBlockChain(int) override { return 1; }
    void SetPacketPeriodType(int) override {}
    void SetPacketFloatingPoint(int) override {}
    void SetPathChtSys(const QString&) override {}
    void SetPathChtUser(const QString&) override {}
    void SetChtTRNumber(const QString&) override {}
    void SetMarketCateType(int market) override
    {
        ++Preview().markets;
        Preview().lastMarket = market;
    }
    void SetGraphBindingType(int) override {}
    void SetFXBuySell(int) override {}
    void SetChartDesignMode(int) override {}
    int LoadTempData(int count) override
    {
        Preview().sampleRows.append(count);
        return count;
    }
    void InitPreviewWnd() override {}
    void SetChartGlobalProperty(CProperty_BASE* property, int a, int b) override
    {
        // The pages always push their record as (record, 0, 1).
        EXPECT_EQ(a, 0);
        EXPECT_EQ(b, 1);
        Preview().shown.append(property);
        if (onShow)
            onShow(*property);
    }
    int GetChartGlobalProperty(CProperty_BASE*, int) override { return 0; }
    void InitChartGlobalProperty() override {}
    int ChangePriceKindType(int kind) override { return kind; }
    int GetObjPriceType() override { return 0; }
    int SetObjPriceType(int kind) override { return kind; }
    void RedrawChart() override {}
    void ResizeChartBlock(int) override {}

    // Run with each record this preview is shown (a page's test reads the record as pushed).
    std::function<void(const CProperty_BASE&)> onShow;

private:
    QWidget* m_window = nullptr;
};

inline IPreviewChart* MakeTestPreview()
{
    ++Preview().made;
    return new TestPreview;
}

// A notice a chart window got: (chart, wParam, lParam).
using Notice = std::tuple<int, int, int>;

class ChartWindow : public RecordingWindow {
public:
    ChartWindow(int index, std::vector<Notice>& log) : m_index(index), m_log(log) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CHART_PROPERTY_CHANGE)
            m_log.emplace_back(m_index, int(wParam), int(lParam));
        return RecordingWindow::WindowProc(message, wParam, lParam);
    }

private:
    int m_index;
    std::vector<Notice>& m_log;
};

// The charts of a screen with their live records.
struct Screen {
    struct Chart {
        Chart(int index, std::vector<Notice>& log) : window(index, log) {}
        ChartWindow window;
        CProperty_BASE record;
    };

    explicit Screen(int count)
    {
        for (int i = 0; i < count; ++i)
            charts.push_back(std::make_unique<Chart>(i, notices));
    }
    CProperty_BASE& Record(int i) { return charts[size_t(i)]->record; }
    HWND Window(int i) const { return charts[size_t(i)]->window.hwnd; }
    std::vector<Notice> Take()
    {
        std::vector<Notice> taken;
        taken.swap(notices);
        return taken;
    }

    std::vector<Notice> notices;
    std::vector<std::unique_ptr<Chart>> charts;
    RecordingWindow control;
};

// How the chart control opens the frame.
struct Opening {
    int kind = 0;          // ENConfigProperty
    int current = 0;       // the focused chart
    int designMode = 0;
    int periodType = 4;
    int selectKind = -1;   // with kinds 1 and 8
    int selectValue = -1;
    int allFrameApply = 0; // not something the chart control sets
    QString userFolder;
    int windowlessChart = -1; // a chart described without its window
};

inline void OpenAsTheChartControl(CConfigMainFrameDlg& frame, Screen& screen, const Opening& o)
{
    const int count = int(screen.charts.size());
    frame.SetPropertyDesignMode(o.designMode);
    frame.SetPropertyDataBinding(o.kind == 10 ? 1 : 0);
    frame.SetParentCtrl(screen.control.hwnd);
    frame.SetFX_Order_Chart(0);
    frame.SetChartFrameType(0);
    frame.SetConfigProperty(o.kind);
    frame.SetTradeAlert(0);
    frame.SetParentWnd(screen.Window(o.current));
    frame.SetPathChtSys(o.userFolder);
    frame.SetPathChtUser(o.userFolder);
    frame.SetChtTRNumber(QString());
    frame.MakeConfigChartFrame();
    frame.SetPacketPeriodType(o.periodType);
    frame.SetPacketFloatingPoint(2);
    frame.SetEachPeriodProperty(1);
    frame.SetChart(&screen.Record(o.current));
    for (int i = 0; i < count; ++i) {
        tagChartCONFIGInfo info;
        info.m_bCurrent = i == o.current ? 1 : 0;
        info.m_strTitle = QStringLiteral("차트 %1").arg(i + 1);
        info.m_hChartWnd = i == o.windowlessChart ? HWND(0) : screen.Window(i);
        info.m_nPeriodType = o.periodType;
        frame.AddChartConfigInfo(info);
        if (count > 1)
            frame.AddChartConfigInfo(i, &screen.Record(i));
        else
            frame.SetCharFrameCount_Index(count, o.current);
    }
    if (o.kind == 1 || o.kind == 8)
        frame.SetChartSELKindInfo(o.current, QString(), o.selectKind, o.selectValue, 0, 0);
    frame.SetAllFrameApply(o.allFrameApply);
    frame.SetAccountList({});
}

// Makes the frame's window modeless, with ChartDialogs' templates, and shows it.
inline bool ShowFrame(CConfigMainFrameDlg& frame)
{
    chart_dialogs::DllInstanceSwitcher switcher;
    const bool made = frame.Create(IDD_CONFIG_MAIN_FRAME, nullptr);
    frame.show();
    return made;
}

inline TStackedPage* PageOf(TStackedDialog& dialog, UINT id)
{
    TStackedPageHelper* entry = dialog.GetPage(id);
    return entry ? entry->GetPage() : nullptr;
}

inline QAbstractButton* ButtonOf(const CDialog& dialog, UINT id)
{
    return qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id));
}

inline void Press(const CDialog& dialog, UINT id)
{
    QAbstractButton* button = ButtonOf(dialog, id);
    ASSERT_NE(button, nullptr) << id;
    QTest::mouseClick(button, Qt::LeftButton);
}

inline void ClickTab(CConfigMainDlg& dialog, int index)
{
    QTabBar* tabs = dialog.GetTabCtrl();
    ASSERT_NE(tabs, nullptr);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
}

// The frame's tests: the test preview is the one made, the pages still being built stand
// on empty templates of the test program's own, and message boxes are answered and kept.
class FrameFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const UINT id : {IDD_CONFIG_PAGE_SCREEN, IDD_CONFIG_PAGE_FUNCTION, IDD_CONFIG_PAGE_BASELINE}) {
            if (chart_dialogs::ChartDialogsResources().FindDialog(id))
                continue;
            chart_dialogs::DialogTemplate page;
            page.units = QSize(395, 262);
            page.style = WS_CHILD;
            dialog_tests::AddProgramTemplate(id, page);
        }
        Preview() = PreviewLog();
        SetPreviewChartMaker(&MakeTestPreview);
        m_previousHook = SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
            boxes << text;
            return IDOK;
        });
    }
    void TearDown() override
    {
        SetPreviewChartMaker(nullptr);
        SetMessageBoxHook(m_previousHook);
        Preview() = PreviewLog();
    }

    QStringList boxes;

private:
    MessageBoxHook m_previousHook;
};

} // namespace config_tests
