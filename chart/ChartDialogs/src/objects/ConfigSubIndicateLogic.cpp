// The objects page's displays of strategies, signals, patterns, regions and fills: the
// kind's control group, the item file's description, the object's variables and settings.
#include "ChartDialogs/ConfigSubIndicate.h"

#include "ChartDialogs/ConfigSubIndicateIds.h"
#include "ChartDialogs/ObjectDefaults.h"
#include "ChartDialogs/ObjectFieldNames.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartKernel/CandlePTCtrl.h"
#include "ChartWidgets/LinePTCtrl.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"
#include "ChartWidgets/ListNotify.h"
#include "ChartWidgets/NumberEditBox.h"
#include "ChartWidgets/RectStyleComboBox.h"
#include "ChartWidgets/RegionDrawComboBox.h"
#include "ChartWidgets/ReportListCtrl.h"

#include "platform/Sound.h"

#include <QAbstractButton>
#include <QPlainTextEdit>

#include <cmath>

namespace indicate_logic {

using namespace indicate_page;

// The state image of an unchecked row of the line list.
constexpr UINT kUncheckedRow = 1u << 12;

// The index a stored value names (truncated toward zero); -1, which selects nothing, for a
// value no index can be.
int TableIndex(double value)
{
    // The test runs before the cast because converting a NaN, an infinity or a double outside
    // int's range to int is undefined. The bound of 1e9 lies well inside a 32-bit int. So 2.9
    // gives 2, -0.5 gives 0 and 1e9 itself gives -1.
    if (!std::isfinite(value) || std::fabs(value) >= 1e9)
        return -1;
    return int(value);
}

// The four-digit kinds show decimals, every other kind a whole number.
bool IsDecimalType(int type)
{
    // showLogicVariables takes both the text format and the edit box's mode from this one answer,
    // so the two cannot disagree.
    return type == 1 || type == 5;
}

// Copies a record's parameters into the form showLogicVariables takes, so one display routine
// serves the different record classes. The element type only needs m_name, m_data and m_value. The
// order is kept, and it decides which slot a variable gets.
template <class Params> QList<CConfigSubIndicate::LogicVariable> Variables(const Params& params)
{
    QList<CConfigSubIndicate::LogicVariable> variables;
    for (const auto& p : params)
        variables.append({p.m_name, p.m_data, p.m_value});
    return variables;
}

// Selects a pen in a style combo and a thickness combo. Each is looked up by itself, so a control
// that is absent or of another class is skipped and the other is still set. The strategy passes
// its own pair of ids; the region, the fill and the line pattern pass the ordinary line pair.
void SetPen(const CDialog& page, UINT styleId, UINT weightId, int style, int weight)
{
    if (auto* combo = dynamic_cast<CLineStyleComboBox*>(page.GetDlgItem(styleId)))
        combo->SetCurLineStyle(DWORD(style));
    if (auto* combo = dynamic_cast<CLineThickComboBox*>(page.GetDlgItem(weightId)))
        combo->SetCurLineThick(weight);
}

// Changes only whether the controls accept input, not whether they are visible. An id without a
// control on the page is skipped.
void SetEnabled(const CDialog& page, std::initializer_list<UINT> ids, bool enabled)
{
    for (const UINT id : ids) {
        if (QWidget* control = page.GetDlgItem(id))
            control->setEnabled(enabled);
    }
}

// The strategy's entries in the line list by its trade side; the entry its controls show
// first (-1: the side names none).
QStringList StrategyRows(int tradeDir, int& entry)
{
    // Side 0 gives the two buy rows and entry 0, side 1 the two sell rows and entry 2, side 2 all
    // four rows and entry 0. Any other side gives no rows and -1. The entry is an index into the
    // record's m_lines, not a list row: with side 1 the first row is row 0 although it stands for
    // entry 2.
    QStringList rows;
    entry = -1;
    if (tradeDir == 0 || tradeDir == 2) {
        entry = 0;
        rows << QStringLiteral("매수진입") << QStringLiteral("매수청산");
    }
    if (tradeDir == 1 || tradeDir == 2) {
        rows << QStringLiteral("매도진입") << QStringLiteral("매도청산");
        if (tradeDir == 1)
            entry = 2;
    }
    return rows;
}

} // namespace indicate_logic

