// The composition page's life: its controls made and filled, the chart taken, the chart-
// level settings saved, the reloads of the frame, its commands and messages, and the keys
// and double-clicks it takes before its controls.
#include "ChartDialogs/ConfigSubSetting.h"

#include "ChartDialogs/ConfigChartDlg.h"
#include "ChartDialogs/PreviewChart.h"
#include "config/composition/CheckRowList.h"
#include "config/composition/CompositionRules.h"

#include "ChartWidgets/WidgetMessages.h"

#include "platform/PreTranslateChain.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTreeWidget>

namespace cpage = composition_page;
namespace rules = composition_rules;

namespace {

// The chart's query-area flags and the check boxes that show them.
struct CompositionFlag {
    UINT id;
    BOOL CProperty_FRAME::*field;
};

constexpr CompositionFlag kCompositionFlags[] = {
    {cpage::IDC_TOP_QUERY_AREA, &CProperty_FRAME::m_topQueryArea},
    {cpage::IDC_TOP_CODE_COMBO, &CProperty_FRAME::m_codeCombo},
    {cpage::IDC_TOP_DAY, &CProperty_FRAME::m_dayButton},
    {cpage::IDC_TOP_WEEK, &CProperty_FRAME::m_weekButton},
    {cpage::IDC_TOP_MONTH, &CProperty_FRAME::m_monthButton},
    {cpage::IDC_TOP_YEAR, &CProperty_FRAME::m_yearButton},
    {cpage::IDC_TOP_MINUTE, &CProperty_FRAME::m_minuteButton},
    {cpage::IDC_TOP_SECOND, &CProperty_FRAME::m_secondButton},
    {cpage::IDC_TOP_TICK, &CProperty_FRAME::m_tickButton},
    {cpage::IDC_TOP_PERIOD_COMBO, &CProperty_FRAME::m_periodCombo},
    {cpage::IDC_TOP_COUNT_SET, &CProperty_FRAME::m_countSetting},
    {cpage::IDC_TOP_OVERLAP, &CProperty_FRAME::m_overlapButton},
    {cpage::IDC_TOP_PROPERTY, &CProperty_FRAME::m_propertyButton},
    {cpage::IDC_BOTTOM_DATA_BUTTON, &CProperty_FRAME::m_extraDataButton},
};

} // namespace

CConfigSubSetting::CConfigSubSetting(QWidget* parent) : TStackedPage(kPageId, parent), m_work(NewUserIndicaRecord())
{
}

CConfigSubSetting::~CConfigSubSetting()
{
    delete m_pWorkChart;
}

void CConfigSubSetting::RaiseAfterEvent(int kind)
{
    SetPropertyAfterEvent(
        EnPropertyAfterType(CConfigChartDlg::MergePropertyAfterEvent(GetPropertyAfterEvent(), kind)));
}

bool CConfigSubSetting::IsDataRowBound(int row) const
{
    return row >= 0 && row < int(m_dataFlags.size()) && m_dataFlags[size_t(row)] != 0;
}

bool CConfigSubSetting::IsEventDisabled(int row) const
{
    return row >= 0 && row < int(m_eventFlags.size()) && m_eventFlags[size_t(row)] != 0;
}

void CConfigSubSetting::SetChart(CProperty_BASE* chart)
{
    TStackedPage::SetChart(chart);
    if (!chart)
        return;
    SetORGChart(chart);
    if (IsCreated())
        ShowChartSettings();
}

BOOL CConfigSubSetting::OnInitDialog()
{
    TStackedPage::OnInitDialog();
    BindEditorControls();
    // The tree is for composing with data binding; the binding of the data list for the
    // design of a screen.
    if (m_bDesignMode && !m_bDataBinding && m_pTree)
        m_pTree->setEnabled(false);
    if (!m_bDesignMode && m_nConfigProperty == 10) {
        if (QWidget* list = GetDlgItem(cpage::IDC_DATA_LIST))
            list->setEnabled(false);
        if (QWidget* input = GetDlgItem(cpage::IDC_DATA_INPUT))
            input->setEnabled(false);
    }
    InitLists();
    CreateWorkChart();
    InitObjectEditor();
    FillTree(true);
    ShowChartSettings();
    CPreTranslateChain::Register(this, [this](QWidget* receiver, QEvent* event, CPreTranslateChain::Pass pass) {
        return pass == CPreTranslateChain::Pass::Input && PreTranslate(receiver, event);
    });
    return TRUE;
}

void CConfigSubSetting::OnDestroy()
{
    if (m_pTree && QWidget::mouseGrabber() == m_pTree->viewport())
        m_pTree->viewport()->releaseMouse();
    m_pDragItem = nullptr;
    delete m_pWorkChart;
    m_pWorkChart = nullptr;
    TStackedPage::OnDestroy();
}

void CConfigSubSetting::ShowChartSettings()
{
    const CProperty_BASE* chart = GetChart();
    if (!chart || !IsCreated())
        return;
    for (const CompositionFlag& flag : kCompositionFlags) {
        if (auto* check = qobject_cast<QAbstractButton*>(GetDlgItem(flag.id)))
            check->setChecked(chart->m_frame.*flag.field != 0);
    }
}

