#pragma once

#include "ChartDialogs/Dialog.h"
#include "ChartDialogs/DialogResources.h"
#include "ChartDialogs/KDialog.h"
#include "ChartDialogs/LogicIndicaDB.h"
#include "ChartDialogs/ObjectDialogIds.h"
#include "ChartDialogs/ObjectDialogParts.h"

#include "ChartWidgets/DrawTypeComboBox.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"
#include "ChartWidgets/WidgetMessages.h"

#include "platform/Export.h"
#include "platform/MessageBox.h"
#include "platform/WinTypes.h"

#include <QComboBox>
#include <QString>

class CDBSubINDICA;

// The frame of the chart objects' property dialogs. The opener (the chart window, or a
// chart pane on a double click) builds the dialog, sets its public members and its record
// and runs it modal; Apply sends the record to the chart window with wParam 0 and the
// dialog stays open, OK sends it with wParam 1 and ends, Close ends and sends nothing (what
// was applied stays). Every report is sent, not posted: the chart window reads the record
// during the call. Enter and Escape neither apply nor close.
namespace object_dialog {

constexpr WPARAM kApply = 0;
constexpr WPARAM kOK = 1;
// The chart window's default display time of a notice.
constexpr WPARAM kNoticeTime = 1;

// The dialog's record to the chart window (nothing without one); the chart window's answer.
KAVRA_EXPORT LRESULT Report(HWND chartWnd, UINT message, WPARAM wParam, const void* record);
// A short notice the chart window shows for a moment (WM_CHART_USER_MESSAGE, wParam 1,
// lParam the text as a wide string valid during the call).
KAVRA_EXPORT void Notice(HWND chartWnd, const QString& text);
// A count read from a file or a record cut to the room of its array.
KAVRA_EXPORT int ClampCount(int count, int room);

// Opening: the dialog translucent at the [Transparent] "Ratio" of the user's
// "MainProperty.inf" when below 100, and Enter and Escape swallowed.
KAVRA_EXPORT void OpenFrame(CDialog& dialog, const QString& userFolder, const QString& trNumber);
// Key-downs of Enter and Escape anywhere in the dialog are eaten.
KAVRA_EXPORT void SwallowEnterAndEscape(CDialog& dialog);
KAVRA_EXPORT bool IsSwallowingKeys(const CDialog& dialog);

// The detail toggle: the height grows by detailHeight pixels while collapsed is set and
// shrinks by it while clear, then the flag flips; the button reads "간단히△" while the
// dialog is expanded and "자세히▽" while it is collapsed.
KAVRA_EXPORT void ChangeDlgSize(CDialog& dialog, int& collapsed, int detailHeight, UINT detailButton);

// The help pages the installation ships in its chart folder ("<system folder>\Help\"):
// "ChartObjectHelp.html" for the object dialogs, "ChartEventHelp.html" for the event rules.
KAVRA_EXPORT QString HelpPageAddress(const QString& sysFolder);
KAVRA_EXPORT QString EventHelpPageAddress(const QString& sysFolder);
// Opens the page with the desktop's browser; "Cannot Find Internet Explorer" in a message
// box when none starts.
KAVRA_EXPORT void OpenHelpPage(QWidget* owner, const QString& page);

// ---- Reset from the saved definition "<system folder>\Logic\Indica\<name>.ind".
KAVRA_EXPORT QString IndicaDefinitionFile(const QString& sysFolder, const QString& name);
enum class DefinitionRead { Ok, Missing, OpenError };
// Reads the definition; a missing file ("%s파일이 존재하지 않습니다") or one that cannot be
// read ("%s파일을 열수 없습니다") beeps and is told through chartWnd, the definition
// unchanged. A name that would leave the folder counts as missing.
KAVRA_EXPORT DefinitionRead ReadIndicaDefinition(HWND chartWnd, const QString& sysFolder, const QString& name,
                                                 CDBSubINDICA& definition);
// What a reset copies into the record: the decimal places, title and title mode; when the
// definition has lines, the line count with each line's colour, style, width, draw type
// and first two options, the signal line (with signal set: period, calculation, colour,
// style, width, buy and sell marks), the variables' count and values (names and kinds
// stay), and the base values. Counts are cut to the record's room.
enum class ResetSignal { Keep, Copy };
KAVRA_EXPORT void ApplyIndicaDefinition(const CDBSubINDICA& definition, tagLogicIndicaDB& record, ResetSignal signal);

} // namespace object_dialog

