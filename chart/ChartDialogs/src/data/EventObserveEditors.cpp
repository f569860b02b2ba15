// The event rule dialog's editors: the chosen object and its events, lines and value, the
// price events, and making a rule from them or showing a rule in them.
#include "ChartDialogs/EventObserveDlg.h"

#include "ChartDialogs/EventObserveIds.h"
#include "ChartDialogs/EventRuleFiles.h"
#include "ChartDialogs/EventRuleObjects.h"
#include "ChartDialogs/EventRules.h"

#include "ChartKernel/ChartEventTexts.h"

#include "ChartWidgets/ColorListCtrl.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace event_observe;

namespace {

constexpr int kValueHour = 70;
constexpr int kValueEnd = 71;

// Kinds 70 and 71 take an hour and a minute, so they use both value edits.
bool IsTimeEvent(int kind)
{
    return kind == kValueHour || kind == kValueEnd;
}

// Kinds 52 to 69 take one number. The ranges do not overlap, so a kind is of one sort or the
// other, or needs no value.
bool IsValueEvent(int kind)
{
    return kind >= 52 && kind <= 69;
}

// A hidden list counts as having no selection. Without this, a row still selected in line B would
// slip into a rule that does not cross two lines.
int SelectedRow(const CReportListCtrl* list)
{
    if (!list || list->isHidden())
        return -1;
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->RowOf(selected.first());
}

} // namespace

// Appends to the line lists, so the caller empties them first. The result is the object's line
// count, and m_bPriceCompare is set on the way.
int CEventObserveDlg::LoadLogicIndicaInfo(const QString& name)
{
    m_bPriceCompare = 0;
    QStringList lines;
    const int count = event_rules::ReadIndicaLines(m_strPathChtSys, m_strPathChtUser, name, &lines, &m_bPriceCompare);
    for (const QString& line : std::as_const(lines))
        SetIndicaListItem(line);
    return count;
}

// Both lists get the same names in the same order, so a row number means the same line in either.
void CEventObserveDlg::SetIndicaListItem(const QString& name)
{
    for (CReportListCtrl* list : {m_pLineA, m_pLineB}) {
        if (list)
            list->InsertItem(list->GetItemCount(), name);
    }
}

QString CEventObserveDlg::GetObjFileNameFromDBName(int objectKind, const QString& name) const
{
    return event_rules::GetObjFileNameFromDBName(m_strPathChtSys, objectKind, name);
}

// The entries carry no kind of their own; it is worked out as index + m_nFirstLogicKind. After
// fillLogicEvents(4, 7), entry 2 is kind 6.
void CEventObserveDlg::fillLogicEvents(int firstKind, int lastKind)
{
    QComboBox* events = Combo(IDC_OBS_LOGIC_EVENT);
    if (!events)
        return;
    events->clear();
    for (int kind = firstKind; kind <= lastKind; ++kind)
        events->addItem(GetChartObsEventText(kind));
    m_nFirstLogicKind = firstKind;
}

