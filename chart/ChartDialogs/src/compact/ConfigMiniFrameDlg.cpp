#include "ChartDialogs/ConfigMiniFrameDlg.h"

#include "ChartDialogs/DialogResources.h"
#include "ChartDialogs/MiniConfigIds.h"
#include "ChartDialogs/PropertyBASE.h"
#include "compact/CompactControls.h"
#include "compact/CompactRecordFields.h"
#include "compact/SpinButtonCtrl.h"

#include "ChartKernel/ChartMessages.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/ColourPopup.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"

#include "platform/Profile.h"
#include "platform/Window.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <array>

using namespace mini_ids;

namespace {

constexpr std::array<UINT, 2> kMiniFrameTitleKindRadios = {IDC_TITLE_KIND_NAME, IDC_TITLE_KIND_VALUE};
constexpr std::array<UINT, 3> kMiniFrameTitleLayoutRadios = {IDC_TITLE_LAYOUT_AUTO, IDC_TITLE_LAYOUT_LINES,
                                                    IDC_TITLE_LAYOUT_ONE};
constexpr std::array<UINT, 5> kMiniFrameTitleRadios = {IDC_TITLE_KIND_NAME, IDC_TITLE_KIND_VALUE, IDC_TITLE_LAYOUT_AUTO,
                                              IDC_TITLE_LAYOUT_LINES, IDC_TITLE_LAYOUT_ONE};

constexpr int kMiniFrameOverlapLow = 1, kMiniFrameOverlapHigh = 10;
constexpr int kMiniFrameSwitchLow = 1, kMiniFrameSwitchHigh = 60;
constexpr int kMiniFramePixelHigh = 200;

// The edit's number inside the range; the previous value when the edit holds none.
int miniFrameRangedEdit(const CDialog& dialog, UINT id, int previous, int low, int high)
{
    return std::clamp(compact::EditInt(dialog, id).value_or(previous), low, high);
}

} // namespace

CConfigMiniFrameDlg::CConfigMiniFrameDlg(QWidget* parent) : CKDialog(IDD_CONFIG_MINI_FRAME, parent) {}

CConfigMiniFrameDlg::~CConfigMiniFrameDlg() = default;

int CConfigMiniFrameDlg::DoModal()
{
    chart_dialogs::DllInstanceSwitcher switcher;
    return CKDialog::DoModal();
}

QString CConfigMiniFrameDlg::SettingsFile() const
{
    return compact::MainPropertyFile(m_strPathChtUser, m_strChtTRNumber);
}

CProperty_YLAYER* CConfigMiniFrameDlg::GetYLayer(int index)
{
    return compact::YLayerAt(m_pChart, index);
}

void CConfigMiniFrameDlg::SetChart(CProperty_BASE* chart)
{
    m_pChart = chart;
    if (!chart)
        return;
    m_nTitleMode = chart->m_draw.m_titleDisplay;
    m_nTitleLayout = compact::TitleLayout(*chart);
    m_bShowScroll = chart->m_frame.m_scrollBarShown;
    m_bVertGrid = chart->m_xLayer.m_gridShown;
    m_bHorzGrid = chart->m_price.m_horizontalGrid;
    m_bXAxis = chart->m_frame.m_xAxisShown;
    m_nSavedYAxisPos = chart->m_frame.m_yAxisPresence;
    m_bYAxis = m_nSavedYAxisPos != -1;
    m_bDragZoom = chart->m_event.m_dragZoom;
    m_nMarginUnit = chart->m_draw.m_rightMarginKind;
    m_nMarginPixel = chart->m_draw.m_rightMarginPixels;
    m_nMarginData = chart->m_draw.m_rightMarginRecords;
    // Shown as it will be stored; a disabled interval is written back as the record holds it.
    m_nSwitchSec = std::clamp(compact::AutoSwitchSec(*chart), kMiniFrameSwitchLow, kMiniFrameSwitchHigh);
    if (IsCreated())
        pushControls();
}

