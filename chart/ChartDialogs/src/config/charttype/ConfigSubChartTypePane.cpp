/*
 * Gives the chart type pages their common ground: showing the chart's values when a chart is set
 * or the page is activated, a band size field with its spin control, and helpers that read and
 * fill controls. A derived page binds its controls in OnInitDialog and overrides ShowChartValues.
 * A band size typed by the user goes straight to the chart and the preview, whereas one set by
 * code passes under m_bShowing and is ignored by the handler. SaveBandSize later stores the
 * clamped number against the original chart's value.
 */
#include "ChartDialogs/ConfigSubChartTypePane.h"

#include "config/NumberSpinCtrl.h"
#include "config/charttype/ChartTypeFields.h"
#include "config/charttype/ChartTypePanes.h"

#include "ChartDialogs/ConfigChartDlg.h"
#include "ChartWidgets/ListNotify.h"
#include "ChartWidgets/NumberEditBox.h"
#include "ChartWidgets/ReportListCtrl.h"

#include "platform/PreTranslateChain.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

#include <algorithm>
#include <cfloat>
#include <climits>

CConfigSubChartTypePane::CConfigSubChartTypePane(UINT templateId, QWidget* parent) : TStackedPage(templateId, parent) {}

CConfigSubChartTypePane::~CConfigSubChartTypePane() = default;

void CConfigSubChartTypePane::SetPriceRange(double userMax, double userMin)
{
    // The range is kept even before the page is created; the notice goes out only for a created
    // page and a real change, so repeated calls with the same range cost no redraw.
    const bool changed = userMax != m_dUserMax || userMin != m_dUserMin;
    m_dUserMax = userMax;
    m_dUserMin = userMin;
    if (changed && IsCreated())
        OnPriceRangeChanged();
}

void CConfigSubChartTypePane::SetChart(CProperty_BASE* chart)
{
    TStackedPage::SetChart(chart);
    if (chart && IsCreated())
        ShowChartValues();
}

void CConfigSubChartTypePane::OnSetActive()
{
    if (GetChart())
        ShowChartValues();
}

void CConfigSubChartTypePane::SetPropertyAfterEvent(EnPropertyAfterType kind)
{
    // None is passed on as it is and so replaces the pending kind. Merging it would leave no plain
    // way to clear what earlier changes asked for.
    if (kind == enPropertyAfterNone)
        TStackedPage::SetPropertyAfterEvent(kind);
    else
        MergeAfterEvent(kind);
}

void CConfigSubChartTypePane::MergeAfterEvent(int kind)
{
    TStackedPage::SetPropertyAfterEvent(
        EnPropertyAfterType(CConfigChartDlg::MergePropertyAfterEvent(GetPropertyAfterEvent(), kind)));
}

void CConfigSubChartTypePane::RefreshPreview()
{
    chart_type::RefreshPreview(m_pOwnerDlg, GetChart());
}