// Sets the editors up for a newly chosen object. Kind 2 gets line lists and a value, the others
// just an event list. It does not set m_nObjectKind; the callers do that themselves.
void CEventObserveDlg::ChangeObjectKindInfo(int kind, const QString& name)
{
    m_strObjectName = name;
    QComboBox* events = Combo(IDC_OBS_LOGIC_EVENT);
    if (kind == 2) {
        for (CReportListCtrl* list : {m_pLineA, m_pLineB}) {
            if (list)
                list->DeleteAllItems();
        }
        const int count = LoadLogicIndicaInfo(name);
        // With a single line there is nothing to pick, so list A is hidden. List B waits until a
        // crossing event is chosen.
        showControl(IDC_OBS_LINE_A, count != 1);
        showControl(IDC_OBS_LINE_A_LABEL, count != 1);
        showControl(IDC_OBS_LINE_B, false);
        showControl(IDC_OBS_LINE_B_LABEL, false);
        showControl(IDC_OBS_LOGIC_VALUE, true);
        showControl(IDC_OBS_LOGIC_VALUE_LABEL, true);
        if (QLineEdit* value = Edit(IDC_OBS_LOGIC_VALUE))
            value->clear();
        showControl(IDC_OBS_VALUE_TYPE, m_bPriceCompare == 1);
        showControl(IDC_OBS_VALUE_TYPE_LABEL, m_bPriceCompare == 1);
        if (m_bPriceCompare == 1) {
            if (QComboBox* types = Combo(IDC_OBS_VALUE_TYPE))
                types->setCurrentIndex(LOGIC_VALUE_TYPE_USER);
        }
        // An emptied event list is filled again whatever the line counts say.
        const bool emptied = events && events->count() == 0;
        // One line uses events 0 to 3, several lines use 4 to 7. Going from 1 line to 3 refills
        // the list, going from 3 to 2 keeps it. The test needs the previous count, so m_nLineCount
        // is updated only afterwards.
        if (emptied || m_nLineCount == -1 || (count == 1 && m_nLineCount > 1) || (count > 1 && m_nLineCount == 1)) {
            if (count == 1)
                fillLogicEvents(0, 3);
            else
                fillLogicEvents(4, 7);
        }
        m_nLineCount = count;
    } else {
        // Marks that the last object was not of kind 2, which makes the next one of that kind
        // refill the event list.
        m_nLineCount = -1;
        m_bPriceCompare = 0;
        for (const UINT id : {IDC_OBS_LINE_A, IDC_OBS_LINE_A_LABEL, IDC_OBS_LINE_B, IDC_OBS_LINE_B_LABEL,
                              IDC_OBS_LOGIC_VALUE, IDC_OBS_LOGIC_VALUE_LABEL, IDC_OBS_VALUE_TYPE,
                              IDC_OBS_VALUE_TYPE_LABEL})
            showControl(id, false);
        switch (kind) {
        case 8: fillLogicEvents(12, 25); break;
        case 9: fillLogicEvents(8, 8); break;
        case 10: fillLogicEvents(11, 11); break;
        case 11:
        case 12: fillLogicEvents(9, 10); break;
        default: break;
        }
    }
    // Selecting in code does not trigger OnSelchangeComboLogicEvent. The controls shown above
    // already suit the first entry, which is not a crossing.
    if (events)
        events->setCurrentIndex(events->count() > 0 ? 0 : -1);
}

void CEventObserveDlg::OnSelchangeComboLogicEvent()
{
    if (m_nObjectKind != 2)
        return;
    for (const UINT id : {IDC_OBS_LINE_A, IDC_OBS_LINE_A_LABEL, IDC_OBS_LINE_B, IDC_OBS_LINE_B_LABEL})
        showControl(id, false);
    const bool withType = m_bPriceCompare == 1;
    showControl(IDC_OBS_VALUE_TYPE, withType);
    showControl(IDC_OBS_VALUE_TYPE_LABEL, withType);
    const QComboBox* types = Combo(IDC_OBS_VALUE_TYPE);
    // A typed value is needed if there is no type to choose, or if the chosen type is the user's
    // own value.
    const bool userValue = !withType || (types && types->currentIndex() == LOGIC_VALUE_TYPE_USER);
    showControl(IDC_OBS_LOGIC_VALUE, userValue);
    showControl(IDC_OBS_LOGIC_VALUE_LABEL, userValue);
    const QComboBox* events = Combo(IDC_OBS_LOGIC_EVENT);
    const int entry = events ? events->currentIndex() : -1;
    // Entries 2 and 3 are the crossings in both event sets: kinds 2 and 3 for one line, 6 and 7
    // for several.
    const bool crossing = entry == 2 || entry == 3;
    if (m_nLineCount != 1) {
        showControl(IDC_OBS_LINE_A, true);
        showControl(IDC_OBS_LINE_A_LABEL, true);
        showControl(IDC_OBS_LINE_B, crossing);
        showControl(IDC_OBS_LINE_B_LABEL, crossing);
    }
    // Comes last because it overrides the value and type controls shown above: a crossing needs
    // neither.
    if (crossing) {
        for (const UINT id : {IDC_OBS_VALUE_TYPE, IDC_OBS_VALUE_TYPE_LABEL, IDC_OBS_LOGIC_VALUE,
                              IDC_OBS_LOGIC_VALUE_LABEL})
            showControl(id, false);
    }
}