// The public members every object dialog's opener sets before DoModal.
struct CObjectDialogMembers {
    // The chart window that gets the dialog's messages (not its parent).
    HWND m_pChartWnd = 0;
    QString m_strPathChtSys;  // the system chart folder, root of the shipped logic files
    QString m_strPathChtUser; // the user chart folder
    QString m_strChtTRNumber; // names the screen's local folder
};

// The frame over a dialog base (CDialog or the skinned CKDialog): the resource switch of
// DoModal, the opening, the buttons, the decimal places, the draw type's options, the
// variable list and the base-value editor, each bound when the template has its controls.
// A dialog gives its record, its message and its steps.
template <class Base> class KAVRA_EXPORT CObjectDialog : public Base, public CObjectDialogMembers {
public:
    CObjectDialog(UINT templateId, QWidget* parent) : Base(templateId, parent) {}

    // Runs with ChartDialogs' own templates.
    int DoModal() override
    {
        chart_dialogs::DllInstanceSwitcher switcher;
        return Base::DoModal();
    }

    BOOL OnInitDialog() override
    {
        Base::OnInitDialog();
        object_dialog::OpenFrame(*this, m_strPathChtUser, m_strChtTRNumber);
        m_decimals.Bind(*this);
        m_title.Bind(*this, TitleTexts());
        m_line.Bind(*this);
        ConnectPick(m_line.Style(), &CObjectDialog::OnSelchangeLogicComboLinestyle);
        ConnectPick(m_line.Width(), &CObjectDialog::OnSelchangeLogicComboLineweight);
        ConnectPick(m_line.DrawType(), &CObjectDialog::OnSelchangeLogicComboDrawtype);
        m_drawOptions.Bind(*this, DrawTypeLabels());
        m_variables.Bind(*this, VariableColumns(), VariableKinds());
        m_baseEditor.Bind(*this);
        InitLogicProperty();
        return TRUE;
    }

    void OnCommand(UINT id) override
    {
        using namespace object_dialog_ids;
        switch (id) {
        case IDC_LOGIC_BUTTON_SAVE: OnLogicButtonSave(); return;
        case IDC_LOGIC_BUTTON_APPLY: OnLogicButtonApply(); return;
        case IDC_LOGIC_BUTTON_CANCEL: OnLogicButtonCancel(); return;
        case IDC_LOGIC_BUTTON_HELP: OnLogicButtonHelp(); return;
        case IDC_LOGIC_BUTTON_INIT: OnLogicButtonInit(); return;
        case IDC_ALLDLG_BUTTON_DETAIL:
        case IDC_COMDLG_BUTTON_DETAIL: OnAlldlgButtonDetail(); return;
        case IDC_PROP_YLAYER_CHECK_FLOATING: m_decimals.OnCheck(); return;
        case IDC_LOGIC_BUTTON_BASEADD: OnLogicButtonBaseadd(); return;
        case IDC_LOGIC_BUTTON_BASEDEL: OnLogicButtonBasedel(); return;
        case IDC_LOGIC_RADIO_BASE_LINE:
        case IDC_LOGIC_RADIO_BASE_UPPER:
        case IDC_LOGIC_RADIO_BASE_LOWER: m_baseEditor.OnKindRadio(); return;
        default: OnDialogCommand(id); return;
        }
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COLOURPICKER_CLOSEUP) {
            OnCloseUp(COLORREF(wParam), UINT(lParam));
            return 0;
        }
        return Base::WindowProc(message, wParam, lParam);
    }

    // "확인": save, send with wParam 1, end with IDOK; nothing when the check refuses.
    virtual void OnLogicButtonSave()
    {
        if (!CheckBeforeSave())
            return;
        SaveLogicProperty();
        SendRecord(object_dialog::kOK);
        this->EndDialog(IDOK);
    }
    // "적용": save and send with wParam 0; the dialog stays open.
    virtual void OnLogicButtonApply()
    {
        if (!CheckBeforeSave())
            return;
        SaveLogicProperty();
        SendRecord(object_dialog::kApply);
    }
    // "종료": ends; nothing is sent and nothing applied is undone.
    virtual void OnLogicButtonCancel() { this->EndDialog(IDCANCEL); }
    virtual void OnLogicButtonHelp()
    {
        object_dialog::OpenHelpPage(this, object_dialog::HelpPageAddress(this->m_strPathChtSys));
    }
    virtual void OnLogicButtonInit() {}
    virtual void OnAlldlgButtonDetail()
    {
        if (DetailHeight() > 0)
            object_dialog::ChangeDlgSize(*this, m_bCollapsed, DetailHeight(), DetailButton());
    }
    virtual void OnLogicButtonBaseadd() { m_baseEditor.Add(m_pChartWnd); }
    // The user picked in the line's combos.
    virtual void OnSelchangeLogicComboLinestyle() {}
    virtual void OnSelchangeLogicComboLineweight() {}
    virtual void OnSelchangeLogicComboDrawtype() {}
    virtual void OnLogicButtonBasedel() { m_baseEditor.Delete(); }

    // 1 while collapsed: every dialog with a detail area opens collapsed.
    int m_bCollapsed = 0;

    object_dialog::CDecimalPlaces& DecimalPlaces() { return m_decimals; }
    object_dialog::CLineControls& LineControls() { return m_line; }
    object_dialog::CDrawTypeOptions& DrawTypeOptions() { return m_drawOptions; } // test seam
    object_dialog::CVariableList& VariableList() { return m_variables; }
    object_dialog::CBaseValueEditor& BaseValueEditor() { return m_baseEditor; } // test seam

