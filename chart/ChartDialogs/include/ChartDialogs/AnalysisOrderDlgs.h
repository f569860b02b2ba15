#pragma once

#include "ChartDialogs/AnalysisToolDlg.h"
#include "ChartDialogs/ToolRecords.h"

#include "platform/WinTypes.h"

#include <QString>

#include <array>

class CColourPicker;
class CHotEdit;
class CHotStatic;
class CLineStyleComboBox;
class CLineThickComboBox;
class CSpinButtonCtrl;
class QCheckBox;
class QComboBox;
class QLineEdit;
struct ChartOrderDialogRequest;

// The order line's dialogs: the order defaults ([ORDER] of "MainProperty.inf"), the order
// line's own settings and the liquidation order. They stand on the tool dialogs' frame for
// its setters, the ChartDialogs resources while they run, the user's opacity, the keys
// (Escape never closes them) and the font part, but none sends its record: the opener
// fills the record, runs the dialog and reads the record (or the file) after an IDOK. The
// account's order password is never put in a control or a file; the openers keep it out
// of the dialogs' records altogether.

// What the three share on the frame: the order record, no apply message, and the button
// row, whose OK ("확인", "청산주문") runs OnOK and whose Close ("종료", "취소") runs OnCancel.
class KAVRA_EXPORT CAnalysisOrderBaseDlg : public CAnalysisToolDlg {
public:
    CAnalysisOrderBaseDlg(UINT templateId, QWidget* parent);
    ~CAnalysisOrderBaseDlg() override;

    void OnCommand(UINT id) override;
    // What a chart pane gives the order line's dialogs before they run: the chart window, a
    // copy of the line's record without the account's password, the price format, the
    // user folder and the screen number.
    void SetFromOrderRequest(const ChartOrderDialogRequest& request);

    tagANALOrderInfo m_ANALOrderInfo;

protected:
    UINT ApplyMessage() const override { return 0; }
    LPARAM RecordParam() override { return 0; }
};

// The defaults new order lines take ("주문 기본 설정"): the quantity and the order mode, the
// four lines, the label font and boxes and the options. "확인" checks the quantity and
// writes all 30 keys of [ORDER]; "종료" writes nothing.
class KAVRA_EXPORT CAnalysisOrderConfigDlg : public CAnalysisOrderBaseDlg {
public:
    explicit CAnalysisOrderConfigDlg(QWidget* parent = nullptr);
    ~CAnalysisOrderConfigDlg() override;

    // "확인": refuses a quantity that is not above 0 ("유효한 주문수량을 입력하세요"),
    // else writes the file and ends with IDOK.
    void OnOK() override;
    // "종료": ends with IDCANCEL; the file stays as it was.
    void OnCancel() override;

    // "MainProperty.inf" of the screen's local folder.
    QString SettingsFile() const;

protected:
    // Reads the file into the record (every field the file has, before the window shows),
    // then fills the controls.
    void InitControls() override;

private:
    struct LineControls {
        CColourPicker* colour = nullptr;
        CLineStyleComboBox* style = nullptr;
        CLineThickComboBox* width = nullptr;
    };
    // The pens of the four lines in the file's order: buy and sell orders, buy and sell
    // positions.
    std::array<tagANALPenInfo*, 4> pens();
    void saveControls();

    std::array<LineControls, 4> m_lines{};
    QLineEdit* m_pVolume = nullptr;
    QComboBox* m_pEvent = nullptr;
};

// An order line still working ("주문선"): its price (a spin steps it by the item's tick
// from the price as shown), quantity, line look, label options and font. "확인" and
// "정정주문" both refuse a quantity or a price that is not above 0; "정정주문" then also
// asks for the order to be modified (the record's nExtra, 1). "정정주문" shows only for an
// order that has a number. Of the record it shows bSide (the side), bFillStyle (the order
// kind), strExtra (the item code), nIndexInterval and strComment (the memo) among the
// rest, and steps the price by dExtra (the price step).
class KAVRA_EXPORT CAnalysisOrderDlg : public CAnalysisOrderBaseDlg {
public:
    explicit CAnalysisOrderDlg(QWidget* parent = nullptr);
    ~CAnalysisOrderDlg() override;

    void OnCommand(UINT id) override;
    // "확인".
    void OnOK() override;
    // "정정주문".
    void OnModifyOrder();
    // "종료": ends with IDCANCEL, changing nothing.
    void OnCancel() override;

    // A new line (no order numbers, no quantity) takes the user's defaults from [ORDER].
    bool IsNewOrderLine() const;
    void LoadDefaultInfo();
    // The controls from the record, and back.
    void InitTextDlg();
    void SaveTextInfo();

protected:
    void InitControls() override;

private:
    // The quantity and the price must be above 0; a message box says which is not.
    bool checkOrder();
    void showPrice();
    void onPriceSpin(int delta);
    // The pen of the order's side; null for a side other than buy (1) or sell (2).
    tagANALPenInfo* sidePen();

    CHotStatic* m_pKindLabel = nullptr;
    QLineEdit* m_pPrice = nullptr;
    QLineEdit* m_pVolume = nullptr;
    CSpinButtonCtrl* m_pPriceSpin = nullptr;
    CSpinButtonCtrl* m_pVolumeSpin = nullptr;
    CColourPicker* m_pTextColour = nullptr;
    CColourPicker* m_pBorderColour = nullptr;
    CColourPicker* m_pFillColour = nullptr;
};

// The liquidation of an open position ("청산주문"): the position, the live current price
// flashing red or blue against the order price, and the fill range ("AtBest", or "Range"
// of 0-99 ticks). It posts WM_CHART_PAYOFF_DLG_NOTIFY (1, its handle) to the chart window
// once it is open and (0, 0) when the run ends; in between the chart window sends it the
// item's quotes (WM_CHART_ORDER_REAL_DATA). It opens with the record's dLinePrice as the
// current price and strAcceptKey as the fill number. "청산주문" stores only bExtra1 (the
// fill range, 0 "AtBest" or 1 "Range") and bExtra2 (the range's ticks, 255 with "AtBest").
class KAVRA_EXPORT CAnalysisOrderPayoffDlg : public CAnalysisOrderBaseDlg {
public:
    explicit CAnalysisOrderPayoffDlg(QWidget* parent = nullptr);
    ~CAnalysisOrderPayoffDlg() override;

    // The window goes as the modal run ends, which tells the chart window.
    int DoModal() override;
    void OnCommand(UINT id) override;
    // "청산주문".
    void OnOK() override;
    void OnDestroy() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // A quote of the item (lParam a tagRealQuoteData; none changes nothing): the side's
    // price shown and flashed. The record is not changed.
    LRESULT OnOrderRealDataEvent(WPARAM wParam, LPARAM lParam);
    void InitTextDlg();

protected:
    void InitControls() override;

private:
    void onFillRange(int index);

    CHotEdit* m_pTitle = nullptr;
    CHotEdit* m_pCurPrice = nullptr;
    QComboBox* m_pFillRange = nullptr;
    CSpinButtonCtrl* m_pRangeSpin = nullptr;
    bool m_bNotified = false;
};