void CConfigSubSetting::SavePropertyInfo(int)
{
    CProperty_BASE* chart = GetChart();
    if (!chart || !IsCreated())
        return;
    for (const CompositionFlag& flag : kCompositionFlags) {
        if (const auto* check = qobject_cast<QAbstractButton*>(GetDlgItem(flag.id)))
            chart->m_frame.*flag.field = check->isChecked() ? 1 : 0;
    }
    if (GetPropertyAfterEvent() == enPropertyAfterNone &&
        chart->m_frame.m_extraDataButton != GetORGChart()->m_frame.m_extraDataButton)
        RaiseAfterEvent(1);
    if (const auto* count = qobject_cast<QLineEdit*>(GetDlgItem(cpage::IDC_MAX_DATA_COUNT)))
        chart->m_frame.m_topAreaValue = rules::StoredMaxDataCount(count->text());
    chart->m_event.m_disabledEvents = rules::StoredDisabledEvents(m_eventFlags);
}

void CConfigSubSetting::ReloadSettingPage(int fromChart)
{
    CProperty_BASE* chart = GetChart();
    if (!chart)
        return;
    if (fromChart) {
        // Another chart: its price object is current, its lists and settings are shown.
        m_nCurKind = rules::kPriceKind;
        m_work = NewUserIndicaRecord();
        m_nSelPane = m_nCurPane = -1;
        m_nSelPos = m_nCurPos = -1;
        if (m_pWorkChart)
            m_pWorkChart->SetChartGlobalProperty(chart, 0, 1);
        if (!IsCreated())
            return;
        FillTree(true);
        FillEventList(false);
        if (auto* count = qobject_cast<QLineEdit*>(GetDlgItem(cpage::IDC_MAX_DATA_COUNT)))
            count->setText(rules::ShownMaxDataCount(chart->m_frame.m_topAreaValue));
        const int after = GetPropertyAfterEvent();
        if (chart->m_price.m_priceOption1 == 3 && !chart->m_price.m_indicators.isEmpty())
            RaiseAfterEvent(5);
        else if (after == 0 || after == 2)
            RaiseAfterEvent(1);
        ShowChartSettings();
        SavePropertyInfo(0);
        return;
    }
    // The reset: a new record, shown without a current object.
    const CProperty_BASE defaults;
    chart->CopyProperty(&defaults, 0, 1);
    if (m_pWorkChart)
        m_pWorkChart->SetChartGlobalProperty(chart, 0, 1);
    ClearCurrent();
    m_nSelPane = m_nSelPos = -1;
    // The whole record was replaced: the chart has to take its data and objects anew.
    RaiseAfterEvent(5);
    if (!IsCreated())
        return;
    FillTree(false);
    ShowChartSettings();
    if (auto* count = qobject_cast<QLineEdit*>(GetDlgItem(cpage::IDC_MAX_DATA_COUNT)))
        count->clear();
    FillDataList();
    FillEventList(true);
    OnButtonNewIndicator();
    HideObjectEditor();
}

void CConfigSubSetting::OnCommand(UINT id)
{
    switch (id) {
    case cpage::IDC_NEW_OBJECT: OnButtonNewIndicator(); break;
    case cpage::IDC_ADD_EXISTING: OnButtonAddExisting(); break;
    case cpage::IDC_ADD_NEW_PANE: OnButtonAddNew(); break;
    case cpage::IDC_DELETE_OBJECT: OnButtonDelete(); break;
    case cpage::IDC_SAVE_CHANGE: OnButtonSaveChange(); break;
    case cpage::IDC_COPY_OBJECT: OnButtonCopy(); break;
    case cpage::IDC_BASE_ADD: OnButtonAddBaseLine(); break;
    case cpage::IDC_BASE_REMOVE: OnButtonRemoveBaseLine(); break;
    case cpage::IDC_BASE_CLEAR: OnButtonClearBaseLines(); break;
    case cpage::IDC_BASE_LINE: OnBaseTypeClicked(0); break;
    case cpage::IDC_BASE_OVERBOUGHT: OnBaseTypeClicked(1); break;
    case cpage::IDC_BASE_OVERSOLD: OnBaseTypeClicked(2); break;
    case cpage::IDC_DATA_INPUT: OnButtonDataInput(); break;
    case cpage::IDC_DEFAULT_DECIMALS: OnDefaultDecimalsClicked(); break;
    case cpage::IDC_SHOW_NAME:
    case cpage::IDC_LAST_PRICE:
    case cpage::IDC_CANDLE_FILL:
    case cpage::IDC_AREA_FILL:
    case cpage::IDC_BAR_EMPTY: OnOptionClicked(id); break;
    default: TStackedPage::OnCommand(id); break;
    }
}

LRESULT CConfigSubSetting::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COLOURPICKER_CLOSEUP)
        return OnColourCloseUp(UINT(lParam));
    if (message == WM_COLOURPICKER_SELENDOK) {
        if (m_nCurKind >= 0 && m_nCurBaseLine >= 0 && !m_work.arrBase.isEmpty())
            RaiseAfterEvent(0);
        return 0;
    }
    return TStackedPage::WindowProc(message, wParam, lParam);
}

bool CConfigSubSetting::PreTranslate(QWidget* receiver, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape)
            return true;
        if (key->key() == Qt::Key_Delete && m_pTree && (receiver == m_pTree || receiver == m_pTree->viewport())) {
            DeleteSelectedObject();
            return true;
        }
        return false;
    }
    if (event->type() != QEvent::MouseButtonDblClick)
        return false;
    // Every double-click on the page is taken; one on an object node deletes it.
    if (m_pTree && receiver == m_pTree->viewport()) {
        const QTreeWidgetItem* item = m_pTree->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (item && item->parent())
            DeleteSelectedObject();
    }
    return true;
}

bool CConfigSubSetting::eventFilter(QObject* watched, QEvent* event)
{
    if (m_pTree && watched == m_pTree->viewport() && TreeEvent(event))
        return true;
    return TStackedPage::eventFilter(watched, event);
}