void CConfigMiniFrameDlg::bindControls()
{
    m_pChartBack = BindDlgItem<CColourPicker>(IDC_CHART_BACK);
    m_pChartText = BindDlgItem<CColourPicker>(IDC_CHART_TEXT);
    m_pXBack = BindDlgItem<CColourPicker>(IDC_X_AXIS_BACK);
    m_pXText = BindDlgItem<CColourPicker>(IDC_X_AXIS_TEXT);
    m_pYBack = BindDlgItem<CColourPicker>(IDC_Y_AXIS_BACK);
    m_pYText = BindDlgItem<CColourPicker>(IDC_Y_AXIS_TEXT);
    m_pVertGridColor = BindDlgItem<CColourPicker>(IDC_VERT_GRID_COLOR);
    m_pHorzGridColor = BindDlgItem<CColourPicker>(IDC_HORZ_GRID_COLOR);
    m_pVertGridStyle = BindDlgItem<CLineStyleComboBox>(IDC_VERT_GRID_STYLE);
    m_pVertGridThick = BindDlgItem<CLineThickComboBox>(IDC_VERT_GRID_THICK);
    m_pHorzGridStyle = BindDlgItem<CLineStyleComboBox>(IDC_HORZ_GRID_STYLE);
    m_pHorzGridThick = BindDlgItem<CLineThickComboBox>(IDC_HORZ_GRID_THICK);
    m_pOverlapSpin = BindDlgItem<CSpinButtonCtrl>(IDC_MAX_OVERLAP_SPIN);
    m_pSwitchSpin = BindDlgItem<CSpinButtonCtrl>(IDC_SWITCH_SEC_SPIN);
    m_pMarginDataSpin = BindDlgItem<CSpinButtonCtrl>(IDC_MARGIN_DATA_SPIN);
    m_pMarginPixelSpin = BindDlgItem<CSpinButtonCtrl>(IDC_MARGIN_PIXEL_SPIN);
    const std::pair<CSpinButtonCtrl*, UINT> buddies[] = {{m_pOverlapSpin, IDC_MAX_OVERLAP},
                                                         {m_pSwitchSpin, IDC_SWITCH_SEC},
                                                         {m_pMarginDataSpin, IDC_MARGIN_DATA},
                                                         {m_pMarginPixelSpin, IDC_MARGIN_PIXEL}};
    for (const auto& [spin, edit] : buddies) {
        if (spin)
            spin->SetBuddy(qobject_cast<QLineEdit*>(GetDlgItem(edit)));
    }

    compact::MakeRadioGroup(*this, kMiniFrameTitleKindRadios);
    compact::MakeRadioGroup(*this, kMiniFrameTitleLayoutRadios);
    compact::MakeRadioGroup(*this, compact::kMarginRadios);
    compact::SetReadOnly(*this, IDC_MAX_OVERLAP);
    compact::SetReadOnly(*this, IDC_SWITCH_SEC);
    compact::SetDigitsOnly(*this, IDC_MARGIN_DATA);
    compact::SetDigitsOnly(*this, IDC_MARGIN_PIXEL);

    const std::pair<CFlatComboBox*, void (CConfigMiniFrameDlg::*)()> combos[] = {
        {m_pVertGridStyle, &CConfigMiniFrameDlg::onVertGridStyle},
        {m_pVertGridThick, &CConfigMiniFrameDlg::onVertGridThick},
        {m_pHorzGridStyle, &CConfigMiniFrameDlg::onHorzGridStyle},
        {m_pHorzGridThick, &CConfigMiniFrameDlg::onHorzGridThick}};
    for (const auto& [combo, handler] : combos) {
        if (combo)
            connect(combo, &QComboBox::activated, this, [this, handler = handler] { (this->*handler)(); });
    }
    for (const UINT id : {IDC_MARGIN_DATA, IDC_MARGIN_PIXEL}) {
        if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(id)))
            connect(edit, &QLineEdit::textChanged, this, [this, id] { onMarginTextChanged(id); });
    }
}

