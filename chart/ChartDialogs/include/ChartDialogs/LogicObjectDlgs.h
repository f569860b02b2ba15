#pragma once

#include "ChartDialogs/LogicObjectDialogIds.h"
#include "ChartDialogs/ObjectDialogFrame.h"

#include "FormulaCalc/LogicRecords.h"
#include "FormulaCalc/OptimizeRecords.h"

#include <span>

class CColourPicker;
class CLineStyleComboBox;
class CLineThickComboBox;
class CRectStyleComboBox;
class CRegionDrawComboBox;
class CSignalTypeComboBox;
class QComboBox;

// The property dialogs of a pane's formula objects: a strategy, a signal, a region and a
// candle pattern. Each edits its object's record and sends it to the chart window; the
// strategy, signal and region dialogs refuse an empty variable value ("변수값을 입력하세요")
// and one not strictly between 0 and 1000 ("유효한 변수값을 입력하세요"), keeping what they
// read before that row. Escape does nothing; Enter closes the dialog without a report.
namespace logic_dialog {

// The first line of the caption followed by the object's name: "%s(%s)".
KAVRA_EXPORT QString CaptionWithName(const QString& caption, const QString& name);
// The list's value texts read back into the variables; false (after the message box) at
// the first refused row, the rows before it read.
KAVRA_EXPORT bool SaveCheckedVariables(QWidget* owner, const object_dialog::CVariableList& list,
                                       std::span<tagFuctionParam> variables);
// Escape is eaten; Enter does what the dialog does with it.
KAVRA_EXPORT void SwallowEscapeOnly(CDialog& dialog);

} // namespace logic_dialog

// A strategy: the colour, mark and position of its four signal lines (buy entry, buy exit,
// sell entry, sell exit), the title and signal-name switches and the variables.
class KAVRA_EXPORT CObjectOptimizeDlg : public CObjectDialog<CDialog> {
public:
    explicit CObjectOptimizeDlg(QWidget* parent = nullptr);

    tagOptimizeLogic m_Logic;
    // 0 buy lines only, 1 sell lines only, 2 both.
    int m_nTradeSide = 0;
    // The line being edited: 0 buy entry, 1 buy exit, 2 sell entry, 3 sell exit.
    int m_nCurLine = 0;

    BOOL OnInitDialog() override;
    CColourPicker* Colour() const { return m_colour; }
    CSignalTypeComboBox* MarkStyle() const { return m_mark; } // test seam
    QComboBox* Position() const { return m_position; }

protected:
    void InitLogicProperty() override;
    // The controls are read by the check, which keeps what it read before a refused row.
    void SaveLogicProperty() override {}
    bool CheckBeforeSave() override;
    UINT ApplyMessage() const override;
    const void* ApplyRecord() const override { return &m_Logic; }
    void OnCloseUp(COLORREF colour, UINT id) override;
    void OnDialogCommand(UINT id) override;
    object_dialog::CVariableList::Kinds VariableKinds() const override
    {
        return object_dialog::CVariableList::Kinds::Strategy;
    }

private:
    void ShowLine();

    CColourPicker* m_colour = nullptr;
    CSignalTypeComboBox* m_mark = nullptr;
    QComboBox* m_position = nullptr;
};

// A signal object: colour, mark style, position, the title and name switches, variables.
class KAVRA_EXPORT CObjectSignalDlg : public CObjectDialog<CDialog> {
public:
    explicit CObjectSignalDlg(QWidget* parent = nullptr);

    tagSignalInfo m_Signal;

    BOOL OnInitDialog() override;

protected:
    void InitLogicProperty() override;
    void SaveLogicProperty() override {}
    bool CheckBeforeSave() override;
    UINT ApplyMessage() const override;
    const void* ApplyRecord() const override { return &m_Signal; }

private:
    CColourPicker* m_colour = nullptr;
    CSignalTypeComboBox* m_mark = nullptr;
    QComboBox* m_position = nullptr;
};

// A region object: colour, line style and width, draw type, fill style, the title and name
// switches, variables.
class KAVRA_EXPORT CObjectRegionDlg : public CObjectDialog<CDialog> {
public:
    explicit CObjectRegionDlg(QWidget* parent = nullptr);

    tagRegionInfo m_Region;

    BOOL OnInitDialog() override;

protected:
    void InitLogicProperty() override;
    void SaveLogicProperty() override {}
    bool CheckBeforeSave() override;
    UINT ApplyMessage() const override;
    const void* ApplyRecord() const override { return &m_Region; }

private:
    CColourPicker* m_colour = nullptr;
    CRectStyleComboBox* m_rect = nullptr;
    CRegionDrawComboBox* m_draw = nullptr;
};

// A candle-pattern object: colour, one of the 60 mark symbols, position, the title and name
// switches. Nothing to check: Apply and OK always send.
class KAVRA_EXPORT CObjectPatternDlg : public CObjectDialog<CDialog> {
public:
    explicit CObjectPatternDlg(QWidget* parent = nullptr);

    tagPatternInfo m_Pattern;

    BOOL OnInitDialog() override;
    QComboBox* Mark() const { return m_mark; }

protected:
    void InitLogicProperty() override;
    void SaveLogicProperty() override;
    UINT ApplyMessage() const override;
    const void* ApplyRecord() const override { return &m_Pattern; }

private:
    CColourPicker* m_colour = nullptr;
    QComboBox* m_mark = nullptr;
    QComboBox* m_position = nullptr;
};