void CEventObserveDlg::OnSelchangeConfigIndComboMa1()
{
    const QComboBox* types = Combo(IDC_OBS_VALUE_TYPE);
    const bool userValue = types && types->currentIndex() == LOGIC_VALUE_TYPE_USER;
    showControl(IDC_OBS_LOGIC_VALUE, userValue);
    showControl(IDC_OBS_LOGIC_VALUE_LABEL, userValue);
}

// Clears both edits first, so code that shows an existing rule must fill in its values after this
// call.
void CEventObserveDlg::OnSelchangeComboCommonEvent()
{
    for (const UINT id : {IDC_OBS_COMMON_VALUE, IDC_OBS_COMMON_MINUTE}) {
        if (QLineEdit* edit = Edit(id))
            edit->clear();
    }
    const QComboBox* common = Combo(IDC_OBS_COMMON_EVENT);
    const int kind = common ? common->currentData().toInt() : -1;
    const bool time = IsTimeEvent(kind);
    const bool value = time || IsValueEvent(kind);
    showControl(IDC_OBS_COMMON_VALUE, value);
    showControl(IDC_OBS_COMMON_VALUE_LABEL, value);
    showControl(IDC_OBS_COMMON_MINUTE, time);
    showControl(IDC_OBS_COMMON_MINUTE_LABEL, time);
    if (auto* label = qobject_cast<QLabel*>(GetDlgItem(IDC_OBS_COMMON_VALUE_LABEL)))
        label->setText(time ? QStringLiteral("시") : QStringLiteral("값"));
}

// Builds a rule from what is on screen, with logic choosing between the object's editors and the
// price events. An edit that is hidden or empty leaves its number untouched, and the callers
// recognise a missing number by DBL_MAX.
tagEventHistoryInfo CEventObserveDlg::MakeEventHistoryInfo(int logic) const
{
    tagEventHistoryInfo rule;
    rule.nChartIndex = selectedChart();
    const auto number = [this](UINT id, double* target) {
        const QLineEdit* edit = Edit(id);
        if (edit && !edit->isHidden() && !edit->text().isEmpty())
            *target = event_rules::RuleNumberValue(edit->text());
    };
    if (logic) {
        const QComboBox* events = Combo(IDC_OBS_LOGIC_EVENT);
        const int entry = events ? events->currentIndex() : -1;
        // With first kind 4, entry 1 gives kind 5; no selection gives -1.
        rule.nEventKind = entry < 0 ? -1 : entry + m_nFirstLogicKind;
        rule.nObjectKind = m_nObjectKind;
        rule.strObjectName = m_strObjectName;
        // Index 0 stands even if no line is picked. An empty strElmName1 is what tells that case
        // from a picked first line.
        rule.nElmIndex1 = 0;
        if (const int a = SelectedRow(m_pLineA); a >= 0) {
            rule.nElmIndex1 = a;
            rule.strElmName1 = m_pLineA->GetItemText(a, 0);
        }
        if (const int b = SelectedRow(m_pLineB); b >= 0) {
            rule.nElmIndex2 = b;
            rule.strElmName2 = m_pLineB->GetItemText(b, 0);
        }
        const QComboBox* types = Combo(IDC_OBS_VALUE_TYPE);
        // List B being shown counts too, because a crossing hides the type list while its index is
        // still read.
        rule.nLogicValueType = (isShown(IDC_OBS_VALUE_TYPE) || isShown(IDC_OBS_LINE_B)) && types
                                   ? types->currentIndex()
                                   : LOGIC_VALUE_TYPE_USER;
        number(IDC_OBS_LOGIC_VALUE, &rule.dLogicValue);
        return rule;
    }
    const QComboBox* common = Combo(IDC_OBS_COMMON_EVENT);
    const int entry = common ? common->currentIndex() : -1;
    rule.nEventKind = entry < 0 ? -1 : entry + CHART_OBS_FIRST_COMMON_EVENT;
    number(IDC_OBS_COMMON_VALUE, &rule.dCommonValue1);
    number(IDC_OBS_COMMON_MINUTE, &rule.dCommonValue2);
    return rule;
}

