#pragma once

#include "ChartDialogs/KDialog.h"

class CConfigMiniChartFont;
class CConfigMiniChartFuntion;
class CConfigMiniChartPage;
class CConfigMiniChartScreen;
class CProperty_BASE;
class QTabBar;

// "차트 속성 설정" of a mini chart with three tabs: "일반설정", "화면설정" and "폰트설정".
// The pages edit the host's record only when the user applies: "적용" and "확인" save the
// three pages in that order (a page never shown too) and send WM_CHART_PROPERTY_CHANGE
// (1, -1) to the window set by SetParentWnd, "확인" then ends the dialog; "종료" writes and
// sends nothing. Enter and Escape do nothing; a missing window gets no message.
class KAVRA_EXPORT CConfigMiniChartFrame : public CKDialog {
public:
    explicit CConfigMiniChartFrame(QWidget* parent = nullptr);
    ~CConfigMiniChartFrame() override;

    void SetChart(CProperty_BASE* chart) { m_pChart = chart; }
    void SetParentWnd(QWidget* window) { m_pParentWnd = window; }
    void SetPriceUserData(int flag) { m_nPriceUserData = flag; }

    int DoModal() override;
    BOOL OnInitDialog() override;
    void OnCommand(UINT id) override;

    CConfigMiniChartFuntion* GeneralPage() const { return m_pFunction; } // test seam
    CConfigMiniChartScreen* ScreenPage() const { return m_pScreen; } // test seam
    CConfigMiniChartFont* FontPage() const { return m_pFont; } // test seam
    QTabBar* TabBar() const { return m_pTab; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showPage(int index);
    void applyPages();

    CConfigMiniChartFuntion* m_pFunction = nullptr;
    CConfigMiniChartScreen* m_pScreen = nullptr;
    CConfigMiniChartFont* m_pFont = nullptr;
    CProperty_BASE* m_pChart = nullptr;
    QWidget* m_pParentWnd = nullptr;
    int m_nPriceUserData = 0;
    QTabBar* m_pTab = nullptr;
};
