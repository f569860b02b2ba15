#include "ChartDialogs/ConfigChartDlg.h"

#include "ChartDialogs/ConfigFrameIds.h"
#include "config/ConfigLog.h"

#include "ChartKernel/ChartMessages.h"

#include "platform/MessageBox.h"
#include "platform/Window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QSignalBlocker>

Q_LOGGING_CATEGORY(lcChartConfig, "kavra.chart.config")

namespace {

const QString kPageFailureText = QStringLiteral(
    "리소스 부족으로 속성창을 생성할 수 없습니다. 다른 화면을 닫고 재실행 해주십시요!");

} // namespace

int CConfigChartDlg::MergePropertyAfterEvent(int pending, int kind)
{
    if (pending == kind)
        return pending;
    if (pending == -1)
        return kind;
    if (pending == 0)
        return kind == -1 ? pending : kind;
    switch (pending) {
    case 1:
        if (kind == 2)
            return 3;
        if (kind == 5 || kind == 6)
            return 6;
        break;
    case 2:
        if (kind == 1)
            return 3;
        if (kind == 5 || kind == 6)
            return kind;
        break;
    case 5:
        if (kind == 1 || kind == 6)
            return 6;
        break;
    default:
        break;
    }
    return pending;
}

CConfigChartDlg::CConfigChartDlg(UINT placeholderId, UINT templateId, QWidget* parent)
    : TStackedDialog(placeholderId, templateId, parent)
{
}

CConfigChartDlg::~CConfigChartDlg()
{
    reclaimChartCombo();
}

void CConfigChartDlg::reclaimChartCombo()
{
    if (m_pChartCombo && m_pChartCombo->parentWidget() != this) {
        m_pChartCombo->hide();
        m_pChartCombo->setParent(this);
    }
}

void CConfigChartDlg::OnDestroy()
{
    reclaimChartCombo();
    TStackedDialog::OnDestroy();
}

void CConfigChartDlg::growTo(int count)
{
    if (count <= int(m_afterEvents.size()))
        return;
    m_afterEvents.resize(size_t(count), -1);
    m_liveProperties.resize(size_t(count), nullptr);
    m_snapshots.resize(size_t(count));
}

void CConfigChartDlg::AddChartConfigInfo(int index, CProperty_BASE* live)
{
    if (index < 0) {
        qCWarning(lcChartConfig) << "chart record of index" << index << "skipped";
        return;
    }
    m_nChartCount = index + 1;
    growTo(m_nChartCount);
    m_liveProperties[size_t(index)] = live;
    refreshSnapshot(index);
}

void CConfigChartDlg::SetCharFrameCount_Index(int count, int index)
{
    m_nChartCount = count;
    m_nSelectedIndex = index;
    growTo(count);
    // The one chart edited is the record handed in: kept as it was, for a close to restore.
    if (index >= 0 && index < count && m_pChart && !m_liveProperties[size_t(index)]) {
        m_liveProperties[size_t(index)] = m_pChart;
        refreshSnapshot(index);
    }
}

CProperty_BASE* CConfigChartDlg::GetLiveProperty(int index) const
{
    return index >= 0 && index < int(m_liveProperties.size()) ? m_liveProperties[size_t(index)] : nullptr;
}

CProperty_BASE* CConfigChartDlg::GetSnapshotProperty(int index) const
{
    return index >= 0 && index < int(m_snapshots.size()) ? m_snapshots[size_t(index)].get() : nullptr;
}

void CConfigChartDlg::RevertLiveProperties()
{
    for (int i = 0; i < int(m_liveProperties.size()); ++i)
        if (CProperty_BASE* live = GetLiveProperty(i); live && GetSnapshotProperty(i))
            live->CopyProperty(GetSnapshotProperty(i), 0, 1);
}

void CConfigChartDlg::refreshSnapshot(int index)
{
    const CProperty_BASE* live = GetLiveProperty(index);
    if (!live)
        return;
    std::unique_ptr<CProperty_BASE>& snapshot = m_snapshots[size_t(index)];
    if (!snapshot)
        snapshot = std::make_unique<CProperty_BASE>();
    snapshot->CopyProperty(live, 0, 1);
}

int CConfigChartDlg::GetPropertyAfterEvent(int index) const
{
    return index >= 0 && index < int(m_afterEvents.size()) ? m_afterEvents[size_t(index)] : -1;
}

void CConfigChartDlg::SetPropertyAfterEvent(EnPropertyAfterType kind, int index)
{
    if (index < 0)
        index = m_nSelectedIndex;
    if (index < 0)
        return;
    growTo(index + 1);
    int& pending = m_afterEvents[size_t(index)];
    pending = MergePropertyAfterEvent(pending, kind);
}

void CConfigChartDlg::OnCommand(UINT id)
{
    switch (id) {
    case IDC_CONFIG_OK:
        OnOK();
        break;
    case IDC_CONFIG_APPLY:
        OnApply();
        break;
    case IDC_CONFIG_CLOSE:
        OnClose();
        break;
    case IDC_CONFIG_RESET:
        OnReset();
        break;
    case IDC_CONFIG_EACH_PERIOD:
        OnEachPeriodClicked();
        break;
    case IDC_CONFIG_ALL_FRAME:
        readCheckBoxes();
        break;
    default:
        TStackedDialog::OnCommand(id);
        break;
    }
}

