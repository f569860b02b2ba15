/*
 * Edits the lines of a moving average indicator in m_LogicIndicaDB: period text, colour, pen, draw
 * type and options, with the title and decimals settings beside them. InitLogicProperty fills the
 * controls from the record, and SaveLogicProperty reads them back; in between, the pick handlers
 * write straight into the lines. Row i of the list stands for lines[i], and m_nSelLine is the line
 * the editor shows, so code that adds, removes or refills lines has to keep the three in step.
 * m_nRemembered holds the values a pick replaced, which Add needs to give the shown line its own
 * look back.
 */
#include "ChartDialogs/ObjectIndicaMADlg.h"

#include "compact/CompactControls.h"
#include "compact/SpinButtonCtrl.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/TextUtil.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/ListCtrlEx.h"
#include "ChartWidgets/ListNotify.h"
#include "ChartWidgets/ReportListCtrl.h"

#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>

#include <cmath>

namespace ids = object_dialog_ids;

namespace average_dialog {

// These names are compared with the record's strName as whole strings, so they have to match the
// stored text exactly.
const QString kPriceAverage = QStringLiteral("가격이동평균");
const QString kVolumeAverage = QStringLiteral("거래량이동평균");
const QString kNet = QStringLiteral("이평그물지표");
// Serves both as the row of the calculation combo and as the MAType parameter's value, which are
// the same number here.
constexpr int kSimpleAverage = 2;

// Ties a button to the number of averages it sets. OnDialogCommand looks the count up by id, and
// ShowByName hides the same buttons for the net, so a new preset needs just a new row in the
// table.
struct PresetButton {
    UINT id;
    int count;
};
constexpr PresetButton kPresetButtons[] = {{ids::IDC_MA_BUTTON_PRESET2, 2}, {ids::IDC_MA_BUTTON_PRESET3, 3},
                                           {ids::IDC_MA_BUTTON_PRESET4, 4}, {ids::IDC_MA_BUTTON_PRESET5, 5},
                                           {ids::IDC_MA_BUTTON_PRESET7, 7}, {ids::IDC_MA_BUTTON_PRESET10, 10}};

// The edits, spins, labels and button of the net, shown or hidden together by ShowByName.
constexpr UINT kNetControls[] = {ids::IDC_MA_EDIT_NET_START,  ids::IDC_MA_EDIT_NET_END,   ids::IDC_MA_EDIT_NET_STEP,
                                 ids::IDC_MA_SPIN_NET_START,  ids::IDC_MA_SPIN_NET_END,   ids::IDC_MA_SPIN_NET_STEP,
                                 ids::IDC_MA_LABEL_NET_START, ids::IDC_MA_LABEL_NET_END,  ids::IDC_MA_LABEL_NET_STEP,
                                 ids::IDC_MA_BUTTON_NET_APPLY};

// The whole number of an edit's text (0 for none), as a net's period is read.
qint64 EditNumber(const CDialog& dialog, UINT id)
{
    // A control that is absent or no line edit gives a null pointer here, which reads as 0.
    const auto* edit = qobject_cast<const QLineEdit*>(dialog.GetDlgItem(id));
    // The fraction is cut towards zero, so 12.7 becomes 12.
    const double number = edit ? std::trunc(GetLeadingNumber(edit->text())) : 0.0;
    // Converting a double beyond the range of qint64 is undefined, so the number is held within
    // 1e15 either way first; a double still holds whole numbers of that size exactly.
    return qint64(std::clamp(number, -1e15, 1e15));
}

} // namespace average_dialog

CObjectIndicaMADlg::CObjectIndicaMADlg(QWidget* parent) : CObjectDialog<CKDialog>(ids::IDD_OBJECT_INDICA_MA, parent) {}

CObjectIndicaMADlg::~CObjectIndicaMADlg() = default;

UINT CObjectIndicaMADlg::ApplyMessage() const
{
    return WM_CHART_INDICA_APPLY;
}