// Lays out the page for one of the kinds 8 to 12: it hides the controls of the other kinds, shows
// the common ones, then adds the kind's own. Later calls override earlier ones, so the order of
// the steps matters. patternType is read only for kind 10. The loaders call this before they fill
// values, and a load that then fails still leaves the page showing the right group.
void CConfigSubIndicate::ShowANALCtrlList(int kind, int patternType)
{
    using namespace indicate_page;
    showControls({IDC_SIGNAL_CALC_LABEL, IDC_SIGNAL_CALC, IDC_SIGNAL_PERIOD, IDC_SIGNAL_PERIOD_SPIN,
                  IDC_SIGNAL_PERIOD_LABEL, IDC_GRID_PRICE, IDC_INVESTOR_MODE, IDC_INVESTOR_UNIT, IDC_ACCOUNT},
                 false);
    // Hides the label and all three alternative boxes of every variable slot. showLogicVariables
    // only ever shows slots, so without this the variables of the object shown before would stay
    // on the page.
    for (size_t slot = 0; slot < IDC_VAR_LABEL.size(); ++slot)
        showControls({IDC_VAR_LABEL[slot], IDC_VAR_EDIT[slot], IDC_VAR_METHOD[slot], IDC_VAR_PRICE[slot]}, false);
    // The pen controls may have been left disabled by ChangeVolumeTypeCtrl while a volume was
    // shown, so they are enabled again here.
    indicate_logic::SetEnabled(*this, {IDC_LINE_COLOUR, IDC_LINE_STYLE, IDC_LINE_WEIGHT}, true);
    // The other kinds' controls, the indicators' draw-type options among them (an indicator
    // shown before must not leave its colour pickers beside these kinds).
    showControls({IDC_SIGNAL_NAME,     IDC_PERIOD_SIGNAL,    IDC_SIGNAL_POSITION,   IDC_SIGNAL_TYPE,
                  IDC_RECT_STYLE,      IDC_REGION_DRAW,      IDC_DRAW_BASE_LABEL,   IDC_CANDLE_PATTERN,
                  IDC_LINE_PATTERN,    IDC_PATTERN_SYMBOL,   IDC_PATTERN_OPTION,    IDC_FILL_BAND,
                  IDC_BAND_UP,         IDC_BAND_DOWN,        IDC_BAND_LABEL,        IDC_OPEN_PROFIT,
                  IDC_ENTRY_EXIT,      IDC_RISE_COLOUR,      IDC_FALL_COLOUR,       IDC_RISE_LABEL,
                  IDC_FALL_LABEL,      IDC_STRATEGY_STYLE_LABEL, IDC_STRATEGY_WEIGHT_LABEL, IDC_STRATEGY_STYLE,
                  IDC_STRATEGY_WEIGHT, IDC_SIGNAL_BUY_SELL,  IDC_SHARE_Y,           IDC_SHARE_LIST,
                  IDC_DRAW_TYPE,       IDC_MA_GRID,          IDC_DRAW_TYPE_LABEL,   IDC_SPREAD_LABEL2,
                  IDC_SPREAD_LABEL,    IDC_SPREAD1,          IDC_SPREAD2,           IDC_SPREAD_OPERATOR,
                  IDC_MAX_MIN,         IDC_VOLUME_3D,        IDC_VOLUME_LAST_VALUE, IDC_VOLUME_TYPE,
                  IDC_VOLUME_CONDITION, IDC_VOLUME_UP_FILL,  IDC_VOLUME_DOWN_FILL,  IDC_VOLUME_SAME_FILL,
                  IDC_VOLUME_UP1,      IDC_VOLUME_UP2,       IDC_VOLUME_DOWN1,      IDC_VOLUME_DOWN2,
                  IDC_VOLUME_SAME1,    IDC_VOLUME_SAME2,     IDC_DRAW_FORM_LABEL,   IDC_DRAW_FILL,
                  IDC_DRAW_FILL2,      IDC_MARKER,           IDC_DRAW_COLOUR1,      IDC_DRAW_COLOUR2,
                  IDC_DRAW_BASE,       IDC_BAR_BASE},
                 false);
    // These are shared by the kinds handled here. IDC_SIGNAL_NAME was hidden in the list just
    // above and comes back now; the fill's case below hides it once more.
    showControls({IDC_DESCRIPTION, IDC_LINE_LIST, IDC_SIGNAL_NAME, IDC_LINE_COLOUR_LABEL, IDC_LINE_STYLE_LABEL,
                  IDC_LINE_WEIGHT_LABEL, IDC_LINE_COLOUR},
                 true);

    // The two labels serve two purposes. They name the pen's style and thickness, or the type and
    // position of a mark, depending on which combos the kind puts beside them.
    const auto captions = [this](const char* style, const char* weight) {
        setText(IDC_LINE_STYLE_LABEL, QString::fromUtf8(style));
        setText(IDC_LINE_WEIGHT_LABEL, QString::fromUtf8(weight));
    };
    switch (kind) {
    case 8:
        captions("타입", "위치");
        // A strategy has a separate pen for its entry and exit lines, with its own style and
        // weight combos. The ordinary line pair is therefore hidden, while IDC_LINE_COLOUR stays
        // for the colour of the current entry.
        showControls({IDC_SIGNAL_POSITION, IDC_SIGNAL_TYPE, IDC_OPEN_PROFIT, IDC_ENTRY_EXIT, IDC_RISE_COLOUR,
                      IDC_FALL_COLOUR, IDC_RISE_LABEL, IDC_FALL_LABEL, IDC_STRATEGY_STYLE_LABEL,
                      IDC_STRATEGY_WEIGHT_LABEL, IDC_STRATEGY_STYLE, IDC_STRATEGY_WEIGHT},
                     true);
        showControls({IDC_LINE_STYLE, IDC_LINE_WEIGHT}, false);
        break;
    case 9:
        captions("타입", "위치");
        showControls({IDC_SIGNAL_POSITION, IDC_SIGNAL_TYPE}, true);
        showControls({IDC_LINE_STYLE, IDC_LINE_WEIGHT}, false);
        break;
    case 10:
        // Type 6 is the line pattern, drawn with a pen and edited in IDC_LINE_PATTERN. Every other
        // value, including the -1 passed for a null record, gets the candle pattern's controls.
        if (patternType == 6) {
            // A line pattern's combos beside the two labels are its pen's.
            captions("유형", "굵기");
            showControls({IDC_PATTERN_OPTION, IDC_LINE_PATTERN, IDC_LINE_STYLE, IDC_LINE_WEIGHT}, true);
        } else {
            captions("타입", "위치");
            showControls({IDC_SIGNAL_POSITION, IDC_PATTERN_OPTION, IDC_CANDLE_PATTERN, IDC_PATTERN_SYMBOL}, true);
            showControls({IDC_LINE_STYLE, IDC_LINE_WEIGHT}, false);
        }
        showControls({IDC_SIGNAL_TYPE}, false);
        break;
    case 11:
        captions("유형", "굵기");
        showControls({IDC_LINE_STYLE, IDC_LINE_WEIGHT, IDC_RECT_STYLE, IDC_REGION_DRAW, IDC_DRAW_TYPE_LABEL,
                      IDC_DRAW_BASE_LABEL},
                     true);
        break;
    case 12:
        captions("유형", "굵기");
        showControls({IDC_LINE_STYLE, IDC_LINE_WEIGHT, IDC_RECT_STYLE, IDC_DECIMALS_SPIN, IDC_DECIMALS,
                      IDC_DEFAULT_DECIMALS, IDC_DRAW_BASE_LABEL},
                     true);
        // This has to follow the common block above, which shows the same check box.
        showControls({IDC_SIGNAL_NAME}, false);
        break;
    default:
        break;
    }
    showControls({IDC_CONDITION_GROUP, IDC_BASIC_GROUP, IDC_TITLE}, true);
    // None of these kinds has a title display of its own: the fill hides the combo as well.
    showControls({IDC_TITLE_DISPLAY}, false);
    // The fill's case has just shown these three, so they are hidden for the other kinds only.
    if (kind != 12)
        showControls({IDC_DEFAULT_DECIMALS, IDC_DECIMALS_SPIN, IDC_DECIMALS}, false);
    showControls({IDC_NAME, IDC_NAME_DEFAULT_DECIMALS, IDC_NAME_DISPLAY, IDC_NAME_DECIMALS_SPIN, IDC_NAME_DECIMALS},
                 false);
    showControls({IDC_MA_PRESET_GROUP, IDC_MA_PRESET[0], IDC_MA_PRESET[1], IDC_MA_PRESET[2], IDC_MA_PRESET[3],
                  IDC_MA_PRESET[4], IDC_MA_PRESET[5], IDC_MA_START, IDC_MA_END, IDC_MA_STEP, IDC_MA_START_SPIN,
                  IDC_MA_END_SPIN, IDC_MA_STEP_SPIN, IDC_MA_RENEW, IDC_MA_START_LABEL, IDC_MA_END_LABEL,
                  IDC_MA_STEP_LABEL},
                 false);
    showControls({IDC_BASE_LIST, IDC_BASE_VALUE, IDC_BASE_COLOUR, IDC_BASE_STYLE, IDC_BASE_WEIGHT, IDC_BASE_CALC,
                  IDC_BASE_VALUE_LABEL, IDC_BASE_CALC_LABEL, IDC_BASE_COLOUR_LABEL, IDC_BASE_STYLE_LABEL,
                  IDC_BASE_WEIGHT_LABEL, IDC_BASE_LINE, IDC_BASE_UPPER, IDC_BASE_LOWER, IDC_BASE_ADD,
                  IDC_BASE_DELETE, IDC_BASE_DELETE_ALL},
                 false);
}