protected:
    // Sets every control up from the record once (and collapses the detail area).
    virtual void InitLogicProperty() = 0;
    // Shows the record again in controls already set up (after a reset).
    virtual void LoadLogicProperty() {}
    // Reads the controls back into the record.
    virtual void SaveLogicProperty() = 0;
    // A check before Apply and OK save and send; false stops both.
    virtual bool CheckBeforeSave() { return true; }
    virtual UINT ApplyMessage() const = 0;
    virtual const void* ApplyRecord() const = 0;
    // A colour picker's popup closed with that colour.
    virtual void OnCloseUp(COLORREF, UINT) {}
    // A command the frame does not handle.
    virtual void OnDialogCommand(UINT id) { Base::OnCommand(id); }
    // 0 for a dialog without a detail area.
    virtual int DetailHeight() const { return 0; }
    virtual UINT DetailButton() const { return object_dialog_ids::IDC_ALLDLG_BUTTON_DETAIL; }
    virtual object_dialog::CTitleControls::Texts TitleTexts() const
    {
        return object_dialog::CTitleControls::Texts::Indicator;
    }
    virtual object_dialog::CDrawTypeOptions::Labels DrawTypeLabels() const
    {
        return object_dialog::CDrawTypeOptions::Labels::RisingFirst;
    }
    virtual object_dialog::CVariableList::Columns VariableColumns() const
    {
        return object_dialog::CVariableList::Columns::Standard;
    }
    virtual object_dialog::CVariableList::Kinds VariableKinds() const
    {
        return object_dialog::CVariableList::Kinds::Indicator;
    }

    // A user's pick in the combo (not a selection made by the code) runs the handler.
    template <class Combo> void ConnectPick(Combo* combo, void (CObjectDialog::*handler)())
    {
        if (combo)
            QObject::connect(combo, &QComboBox::activated, this, [this, handler] { (this->*handler)(); });
    }

    void SendRecord(WPARAM wParam) { object_dialog::Report(m_pChartWnd, ApplyMessage(), wParam, ApplyRecord()); }
    void Notice(const QString& text) { object_dialog::Notice(m_pChartWnd, text); }

    object_dialog::CDecimalPlaces m_decimals;
    object_dialog::CTitleControls m_title;
    object_dialog::CLineControls m_line;
    object_dialog::CDrawTypeOptions m_drawOptions;
    object_dialog::CVariableList m_variables;
    object_dialog::CBaseValueEditor m_baseEditor;
};