// Gives the line that the editor's changes go to. The index is clamped on each call, so a stale
// m_nSelLine still lands on a line in use: with 5 lines, 7 gives lines[4]. With no lines the count
// is taken as 1 and lines[0] is returned, so callers get a valid reference even then.
tagLogicIndicaLine& CObjectIndicaMADlg::SelectedLine()
{
    const int count = std::max(m_LogicIndicaDB.nLineCount, 1);
    return m_LogicIndicaDB.lines[size_t(std::clamp(m_nSelLine, 0, count - 1))];
}

// Prepares the controls once for the record. The count is limited to the array's size first,
// because the loops over the lines index by nLineCount without a check of their own.
void CObjectIndicaMADlg::InitLogicProperty()
{
    tagLogicIndicaDB& r = m_LogicIndicaDB;
    std::array<int, 30>& s = r.nSettings;
    r.nLineCount = object_dialog::ClampCount(r.nLineCount, int(r.lines.size()));
    if (m_bChangeMode == 1) {
        if (auto* apply = qobject_cast<QAbstractButton*>(GetDlgItem(ids::IDC_LOGIC_BUTTON_APPLY)))
            apply->setText(QStringLiteral("변경"));
    }
    m_decimals.Show(s[LIS_DECIMALS]);
    m_title.Show(s[LIS_SHOW_TITLE], s[LIS_TITLE_MODE]);
    compact::SetDigitsOnly(*this, ids::IDC_MA_EDIT_PERIOD);

    m_line.Init(5);
    m_drawOptions.Init();
    // The marker combo reports through its own signal here, while the two fill checks reach the
    // same option through OnDialogCommand. QComboBox::activated comes from a user's choice, not
    // from setting the index in code, so loading a line does not write back into it.
    if (QComboBox* marker = m_drawOptions.MarkerCombo()) {
        QObject::connect(marker, &QComboBox::activated, this, [this] {
            // The previous shape is kept with the fill flag, the line's first option.
            m_nRemembered[RememberFill] = SelectedLine().nSubValues[0];
            if (const std::optional<int> option = m_drawOptions.OptionOf(ids::IDC_LOGIC_COMBO_MARKER))
                SelectedLine().nSubValues[0] = *option;
        });
    }
    // A start line outside 0 to kNoStartLine - 1 means none was asked for, and the first line is
    // taken; the next test does the same for one past the lines in use.
    m_nSelLine = m_nStartLine < 0 || m_nStartLine >= kNoStartLine ? 0 : m_nStartLine;
    if (m_nSelLine >= r.nLineCount)
        m_nSelLine = 0;
    ChangeListIndexSubItems(m_nSelLine);
    compact::SetChecked(*this, ids::IDC_LOGIC_CHECK_PERIOD_SIGNAL, s[LIS_PERIOD_SIGNAL] != 0);
    compact::SetChecked(*this, ids::IDC_MA_CHECK_CLOSE_RATIO, s[LIS_PRICE_RATIO] != 0);

    m_calc = BindDlgItem<QComboBox>(ids::IDC_LOGIC_COMBO_SIGNAL_CALC);
    if (m_calc)
        m_calc->addItems(CListCtrlEx::MovingAverageNames());
    // The record gets a single parameter, rebuilt on each opening. Its dValue is the row in the
    // combo, which lets SaveLogicProperty store currentIndex() without any mapping.
    r.nParamCount = 1;
    r.params[0] = tagFuctionParam();
    r.params[0].strName = QStringLiteral("MAType");
    r.params[0].nType = 2;
    r.params[0].dValue = average_dialog::kSimpleAverage;
    if (m_calc)
        m_calc->setCurrentIndex(average_dialog::kSimpleAverage);

    // One row for each net field: its edit, its spin, the spin's upper end and the stored setting.
    // The loop below wires the controls for any indicator, while the stored values are put into
    // the edits only when the record is the net.
    const struct {
        UINT edit, spin;
        int upper, value;
    } net[] = {{ids::IDC_MA_EDIT_NET_START, ids::IDC_MA_SPIN_NET_START, 20, s[LIS_MA_START]},
               {ids::IDC_MA_EDIT_NET_END, ids::IDC_MA_SPIN_NET_END, 1000, s[LIS_MA_END]},
               {ids::IDC_MA_EDIT_NET_STEP, ids::IDC_MA_SPIN_NET_STEP, 100, s[LIS_MA_STEP]}};
    for (const auto& n : net) {
        if (auto* spin = BindDlgItem<CSpinButtonCtrl>(n.spin)) {
            spin->SetBuddy(qobject_cast<QLineEdit*>(GetDlgItem(n.edit)));
            spin->SetRange(0, n.upper);
        }
        compact::SetDigitsOnly(*this, n.edit);
    }

    m_lineList = BindDlgItem<CReportListCtrl>(ids::IDC_LOGIC_LIST_NAMES);
    if (m_lineList) {
        // The single column fills the inside of the list: the frame on both sides and one more
        // pixel are taken off, so a width of 120 with a frame of 1 leaves 117.
        m_lineList->InsertColumn(0, QStringLiteral("Period"), 0, m_lineList->width() - 2 * m_lineList->frameWidth() - 1);
        m_lineList->setSelectionBehavior(QAbstractItemView::SelectRows);
        // Several rows may be selected at once, and PenPicked then changes the pen of each of
        // them.
        m_lineList->setSelectionMode(QAbstractItemView::ExtendedSelection);
        // itemClicked follows a mouse click and not a selection made in code, so SelectRow does
        // not run this handler; callers of SelectRow set m_nSelLine and load the editor
        // themselves.
        QObject::connect(m_lineList, &QTreeWidget::itemClicked, this,
                         [this](QTreeWidgetItem* item) { OnClickLogicListNames(m_lineList->RowOf(item)); });
    }
    RefillList();
    ShowByName();
    if (r.strName == average_dialog::kNet) {
        for (const auto& n : net)
            compact::SetEditInt(*this, n.edit, n.value);
    }
    // Every opening starts from the five averages.
    OnPreset(5);
}