// Puts each variable into the slot of the same index. A slot has a label and three alternative
// boxes, of which the type picks one: 2 the method combo, 3 the price combo, anything else the
// edit. Nothing is hidden here, so ShowANALCtrlList must have cleared the slots first.
void CConfigSubIndicate::showLogicVariables(const QList<LogicVariable>& variables)
{
    using namespace indicate_page;
    // More than ten shows no slot; the first ten still get their values.
    const bool shown = !variables.isEmpty() && variables.size() <= qsizetype(IDC_VAR_LABEL.size());
    // The loop is bounded by the list and by the slots, so a long list cannot index past the id
    // arrays. With twelve variables and ten slots, i runs from 0 to 9 and shown is false.
    for (qsizetype i = 0; i < variables.size() && i < qsizetype(IDC_VAR_LABEL.size()); ++i) {
        const LogicVariable& v = variables.at(i);
        if (shown) {
            const UINT box = v.type == 2 ? IDC_VAR_METHOD[i] : v.type == 3 ? IDC_VAR_PRICE[i] : IDC_VAR_EDIT[i];
            showControls({box, IDC_VAR_LABEL[i]}, true);
            setText(IDC_VAR_LABEL[i], v.name);
        }
        if (v.type == 2) {
            // A stored 3.0 selects row 3; a NaN becomes -1 and clears the selection.
            setComboIndex(IDC_VAR_METHOD[i], indicate_logic::TableIndex(v.value));
        } else if (v.type == 3) {
            setComboIndex(IDC_VAR_PRICE[i], indicate_logic::TableIndex(v.value));
        } else if (auto* edit = dynamic_cast<CNumberEditBox*>(GetDlgItem(IDC_VAR_EDIT[i]))) {
            const bool decimals = indicate_logic::IsDecimalType(v.type);
            // The "%.f" format rounds, unlike TableIndex, which truncates: 2.6 appears as "3" here
            // but would select row 2 in a combo. A decimal type shows 12.5 as "12.5000".
            edit->setText(QString::asprintf(decimals ? "%.4f" : "%.f", v.value));
            edit->SetType(decimals ? 1 : 2);
        }
    }
}

