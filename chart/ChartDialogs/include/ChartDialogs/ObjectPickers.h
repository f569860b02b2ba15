#pragma once

#include "ChartDialogs/ConfigSubObjPanes.h"

#include <QList>
#include <QPointer>
#include <QString>

// One folder of the objects page's outlook bar: its title, the template of its picker pane and
// the code the find box opens it by (-1: the market folder has none).
struct ObjectPickerFolder {
    QString title;
    UINT pane = 0;
    int code = -1;
};

// The six picker panes of the objects page, owned by the page and made into the folders of its
// outlook bar: "기술적지표" always, then unless in trade-alert mode "기술적신호",
// "기술적구간", "투자자동향" (design mode only) and "시스템트레이딩" (screens 1403, 1413 and
// 3403), and "사용자분석" always. The panes are constructed with the set; each gets what was
// set here when its window is made. Panes still alive when the set goes are deleted with it.
class KAVRA_EXPORT CObjectPickers {
public:
    CObjectPickers();
    ~CObjectPickers();
    CObjectPickers(const CObjectPickers&) = delete;
    CObjectPickers& operator=(const CObjectPickers&) = delete;

    // The folders of a page, in the bar's order, and their codes (the market folder left out):
    // 1 indicators, 2 signals and patterns, 3 regions and fills, 4 strategies, 10 the user's.
    static QList<ObjectPickerFolder> Folders(int tradeAlert, int designMode, const QString& trNumber);
    static QList<int> FolderCodes(int tradeAlert, int designMode, const QString& trNumber);

    void SetOwnerPage(QWidget* page) { m_pOwnerPage = page; }
    void SetAddChartObject(AddChartObjectRequest request) { m_addChartObject = std::move(request); }
    void SetPathChtSys(const QString& path) { m_strPathChtSys = path; }
    void SetPathChtUser(const QString& path) { m_strPathChtUser = path; }
    void SetChtTRNumber(const QString& trNumber) { m_strChtTRNumber = trNumber; }
    void SetFX_Order_Chart(int fxOrderChart) { m_nFXOrderChart = fxOrderChart; }
    // The user pane's trade-alert mode (it has no FX marker).
    void SetTradeAlert(int tradeAlert) { m_bTradeAlert = tradeAlert; }

    // Makes the pane of a folder title as a child of parent (the bar) with what was set; the
    // indicator pane is filled at once. Null for a title of no pane or a window not made.
    CConfigSubObjPane* CreatePane(const QString& title, QWidget* parent);
    // The pane of a folder title (compared exactly), made or not; null for another title.
    CConfigSubObjPane* GetPane(const QString& title) const;
    // Fills the pane behind a folder's title if it is still empty; always 1.
    int LoadFolderPane(int folder, const QString& title);
    // The outlook bar's notice that the user opened a folder (WM_OUTLOOK_FOLDER_CHANGED, its
    // lParam the posted folder name, taken here): the folder's pane is filled. 1 when it was
    // the notice, 0 for another code.
    int OnOutlookFolderChange(WPARAM wParam, LPARAM lParam);

    // Selects the item of that name in a pane's tree (the find box's click).
    void SelectIndicaPaneItem(const QString& name);
    void SelectAnalyPaneItem(const QString& name);
    void SelectRegionPaneItem(const QString& name);
    void SelectUserPaneItem(const QString& name);

    // The frame skin's background and text colours on every made pane but the market's.
    void SetPaneColors(COLORREF background, COLORREF text);

    CConfigSubObjIndica* GetIndicaPane() const { return m_pIndica; }
    CConfigSubObjAnaly* GetAnalyPane() const { return m_pAnaly; }
    CConfigSubObjRegion* GetRegionPane() const { return m_pRegion; }
    CConfigSubObjMarket* GetMarketPane() const { return m_pMarket; }
    CConfigSubObjOptimize* GetOptimizePane() const { return m_pOptimize; }
    CConfigSubObjUser* GetUserPane() const { return m_pUser; }

private:
    QList<CConfigSubObjPane*> Panes() const;

    QPointer<QWidget> m_pOwnerPage;
    AddChartObjectRequest m_addChartObject;
    QString m_strPathChtSys;
    QString m_strPathChtUser;
    QString m_strChtTRNumber;
    int m_nFXOrderChart = -1;
    int m_bTradeAlert = 0;

    QPointer<CConfigSubObjIndica> m_pIndica;
    QPointer<CConfigSubObjAnaly> m_pAnaly;
    QPointer<CConfigSubObjRegion> m_pRegion;
    QPointer<CConfigSubObjMarket> m_pMarket;
    QPointer<CConfigSubObjOptimize> m_pOptimize;
    QPointer<CConfigSubObjUser> m_pUser;
};
