#pragma once

#include "ChartDialogs/StackedDialog.h"

#include <QStringList>

class CConfigMainDlg;
class CConfigSubChartType;
class CReportListCtrl;
class QLineEdit;

// A pane of the chart type page: the small dialog that holds the settings of one group of
// price kinds in the page's pane area. The page makes it the first time one of its kinds is
// chosen, gives it the edited chart (SetChart and SetORGChart, again after a chart switch),
// shows one pane at a time, collects its after-edit kind when it saves, and destroys it with
// itself.
//
// A pane shows the chart's values whenever it is made, given a chart or shown again, so that
// a change of kind or the page's reset (which load the kind's saved style into the chart) is
// not undone by older values of the pane when it saves. Its after-edit kinds are merged as the
// configuration merges them; SetPropertyAfterEvent(-1) clears them.
class KAVRA_EXPORT CConfigSubChartTypePane : public TStackedPage {
public:
    explicit CConfigSubChartTypePane(UINT templateId, QWidget* parent = nullptr);
    ~CConfigSubChartTypePane() override;

    // The dialog whose preview shows the edited chart (null: no preview to refresh).
    void SetOwnerDlg(CConfigMainDlg* owner) { m_pOwnerDlg = owner; }
    CConfigMainDlg* GetOwnerDlg() const { return m_pOwnerDlg; }
    // The page that shows the pane: the receiver of the pane's notifications.
    void SetChartTypePage(CConfigSubChartType* page) { m_pChartTypePage = page; }
    CConfigSubChartType* GetChartTypePage() const { return m_pChartTypePage; }
    // The price layer's user maximum and minimum: the price level the presets of the point
    // and figure and of the other special charts are scaled by. A made pane lists the presets
    // of the new level.
    void SetPriceRange(double userMax, double userMin);

    // Keeps the chart; a made pane shows its values.
    void SetChart(CProperty_BASE* chart) override;
    // Shown again by the page: the chart's values anew.
    void OnSetActive() override;
    void SetPropertyAfterEvent(EnPropertyAfterType kind) override;

protected:
    // The chart's values into the controls of the made pane.
    virtual void ShowChartValues() = 0;

    // A value went into the chart: the owner's preview shows the chart anew.
    void RefreshPreview();
    // Merges kind into the pane's after-edit kind.
    void MergeAfterEvent(int kind);
    // Stores value into field; when it differs from the reference copy's value, kind is
    // merged into the after-edit kind.
    template <class T, class U> void StoreCompared(T& field, const T& reference, U value, int kind)
    {
        if (T(value) != reference)
            MergeAfterEvent(kind);
        field = T(value);
    }
    // The price level the presets follow.
    double PriceLevel() const { return m_dUserMax; }
    // The level the point-and-figure presets are chosen by: a tenth of the price, as the
    // chart builds its boxes.
    double BoxLevel() const { return m_dUserMax >= 1e300 ? m_dUserMax : m_dUserMax / 10.0; }
    // The edited chart's price kind (0 without a chart).
    int ChartKind() const;
    // A made pane was given another price level.
    virtual void OnPriceRangeChanged() {}
    // Enter and Escape typed in the pane end there: the dialogs around it never see them.
    void SwallowEnterAndEscape();
    // The band count field and its spin, kept within low-high: each change the user makes
    // goes into the chart at once.
    void BindBandSize(UINT editId, UINT spinId, int low, int high);
    void ShowBandSize(int bands);
    // Stores the field's band count, within the range, and shows it; a change merges kind 0.
    void SaveBandSize();

    // The pane's controls.
    template <class Control> Control* Item(UINT id) const { return qobject_cast<Control*>(GetDlgItem(id)); }
    bool IsChecked(UINT id) const;
    void SetChecked(UINT id, bool checked);
    void ShowItem(UINT id, bool shown);
    void EnableItem(UINT id, bool enabled);
    // The text of a field as a number: 0 for an empty field or one that holds no number.
    static double NumberOf(const QLineEdit* edit);
    static int WholeNumberOf(const QLineEdit* edit);
    // A value as the panes write it: "N/A" for DBL_MAX, else at least minDecimals decimals and
    // as many more (up to ten) as the value has, so that a small step is not shown as 0.
    static QString AmountText(double value, int minDecimals);
    // A count as its field shows it: empty while the chart has none (the largest int).
    static QString CountText(int value);
    // A preset list: one column "Name" as wide as the list's client area less 17 pixels (the
    // scroll bar), whole rows selected, the selection shown also without the focus, and the rows.
    static void FillPresetList(CReportListCtrl* list, const QStringList& rows);
    // Selects and focuses the row (none for a row outside the list).
    static void SelectRow(CReportListCtrl* list, int row);
    // The selected row, or -1.
    static int SelectedRow(const CReportListCtrl* list);

    double m_dUserMax = 0.0;
    double m_dUserMin = 0.0;
    // The controls are being filled: their own change signals are not the user's.
    bool m_bShowing = false;

private:
    void onBandSizeTyped();

    QLineEdit* m_pBandSize = nullptr;
    int m_nBandLow = 0;
    int m_nBandHigh = 0;
    CConfigMainDlg* m_pOwnerDlg = nullptr;
    CConfigSubChartType* m_pChartTypePage = nullptr;
};