// Replaces the whole content of the line list, one row per text, in the given order. An empty list
// of texts leaves it empty, as happens for a strategy whose side names no entry.
void CConfigSubIndicate::setLogicRows(const QStringList& rows)
{
    auto* lines = dynamic_cast<CReportListCtrl*>(GetDlgItem(indicate_page::IDC_LINE_LIST));
    if (!lines)
        return;
    lines->DeleteAllItems();
    for (const QString& text : rows) {
        const int row = lines->InsertItem(lines->GetItemCount(), text);
        // The mask limits the change to the state image bits, so the row's other states, such as
        // selection and focus, are not touched.
        lines->SetItemState(row, indicate_logic::kUncheckedRow, LVIS_STATEIMAGEMASK);
    }
}

void CConfigSubIndicate::setDescription(const QString& text)
{
    // The text is set as plain text, so any markup characters in a description appear literally.
    // Without a matching control the call does nothing.
    if (auto* description = qobject_cast<QPlainTextEdit*>(GetDlgItem(indicate_page::IDC_DESCRIPTION)))
        description->setPlainText(text);
}

// The part of the display that signals, regions and fills have in common. It relies on
// ShowANALCtrlList having run just before, because showLogicVariables expects hidden slots. Each
// caller then sets the controls that only its own kind has.
void CConfigSubIndicate::showOneRowObject(const QString& row, const QList<LogicVariable>& variables, int title,
                                          int signalName, const QString& description, COLORREF colour)
{
    using namespace indicate_page;
    setLogicRows({row});
    showLogicVariables(variables);
    setChecked(IDC_TITLE, title);
    setChecked(IDC_SIGNAL_NAME, signalName);
    setDescription(description);
    setColour(IDC_LINE_COLOUR, colour);
}