// Having no chart is turned down silently, a full chart with a message.
bool CEventObserveDlg::hasRoomForRule() const
{
    // Without a chart frame there is no chart to add to.
    const int chart = selectedChart();
    if (chart < 0)
        return false;
    if (GetEventHistorySize(chart) >= event_rules::kMostRulesPerChart) {
        refuse(QStringLiteral("각 차트별 최대 이벤트 수는 10개 입니다"));
        return false;
    }
    return true;
}

// Looks for duplicates twice, in the rule set and then by the text shown in the list, so two rules
// that read the same cannot both be added. A rule without a text is dropped without a message.
void CEventObserveDlg::admitRule(const tagEventHistoryInfo& rule)
{
    if (CheckEventHistoryExist(rule) == 100) {
        refuse(QStringLiteral("이미 존재하는 이벤트 입니다"));
        return;
    }
    const QString text = MakeEventHistoryName(rule);
    if (text.isEmpty())
        return;
    for (int row = 0; m_pRuleList && row < m_pRuleList->GetItemCount(); ++row) {
        if (m_pRuleList->GetItemText(row, 0) == text) {
            refuse(QStringLiteral("이미 존재하는 이벤트 입니다"));
            return;
        }
    }
    // The rule enters the set first, then a row is added at the end of the list.
    AddEventHistoryData(rule);
    addRuleItem(rule, m_pRuleList ? m_pRuleList->GetItemCount() : 0);
}

void CEventObserveDlg::OnButtonObservIn()
{
    if (!hasRoomForRule())
        return;
    const tagEventHistoryInfo rule = MakeEventHistoryInfo(1);
    // The checks on lines and values concern kind 2 alone; other objects go straight to admitRule.
    if (rule.nObjectKind == 2) {
        const int kind = rule.nEventKind;
        const bool firstLine = !rule.strElmName1.isEmpty();
        if (firstLine && rule.strElmName1 == rule.strElmName2) {
            refuse(QStringLiteral("같은 선끼리 크로스  할수 없습니다"));
            return;
        }
        if (!firstLine && (kind == 4 || kind == 5)) {
            refuse(QStringLiteral("하위선을 먼저 선택하세요"), IDC_OBS_LOGIC_VALUE);
            return;
        }
        // Kinds 4 and 5 compare a picked line with a value, kinds 0 and 1 do so for an object with
        // one line. Kind 5 with a line and the user type, but no number, is refused; the crossings
        // 2, 3, 6 and 7 pass.
        const bool needsValue = ((kind == 4 || kind == 5) && firstLine) || ((kind == 0 || kind == 1) && !firstLine);
        // A negative type means none was selected and is treated like the user's own value.
        const bool userValue = rule.nLogicValueType == LOGIC_VALUE_TYPE_USER || rule.nLogicValueType < 0;
        if (needsValue && userValue && rule.dLogicValue == DBL_MAX) {
            refuse(QStringLiteral("값을 입력하세요"), IDC_OBS_LOGIC_VALUE);
            return;
        }
    }
    admitRule(rule);
}