void CConfigSubChartTypePane::SwallowEnterAndEscape()
{
    CPreTranslateChain::Register(this, [](QWidget*, QEvent* event, CPreTranslateChain::Pass pass) {
        if (pass != CPreTranslateChain::Pass::Input || event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
    });
}

void CConfigSubChartTypePane::BindBandSize(UINT editId, UINT spinId, int low, int high)
{
    // The limits are stored before the edit is bound because both the typing handler and
    // SaveBandSize clamp with them, whether or not a spin control exists.
    m_nBandLow = low;
    m_nBandHigh = high;
    auto* edit = BindDlgItem<CNumberEditBox>(editId);
    if (!edit)
        return;
    edit->SetType(2);
    QObject::connect(edit, &QLineEdit::textChanged, this, [this] { onBandSizeTyped(); });
    m_pBandSize = edit;
    if (auto* spin = BindDlgItem<CNumberSpinCtrl>(spinId)) {
        spin->SetBuddy(edit);
        spin->SetRange32(low, high);
    }
}

void CConfigSubChartTypePane::ShowBandSize(int bands)
{
    if (!m_pBandSize)
        return;
    // setText emits textChanged, and without this flag showing a value would write it back to the
    // chart and refresh the preview.
    const QScopedValueRollback showing(m_bShowing, true);
    m_pBandSize->setText(QString::number(bands));
}

void CConfigSubChartTypePane::onBandSizeTyped()
{
    CProperty_BASE* chart = GetChart();
    // An emptied field is taken as typing in progress, so the chart keeps its last band size until
    // a digit arrives.
    if (!chart || m_bShowing || m_pBandSize->text().isEmpty())
        return;
    // With limits 2 and 20, typing 25 stores 20 while the field still reads 25; SaveBandSize is
    // what puts the clamped number back into the field.
    chart->m_price.m_bandSize = std::clamp(WholeNumberOf(m_pBandSize), m_nBandLow, m_nBandHigh);
    RefreshPreview();
}

void CConfigSubChartTypePane::SaveBandSize()
{
    CProperty_BASE* chart = GetChart();
    if (!chart || !m_pBandSize)
        return;
    const int bands = std::clamp(WholeNumberOf(m_pBandSize), m_nBandLow, m_nBandHigh);
    StoreCompared(chart->m_price.m_bandSize, GetORGChart()->m_price.m_bandSize, bands, 0);
    ShowBandSize(bands);
}

int CConfigSubChartTypePane::ChartKind() const
{
    return GetChart() ? chart_type::PriceKind(*GetChart()) : 0;
}

bool CConfigSubChartTypePane::IsChecked(UINT id) const
{
    const auto* button = Item<QAbstractButton>(id);
    return button && button->isChecked();
}

void CConfigSubChartTypePane::SetChecked(UINT id, bool checked)
{
    if (auto* button = Item<QAbstractButton>(id))
        button->setChecked(checked);
}

void CConfigSubChartTypePane::ShowItem(UINT id, bool shown)
{
    if (QWidget* control = GetDlgItem(id))
        control->setVisible(shown);
}

void CConfigSubChartTypePane::EnableItem(UINT id, bool enabled)
{
    if (QWidget* control = GetDlgItem(id))
        control->setEnabled(enabled);
}

double CConfigSubChartTypePane::NumberOf(const QLineEdit* edit)
{
    // The whole trimmed text must be a number: "2.5" gives 2.5, but "2.5x" and an empty field give
    // 0, which callers can refuse as a value.
    bool ok = false;
    const double value = edit ? edit->text().trimmed().toDouble(&ok) : 0.0;
    return ok ? value : 0.0;
}

int CConfigSubChartTypePane::WholeNumberOf(const QLineEdit* edit)
{
    return edit ? chart_dialogs::LeadingWholeNumber(edit->text()) : 0;
}

QString CConfigSubChartTypePane::AmountText(double value, int minDecimals)
{
    // DBL_MAX marks an amount that is not available.
    if (value == DBL_MAX)
        return QStringLiteral("N/A");
    QString text = QString::number(value, 'f', 10);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    qsizetype end = text.size();
    // Trailing zeros go until minDecimals digits are left. With 0, "2.5000000000" becomes "2.5"
    // and "3.0000000000" becomes "3.", whose bare point is dropped below; with 2, the latter stays
    // "3.00".
    while (end > point + 1 + minDecimals && text.at(end - 1) == QLatin1Char('0'))
        --end;
    if (end == point + 1)
        --end;
    return text.left(end);
}

QString CConfigSubChartTypePane::CountText(int value)
{
    return value == INT_MAX ? QString() : QString::number(value);
}

void CConfigSubChartTypePane::FillPresetList(CReportListCtrl* list, const QStringList& rows)
{
    if (!list)
        return;
    list->DeleteAllItems();
    // Refilling keeps the column made on the first call, so its width is worked out once, from the
    // list's width at that time.
    if (list->GetColumnCount() == 0) {
        const int client = list->width() - 2 * list->frameWidth();
        list->InsertColumn(0, QStringLiteral("Name"), LVCFMT_LEFT, qMax(0, client - 17));
    }
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->SetShowSelAlways(true);
    for (int row = 0; row < rows.size(); ++row)
        list->InsertItem(row, rows.at(row));
}

void CConfigSubChartTypePane::SelectRow(CReportListCtrl* list, int row)
{
    if (!list)
        return;
    // Cleared before the range check, so a row of -1 or one past the end leaves nothing selected.
    list->clearSelection();
    if (row < 0 || row >= list->GetItemCount())
        return;
    list->SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list->EnsureVisible(row, FALSE);
}

int CConfigSubChartTypePane::SelectedRow(const CReportListCtrl* list)
{
    if (!list)
        return -1;
    // The first selected row counts; -1 stands for no selection or no list.
    for (int row = 0; row < list->GetItemCount(); ++row) {
        if (list->GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED)
            return row;
    }
    return -1;
}
