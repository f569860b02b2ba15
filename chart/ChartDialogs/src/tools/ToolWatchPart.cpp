/*
 * Moves an order alert record into the watch controls of a tool dialog and back. Bind has to run
 * first, since it finds the controls and fills the lists; Show then puts a record into them and
 * Read writes the choices over a record. Controls the dialog lacks stay null and are skipped, so
 * the fields behind them keep their values.
 */
#include "tools/ToolWatchPart.h"

#include "ChartDialogs/Dialog.h"
#include "ChartDialogs/LineToolDialogIds.h"
#include "ChartDialogs/ToolDialogRules.h"
#include "tools/LineToolTemplates.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace ltool = line_tool_ids;

namespace tool_dialogs {

namespace {

// Uses the combo the dialog already has under this id, else binds one; clearing first keeps a
// second Bind from doubling the items.
QComboBox* bindList(CDialog& dialog, UINT id, const QStringList& items)
{
    auto* combo = qobject_cast<QComboBox*>(dialog.GetDlgItem(id));
    if (!combo)
        combo = dialog.BindDlgItem<QComboBox>(id);
    if (combo) {
        combo->clear();
        combo->addItems(items);
    }
    return combo;
}

// An index a list holds, else none.
int listIndex(const QComboBox* combo, int index)
{
    return combo && index >= 0 && index < combo->count() ? index : -1;
}

} // namespace

void ToolWatchPart::Bind(CDialog& dialog)
{
    m_pKinds = new QButtonGroup(&dialog);
    // The position is the button id and equals nOrderType: buy limit 0, sell limit 1, buy market
    // 2, sell market 3. It advances even past a missing radio so the later ones keep their
    // numbers.
    int position = 0;
    for (const UINT id : {ltool::IDC_ORDER_BUY_LIMIT, ltool::IDC_ORDER_SELL_LIMIT, ltool::IDC_ORDER_BUY_MARKET, ltool::IDC_ORDER_SELL_MARKET}) {
        if (auto* radio = qobject_cast<QRadioButton*>(dialog.GetDlgItem(id)))
            m_pKinds->addButton(radio, position);
        ++position;
    }
    m_pVolume = qobject_cast<QLineEdit*>(dialog.GetDlgItem(ltool::IDC_ORDER_VOLUME));
    m_pPos = bindList(dialog, ltool::IDC_ORDER_POS, tool_templates::OrderPosItems());
    m_pEvent = bindList(dialog, ltool::IDC_ORDER_EVENT, tool_templates::OrderEventItems());
    m_pMemoShow = qobject_cast<QCheckBox*>(dialog.GetDlgItem(ltool::IDC_MEMO_SHOW));
    m_pMemo = qobject_cast<QLineEdit*>(dialog.GetDlgItem(ltool::IDC_MEMO_TEXT));
}

void ToolWatchPart::Show(const tagANALOrderAlertInfo& alert)
{
    // A stored kind without a radio leaves the current check as it is.
    if (m_pKinds) {
        if (QAbstractButton* kind = m_pKinds->button(alert.nOrderType))
            kind->setChecked(true);
    }
    // A stored index beyond the list selects nothing (-1), which Read then takes as "keep the
    // stored value".
    if (m_pPos)
        m_pPos->setCurrentIndex(listIndex(m_pPos, alert.bOrderPos));
    if (m_pEvent)
        m_pEvent->setCurrentIndex(listIndex(m_pEvent, alert.bOrderEvent));
    if (m_pMemoShow)
        m_pMemoShow->setChecked(alert.bBorderShow != 0);
    if (m_pMemo)
        m_pMemo->setText(alert.strComment);
    if (m_pVolume)
        m_pVolume->setText(QString::asprintf("%d", alert.nOrderValue));
}

// Gives -1 when no radio is checked or Bind has not run.
int ToolWatchPart::OrderKind() const
{
    return m_pKinds ? m_pKinds->checkedId() : -1;
}

int ToolWatchPart::Condition() const
{
    return m_pPos ? m_pPos->currentIndex() : -1;
}

int ToolWatchPart::Action() const
{
    return m_pEvent ? m_pEvent->currentIndex() : -1;
}

void ToolWatchPart::Read(tagANALOrderAlertInfo& alert) const
{
    // A choice the lists could not show stays as it was stored.
    if (OrderKind() >= 0)
        alert.nOrderType = OrderKind();
    if (Condition() >= 0)
        alert.bOrderPos = BYTE(Condition());
    if (Action() >= 0)
        alert.bOrderEvent = BYTE(Action());
    if (m_pMemoShow)
        alert.bBorderShow = m_pMemoShow->isChecked() ? 1 : 0;
    if (m_pVolume)
        alert.nOrderValue = EditWholeNumber(m_pVolume->text());
    if (m_pMemo)
        alert.strComment = m_pMemo->text();
}

} // namespace tool_dialogs