// A time event is asked for its hour first and its minute second, with the focus put on the edit
// that is missing.
void CEventObserveDlg::OnButtonObscomIn()
{
    if (!hasRoomForRule())
        return;
    const tagEventHistoryInfo rule = MakeEventHistoryInfo(0);
    const int kind = rule.nEventKind;
    if (IsValueEvent(kind) && rule.dCommonValue1 == DBL_MAX) {
        refuse(QStringLiteral("값을 입력하세요"), IDC_OBS_COMMON_VALUE);
        return;
    }
    if (IsTimeEvent(kind) && rule.dCommonValue1 == DBL_MAX) {
        refuse(QStringLiteral("시간을 입력하세요"), IDC_OBS_COMMON_VALUE);
        return;
    }
    if (IsTimeEvent(kind) && rule.dCommonValue2 == DBL_MAX) {
        refuse(QStringLiteral("분을 입력하세요"), IDC_OBS_COMMON_MINUTE);
        return;
    }
    admitRule(rule);
}

// DBL_MAX means no number was given, so the edit keeps its text. Hidden edits are skipped too,
// except during the first load, when m_bInitLoading is still set.
void CEventObserveDlg::setEditValue(UINT id, double value) const
{
    QLineEdit* edit = Edit(id);
    if (!edit || value == DBL_MAX || (edit->isHidden() && !m_bInitLoading))
        return;
    edit->setText(event_rules::ShortNumberText(value));
}

