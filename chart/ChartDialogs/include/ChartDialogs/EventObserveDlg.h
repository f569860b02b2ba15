#pragma once

#include "ChartDialogs/KDialog.h"

#include "ChartKernel/EventHistoryInfo.h"

#include <QList>
#include <QString>
#include <QStringList>

class CColorListCtrl;
class CReportListCtrl;
class QComboBox;
class QLineEdit;
inline namespace ChartWidgetsTree {
class CTreeListCtrl;
}

// The event rule dialog "이벤트 설정" (template event_observe::IDD_EVENT_OBSERVE_DLG): the
// watched events of every chart frame of a chart control, at most 10 a frame, made from a
// chart object of the tree on the left (an indicator's lines and value, a signal, pattern,
// region or fill) or from a price event, ticked to raise the chosen action together; kept
// as named lists in the event folders (EventRuleFiles.h). OK sends the whole rule set to the
// chart control: WM_CHART_OBS_EVENT (4, &m_EventHistoryCate); "닫기" sends nothing.
//
// The opener fills the frame names (InitChartFrameList, AddChartFrameName), the working set
// and the folders, then runs DoModal. Every refusal is a message box; a rule list or a list
// name that would leave the event folder is refused, and with no chart frame no rule is
// added.
class KAVRA_EXPORT CEventObserveDlg : public CKDialog {
public:
    explicit CEventObserveDlg(QWidget* parent = nullptr);
    ~CEventObserveDlg() override;

    void SetPathChtSys(const QString& path) { m_strPathChtSys = path; }
    void SetPathChtUser(const QString& path) { m_strPathChtUser = path; }
    void SetChtTRNumber(const QString& trNumber) { m_strChtTRNumber = trNumber; }
    void SetParentWnd(QWidget* wnd) { m_pParentWnd = wnd; }
    void SetParentCtrl(QWidget* ctrl) { m_pParentCtrl = ctrl; }
    void SetFX_Order_Chart(int mode) { m_nFXOrderChart = mode; }
    void SetEventHistoryCate(const tagEventHistoryCate& set) { m_EventHistoryCate = set; }

    // The rule set (event_rules, on the working set).
    int AddEventHistoryData(const tagEventHistoryInfo& rule);
    tagEventHistoryInfo GetEventHistoryData(int chart, int n) const;
    void SetEventHistoryData(int n, const tagEventHistoryInfo& rule);
    void DelEventHistoryData(int chart, int n);
    void InitEventHistoryData(int chart);
    int GetEventHistorySize(int chart) const;
    int CheckEventHistoryExist(const tagEventHistoryInfo& rule) const;
    static QString MakeEventHistoryName(const tagEventHistoryInfo& rule);

    // The chart-frame names; an index outside the list changes nothing (empty name).
    void InitChartFrameList() { m_arChartFrameName.clear(); }
    void AddChartFrameName(const QString& name) { m_arChartFrameName.append(name); }
    void ChangeChartFrameName(int i, const QString& name);
    void DelChartFrame(int i);
    void SwapChartFrame(int a, int b);
    QString GetChartFrameName(int i) const;
    int GetChartFrameCount() const { return int(m_arChartFrameName.size()); }

    // The named lists.
    void LoadEventHistoryName();
    // 1 when the name was added to the user's category file, 0 when it is taken (or refused).
    int SaveEventHistoryName(const QString& name);
    void DeleteEventHistory();
    void LoadEventHistoryList(const QString& listName, int where);
    void SaveEventHistoryList();
    // The indicator's lines into both line lists; the count or -1.
    int LoadLogicIndicaInfo(const QString& name);
    QString GetObjFileNameFromDBName(int objectKind, const QString& name) const;

    int DoModal() override;
    BOOL OnInitDialog() override;
    // Enter and Escape do not end the dialog: only "확인" and "닫기" do.
    void OnOK() override {}
    void OnCancel() override {}
    void OnCommand(UINT id) override;
    void OnDestroy() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The handlers, as the controls call them.
    LRESULT OnTreeListNotify(WPARAM code, LPARAM lParam);
    void ChangeObjectKindInfo(int kind, const QString& name);
    void OnSelchangeComboLogicEvent();
    void OnSelchangeComboCommonEvent();
    void OnSelchangeConfigIndComboMa1();
    void OnSelchangeComboChartFrame();
    void OnSelchangePropFrameComboSkinList();
    tagEventHistoryInfo MakeEventHistoryInfo(int logic) const;
    void OnButtonObservIn();
    void OnButtonObscomIn();
    void OnButtonObservOut();
    void OnButtonObservOutAll();
    // A click at x pixels from the list's left edge on a row: 2-14 is its check box.
    void OnClickListObservSellists(int row, int x);
    void LoadEventHistoryCtrl(const tagEventHistoryInfo& rule);
    void InitEventHistoryCtrl();
    void OnButtonObservAdd();
    void OnButtonObservCancel();
    void OnButtonObservSelect();
    void OnButtonObservDel();
    void OnButtonObservAll();
    void OnButtonObservAllDel();
    void OnButtonObservApply();
    void OnButtonObservExit();
    void OnBnClickedButtonObscomLink();
    // Selects the chosen object in the tree.
    void InitSubPages();

    CColorListCtrl* RuleList() const { return m_pRuleList; } // test seam
    CReportListCtrl* LineList(int which) const { return which == 0 ? m_pLineA : m_pLineB; }
    QComboBox* Combo(UINT id) const;
    QLineEdit* Edit(UINT id) const;

    QString m_strPathChtSys;
    QString m_strPathChtUser;
    QString m_strChtTRNumber;
    QWidget* m_pParentWnd = nullptr;
    QWidget* m_pParentCtrl = nullptr;
    int m_nFXOrderChart = -1;
    tagEventHistoryCate m_EventHistoryCate;
    tagEventHistoryCate m_OrgEventHistoryCate;
    QStringList m_arChartFrameName;
    CTreeListCtrl* m_pTreeList = nullptr;
    QList<quint16> m_arFolderKind;
    QString m_strObjectName;
    int m_nObjectKind = 2;
    int m_nLineCount = -1;
    int m_bPriceCompare = 0;
    int m_bNewListMode = -1;
    int m_bInitLoading = 1;

protected:
    // Clicks and double clicks on the rule list's rows.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void InitOutTreeBar();
    void ChangeButtonSkin(int unused);
    void SetIndicaListItem(const QString& name);

private:
    void showControl(UINT id, bool show) const;
    bool isShown(UINT id) const;
    void setEditValue(UINT id, double value) const;
    int selectedChart() const;
    void fillLogicEvents(int firstKind, int lastKind);
    // The chart's rules into the rule list (text, position, tick).
    void listChartRules();
    void addRuleItem(const tagEventHistoryInfo& rule, int position);
    // The selected list-name entry without its "<Sys>" or "<User>".
    QString selectedListName() const;
    int selectedListSide() const;
    void refuse(const QString& text, UINT focus = 0) const;
    // The chart's room for one more rule (refused with its text when full).
    bool hasRoomForRule() const;
    // A made rule checked against the chart's rules and added.
    void admitRule(const tagEventHistoryInfo& rule);
    void clearChartRules();

    // The kind of the logic combo's first entry.
    int m_nFirstLogicKind = 0;
    CColorListCtrl* m_pRuleList = nullptr;
    CReportListCtrl* m_pLineA = nullptr;
    CReportListCtrl* m_pLineB = nullptr;
};