void CConfigChartDlg::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->accept();
        OnOK();
        return;
    }
    if (key == Qt::Key_Escape) {
        event->accept();
        return;
    }
    TStackedDialog::keyPressEvent(event);
}

int CConfigChartDlg::fillChartCombo()
{
    if (!m_pChartCombo)
        m_pChartCombo = BindDlgItem<QComboBox>(IDC_CONFIG_CHART_COMBO);
    if (m_pChartCombo)
        connect(m_pChartCombo, &QComboBox::activated, this, [this](int index) { OnChartSelected(index); });
    int current = -1;
    for (int i = 0; i < m_nChartCount; ++i) {
        if (i >= m_arChartInfo.size()) {
            qCWarning(lcChartConfig) << "chart" << i << "of" << m_nChartCount << "has no description; skipped";
            continue;
        }
        const tagChartCONFIGInfo& info = m_arChartInfo[i];
        if (m_pChartCombo)
            m_pChartCombo->addItem(info.m_strTitle);
        if (info.m_bCurrent == 1)
            current = i;
        if (m_nChartCount > 1)
            refreshSnapshot(i);
    }
    return current;
}

void CConfigChartDlg::selectComboChart(int index)
{
    if (!m_pChartCombo)
        return;
    const QSignalBlocker blocker(m_pChartCombo);
    m_pChartCombo->setCurrentIndex(index < m_pChartCombo->count() ? index : -1);
}

void CConfigChartDlg::writeCheckBoxes()
{
    if (auto* all = qobject_cast<QCheckBox*>(GetDlgItem(IDC_CONFIG_ALL_FRAME)))
        all->setChecked(m_bAllFrameApply != 0);
    if (auto* each = qobject_cast<QCheckBox*>(GetDlgItem(IDC_CONFIG_EACH_PERIOD)))
        each->setChecked(m_bEachPeriodProperty != 0);
}

void CConfigChartDlg::readCheckBoxes()
{
    if (auto* all = qobject_cast<QCheckBox*>(GetDlgItem(IDC_CONFIG_ALL_FRAME)))
        m_bAllFrameApply = all->isChecked() ? 1 : 0;
    if (auto* each = qobject_cast<QCheckBox*>(GetDlgItem(IDC_CONFIG_EACH_PERIOD)))
        m_bEachPeriodProperty = each->isChecked() ? 1 : 0;
}

void CConfigChartDlg::notifyCharts(WPARAM code, bool refreshSnapshots)
{
    if (m_nChartCount <= 1) {
        if (m_hParentWnd)
            SendMessage(m_hParentWnd, WM_CHART_PROPERTY_CHANGE, code, GetPropertyAfterEvent(selectedOrFirst()));
        if (refreshSnapshots)
            refreshSnapshot(selectedOrFirst());
        return;
    }
    if (m_bAllFrameApply == 1)
        MatchCurrentProperty();
    // The other charts took the edited chart's changes, so they redo what it redoes.
    const int selectedKind = GetPropertyAfterEvent(selectedOrFirst());
    for (int i = 0; i < m_nChartCount; ++i) {
        if (m_bAllFrameApply == 1 && i != selectedOrFirst())
            SetPropertyAfterEvent(EnPropertyAfterType(selectedKind), i);
        const HWND window = i < m_arChartInfo.size() ? m_arChartInfo[i].m_hChartWnd : HWND(0);
        if (window)
            SendMessage(window, WM_CHART_PROPERTY_CHANGE, code, GetPropertyAfterEvent(i));
        else
            qCWarning(lcChartConfig) << "chart" << i << "has no window to tell";
        if (refreshSnapshots)
            refreshSnapshot(i);
    }
}

HWND CConfigChartDlg::frameWindow() const
{
    return parentWidget() ? WindowFromObject(parentWidget()) : HWND(0);
}

void CConfigChartDlg::sendToFrame(WPARAM code, LPARAM kind)
{
    if (const HWND frame = frameWindow())
        SendMessage(frame, WM_CHART_PROPERTY_CHANGE, code, kind);
}

void CConfigChartDlg::reportPageFailure()
{
    AfxMessageBox(kPageFailureText);
    m_bCloseRequested = 1;
}

bool CConfigChartDlg::canEditChart(int index)
{
    if (index >= 0 && index < m_nChartCount && GetLiveProperty(index))
        return true;
    qCWarning(lcChartConfig) << "chart" << index << "cannot be edited: no record of it was handed in";
    selectComboChart(m_nSelectedIndex);
    return false;
}

void CConfigChartDlg::switchEditedChart(int index)
{
    if (m_nSelectedIndex >= 0 && m_nSelectedIndex < int(m_liveProperties.size()))
        m_liveProperties[size_t(m_nSelectedIndex)] = m_pChart;
    m_pChart = GetLiveProperty(index);
    m_nSelectedIndex = index;
}

TStackedPage* CConfigChartDlg::existingPage(UINT id)
{
    TStackedPageHelper* entry = GetPage(id);
    return entry ? entry->GetPage() : nullptr;
}