// Fits the controls to the indicator's name. The price and volume averages lose the net controls,
// the net loses the presets and the add, delete and period controls, and any other name keeps both
// groups.
void CObjectIndicaMADlg::ShowByName()
{
    const QString& name = m_LogicIndicaDB.strName;
    const bool average = name == average_dialog::kPriceAverage || name == average_dialog::kVolumeAverage;
    const bool net = name == average_dialog::kNet;
    for (const UINT id : average_dialog::kNetControls)
        compact::ShowItem(*this, id, !average);
    for (const average_dialog::PresetButton& button : average_dialog::kPresetButtons)
        compact::ShowItem(*this, button.id, !net);
    for (const UINT id : {ids::IDC_LOGIC_BUTTON_BASEADD, ids::IDC_LOGIC_BUTTON_BASEDEL, ids::IDC_MA_EDIT_PERIOD})
        compact::ShowItem(*this, id, !net);
}

// Takes a copy of the line's look as the state to go back to. nSubValues[0] is kept twice, as
// rising colour and as fill, because that one slot holds either a colour or an option number.
void CObjectIndicaMADlg::RememberLine(const tagLogicIndicaLine& line)
{
    m_nRemembered[RememberColour] = int(line.crColor);
    m_nRemembered[RememberRising] = line.nSubValues[0];
    m_nRemembered[RememberFalling] = line.nSubValues[1];
    m_nRemembered[RememberStyle] = line.nStyle;
    m_nRemembered[RememberWidth] = line.nWidth;
    m_nRemembered[RememberDrawType] = line.nDrawType;
    m_nRemembered[RememberFill] = line.nSubValues[0];
}

