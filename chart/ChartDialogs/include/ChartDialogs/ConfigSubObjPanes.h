#pragma once

#include "ChartDialogs/ConfigSubObjPane.h"

class CKSListCtrl;

// The six picker panes of the objects page, one per folder of its outlook bar. Each reads its
// libraries (the system chart folder's "System" sections, the user pane the user chart
// folder's "User" sections) when it is first filled and asks the page to add what the user
// double-clicks or drops on the object tree.

// "기술적지표": the shipped indicators ("New_indica.dat") under the groups their "Scale%d"
// numbers name; which groups exist depends on the screen and the FX marker. Adds kind 2 with
// the class code of the item's file, at the drop point.
class KAVRA_EXPORT CConfigSubObjIndica : public CConfigSubObjTreePane {
public:
    CConfigSubObjIndica();

protected:
    void FillTree() override;
    void AddItem(QTreeWidgetItem* item, int x, int y) override;
};

// "기술적신호": the shipped signals ("New_Signal.dat", kind 9) then patterns
// ("New_Pattern.dat", kind 10) under their numbered groups. Adds the item's kind.
class KAVRA_EXPORT CConfigSubObjAnaly : public CConfigSubObjTreePane {
public:
    CConfigSubObjAnaly();

protected:
    void FillTree() override;
    void AddItem(QTreeWidgetItem* item, int x, int y) override;
};

// "기술적구간": the shipped regions ("New_Region.dat", kind 11) under one group, then the
// fills ("New_Fill.dat", kind 12) under the groups 0, 1 and 4 of their leading scale number.
class KAVRA_EXPORT CConfigSubObjRegion : public CConfigSubObjTreePane {
public:
    CConfigSubObjRegion();

protected:
    void FillTree() override;
    void AddItem(QTreeWidgetItem* item, int x, int y) override;
};

// "투자자동향": the market data ("New_Markets.dat") under their categories, in file order.
// Adds kind 2 named "category_item" (the category alone for an empty item) with the item's
// data as code: 7 for the categories "뉴스공시" and "뉴스", 6 for the others.
class KAVRA_EXPORT CConfigSubObjMarket : public CConfigSubObjTreePane {
public:
    CConfigSubObjMarket();

protected:
    void FillTree() override;
    void AddItem(QTreeWidgetItem* item, int x, int y) override;
    bool SortsItems() const override { return false; }
};

// "사용자분석": the user's own items ("User" sections of the user chart folder) under the
// groups of their kinds; in trade-alert mode only the indicators. Adds the group's kind with
// the item's data (a user indicator's class code), the drop point for indicators, user 1.
class KAVRA_EXPORT CConfigSubObjUser : public CConfigSubObjTreePane {
public:
    CConfigSubObjUser();

    void SetTradeAlert(int tradeAlert) { m_bTradeAlert = tradeAlert; }

protected:
    void FillTree() override;
    void AddItem(QTreeWidgetItem* item, int x, int y) override;
    bool StepsOverEmptyGroups() const override { return true; }

private:
    int m_bTradeAlert = 0;
};

// "시스템트레이딩": the shipped strategies ("New_Optimize.dat") in a one-column list
// (control 28053, "전략명") kept in ascending order. Adds kind 8.
class KAVRA_EXPORT CConfigSubObjOptimize : public CConfigSubObjPane {
public:
    CConfigSubObjOptimize();

    CKSListCtrl* GetListCtrl() const { return m_pList; }
    // Fills the list while it is empty.
    void InitListItems();
    void FillPane(int) override { InitListItems(); }
    int GetItemCount() const override;
    void SetControlColors(COLORREF background, COLORREF text) override;

    BOOL OnInitDialog() override;

protected:
    QWidget* BindControl() override;
    bool HasDragItem() const override { return m_nDragItem >= 0; }
    void ClearDragItem() override { m_nDragItem = -1; }
    void OnDropItem(const QPoint& global) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnDblclkList();
    void OnBeginDragList(const QPoint& press);
    int SelectedRow() const;

    CKSListCtrl* m_pList = nullptr;
    int m_nDragItem = -1;
};
