#pragma once

#include "ChartDialogs/ToolRecords.h"

class CDialog;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;

namespace tool_dialogs {

// The watch part of the horizontal and trend lines ("◆ 감시설정"): the order kind radios,
// the quantity, the trigger and action lists and the memo check and edit. The font of the
// memo is the dialog's font part.
class ToolWatchPart {
public:
    // Takes the part's controls of the dialog and fills the two lists.
    void Bind(CDialog& dialog);
    void Show(const tagANALOrderAlertInfo& alert);
    // The quantity is its edit's leading digits ("12ab" 12, empty 0).
    void Read(tagANALOrderAlertInfo& alert) const;

    int OrderKind() const;
    int Condition() const;
    int Action() const;

private:
    QButtonGroup* m_pKinds = nullptr;
    QLineEdit* m_pVolume = nullptr;
    QComboBox* m_pPos = nullptr;
    QComboBox* m_pEvent = nullptr;
    QCheckBox* m_pMemoShow = nullptr;
    QLineEdit* m_pMemo = nullptr;
};

} // namespace tool_dialogs