BOOL CConfigMiniFrameDlg::OnInitDialog()
{
    CKDialog::OnInitDialog();
    bindControls();

    if (m_nTitleMode < 0) {
        m_bShowTitle = 0;
        enableTitleRadios(false);
        m_nTitleKind = 1;
    } else {
        m_bShowTitle = 1;
        enableTitleRadios(true);
        if (m_nTitleMode == 2)
            m_nTitleKind = 1;
        else if (m_nTitleMode == 0)
            m_nTitleKind = 0;
    }

    for (CLineStyleComboBox* styles : {m_pVertGridStyle, m_pHorzGridStyle}) {
        if (styles)
            styles->SetDefaultLineStyles(0, 14);
    }
    for (CLineThickComboBox* thicks : {m_pVertGridThick, m_pHorzGridThick}) {
        if (thicks)
            thicks->SetDefaultLineThicks(14);
    }
    if (m_pChart) {
        m_bShowScroll = m_pChart->m_frame.m_scrollBarShown;
        const CProperty_XLAYER& x = m_pChart->m_xLayer;
        m_pChartBack->SetColour(m_pChart->m_draw.m_backgroundColor);
        m_pChartText->SetColour(m_pChart->m_draw.m_textColor);
        m_pXBack->SetColour(x.m_backgroundColor);
        m_pXText->SetColour(x.m_textColor);
        m_pVertGridColor->SetColour(x.m_gridColor);
        m_pVertGridStyle->SetCurLineStyle(DWORD(x.m_gridStyle));
        m_pVertGridThick->SetCurLineThick(x.m_gridWeight);
        if (const CProperty_YLAYER* y = GetYLayer(0)) {
            m_pYBack->SetColour(y->m_backColor);
            m_pYText->SetColour(y->m_textColor);
            m_pHorzGridColor->SetColour(y->m_gridColor);
            m_pHorzGridStyle->SetCurLineStyle(DWORD(y->m_gridStyle));
            m_pHorzGridThick->SetCurLineThick(y->m_gridWeight);
        }
        m_bYAxis = m_pChart->m_frame.m_yAxisPresence != -1;
        m_bCrossHair = m_pChart->m_event.m_crossHairKind >= 0;
    }

    if (m_pOverlapSpin)
        m_pOverlapSpin->SetRange(kMiniFrameOverlapLow, kMiniFrameOverlapHigh);
    const QString file = SettingsFile();
    if (!file.isEmpty())
        m_nMaxOverlap = GetPrivateProfileInt(QStringLiteral("FASTMODE"), QStringLiteral("MaxOverlap"), 10, file);
    m_nMaxOverlap = std::clamp(m_nMaxOverlap, kMiniFrameOverlapLow, kMiniFrameOverlapHigh);
    if (m_pSwitchSpin)
        m_pSwitchSpin->SetRange(kMiniFrameSwitchLow, kMiniFrameSwitchHigh);
    enableMarginEdits();
    if (m_pMarginDataSpin)
        m_pMarginDataSpin->SetRange(0, compact::kMarginDataHigh);
    if (m_pMarginPixelSpin)
        m_pMarginPixelSpin->SetRange(0, kMiniFramePixelHigh);
    if (m_nPropertyType == kChangeTypeNoSwitch) {
        compact::EnableItem(*this, IDC_SWITCH_SEC, false);
        compact::EnableItem(*this, IDC_SWITCH_SEC_SPIN, false);
    }
    pushControls();
    return TRUE;
}

void CConfigMiniFrameDlg::enableTitleRadios(bool enable)
{
    for (const UINT id : kMiniFrameTitleRadios)
        compact::EnableItem(*this, id, enable);
}

void CConfigMiniFrameDlg::enableMarginEdits()
{
    if (m_nMarginUnit != 0 && m_nMarginUnit != 1)
        return;
    compact::EnableItem(*this, IDC_MARGIN_PIXEL, m_nMarginUnit == 1);
    compact::EnableItem(*this, IDC_MARGIN_DATA, m_nMarginUnit == 0);
}

void CConfigMiniFrameDlg::readControls()
{
    m_bShowTitle = compact::IsChecked(*this, IDC_TITLE_SHOW);
    m_nTitleKind = compact::RadioIndex(*this, kMiniFrameTitleKindRadios);
    m_nTitleLayout = compact::RadioIndex(*this, kMiniFrameTitleLayoutRadios);
    m_bShowScroll = compact::IsChecked(*this, IDC_SCROLL_SHOW);
    m_bVertGrid = compact::IsChecked(*this, IDC_VERT_GRID_SHOW);
    m_bHorzGrid = compact::IsChecked(*this, IDC_HORZ_GRID_SHOW);
    m_bXAxis = compact::IsChecked(*this, IDC_X_AXIS_SHOW);
    m_bYAxis = compact::IsChecked(*this, IDC_Y_AXIS_SHOW);
    m_bDragZoom = compact::IsChecked(*this, IDC_DRAG_ZOOM);
    m_bCrossHair = compact::IsChecked(*this, IDC_CROSS_HAIR);
    m_nMarginUnit = compact::RadioIndex(*this, compact::kMarginRadios);
    m_nMaxOverlap = miniFrameRangedEdit(*this, IDC_MAX_OVERLAP, m_nMaxOverlap, kMiniFrameOverlapLow, kMiniFrameOverlapHigh);
    m_nSwitchSec = miniFrameRangedEdit(*this, IDC_SWITCH_SEC, m_nSwitchSec, kMiniFrameSwitchLow, kMiniFrameSwitchHigh);
    m_nMarginData = miniFrameRangedEdit(*this, IDC_MARGIN_DATA, m_nMarginData, 0, compact::kMarginDataHigh);
    m_nMarginPixel = miniFrameRangedEdit(*this, IDC_MARGIN_PIXEL, m_nMarginPixel, 0, kMiniFramePixelHigh);
}