// Loads a line into the editor without touching m_nSelLine, which the caller sets. The range test
// is against the whole array and not nLineCount, so lines[0] can be shown even when no line is in
// use.
void CObjectIndicaMADlg::ChangeListIndexSubItems(int line)
{
    if (line < 0 || line >= int(m_LogicIndicaDB.lines.size()))
        return;
    const tagLogicIndicaLine& shown = m_LogicIndicaDB.lines[size_t(line)];
    if (auto* period = qobject_cast<QLineEdit*>(GetDlgItem(ids::IDC_MA_EDIT_PERIOD)))
        period->setText(shown.strName);
    m_line.Show(shown);
    m_drawOptions.Load(shown);
    // What Add puts back into the shown line are its own values, whichever line was shown
    // before.
    RememberLine(shown);
}

// Writes the editor's state into whichever line is passed: the selected one when it is left or
// saved, or the copy that Add is building. The period text is not part of it.
void CObjectIndicaMADlg::StoreEditor(tagLogicIndicaLine& line) const
{
    m_line.Save(line);
    m_drawOptions.Save(line);
}

// Rebuilds the rows from the first nLineCount lines, so nLineCount and the names must be set
// before the call. The selection goes with the old rows, which is why the callers that replace the
// lines select row 0 afterwards.
void CObjectIndicaMADlg::RefillList()
{
    if (!m_lineList)
        return;
    m_lineList->DeleteAllItems();
    for (int i = 0; i < m_LogicIndicaDB.nLineCount; ++i)
        m_lineList->InsertItem(i, m_LogicIndicaDB.lines[size_t(i)].strName);
}

