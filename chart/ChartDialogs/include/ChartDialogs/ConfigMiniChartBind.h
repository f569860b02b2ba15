#pragma once

#include "ChartDialogs/ConfigMiniChartObjectDlg.h"
#include "ChartDialogs/UserIndicaDB.h"

#include <QList>
#include <QString>

#include <memory>

class CColourPicker;
class CDrawTypeComboBox;
class CLineStyleComboBox;
class CLineThickComboBox;
class CProperty_BASE;
class CProperty_INDICA;
class CProperty_YLAYER;
class CSpinButtonCtrl;
class IPreviewChart;
class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;
namespace mini_price {
class PricePanel;
struct PriceValues;
}

// "속성설정" of a mini chart's objects: a tree of the chart's Y layers with their price,
// volume and indicator objects; the price object shows the price panel (colours, fills, line,
// unchanged mode, 3-D effect, bands), an indicator or the volume the indicator panel (name
// shown, decimals, title display, first line's colour, style and thickness, draw type with its
// options).
//
// Price edits go into the host's record at once (the checks and the band scale on Apply and
// OK). Indicator edits collect in a user-object record, filled from the indicator when it is
// loaded so that what the panel does not show (its bindings, base lines, bases of its first
// line) stays as it is. The record is applied to a hidden preview chart (the real one of the
// chart library, none without it) when the selection leaves the object, on Apply and on OK;
// the preview counts the object among the objects of its own kind in its layer, and only that
// object is read back into the chart's record. The price and the volume apply nothing through
// the preview. Apply and OK send WM_CHART_PROPERTY_CHANGE (10, 0) to the window set by
// SetParentWnd (none without one); OK then ends with IDOK, Cancel with IDCANCEL.
class KAVRA_EXPORT CConfigMiniChartBind : public CConfigMiniChartObjectDlg {
public:
    explicit CConfigMiniChartBind(QWidget* parent = nullptr);
    ~CConfigMiniChartBind() override;

    // Keeps the record (not owned) and copies the price values its checks and lists show.
    void SetChart(CProperty_BASE* chart);
    CProperty_BASE* GetChart() const { return m_pChart; }
    // The object to open on: its kind (0 price, 1 volume, 2-4 indicator kinds), name, layer
    // and index in its layer.
    void DoSelectChartObject(int objectKind, const QString& name, int layer, int index, int unused);
    // The edit state (GetPropertyAfterEvent): -1 untouched, 0 after an edit.

    BOOL OnInitDialog() override;
    void OnCommand(UINT id) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;

    // 1 for the indicator kinds 2, 3 and 4.
    static int IsIndicaTypeObject(int objectKind);
    void ChangePriceControls(int priceKind, int unused);
    void ChangeGraphControls(int priceKind);
    void VolVandShow(int show);

    // The tree of the layers and their objects; select 1 selects the target object.
    void ReloadObjectTreeList(QTreeWidgetItem* unused, int select);
    // The newest object of the target's layer added to the tree and selected.
    void AddObjectTreeList();
    // A tree item as the current object.
    void SelectTreeItemInfo(QTreeWidgetItem* item, int unused);
    void InitSelectState(QTreeWidgetItem* item, QTreeWidgetItem* root);
    // 0 no panel, 1 the price panel, 2 and 3 the indicator panel.
    void ShowAllCtrlList(int mode);
    int LoadIndicaDB_Ctrl(CProperty_INDICA* record);
    void LoadIndicaProperty(CProperty_INDICA* record);
    // 0: the tree again; other values: the price object, the record handed to the preview
    // again and the tree rebuilt.
    void InitPage(int source);
    void GetExpanItemLists(int skip);
    void SetExpanItemLists();
    int GetSelectItemIndex(QTreeWidgetItem* parent, QTreeWidgetItem* item) const;
    int GetVolumeBlockIndex() const;
    CProperty_INDICA* GetProperty_Indica(int layer, int position) const;
    // Writes the price panel into the record.
    void SavePropertyInfo();

    const tagUserIndicaDB& GetEditedObject() const { return m_edited; }
    IPreviewChart* GetPreviewWnd() const { return m_pPreview.get(); }

protected:
    void OnApply(bool closing) override;

private:
    CProperty_BASE& chart() const;
    void initDialogCtrl();
    void initEmptyPreviewCtrl();
    void showChartInPreview();
    void initLogicIndicaProperty();
    void initObjectTreeList();
    void bindIndicaPanel();
    void connectPriceHandlers();
    void connectIndicaHandlers();
    void addLayerItems(CProperty_BASE& record, CProperty_YLAYER& layer, int index, int select);
    QTreeWidgetItem* addObjectItem(QTreeWidgetItem* root, const QString& name, int data, int position);
    void showPricePanel(bool show);
    void showIndicaPanel(bool show);
    void showDrawOptions(int drawType);
    void fillDrawTypes(bool cycle);
    void showDecimal(int decimal);
    void mark();
    bool editsIndica() const;
    void applyEditedObject();
    void applyIndicator(QTreeWidgetItem* item);
    void onSelectionChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void onDrawTypeChosen();
    void onLineStyleChosen();
    void onLineWeightChosen();
    void onDecimalEdited();
    void onDefaultDecimal();
    void onIndicaColour(UINT id, COLORREF colour);

    CProperty_BASE* m_pChart = nullptr;

    // The selection target and the current object (layer, position in its indicator list).
    int m_nTargetKind = -1;
    QString m_strTargetName;
    int m_nTargetLayer = -1;
    int m_nTargetIndex = -1;
    int m_nCurLayer = -1;
    int m_nCurPosition = -1;

    QTreeWidget* m_pTree = nullptr;
    QTreeWidgetItem* m_pSelItem = nullptr;
    QTreeWidgetItem* m_pPriceItem = nullptr;
    QTreeWidgetItem* m_pVolumeItem = nullptr;
    QList<QTreeWidgetItem*> m_rootItems;
    QList<int> m_expandedRoots;

    std::unique_ptr<mini_price::PriceValues> m_price;
    std::unique_ptr<mini_price::PricePanel> m_pPanel;
    tagUserIndicaDB m_edited;
    std::unique_ptr<IPreviewChart> m_pPreview;

    CColourPicker* m_pLineColour = nullptr;
    CColourPicker* m_pUpColour = nullptr;
    CColourPicker* m_pDownColour = nullptr;
    CLineStyleComboBox* m_pLineStyle = nullptr;
    CLineThickComboBox* m_pLineWeight = nullptr;
    CDrawTypeComboBox* m_pDrawType = nullptr;
    QComboBox* m_pTitleDisplay = nullptr;
    QComboBox* m_pMarkForm = nullptr;
    QComboBox* m_pOscBase = nullptr;
    QComboBox* m_pBarBase = nullptr;
    CSpinButtonCtrl* m_pDecimalSpin = nullptr;
};