void CConfigMiniFrameDlg::pushControls()
{
    compact::SetChecked(*this, IDC_TITLE_SHOW, m_bShowTitle);
    compact::SetRadioIndex(*this, kMiniFrameTitleKindRadios, m_nTitleKind);
    compact::SetRadioIndex(*this, kMiniFrameTitleLayoutRadios, m_nTitleLayout);
    compact::SetChecked(*this, IDC_SCROLL_SHOW, m_bShowScroll);
    compact::SetChecked(*this, IDC_VERT_GRID_SHOW, m_bVertGrid);
    compact::SetChecked(*this, IDC_HORZ_GRID_SHOW, m_bHorzGrid);
    compact::SetChecked(*this, IDC_X_AXIS_SHOW, m_bXAxis);
    compact::SetChecked(*this, IDC_Y_AXIS_SHOW, m_bYAxis);
    compact::SetChecked(*this, IDC_DRAG_ZOOM, m_bDragZoom);
    compact::SetChecked(*this, IDC_CROSS_HAIR, m_bCrossHair);
    compact::SetRadioIndex(*this, compact::kMarginRadios, m_nMarginUnit);
    compact::SetEditInt(*this, IDC_MAX_OVERLAP, m_nMaxOverlap);
    compact::SetEditInt(*this, IDC_SWITCH_SEC, m_nSwitchSec);
    compact::SetEditInt(*this, IDC_MARGIN_DATA, m_nMarginData);
    compact::SetEditInt(*this, IDC_MARGIN_PIXEL, m_nMarginPixel);
}

void CConfigMiniFrameDlg::SavePropertyInfo()
{
    readControls();
    if (!m_pChart)
        return;
    CProperty_BASE& chart = *m_pChart;
    chart.m_draw.m_titleDisplay = m_nTitleMode;
    // A layout, unit, style or thickness no control offers is kept as the record holds it.
    if (m_nTitleLayout >= 0)
        compact::TitleLayout(chart) = m_nTitleLayout;
    m_nApplyCode = 0;
    chart.m_frame.m_scrollBarShown = m_bShowScroll;

    chart.m_draw.m_backgroundColor = m_pChartBack->GetColour();
    chart.m_draw.m_textColor = m_pChartText->GetColour();
    CProperty_XLAYER& x = chart.m_xLayer;
    x.m_backgroundColor = m_pXBack->GetColour();
    x.m_textColor = m_pXText->GetColour();
    x.m_gridColor = m_pVertGridColor->GetColour();

    chart.m_frame.m_xAxisShown = m_bXAxis;
    x.m_gridShown = m_bVertGrid;
    if (const int style = int(m_pVertGridStyle->GetCurLineStyle()); style >= 0)
        x.m_gridStyle = style;
    if (const int thick = m_pVertGridThick->GetCurLineThick(); thick >= 0)
        x.m_gridWeight = thick;

    const int horzStyle = int(m_pHorzGridStyle->GetCurLineStyle());
    const int horzThick = m_pHorzGridThick->GetCurLineThick();
    for (int i = 0; i < chart.GetYLayerSize(); ++i) {
        CProperty_YLAYER* y = GetYLayer(i);
        y->m_textColor = m_pYText->GetColour();
        y->m_backColor = m_pYBack->GetColour();
        y->m_gridColor = m_pHorzGridColor->GetColour();
        y->m_horizontalGrid = m_bHorzGrid;
        if (horzStyle >= 0)
            y->m_gridStyle = horzStyle;
        if (horzThick >= 0)
            y->m_gridWeight = horzThick;
    }

    chart.m_frame.m_yAxisPresence = yAxisPosition();

    const QString file = SettingsFile();
    if (!file.isEmpty())
        WritePrivateProfileString(QStringLiteral("FASTMODE"), QStringLiteral("MaxOverlap"),
                                  QString::number(m_nMaxOverlap), file);

    chart.m_event.m_dragZoom = m_bDragZoom;
    chart.m_event.m_crossHairKind = m_bCrossHair ? 2 : -1;
    if (m_nMarginUnit >= 0)
        chart.m_draw.m_rightMarginKind = m_nMarginUnit;
    chart.m_draw.m_rightMarginRecords = m_nMarginData;
    chart.m_draw.m_rightMarginPixels = m_nMarginPixel;
    if (m_nPropertyType != kChangeTypeNoSwitch)
        compact::AutoSwitchSec(chart) = m_nSwitchSec;
}