void CObjectIndicaMADlg::SelectRow(int row)
{
    if (!m_lineList || row < 0 || row >= m_lineList->GetItemCount())
        return;
    // The list allows several selected rows, so the old ones are cleared first; otherwise they
    // would stay selected and take part in the next pen change.
    m_lineList->clearSelection();
    m_lineList->SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

// Gives the selected rows in rising order, or an empty list when there is no list control. The
// numbers are also indexes into lines.
QList<int> CObjectIndicaMADlg::SelectedRows() const
{
    QList<int> rows;
    if (!m_lineList)
        return rows;
    for (int row = 0; row < m_lineList->GetItemCount(); ++row) {
        if (m_lineList->GetItemState(row, LVIS_SELECTED))
            rows.append(row);
    }
    return rows;
}

// Replaces the lines by a ready set of averages. An unknown count gives no preset and changes
// nothing. Only the name, colour, style and width are written, so a line's draw type and sub
// values stay as that slot held them before.
void CObjectIndicaMADlg::OnPreset(int count)
{
    const std::optional<indicator_core::Preset> preset =
        indicator_core::AveragePreset(count, indicator_core::PresetRule::ObjectDialog);
    if (!preset)
        return;
    tagLogicIndicaDB& r = m_LogicIndicaDB;
    r.nLineCount = int(preset->lines.size());
    for (int i = 0; i < r.nLineCount; ++i) {
        const indicator_core::Line& from = preset->lines[i];
        tagLogicIndicaLine& line = r.lines[size_t(i)];
        line.strName = from.m_lineName;
        line.crColor = from.m_color;
        line.nStyle = from.m_style;
        line.nWidth = from.m_weight;
    }
    RefillList();
    m_nSelLine = 0;
    SelectRow(0);
    ChangeListIndexSubItems(0);
}

// Builds one line for each period of the net. The three numbers are checked before anything is
// written.
void CObjectIndicaMADlg::OnLogicButtonNetApply()
{
    const qint64 start = average_dialog::EditNumber(*this, ids::IDC_MA_EDIT_NET_START);
    const qint64 end = average_dialog::EditNumber(*this, ids::IDC_MA_EDIT_NET_END);
    const qint64 step = average_dialog::EditNumber(*this, ids::IDC_MA_EDIT_NET_STEP);
    const indicator_core::NetCheck check = indicator_core::CheckNet(start, end, step);
    if (check != indicator_core::NetCheck::Ok) {
        // A refused net leaves the lines and the list as they were.
        MessageBox(this, indicator_core::NetMessage(check), QString(), MB_OK);
        return;
    }
    const QList<indicator_core::NetLine> lines =
        indicator_core::NetLines(start, end, step, indicator_core::ObjectDialogNet());
    tagLogicIndicaDB& r = m_LogicIndicaDB;
    // A net may have more lines than the record has room for; the count is limited to the array,
    // and the net lines past it are dropped.
    r.nLineCount = object_dialog::ClampCount(int(lines.size()), int(r.lines.size()));
    for (int i = 0; i < r.nLineCount; ++i) {
        tagLogicIndicaLine& line = r.lines[size_t(i)];
        line.strName = QString::number(lines[i].period);
        line.crColor = lines[i].colour;
        line.nStyle = lines[i].pen.style;
        line.nWidth = lines[i].pen.width;
    }
    RefillList();
    m_nSelLine = 0;
    SelectRow(0);
    ChangeListIndexSubItems(0);
}

// Moves the editor to the clicked line. A click on the line already shown does nothing, so its
// remembered values survive it.
void CObjectIndicaMADlg::OnClickLogicListNames(int row)
{
    if (row < 0 || row >= m_LogicIndicaDB.nLineCount || row == m_nSelLine)
        return;
    // This has to come before m_nSelLine changes, because SelectedLine() follows that index and
    // the editor would otherwise be written into the new line.
    StoreEditor(SelectedLine());
    m_nSelLine = row;
    ChangeListIndexSubItems(row);
}

// Shared by the style and width combos: sets the picked half of the pen on every selected row, not
// just on the line in the editor.
void CObjectIndicaMADlg::PenPicked(indicator_core::PenEdit edit)
{
    const bool style = edit == indicator_core::PenEdit::Style;
    // The style comes as an unsigned DWORD; as an int, a value with its top bit set turns negative
    // and is caught by the test below together with a negative width.
    const int picked = style ? int(m_line.Style()->GetCurLineStyle()) : m_line.Width()->GetCurLineThick();
    const QList<int> rows = SelectedRows();
    if (picked < 0 || rows.isEmpty())
        return;
    // The old value is kept only when one row is selected, since there is a single place to
    // remember it and several lines could each have a different one.
    if (rows.size() == 1) {
        tagLogicIndicaLine& line = m_LogicIndicaDB.lines[size_t(rows[0])];
        m_nRemembered[style ? RememberStyle : RememberWidth] = style ? line.nStyle : line.nWidth;
    }
    for (const int row : rows) {
        // Both members are of the same type, so the conditional below names the member itself and
        // the assignment goes into the line. The picked half is stored before the guard is called,
        // and the other half is read from the line after it.
        tagLogicIndicaLine& line = m_LogicIndicaDB.lines[size_t(row)];
        (style ? line.nStyle : line.nWidth) = picked;
        object_dialog::GuardPen(edit, picked, line.nStyle, line.nWidth, m_line.Style(), m_line.Width());
        // The guard shows the last line's other half.
        if (style)
            m_line.Width()->SetCurLineThick(line.nWidth);
        else
            m_line.Style()->SetCurLineStyle(DWORD(line.nStyle));
    }
}

void CObjectIndicaMADlg::OnSelchangeLogicComboLinestyle()
{
    PenPicked(indicator_core::PenEdit::Style);
}

void CObjectIndicaMADlg::OnSelchangeLogicComboLineweight()
{
    PenPicked(indicator_core::PenEdit::Width);
}

// Changes the draw type of the shown line alone, even with several rows selected. The old type is
// remembered before it is overwritten, and the option controls are then switched to the ones for
// the new type.
void CObjectIndicaMADlg::OnSelchangeLogicComboDrawtype()
{
    const int drawType = m_line.DrawType()->GetCurDrawType();
    if (drawType < 0)
        return;
    m_nRemembered[RememberDrawType] = SelectedLine().nDrawType;
    SelectedLine().nDrawType = drawType;
    m_drawOptions.Show(drawType);
}

// Takes the commands that belong to this dialog and passes the rest to the base class. Each one
// handled here returns at once, so the base class does not see it.
void CObjectIndicaMADlg::OnDialogCommand(UINT id)
{
    for (const average_dialog::PresetButton& button : average_dialog::kPresetButtons) {
        if (id == button.id) {
            OnPreset(button.count);
            return;
        }
    }
    if (id == ids::IDC_MA_BUTTON_NET_APPLY) {
        OnLogicButtonNetApply();
        return;
    }
    if (id == ids::IDC_LOGIC_CHECK_FILL1 || id == ids::IDC_LOGIC_CHECK_FILL4) {
        // The old option has to be saved before the next statement overwrites the slot.
        m_nRemembered[RememberFill] = SelectedLine().nSubValues[0];
        if (const std::optional<int> option = m_drawOptions.OptionOf(id))
            SelectedLine().nSubValues[0] = *option;
        return;
    }
    CObjectDialog<CKDialog>::OnDialogCommand(id);
}

// Stores a picked colour according to the picker it came from: the line's own colour, or the
// rising and falling colours in nSubValues[0] and [1]. The replaced value is remembered first, and
// an unknown id changes nothing.
void CObjectIndicaMADlg::OnCloseUp(COLORREF colour, UINT id)
{
    tagLogicIndicaLine& line = SelectedLine();
    if (id == ids::IDC_LOGIC_COLOUR_LINE) {
        m_nRemembered[RememberColour] = int(line.crColor);
        line.crColor = colour;
    } else if (id == ids::IDC_LOGIC_COLOUR_RISING) {
        m_nRemembered[RememberRising] = line.nSubValues[0];
        line.nSubValues[0] = int(colour);
    } else if (id == ids::IDC_LOGIC_COLOUR_FALLING) {
        m_nRemembered[RememberFalling] = line.nSubValues[1];
        line.nSubValues[1] = int(colour);
    }
}

// Adds a line with the typed period and the look now in the editor, then makes it the selected
// one. It is refused at the line limit, for an empty period and for a period already in the list,
// and nothing has been changed up to that point.
void CObjectIndicaMADlg::OnLogicButtonBaseadd()
{
    tagLogicIndicaDB& r = m_LogicIndicaDB;
    if (r.nLineCount >= kMostAddedLines) {
        Notice(QStringLiteral("최대 10개까지의 지표만 허용합니다"));
        return;
    }
    auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(ids::IDC_MA_EDIT_PERIOD));
    const QString period = edit ? edit->text() : QString();
    if (period.isEmpty()) {
        Notice(QStringLiteral("기간값을 먼저 입력하세요"));
        if (edit)
            edit->setFocus();
        return;
    }
    for (int row = 0; m_lineList && row < m_lineList->GetItemCount(); ++row) {
        if (m_lineList->GetItemText(row, 0) == period) {
            Notice(QStringLiteral("이미 존재한 기간값입니다"));
            // The period is not empty here, which means the edit was found, so the pointer needs
            // no test.
            edit->setFocus();
            edit->selectAll();
            return;
        }
    }
    // The editor's settings go to the new line; the selected line takes its own back.
    tagLogicIndicaLine added = SelectedLine();
    // The editor is saved into a copy, but earlier picks have already gone into the selected line,
    // hence the values put back below. If its width was 1 and 3 was picked, PenPicked remembered 1
    // and wrote 3; the new line gets 3 and the selected one returns to 1.
    StoreEditor(added);
    tagLogicIndicaLine& selected = SelectedLine();
    selected.nStyle = m_nRemembered[RememberStyle];
    selected.nWidth = m_nRemembered[RememberWidth];
    selected.crColor = COLORREF(m_nRemembered[RememberColour]);
    selected.nDrawType = m_nRemembered[RememberDrawType];

    added.strName = period;
    // The old count is the first free index: with 5 lines the new one becomes lines[5] and the
    // count 6. The row is inserted at the same index to keep list and record aligned.
    const int index = r.nLineCount;
    r.lines[size_t(index)] = added;
    ++r.nLineCount;
    if (m_lineList)
        m_lineList->InsertItem(index, period);
    m_nSelLine = index;
    SelectRow(index);
    // The editor already shows the new line's look, so just the option controls are refreshed.
    // Remembering the new line then makes its own values the ones a later Add puts back.
    m_drawOptions.Show(added.nDrawType);
    RememberLine(added);
}

