#pragma once

#include "ChartDialogs/ObjectDialogFrame.h"

class CColourPicker;
class CSpinButtonCtrl;
class QComboBox;

// The property dialog of an indicator object that draws one line: its line (colour, style,
// width, draw type and options), the signal line drawn over it, the variables, the base
// values, the decimal places and the title. Apply and OK send WM_CHART_INDICA_APPLY with
// the dialog's record. For "Box지표" Apply and OK refuse a first variable (the data
// compression ratio) outside 2 to 30.
class KAVRA_EXPORT CObjectIndica1LineDlg : public CObjectDialog<CDialog> {
public:
    static constexpr int kDetailHeight = 95;
    static constexpr int kMostSignalPeriod = 200;

    explicit CObjectIndica1LineDlg(QWidget* parent = nullptr);
    ~CObjectIndica1LineDlg() override;

    // The record the dialog edits and sends; the opener fills it.
    tagLogicIndicaDB m_LogicIndicaDB;

    void OnLogicButtonInit() override;

    CColourPicker* SignalColour() const { return m_signalColour; }
    CLineStyleComboBox* SignalStyle() const { return m_signalStyle; }
    CLineThickComboBox* SignalWidth() const { return m_signalWidth; } // test seam
    CDrawTypeComboBox* SignalDrawType() const { return m_signalDrawType; }
    QComboBox* SignalCalc() const { return m_signalCalc; } // test seam

protected:
    void InitLogicProperty() override;
    void LoadLogicProperty() override;
    void SaveLogicProperty() override;
    bool CheckBeforeSave() override;
    UINT ApplyMessage() const override;
    const void* ApplyRecord() const override { return &m_LogicIndicaDB; }
    int DetailHeight() const override { return kDetailHeight; }
    void OnSelchangeLogicComboLinestyle() override;
    void OnSelchangeLogicComboLineweight() override;
    void OnSelchangeLogicComboDrawtype() override;

private:
    void ShowLine();
    void ShowSignal();
    void ShowTitle();
    bool IsBoxIndicator() const;

    CColourPicker* m_signalColour = nullptr;
    CLineStyleComboBox* m_signalStyle = nullptr;
    CLineThickComboBox* m_signalWidth = nullptr;
    CDrawTypeComboBox* m_signalDrawType = nullptr;
    QComboBox* m_signalCalc = nullptr;
    CSpinButtonCtrl* m_signalSpin = nullptr;
};