void CConfigSubIndicate::tellMissingFile()
{
    // The message is displayed first and the beep follows; tellFileError does it the other way
    // round.
    DisplayUserMessage(ItemFileMessage(ItemFileStatus::Missing), kMessageTime);
    MessageBeep(0xFFFFFFFF);
}

void CConfigSubIndicate::tellFileError(const QString& text)
{
    MessageBeep(0xFFFFFFFF);
    DisplayUserMessage(text, kMessageTime);
}

// Reads the item file of the given kind and name into record. It returns true only for the status
// Ok and reports a failure to the user itself, so the callers simply return 0 and must not show a
// second message.
template <class Record>
bool CConfigSubIndicate::readItemDefinition(int kind, const QString& name, Record& record, const QString& openError)
{
    const object_defaults::CItemDefaults files(kind, m_strPathChtSys, m_strPathChtUser, name);
    switch (files.Read(record)) {
    case ItemFileStatus::Ok:
        return true;
    case ItemFileStatus::Missing:
        tellMissingFile();
        return false;
    // Every status other than Ok and Missing ends here and shows the text the caller supplied,
    // which lets a loader word the error for its own operation.
    default:
        tellFileError(openError);
        return false;
    }
}

// Shows a strategy and returns 1, or returns 0 for a null record or an unreadable item file. The
// file supplies only the description; the variables, flags, colours, pen and entries all come from
// the record.
int CConfigSubIndicate::LoadOptimiDB_Ctrl(const QString& name, CProperty_OPTIMIZE* record)
{
    using namespace indicate_page;
    using namespace object_fields;
    ShowANALCtrlList(8, -1);
    CDBSubOPTIMIZE item;
    // The null test comes first, so a missing record returns quietly without reading the file or
    // showing a message.
    if (!record || !readItemDefinition(8, name, item, ItemFileMessage(ItemFileStatus::OpenError)))
        return 0;
    // Set only after the file was read, so a failed load leaves the strategy that was current
    // before.
    m_pCurOptimize = record;
    showLogicVariables(indicate_logic::Variables(record->m_params));
    setChecked(IDC_TITLE, record->m_showTitle);
    setChecked(IDC_SIGNAL_NAME, ShowSignalName(*record));
    setChecked(IDC_OPEN_PROFIT, ShowOpenProfit(*record));
    setChecked(IDC_ENTRY_EXIT, ShowEntryExitLine(*record));
    setColour(IDC_RISE_COLOUR, RiseColor(*record));
    setColour(IDC_FALL_COLOUR, FallColor(*record));
    indicate_logic::SetPen(*this, IDC_STRATEGY_STYLE, IDC_STRATEGY_WEIGHT, LineStyle(*record), LineThick(*record));
    int entry = -1;
    // entry is filled by this call and must be read after it. A sell-only strategy sets 2, a
    // strategy of both sides sets 0.
    setLogicRows(indicate_logic::StrategyRows(TradeDir(*record), entry));
    // A side that names no entry keeps the entry shown before.
    if (entry >= 0)
        m_nCurSignalEntry = entry;
    setDescription(item.m_description);
    // An entry the strategy lacks leaves its controls as they are.
    if (m_nCurSignalEntry >= 0 && m_nCurSignalEntry < record->m_lines.size()) {
        // The entry indexes m_lines directly, also for a sell-only strategy: its first shown entry
        // is m_lines.at(2), so the record needs at least three lines for the controls to be
        // filled.
        const StrategyEntry& shown = record->m_lines.at(m_nCurSignalEntry);
        setColour(IDC_LINE_COLOUR, shown.m_color);
        setComboIndex(IDC_SIGNAL_POSITION, SignalPos(shown));
        setComboIndex(IDC_SIGNAL_TYPE, SignalType(shown));
    }
    return 1;
}