// Removes the line shown in the editor, one for each press even when more rows are selected. The
// last remaining line cannot be removed.
void CObjectIndicaMADlg::OnLogicButtonBasedel()
{
    tagLogicIndicaDB& r = m_LogicIndicaDB;
    if (r.nLineCount <= 1) {
        Notice(QStringLiteral("더이상 지표는 삭제할수 없습니다"));
        return;
    }
    const QList<int> rows = SelectedRows();
    if (m_nSelLine < 0 || m_nSelLine >= r.nLineCount || rows.isEmpty()) {
        Notice(QStringLiteral("삭제할 지표를 선택하세요"));
        return;
    }
    const int removed = m_nSelLine;
    if (m_lineList)
        m_lineList->DeleteItem(removed);
    // Closes the gap by moving later lines down. With 5, 10, 20, 60, 120 and index 1 removed, the
    // lines become 5, 20, 60, 120, and index 1 now means 20.
    for (int i = removed; i + 1 < r.nLineCount; ++i)
        r.lines[size_t(i)] = r.lines[size_t(i + 1)];
    --r.nLineCount;
    // The index stays and so points at the line that moved up, unless the last one was removed:
    // taking index 4 of 5 leaves 4 lines and selects 3.
    if (removed >= r.nLineCount)
        m_nSelLine = r.nLineCount - 1;
    else if (m_lineList)
        m_lineList->setFocus();
    // The editor is reloaded without being stored first, since it still shows the removed line and
    // would overwrite its neighbour.
    SelectRow(m_nSelLine);
    ChangeListIndexSubItems(m_nSelLine);
}

