#pragma once

#include "ChartDialogs/IndicatorCore.h"

#include "ChartDialogs/ObjectDialogFrame.h"

class QComboBox;

// The property dialog of a market-data object (comparison, industry, derived, financial,
// spread, statistic series): its line, title and decimal places, and for spreads and
// statistic series the numbers that combine their sources. Apply and OK send
// WM_CHART_MARKET_INDICA_APPLY with the record; a spread input the dialog refuses is told
// in a message box and the record still goes with the spread fields as they were.
class KAVRA_EXPORT CObjectIndicaCOMDlg : public CObjectDialog<CKDialog> {
public:
    static constexpr int kDetailHeight = 138;
    static constexpr int kDivideOperator = 3;

    explicit CObjectIndicaCOMDlg(QWidget* parent = nullptr);
    ~CObjectIndicaCOMDlg() override;

    tagLogicIndicaMarketDB m_LogicIndicaMarketDB;
    int m_nObjectKind = 4;
    // A setting of the opening pane; with object kind 0, 3 offers the cycle draw types.
    int m_nObjectSubKind = 0;
    int m_nScaleType = -1;
    int m_nSelLine = 0;
    // A spread's two sources: the chart's base item and the object's item.
    QString m_strSourceName1;
    QString m_strSourceName2;

    // From the INI form of the definition, the section of the record's value scale.
    void OnLogicButtonInit() override;

protected:
    void InitLogicProperty() override;
    void LoadLogicProperty() override;
    void SaveLogicProperty() override;
    UINT ApplyMessage() const override;
    object_dialog::CTitleControls::Texts TitleTexts() const override
    {
        return object_dialog::CTitleControls::Texts::Market;
    }
    const void* ApplyRecord() const override { return &m_LogicIndicaMarketDB; }
    int DetailHeight() const override { return kDetailHeight; }
    UINT DetailButton() const override { return object_dialog_ids::IDC_COMDLG_BUTTON_DETAIL; }
    void OnSelchangeLogicComboLinestyle() override;
    void OnSelchangeLogicComboLineweight() override;
    void OnSelchangeLogicComboDrawtype() override;

private:
    tagLogicIndicaLine& SelectedLine();
    void ShowTitleAndLine();
    bool IsSpread() const;
    bool IsStatistic() const;
    // "누적데이터" edits the option: objects other than spreads, compared items and cycles
    // that offer one.
    bool OffersCumulative() const;
    void SaveSpread();

    QComboBox* m_operator = nullptr;
};

namespace object_dialog {

// A spread's multiplier as its edit shows it (the indicator editors' one rule).
using indicator_core::SpreadText;
// A reset of the record from the INI form of its definition "<name>.ind" in the system
// folder's indicator folder, the section of its value scale: decimals, title and title
// mode, and when the section names lines ("SUBDB_CNT", at most the record's five) their
// pens and draw types and the base values (at most twenty). False, the record unchanged,
// without such a file or section.
KAVRA_EXPORT bool ReadMarketDefinition(const QString& sysFolder, tagLogicIndicaMarketDB& record);

} // namespace object_dialog
