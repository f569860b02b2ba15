#pragma once

#include "ChartDialogs/KDialog.h"
#include "ChartDialogs/ToolKinds.h"
#include "ChartDialogs/ToolRecords.h"

#include "ChartKernel/ChartTypes.h"

#include <QString>

#include <array>
#include <initializer_list>
#include <memory>

class CColourPicker;
class CFlatDateTimeCtrl;
class CLineStyleComboBox;
class CLineThickComboBox;
class CPacketMemory;
class CSpinButtonCtrl;
class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QRadioButton;
struct ChartToolDialogRequest;
namespace tool_dialogs {
class ToolWatchPart;
}

// What Enter does in a tool dialog.
enum class ToolEnterKey { Save, Swallow };

// How a step of the X spin moves the current point: its index always and its date-time only
// when the bar has one; both always (no value included); or both only for a bar with a
// date-time above 0.
enum class ToolSpinRule { IndexAlwaysValueWhenSet, IndexAndValueAlways, OnlyWhenValue };

// The frame every drawing-tool property dialog derives from: the members and setters its
// opener fills, the caption with the tool's name, the [Transparent] opacity, the X and Y
// position editors of the current point, the line style and width guard, the font part,
// the detail toggle and the button row. Apply ("적용") sends the dialog's message to the
// chart window with wParam 0 and the record's address, Save ("확인") with wParam 1 and then
// ends the dialog, Close ("종료") ends it and sends nothing; nothing that Apply sent is
// undone. Escape never closes it; Enter saves or is swallowed, by the dialog.
class KAVRA_EXPORT CAnalysisToolDlg : public CKDialog {
public:
    CAnalysisToolDlg(UINT templateId, QWidget* parent);
    ~CAnalysisToolDlg() override;

    void SetParentWnd(HWND chartWnd) { m_pParentWnd = chartWnd; }
    void SetChtTRNumber(const QString& tr) { m_strChtTRNumber = tr; }
    void SetPathChtInfo(const QString& path) { m_strPathChtInfo = path; }
    void SetANALName(const QString& name) { m_strANALName = name; }
    void SetANALToolType(int kind) { m_nANALToolType = ENANALToolType(kind); }
    void SetANALPointType(int kind) { m_nANALPointType = ENANALNPointType(kind); }
    void SetPacketPeriodType(int period) { m_nPacketPeriodType = period; }
    void SetPriceProperty(int price) { m_bPriceProperty = price; }
    void SetFloatingValue(double value) { m_dFloatingValue = value; }
    void SetFX_Order_Chart(int mode) { m_nFXOrderChart = mode; }
    // Everything the chart window gives a tool dialog before it runs (its calling order):
    // the parent, the buy/sell mode, the series, the pane's flags, the name and kinds.
    void SetFromRequest(const ChartToolDialogRequest& request);

    // Runs with ChartDialogs' own templates.
    int DoModal() override;
    int IsChangedProperty() const { return m_bChanged; }

    BOOL OnInitDialog() override;
    void OnCommand(UINT id) override;
    void OnApply();
    void OnSave();
    void OnClose();
    // The detail toggle: the dialog's resize, then the button's caption.
    void OnDetail();

    // The X editor: the bar of a date-time in the pane's series (tool_dialogs::
    // GetXIndexFromValue), and the current point shown in it.
    int GetXIndexFromValue(double value) const;
    void SetXDateTime();
    int CurrentPoint() const { return m_nCurPoint; }

    HWND m_pParentWnd = 0;
    QString m_strPathChtInfo;
    QString m_strChtTRNumber;
    QString m_strANALName;
    ENANALToolType m_nANALToolType = ANAL_TOOL_NONE;
    ENANALNPointType m_nANALPointType = ANAL_NPOINT_NONE;
    int m_nPacketPeriodType = 4;
    const CPacketMemory* m_pPacketMemory = nullptr;
    int m_bPriceProperty = 1;
    double m_dFloatingValue = 1.0;
    int m_nFXOrderChart = -1;
    int m_bBuySellPrice = 0;
    int m_bChanged = 0;
    int m_bCollapsed = 0;
    // The watch part's selections as its controls hold them: the trigger list, the order
    // kind radios and the action list (the horizontal and trend lines).
    int m_nCondition = 0;
    int m_nOrderKind = 0;
    int m_nAction = 0;

protected:
    // The word of the template's caption the tool's name replaces; empty: the caption stays.
    virtual QString CaptionWord() const { return QString(); }
    virtual UINT ApplyMessage() const = 0;
    // The address of the dialog's record, sent with each apply.
    virtual LPARAM RecordParam() = 0;
    // Fills the controls from the record, once the window is up.
    virtual void InitControls() {}
    // Copies the controls into the record before each send.
    virtual void SaveControls() {}
    virtual ToolEnterKey EnterKey() const { return ToolEnterKey::Swallow; }
    // Whether the window takes the user's [Transparent] opacity.
    virtual bool UsesOpacity() const { return true; }
    // A key press before the control it is meant for sees it; true eats it. A key not eaten
    // that the control leaves goes on to its parents, which are shown it too. The frame eats
    // Escape and Enter, which saves first where EnterKey says so.
    virtual bool PreTranslateKey(QWidget* receiver, QKeyEvent* key);
    // The detail toggle's resize: changes the height, then flips m_bCollapsed.
    virtual void ResizeDetail() {}
    // The template's combo box of that id as a list of the dialog's own.
    QComboBox* BindComboBox(UINT id);
    // The radios of one choice, exclusive among themselves only (the dialog's other radios
    // are their siblings); button ids are their positions in the list.
    QButtonGroup* GroupRadios(std::initializer_list<UINT> ids);
    // The window's height set, keeping its left, top and width.
    void SetWindowHeight(int height);
    // The top of a control in the window's coordinates (-1 without the control).
    int ControlTop(UINT id) const;