// Brings the record up to date from the controls. Only the selected line needs storing, because a
// line is stored when a click moves the editor away from it.
void CObjectIndicaMADlg::SaveLogicProperty()
{
    tagLogicIndicaDB& r = m_LogicIndicaDB;
    std::array<int, 30>& s = r.nSettings;
    s[LIS_DECIMALS] = m_decimals.Read();
    m_title.Save(s[LIS_SHOW_TITLE], s[LIS_TITLE_MODE]);
    // With no row chosen in the combo the index is -1, and the parameter keeps its value.
    if (m_calc && m_calc->currentIndex() >= 0) {
        r.nParamCount = std::max(r.nParamCount, 1);
        r.params[0].dValue = m_calc->currentIndex();
    }
    s[LIS_PERIOD_SIGNAL] = compact::IsChecked(*this, ids::IDC_LOGIC_CHECK_PERIOD_SIGNAL) ? 1 : 0;
    s[LIS_PRICE_RATIO] = compact::IsChecked(*this, ids::IDC_MA_CHECK_CLOSE_RATIO) ? 1 : 0;
    if (r.nLineCount > 0)
        StoreEditor(SelectedLine());
    // Names come back from the list by row; the loop stops at the shorter of the list and the
    // lines in use.
    for (int row = 0; m_lineList && row < m_lineList->GetItemCount() && row < r.nLineCount; ++row)
        r.lines[size_t(row)].strName = m_lineList->GetItemText(row, 0);
}