// Shows a signal in the same order as the strategy: the layout, the item file, the current record,
// then the controls. A signal has one mark, so colour, position and type come straight from the
// record instead of from an entry.
int CConfigSubIndicate::LoadSignalDB_Ctrl(const QString& name, CProperty_SIGNAL* record)
{
    using namespace indicate_page;
    using namespace object_fields;
    ShowANALCtrlList(9, -1);
    CDBSubSIGNAL item;
    if (!record || !readItemDefinition(9, name, item, ItemFileMessage(ItemFileStatus::OpenError)))
        return 0;
    m_pCurSignal = record;
    showOneRowObject(record->m_logicName, indicate_logic::Variables(record->m_params), record->m_showTitle,
                     ShowSignalName(*record), item.m_description, record->m_color);
    // Position and type are set here because the region and the fill, which share
    // showOneRowObject, have no such combos on the page.
    setComboIndex(IDC_SIGNAL_POSITION, SignalPos(*record));
    setComboIndex(IDC_SIGNAL_TYPE, SignalType(*record));
    return 1;
}

// Shows a region, which adds a pen, a rectangle style and a draw type to the shared display. A
// return of 0 means that the record was null or the file could not be read, and the current region
// is then unchanged.
int CConfigSubIndicate::LoadRegionDB_Ctrl(const QString& name, CProperty_REGION* record)
{
    using namespace indicate_page;
    using namespace object_fields;
    ShowANALCtrlList(11, -1);
    CDBSubREGION item;
    if (!record || !readItemDefinition(11, name, item, ItemFileMessage(ItemFileStatus::OpenError)))
        return 0;
    m_pCurRegion = record;
    showOneRowObject(record->m_logicName, indicate_logic::Variables(record->m_params), record->m_showTitle,
                     ShowSignalName(*record), item.m_description, record->m_color);
    indicate_logic::SetPen(*this, IDC_LINE_STYLE, IDC_LINE_WEIGHT, record->m_style, record->m_weight);
    // This combo and the next are set through their own classes by value, not by row index.
    // onOptionChosen reads them back through the matching getters.
    if (auto* rect = dynamic_cast<CRectStyleComboBox*>(GetDlgItem(IDC_RECT_STYLE)))
        rect->SetCurRectStyle(DWORD(RectStyle(*record)));
    if (auto* draw = dynamic_cast<CRegionDrawComboBox*>(GetDlgItem(IDC_REGION_DRAW)))
        draw->SetCurDrawType(RegionDraw(*record));
    return 1;
}

// Shows a fill: the shared display, then the decimal places, the pen and the rectangle style. It
// fails in the same way as the other loaders, with 0 and the current fill kept.
int CConfigSubIndicate::LoadFillDB_Ctrl(const QString& name, CProperty_FILL* record)
{
    using namespace indicate_page;
    using namespace object_fields;
    ShowANALCtrlList(12, -1);
    CDBSubFILL item;
    if (!record || !readItemDefinition(12, name, item, ItemFileMessage(ItemFileStatus::OpenError)))
        return 0;
    m_pCurFill = record;
    // The fill's group keeps "신호명" hidden; its state is still the record's.
    showOneRowObject(record->m_logicName, indicate_logic::Variables(record->m_params), record->m_showTitle,
                     ShowSignalName(*record), item.m_description, record->m_color);
    const int decimals = FloatPoint(*record);
    // A value of -1 means the default places: the box is checked, the spin is disabled and the
    // edit shows "0". With 2 the box is clear, the spin is enabled and the edit shows "2".
    setChecked(IDC_DEFAULT_DECIMALS, decimals == -1 ? 1 : 0);
    indicate_logic::SetEnabled(*this, {IDC_DECIMALS_SPIN}, decimals != -1);
    // The check is set before the text. If the text change reaches onDecimalsEdited, that method
    // reads -1 while the default is checked and finds the field already equal, so the shown "0" is
    // not stored.
    setText(IDC_DECIMALS, decimals == -1 ? QStringLiteral("0") : QString::number(decimals));
    indicate_logic::SetPen(*this, IDC_LINE_STYLE, IDC_LINE_WEIGHT, record->m_style, record->m_weight);
    if (auto* rect = dynamic_cast<CRectStyleComboBox*>(GetDlgItem(IDC_RECT_STYLE)))
        rect->SetCurRectStyle(DWORD(RectStyle(*record)));
    return 1;
}