// Shows a rule in the editors, the reverse of MakeEventHistoryInfo. Combos set from code do not
// call their handlers, so the visibility of the controls is settled here, step by step.
void CEventObserveDlg::LoadEventHistoryCtrl(const tagEventHistoryInfo& rule)
{
    QComboBox* common = Combo(IDC_OBS_COMMON_EVENT);
    if (rule.nEventKind >= CHART_OBS_FIRST_COMMON_EVENT) {
        if (QComboBox* events = Combo(IDC_OBS_LOGIC_EVENT))
            events->clear();
        for (const UINT id : {IDC_OBS_VALUE_TYPE, IDC_OBS_VALUE_TYPE_LABEL, IDC_OBS_LINE_A, IDC_OBS_LINE_A_LABEL,
                              IDC_OBS_LINE_B, IDC_OBS_LINE_B_LABEL, IDC_OBS_LOGIC_VALUE, IDC_OBS_LOGIC_VALUE_LABEL})
            showControl(id, false);
        if (common)
            common->setCurrentIndex(common->findData(rule.nEventKind));
        // Must come before the values, as it clears both edits and shows those this kind needs.
        OnSelchangeComboCommonEvent();
        setEditValue(IDC_OBS_COMMON_VALUE, rule.dCommonValue1);
        setEditValue(IDC_OBS_COMMON_MINUTE, rule.dCommonValue2);
        return;
    }
    for (const UINT id : {IDC_OBS_COMMON_VALUE, IDC_OBS_COMMON_VALUE_LABEL, IDC_OBS_COMMON_MINUTE,
                          IDC_OBS_COMMON_MINUTE_LABEL})
        showControl(id, false);
    if (common)
        common->setCurrentIndex(0);
    // A count of -1 makes ChangeObjectKindInfo refill the event list even if the line count is the
    // same as before.
    m_nLineCount = -1;
    m_bPriceCompare = 0;
    ChangeObjectKindInfo(rule.nObjectKind, rule.strObjectName);
    m_nObjectKind = rule.nObjectKind;
    // Needs the first kind that ChangeObjectKindInfo has just set: rule kind 6 with first kind 4
    // gives entry 2, a crossing. An entry outside the list selects nothing.
    const int entry = rule.nEventKind - m_nFirstLogicKind;
    if (QComboBox* events = Combo(IDC_OBS_LOGIC_EVENT))
        events->setCurrentIndex(entry >= 0 && entry < events->count() ? entry : -1);
    const bool crossing = entry == 2 || entry == 3;
    if (m_nLineCount > 1 && crossing) {
        showControl(IDC_OBS_VALUE_TYPE, false);
        showControl(IDC_OBS_VALUE_TYPE_LABEL, false);
    }
    // A rule that names a second line needs list B and no value type. A crossing of a single line,
    // kind 2 or 3, instead hides and clears the value.
    if (m_nFirstLogicKind == 4 && rule.nElmIndex2 != -1 && !rule.strElmName2.isEmpty()) {
        showControl(IDC_OBS_LINE_B, true);
        showControl(IDC_OBS_LINE_B_LABEL, true);
        showControl(IDC_OBS_VALUE_TYPE, false);
        showControl(IDC_OBS_VALUE_TYPE_LABEL, false);
    } else if (rule.nEventKind == 2 || rule.nEventKind == 3) {
        showControl(IDC_OBS_LOGIC_VALUE, false);
        showControl(IDC_OBS_LOGIC_VALUE_LABEL, false);
        if (QLineEdit* value = Edit(IDC_OBS_LOGIC_VALUE))
            value->clear();
    }
    setEditValue(IDC_OBS_LOGIC_VALUE, rule.dLogicValue);
    if (rule.nLogicValueType != -1) {
        if (QComboBox* types = Combo(IDC_OBS_VALUE_TYPE)) {
            types->setCurrentIndex(rule.nLogicValueType < types->count() ? rule.nLogicValueType : -1);
            // Called by hand because setCurrentIndex does not trigger it; it shows the value edit
            // for the user type alone.
            OnSelchangeConfigIndComboMa1();
        }
    }
    // Returns true only if the line was found, ignoring case. An empty name just clears the
    // selection.
    const auto selectLine = [](CReportListCtrl* list, const QString& name) {
        if (!list)
            return false;
        list->clearSelection();
        for (int row = 0; !name.isEmpty() && row < list->GetItemCount(); ++row) {
            if (list->GetItemText(row, 0).compare(name, Qt::CaseInsensitive) == 0) {
                list->setCurrentItem(list->Row(row));
                return true;
            }
        }
        return false;
    };
    selectLine(m_pLineA, rule.strElmName1);
    // Has to follow the type handler above, which may have shown the value edit again; a rule with
    // a second line has no value.
    if (selectLine(m_pLineB, rule.strElmName2)) {
        for (const UINT id : {IDC_OBS_VALUE_TYPE, IDC_OBS_VALUE_TYPE_LABEL, IDC_OBS_LOGIC_VALUE,
                              IDC_OBS_LOGIC_VALUE_LABEL})
            showControl(id, false);
    }
}

// Returns the editors to the state without an object. The emptied event list makes
// MakeEventHistoryInfo give kind -1 and makes the next object of kind 2 refill it. Selecting the
// first price event from code does not run its handler, so the value edits stay hidden.
void CEventObserveDlg::InitEventHistoryCtrl()
{
    if (QComboBox* events = Combo(IDC_OBS_LOGIC_EVENT))
        events->clear();
    for (const UINT id :
         {IDC_OBS_VALUE_TYPE, IDC_OBS_VALUE_TYPE_LABEL, IDC_OBS_LINE_A, IDC_OBS_LINE_A_LABEL, IDC_OBS_LINE_B,
          IDC_OBS_LINE_B_LABEL, IDC_OBS_LOGIC_VALUE, IDC_OBS_LOGIC_VALUE_LABEL, IDC_OBS_COMMON_VALUE,
          IDC_OBS_COMMON_VALUE_LABEL, IDC_OBS_COMMON_MINUTE, IDC_OBS_COMMON_MINUTE_LABEL})
        showControl(id, false);
    if (QComboBox* common = Combo(IDC_OBS_COMMON_EVENT))
        common->setCurrentIndex(0);
}