    // The point block the position editors edit, null for a dialog without one.
    virtual tagANALDataPoints* Points() { return nullptr; }
    int m_nCurPoint = 0;

    // --- The X position editor: the date picker (day and longer) or the read-only text
    // with its spin (intraday), for the current point.
    void BindXEditor(UINT picker, UINT text, UINT spin, UINT buddy);
    // Mode by the period; the spin's own range 0..spinMax.
    void SetupXEditor(int spinMax = 32767);
    void EnableXEditor(bool enable);
    ToolSpinRule m_eSpinRule = ToolSpinRule::IndexAlwaysValueWhenSet;
    // A picked date is taken only when it differs from the point's date-time.
    bool m_bPickOnlyWhenChanged = false;
    CFlatDateTimeCtrl* m_pXPicker = nullptr;
    QLineEdit* m_pXText = nullptr;
    CSpinButtonCtrl* m_pXSpin = nullptr;

    // --- The Y position editor: the edit and the seven snap radios of the current point.
    void BindYEditor(UINT edit, const std::array<UINT, 7>& radios);
    // The edit shows the point's value in the pane's format (with the decimals the format
    // would drop, for a value typed finer than it); no value leaves the edit as it is.
    void ShowYValue();
    // The radio of the point's snap code checked, every other one cleared; "선택" also
    // enables the edit, any other code disables it. A code no radio has leaves the radios
    // as they are, or clears them all.
    void CheckSnapRadio(bool clearForUnknownCode = false);
    // "시가", "고가", "저가" off without price data; on a buy/sell chart "시가", "최대",
    // "최소" off and "고가"/"저가" read "매수"/"매도".
    void ApplySnapRadioRules();
    // The snap radios at these positions (tool_dialogs::SnapRadio) disabled.
    void DisableSnapRadios(std::initializer_list<int> radios);
    // Whether "선택" may enable the Y edit (the candle line's may not).
    virtual bool YEditAllowed() const { return true; }
    // The point's Y value from the edit, as Apply and Save read it (empty: 0); the point's
    // own value, shown and not edited, stays as it is rather than as its text rounds it.
    void ReadYEdit();
    QLineEdit* m_pYEdit = nullptr;
    std::array<QRadioButton*, 7> m_pSnapRadios{};

    // --- Line colour, style and width. The style list holds styles 0-4, the width list
    // 1-7, 9 and 11; a dashed style keeps the width at 1 (in the record too).
    void BindLineControls(UINT colour, UINT style, UINT width);
    // The picker and the lists show a line; a line takes what they show (a list without a
    // selection leaves its field).
    void ShowLineControls(COLORREF colour, int style, int width);
    void ReadLineControls(COLORREF& colour, int& style, int& width) const;
    // The record's style and width the guard changes along with the lists; null: none.
    virtual int* LineStyleField() { return nullptr; }
    virtual int* LineWidthField() { return nullptr; }
    CColourPicker* m_pColour = nullptr;
    CLineStyleComboBox* m_pStyle = nullptr;
    CLineThickComboBox* m_pWidth = nullptr;

    // --- The font part: installed faces, the four styles and the 20 sizes. A size the
    // list does not hold is shown typed where the size list takes typing; either way it is
    // read back as it was stored, never as 0 or as a longer size that starts with it.
    void BindFontPart(UINT name, UINT style, UINT size, bool sizeEditable);
    void ShowFont(const tagANALFontInfo& font);
    void ReadFont(tagANALFontInfo& font) const;
    QComboBox* m_pFontName = nullptr;
    QComboBox* m_pFontStyle = nullptr;
    QComboBox* m_pFontSize = nullptr;

    // --- The watch part of the horizontal and trend lines ("◆ 감시설정"): order kind,
    // quantity, trigger, action and memo, with the memo's font in the font part.
    void InitWatchPart(const tagANALOrderAlertInfo& alert);
    // Nothing without the part.
    void SaveWatchPart(tagANALOrderAlertInfo& alert);
    // The detail toggle of a dialog with a watch part at its bottom: the first call measures
    // the height to cut (the window's bottom less the top of cutTop, less cutMargin) and,
    // unless the watch part shows, the watch part's (to the top of its group, less 2), and
    // collapses; expanding adds the cut less the watch part, collapsing restores the height
    // of the first collapse.
    void ResizeAboveWatchPart(UINT cutTop, int cutMargin, bool watchShows);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<tool_dialogs::ToolWatchPart> m_pWatch;
    // ResizeAboveWatchPart's heights in pixels: -1 until measured; 0 while the part shows.
    int m_nCutHeight = -1;
    int m_nWatchHeight = 0;
    int m_nCollapsedHeight = -1;
    void sendRecord(WPARAM wParam);
    void onXPicked();
    void onXSpin(int delta);
    void onSnapRadio(int index);
    void onYEdited(const QString& text);
    void onStylePicked();
    void onWidthPicked();
    void watchKeys();

    bool m_bShowingPoint = false;
    // The point whose value the Y edit shows as ShowYValue wrote it, and that text.
    int m_nShownYPoint = -1;
    QString m_strShownY;
    int m_nShownFontSize = 0;
};