int CConfigMiniFrameDlg::yAxisPosition() const
{
    // A hidden axis shown again goes to the default place when the record had none.
    if (!m_bYAxis)
        return -1;
    return m_nSavedYAxisPos == -1 ? 3 : m_nSavedYAxisPos;
}

void CConfigMiniFrameDlg::sendToNotifyWindow(WPARAM wParam, LPARAM lParam)
{
    if (const HWND window = WindowFromObject(m_pParentWnd))
        SendMessage(window, WM_CHART_PROPERTY_CHANGE, wParam, lParam);
}

void CConfigMiniFrameDlg::sendToOwner(WPARAM wParam, LPARAM lParam)
{
    QWidget* parent = parentWidget();
    if (const HWND window = parent ? WindowFromObject(parent->window()) : 0)
        SendMessage(window, WM_CHART_PROPERTY_CHANGE, wParam, lParam);
}

void CConfigMiniFrameDlg::onApply()
{
    SavePropertyInfo();
    sendToNotifyWindow(8, m_nApplyCode);
    m_nApplyCode = -1;
}

void CConfigMiniFrameDlg::OnOK()
{
    readControls();
    CKDialog::OnOK();
}

void CConfigMiniFrameDlg::keyPressEvent(QKeyEvent* event)
{
    if (compact::IsEnterOrEscape(event->key())) {
        event->accept();
        return;
    }
    CKDialog::keyPressEvent(event);
}

void CConfigMiniFrameDlg::onTitleShow()
{
    readControls();
    if (m_bShowTitle) {
        enableTitleRadios(true);
        m_nTitleMode = m_nTitleKind == 0 ? 0 : m_nTitleKind + 1;
    } else {
        m_nTitleMode = -1;
        enableTitleRadios(false);
    }
    pushControls();
    if (m_pChart)
        m_pChart->m_draw.m_titleDisplay = m_nTitleMode;
}

void CConfigMiniFrameDlg::onTitleKind(int kind)
{
    readControls();
    m_nTitleMode = kind == 0 ? m_nTitleKind : m_nTitleKind + 1;
    if (m_pChart)
        m_pChart->m_draw.m_titleDisplay = m_nTitleMode;
}

void CConfigMiniFrameDlg::onVertGridStyle()
{
    readControls();
    const int style = int(m_pVertGridStyle->GetCurLineStyle());
    if (!m_pChart || style < 0)
        return;
    CProperty_XLAYER& x = m_pChart->m_xLayer;
    x.m_gridStyle = style;
    if (compact::IsDashedStyle(style) && x.m_gridWeight > 1) {
        x.m_gridWeight = 1;
        m_pVertGridThick->SetCurLineThick(1);
    }
}

void CConfigMiniFrameDlg::onVertGridThick()
{
    readControls();
    const int thick = m_pVertGridThick->GetCurLineThick();
    if (!m_pChart || thick < 0)
        return;
    CProperty_XLAYER& x = m_pChart->m_xLayer;
    x.m_gridWeight = thick;
    if (compact::IsDashedStyle(x.m_gridStyle) && thick > 1) {
        x.m_gridStyle = 0;
        m_pVertGridStyle->SetCurLineStyle(0);
    }
}

void CConfigMiniFrameDlg::onHorzGridStyle()
{
    readControls();
    const int style = int(m_pHorzGridStyle->GetCurLineStyle());
    if (!m_pChart || style < 0)
        return;
    for (int i = 0; i < m_pChart->GetYLayerSize(); ++i) {
        CProperty_YLAYER* y = GetYLayer(i);
        y->m_gridStyle = style;
        if (compact::IsDashedStyle(style) && y->m_gridWeight > 1) {
            y->m_gridWeight = 1;
            m_pHorzGridThick->SetCurLineThick(1);
        }
    }
}