// Shows a pattern. Unlike the other loaders it fills most controls before it reads the item file,
// so a return of 0 for a bad file still leaves the pattern drawn. Only the variables, the
// description and the current pattern depend on the file.
int CConfigSubIndicate::LoadPatternDB_Ctrl(const QString& name, CProperty_PATTERN* record)
{
    using namespace indicate_page;
    using namespace object_fields;
    if (!record) {
        // The type is unknown without a record, so -1 selects the candle pattern's layout.
        ShowANALCtrlList(10, -1);
        return 0;
    }
    // The pattern's own controls come first, whether its item file is found or not.
    const bool linePattern = record->m_patternType == 6;
    ShowANALCtrlList(10, record->m_patternType);
    setChecked(IDC_TITLE, record->m_showTitle);
    setChecked(IDC_SIGNAL_NAME, ShowSignalName(*record));
    setComboIndex(IDC_PATTERN_OPTION, PatternOption(*record));
    setColour(IDC_LINE_COLOUR, record->m_color);
    setLogicRows({record->m_logicName});
    // Line and candle patterns both keep their points in m_candles, so its size is the count for
    // either editor.
    const int points = int(record->m_candles.size());
    auto* line = dynamic_cast<CLinePTCtrl*>(GetDlgItem(IDC_LINE_PATTERN));
    auto* candle = dynamic_cast<CCandlePTCtrl*>(GetDlgItem(IDC_CANDLE_PATTERN));
    // The number of points is given to the editor here, ahead of the loop that sets the points by
    // index.
    if (linePattern) {
        if (line)
            line->SetLineNum(points, 0);
        indicate_logic::SetPen(*this, IDC_LINE_STYLE, IDC_LINE_WEIGHT, record->m_style, record->m_weight);
    } else if (candle) {
        candle->SetBongNum(points, 0);
    }
    setComboIndex(IDC_PATTERN_SYMBOL, PatternDraw(*record));
    setComboIndex(IDC_SIGNAL_POSITION, SignalPos(*record));
    // The record's points are five times the editors' units.
    for (int i = 0; i < points; ++i) {
        // A line pattern uses only the fourth value of each point, a candle pattern all four. A
        // stored 250 is handed to the editor as 50.
        const auto& p = record->m_candles.at(i);
        if (linePattern && line)
            line->SetLineData(i, p.m_candleValue4 / 5);
        else if (!linePattern && candle)
            candle->SetBongData(i, tagCANDLEPTINFO{-1, p.m_candleValue1 / 5, p.m_candleValue2 / 5,
                                                   p.m_candleValue3 / 5, p.m_candleValue4 / 5});
    }
    CDBSubPATTERN item;
    // On failure the variable slots stay hidden, because ShowANALCtrlList hid them and
    // showLogicVariables is not reached. The description box keeps its former text.
    if (!readItemDefinition(10, name, item, object_defaults::OpenErrorText(10, object_defaults::Operation::Reset)))
        return 0;
    m_pCurPattern = record;
    showLogicVariables(indicate_logic::Variables(record->m_params));
    setDescription(item.m_description);
    return 1;
}

// The resets and saves read the same way.
template bool CConfigSubIndicate::readItemDefinition(int, const QString&, CDBSubINDICA&, const QString&);
// The template's body is in this source file, so each record type used from another source needs
// an explicit instantiation here. A new type without one would compile there but fail to link.
template bool CConfigSubIndicate::readItemDefinition(int, const QString&, CDBSubOPTIMIZE&, const QString&);
template bool CConfigSubIndicate::readItemDefinition(int, const QString&, CDBSubSIGNAL&, const QString&);
template bool CConfigSubIndicate::readItemDefinition(int, const QString&, CDBSubPATTERN&, const QString&);
template bool CConfigSubIndicate::readItemDefinition(int, const QString&, CDBSubREGION&, const QString&);
template bool CConfigSubIndicate::readItemDefinition(int, const QString&, CDBSubFILL&, const QString&);