void CConfigMiniFrameDlg::onHorzGridThick()
{
    readControls();
    const int thick = m_pHorzGridThick->GetCurLineThick();
    if (!m_pChart || thick < 0)
        return;
    for (int i = 0; i < m_pChart->GetYLayerSize(); ++i) {
        CProperty_YLAYER* y = GetYLayer(i);
        y->m_gridWeight = thick;
        if (compact::IsDashedStyle(y->m_gridStyle) && thick > 1) {
            y->m_gridStyle = 0;
            m_pHorzGridStyle->SetCurLineStyle(0);
        }
    }
}

void CConfigMiniFrameDlg::onMarginUnit(int unit)
{
    readControls();
    enableMarginEdits();
    if (m_pChart)
        m_pChart->m_draw.m_rightMarginKind = unit;
}

void CConfigMiniFrameDlg::onMarginTextChanged(UINT id)
{
    // Filling the controls while the dialog opens writes nothing back.
    const std::optional<int> value = compact::EditInt(*this, id);
    if (!value || !isVisible() || !m_pChart)
        return;
    // The value stays with the record when the edit is emptied afterwards.
    if (id == IDC_MARGIN_DATA) {
        m_nMarginData = std::clamp(*value, 0, compact::kMarginDataHigh);
        m_pChart->m_draw.m_rightMarginRecords = m_nMarginData;
    } else {
        m_nMarginPixel = std::clamp(*value, 0, kMiniFramePixelHigh);
        m_pChart->m_draw.m_rightMarginPixels = m_nMarginPixel;
    }
}

void CConfigMiniFrameDlg::OnCommand(UINT id)
{
    CProperty_BASE* chart = m_pChart;
    switch (id) {
    case IDC_APPLY:
        onApply();
        return;
    case IDC_OK:
        onApply();
        sendToOwner(1, -1);
        OnOK();
        return;
    case IDC_CLOSE:
        sendToOwner(0, -1);
        CKDialog::OnCancel();
        return;
    case IDC_TITLE_SHOW:
        onTitleShow();
        return;
    case IDC_TITLE_KIND_NAME:
        onTitleKind(0);
        return;
    case IDC_TITLE_KIND_VALUE:
        onTitleKind(1);
        return;
    case IDC_TITLE_LAYOUT_AUTO:
    case IDC_TITLE_LAYOUT_LINES:
    case IDC_TITLE_LAYOUT_ONE:
        if (chart)
            compact::TitleLayout(*chart) = int(std::find(kMiniFrameTitleLayoutRadios.begin(), kMiniFrameTitleLayoutRadios.end(), id) -
                                               kMiniFrameTitleLayoutRadios.begin());
        return;
    case IDC_MARGIN_DATA_UNIT:
        onMarginUnit(0);
        return;
    case IDC_MARGIN_PIXEL_UNIT:
        onMarginUnit(1);
        return;
    default:
        break;
    }
    const bool known = id == IDC_VERT_GRID_SHOW || id == IDC_HORZ_GRID_SHOW || id == IDC_X_AXIS_SHOW ||
                       id == IDC_Y_AXIS_SHOW || id == IDC_DRAG_ZOOM || id == IDC_CROSS_HAIR;
    if (!known) {
        CKDialog::OnCommand(id);
        return;
    }
    readControls();
    if (!chart)
        return;
    switch (id) {
    case IDC_VERT_GRID_SHOW:
        chart->m_xLayer.m_gridShown = m_bVertGrid;
        break;
    case IDC_HORZ_GRID_SHOW:
        for (int i = 0; i < chart->GetYLayerSize(); ++i)
            GetYLayer(i)->m_horizontalGrid = m_bHorzGrid;
        break;
    case IDC_X_AXIS_SHOW:
        chart->m_frame.m_xAxisShown = m_bXAxis;
        break;
    case IDC_Y_AXIS_SHOW:
        chart->m_frame.m_yAxisPresence = yAxisPosition();
        break;
    case IDC_DRAG_ZOOM:
        chart->m_event.m_dragZoom = m_bDragZoom;
        break;
    case IDC_CROSS_HAIR:
        chart->m_event.m_crossHairKind = m_bCrossHair ? 2 : -1;
        break;
    }
}
