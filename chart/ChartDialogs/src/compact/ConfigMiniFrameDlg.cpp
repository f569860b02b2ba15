/*
 * Edits the settings of one chart record in a dialog: values go from the record into members, from
 * there into the controls, and back again when the user makes a choice. SetChart hands over the
 * record and has to run before the dialog opens for OnInitDialog to find anything to load. The
 * handlers call readControls first, so that members are current before one is changed or pushed
 * back. Clicks on title, grid, axis, margin, drag zoom and cross hair items reach the record at
 * once, while the overlap number and the switch interval wait for SavePropertyInfo, which Apply
 * and OK run.
 */
#include "ChartDialogs/ConfigMiniFrameDlg.h"

#include "ChartDialogs/DialogResources.h"
#include "ChartDialogs/MiniConfigIds.h"
#include "ChartDialogs/PropertyBASE.h"
#include "compact/CompactControls.h"
#include "compact/CompactRecordFields.h"
#include "compact/ScreenControls.h"
#include "compact/SpinButtonCtrl.h"

#include "ChartKernel/ChartMessages.h"

#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"

#include "platform/Profile.h"
#include "platform/Window.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <array>
#include <tuple>

using namespace mini_ids;

namespace {

// The place of an id in the list is the number that RadioIndex reads and SetRadioIndex shows: 0
// for the name, 1 for name and value. Reordering the ids changes what gets stored.
constexpr std::array<UINT, 2> kMiniFrameTitleKindRadios = {IDC_MINI_TITLE_KIND_NAME, IDC_MINI_TITLE_KIND_VALUE};
// The order has to agree with the numbers OnCommand writes for these ids: 0 auto, 1 lines, 2 one.
constexpr std::array<UINT, 3> kMiniFrameTitleLayoutRadios = {IDC_MINI_TITLE_LAYOUT_AUTO, IDC_MINI_TITLE_LAYOUT_LINES,
                                                             IDC_MINI_TITLE_LAYOUT_ONE};
// Both title groups in one list, for enabling them together; a radio added to either group belongs
// here too.
constexpr std::array<UINT, 5> kMiniFrameTitleRadios = {IDC_MINI_TITLE_KIND_NAME, IDC_MINI_TITLE_KIND_VALUE,
                                                       IDC_MINI_TITLE_LAYOUT_AUTO, IDC_MINI_TITLE_LAYOUT_LINES,
                                                       IDC_MINI_TITLE_LAYOUT_ONE};

// Each pair of limits feeds both the spin's range and the clamp of the edit's number, which keeps
// the two in agreement.
constexpr int kMiniFrameOverlapLow = 1, kMiniFrameOverlapHigh = 10;
constexpr int kMiniFrameSwitchLow = 1, kMiniFrameSwitchHigh = 60;
constexpr int kMiniFramePixelHigh = 200;

// The edit's number inside the range; the previous value when the edit holds none.
int miniFrameRangedEdit(const CDialog& dialog, UINT id, int previous, int low, int high)
{
    // The previous value is clamped as well. With limits 1 and 60, an edit holding 75 gives 60,
    // and an empty edit with 5 before it gives 5.
    return std::clamp(compact::EditInt(dialog, id).value_or(previous), low, high);
}

} // namespace

CConfigMiniFrameDlg::CConfigMiniFrameDlg(QWidget* parent)
    : CKDialog(IDD_CONFIG_MINI_FRAME, parent), m_pScreen(std::make_unique<compact::ScreenControls>())
{
}

// Defined here, where ScreenControls is a complete type, because the unique_ptr needs that to
// delete it.
CConfigMiniFrameDlg::~CConfigMiniFrameDlg() = default;

int CConfigMiniFrameDlg::DoModal()
{
    // A local, so that it lives for the whole modal run and ends only after DoModal has its
    // result.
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

// Keeps the bare pointer without owning the record, and handlers write through it, so the record
// has to outlive its use here. A null chart detaches the dialog and leaves the members at their
// earlier values.
void CConfigMiniFrameDlg::SetChart(CProperty_BASE* chart)
{
    m_pChart = chart;
    if (!chart)
        return;
    m_nTitleMode = chart->m_draw.m_titleDisplay;
    m_nTitleLayout = compact::TitleLayout(*chart);
    m_pScreen->TakeValues(*chart);
    m_bDragZoom = chart->m_event.m_dragZoom;
    // Shown as it will be stored; a disabled interval is written back as the record holds it.
    m_nSwitchSec = std::clamp(compact::AutoSwitchSec(*chart), kMiniFrameSwitchLow, kMiniFrameSwitchHigh);
    // Before the dialog is created there are no controls to fill; OnInitDialog pushes the values
    // then.
    if (IsCreated())
        pushControls();
}

// Looks up controls and connects their signals. It runs once per creation, before anything uses
// m_pOverlapSpin, m_pSwitchSpin or the combos of m_pScreen.
void CConfigMiniFrameDlg::bindControls()
{
    compact::ScreenControls& screen = *m_pScreen;
    screen.Bind(*this, IDC_MINI_Y_AXIS_BACK, kMiniFramePixelHigh);
    m_pOverlapSpin = BindDlgItem<CSpinButtonCtrl>(IDC_MINI_MAX_OVERLAP_SPIN);
    m_pSwitchSpin = BindDlgItem<CSpinButtonCtrl>(IDC_MINI_SWITCH_SEC_SPIN);
    m_pOverlapSpin->SetBuddy(qobject_cast<QLineEdit*>(GetDlgItem(IDC_MINI_MAX_OVERLAP)));
    m_pSwitchSpin->SetBuddy(qobject_cast<QLineEdit*>(GetDlgItem(IDC_MINI_SWITCH_SEC)));
    compact::MakeRadioGroup(*this, kMiniFrameTitleKindRadios);
    compact::MakeRadioGroup(*this, kMiniFrameTitleLayoutRadios);
    // These two numbers are not typed, only stepped by their spins.
    compact::SetReadOnly(*this, IDC_MINI_MAX_OVERLAP);
    compact::SetReadOnly(*this, IDC_MINI_SWITCH_SEC);

    // Each entry gives the list, whether it belongs to the horizontal grid, and whether it chooses
    // the style rather than the thickness. The two flags become the arguments of onGridChoice.
    const std::tuple<CFlatComboBox*, bool, bool> combos[] = {{screen.m_pVertGridStyle, false, true},
                                                             {screen.m_pVertGridThick, false, false},
                                                             {screen.m_pHorzGridStyle, true, true},
                                                             {screen.m_pHorzGridThick, true, false}};
    for (const auto& [combo, horizontal, style] : combos) {
        connect(combo, &QComboBox::activated, this,
                [this, horizontal = horizontal, style = style] { onGridChoice(horizontal, style); });
    }
    // textChanged also fires when code sets the text, so onMarginTextChanged has to tell filling
    // from typing.
    for (const UINT id : {IDC_MINI_MARGIN_DATA, IDC_MINI_MARGIN_PIXEL}) {
        if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(id)))
            connect(edit, &QLineEdit::textChanged, this, [this, id] { onMarginTextChanged(id); });
    }
}

// Derives the check and radio states from the record, sets the limits, and pushes everything to
// the controls last, when all members are final.
BOOL CConfigMiniFrameDlg::OnInitDialog()
{
    CKDialog::OnInitDialog();
    bindControls();

    // A negative title mode means no title. The kind is then preset to 1, so ticking the title
    // check later starts with name and value.
    if (m_nTitleMode < 0) {
        m_bShowTitle = 0;
        enableTitleRadios(false);
        m_nTitleKind = 1;
    } else {
        m_bShowTitle = 1;
        enableTitleRadios(true);
        // Mode 2 is kind 1 and mode 0 is kind 0; another mode leaves m_nTitleKind as it was.
        if (m_nTitleMode == 2)
            m_nTitleKind = 1;
        else if (m_nTitleMode == 0)
            m_nTitleKind = 0;
    }

    if (m_pChart) {
        m_pScreen->m_bShowScroll = m_pChart->m_frame.m_scrollBarShown != 0;
        m_pScreen->LoadControls(*m_pChart);
        // Set after LoadControls, so that this is the value pushControls shows. A presence of -1
        // is the unticked state; other values tick the check.
        m_pScreen->m_bYAxis = m_pChart->m_frame.m_yAxisPresence != -1;
        m_bCrossHair = m_pChart->m_event.m_crossHairKind >= 0;
    }

    m_pOverlapSpin->SetRange(kMiniFrameOverlapLow, kMiniFrameOverlapHigh);
    const QString file = SettingsFile();
    if (!file.isEmpty())
        m_nMaxOverlap = GetPrivateProfileInt(QStringLiteral("FASTMODE"), QStringLiteral("MaxOverlap"), 10, file);
    // The file may hold a number outside the limits: 25 becomes 10 and 0 becomes 1. A missing
    // entry reads as 10.
    m_nMaxOverlap = std::clamp(m_nMaxOverlap, kMiniFrameOverlapLow, kMiniFrameOverlapHigh);
    m_pSwitchSpin->SetRange(kMiniFrameSwitchLow, kMiniFrameSwitchHigh);
    m_pScreen->EnableMarginEdits(*this);
    // This property type has no interval to set, and SavePropertyInfo tests the same type before
    // writing it.
    if (m_nPropertyType == kChangeTypeNoSwitch) {
        compact::EnableItem(*this, IDC_MINI_SWITCH_SEC, false);
        compact::EnableItem(*this, IDC_MINI_SWITCH_SEC_SPIN, false);
    }
    pushControls();
    return TRUE;
}

void CConfigMiniFrameDlg::enableTitleRadios(bool enable)
{
    for (const UINT id : kMiniFrameTitleRadios)
        compact::EnableItem(*this, id, enable);
}

// Refreshes the members from the controls. m_nTitleMode is not among them: it has no control of
// its own and is kept by the title handlers.
void CConfigMiniFrameDlg::readControls()
{
    m_bShowTitle = compact::IsChecked(*this, IDC_MINI_TITLE_SHOW);
    m_nTitleKind = compact::RadioIndex(*this, kMiniFrameTitleKindRadios);
    m_nTitleLayout = compact::RadioIndex(*this, kMiniFrameTitleLayoutRadios);
    m_pScreen->Read(*this);
    m_bDragZoom = compact::IsChecked(*this, IDC_MINI_DRAG_ZOOM);
    m_bCrossHair = compact::IsChecked(*this, IDC_MINI_CROSS_HAIR);
    m_nMaxOverlap =
        miniFrameRangedEdit(*this, IDC_MINI_MAX_OVERLAP, m_nMaxOverlap, kMiniFrameOverlapLow, kMiniFrameOverlapHigh);
    m_nSwitchSec =
        miniFrameRangedEdit(*this, IDC_MINI_SWITCH_SEC, m_nSwitchSec, kMiniFrameSwitchLow, kMiniFrameSwitchHigh);
}

// The counterpart of readControls. Call that first while the dialog is in use, or older member
// values replace what the user has just entered.
void CConfigMiniFrameDlg::pushControls()
{
    compact::SetChecked(*this, IDC_MINI_TITLE_SHOW, m_bShowTitle);
    compact::SetRadioIndex(*this, kMiniFrameTitleKindRadios, m_nTitleKind);
    compact::SetRadioIndex(*this, kMiniFrameTitleLayoutRadios, m_nTitleLayout);
    m_pScreen->Push(*this);
    compact::SetChecked(*this, IDC_MINI_DRAG_ZOOM, m_bDragZoom);
    compact::SetChecked(*this, IDC_MINI_CROSS_HAIR, m_bCrossHair);
    compact::SetEditInt(*this, IDC_MINI_MAX_OVERLAP, m_nMaxOverlap);
    compact::SetEditInt(*this, IDC_MINI_SWITCH_SEC, m_nSwitchSec);
}

// Writes all settings to the record and the overlap number to the settings file. Without a chart
// only the members are refreshed, and neither the file nor m_nApplyCode changes.
void CConfigMiniFrameDlg::SavePropertyInfo()
{
    readControls();
    if (!m_pChart)
        return;
    CProperty_BASE& chart = *m_pChart;
    chart.m_draw.m_titleDisplay = m_nTitleMode;
    // A layout no radio offers is kept as the record holds it.
    if (m_nTitleLayout >= 0)
        compact::TitleLayout(chart) = m_nTitleLayout;
    m_nApplyCode = 0;
    m_pScreen->Store(chart);

    const QString file = SettingsFile();
    if (!file.isEmpty())
        WritePrivateProfileString(QStringLiteral("FASTMODE"), QStringLiteral("MaxOverlap"),
                                  QString::number(m_nMaxOverlap), file);

    chart.m_event.m_dragZoom = m_bDragZoom;
    // Only shown or not shown is kept: a ticked check stores 2 and an unticked one -1, while
    // loading takes any kind from 0 up as ticked.
    chart.m_event.m_crossHairKind = m_bCrossHair ? 2 : -1;
    // A disabled interval is written back as the record holds it.
    if (m_nPropertyType != kChangeTypeNoSwitch)
        compact::AutoSwitchSec(chart) = m_nSwitchSec;
}

void CConfigMiniFrameDlg::sendToNotifyWindow(WPARAM wParam, LPARAM lParam)
{
    if (const HWND window = WindowFromObject(m_pParentWnd))
        SendMessage(window, WM_CHART_PROPERTY_CHANGE, wParam, lParam);
}

void CConfigMiniFrameDlg::sendToOwner(WPARAM wParam, LPARAM lParam)
{
    // The owner is the top-level window around the parent widget, which need not be the window
    // that m_pParentWnd names. Without a parent nothing is sent.
    QWidget* parent = parentWidget();
    if (const HWND window = parent ? WindowFromObject(parent->window()) : 0)
        SendMessage(window, WM_CHART_PROPERTY_CHANGE, wParam, lParam);
}

// Stores first, then notifies, so the receiver finds the new values in the record. The code is 0
// after a save with a chart and returns to -1 once it has been sent.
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
    // Enter and Escape are swallowed here, so they do not reach the base class's key handling; the
    // dialog is left through its buttons.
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
        // Kind 0 gives mode 0 and kind 1 gives mode 2, the reverse of the mapping in OnInitDialog.
        m_nTitleMode = m_nTitleKind == 0 ? 0 : m_nTitleKind + 1;
    } else {
        m_nTitleMode = -1;
        enableTitleRadios(false);
    }
    pushControls();
    if (m_pChart)
        m_pChart->m_draw.m_titleDisplay = m_nTitleMode;
}

// Relies on the clicked radio being checked already when readControls runs: the name then gives 0,
// and name with value gives 1 + 1 = 2.
void CConfigMiniFrameDlg::onTitleKind(int kind)
{
    readControls();
    m_nTitleMode = kind == 0 ? m_nTitleKind : m_nTitleKind + 1;
    if (m_pChart)
        m_pChart->m_draw.m_titleDisplay = m_nTitleMode;
}

// Stores a grid's style or thickness and keeps the pair compatible in both the record and the
// lists. The connected signal, activated, comes only from the user's choice, so changing the other
// list in here does not start a second round.
void CConfigMiniFrameDlg::onGridChoice(bool horizontal, bool style)
{
    readControls();
    const compact::ScreenControls& screen = *m_pScreen;
    CLineStyleComboBox* styles = horizontal ? screen.m_pHorzGridStyle : screen.m_pVertGridStyle;
    CLineThickComboBox* thicks = horizontal ? screen.m_pHorzGridThick : screen.m_pVertGridThick;
    const int chosen = style ? int(styles->GetCurLineStyle()) : thicks->GetCurLineThick();
    // A negative choice means the list has nothing selected, and the layers keep what they have.
    if (!m_pChart || chosen < 0)
        return;
    // The dash rule: a dashed style is drawn one pixel wide, so one of the pair gives way.
    const auto take = [&](auto& layer) {
        // The newest choice wins. On a grid of thickness 3, choosing a dashed style sets the
        // thickness to 1; on a dashed grid, choosing thickness 2 sets the style to 0. Each layer
        // is judged by its own values, and one that has to give way is enough to change the list.
        if (style) {
            layer.m_gridStyle = chosen;
            if (compact::IsDashedStyle(chosen) && layer.m_gridWeight > 1) {
                layer.m_gridWeight = 1;
                thicks->SetCurLineThick(1);
            }
        } else {
            layer.m_gridWeight = chosen;
            if (compact::IsDashedStyle(layer.m_gridStyle) && chosen > 1) {
                layer.m_gridStyle = 0;
                styles->SetCurLineStyle(0);
            }
        }
    };
    // Vertical grid lines belong to the single X layer, horizontal ones to each Y layer, so a
    // horizontal choice is applied to them all.
    if (!horizontal) {
        take(m_pChart->m_xLayer);
        return;
    }
    for (int i = 0; i < m_pChart->GetYLayerSize(); ++i)
        take(*GetYLayer(i));
}

void CConfigMiniFrameDlg::onMarginUnit(int unit)
{
    // Reads the clicked unit into the screen members before the margin edits are enabled to match.
    readControls();
    m_pScreen->EnableMarginEdits(*this);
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
    compact::ScreenControls& screen = *m_pScreen;
    // Only the stored number is limited, the typed text stays: 500 in the pixel edit stores 200.
    if (id == IDC_MINI_MARGIN_DATA) {
        screen.m_nMarginData = std::clamp(*value, 0, compact::kMarginDataHigh);
        m_pChart->m_draw.m_rightMarginRecords = screen.m_nMarginData;
    } else {
        screen.m_nMarginPixel = std::clamp(*value, 0, kMiniFramePixelHigh);
        m_pChart->m_draw.m_rightMarginPixels = screen.m_nMarginPixel;
    }
}

// Handles clicks in two stages. The first switch takes buttons and radios that have their own way
// of reading and storing; the checks after it share one readControls and then store one field
// each.
void CConfigMiniFrameDlg::OnCommand(UINT id)
{
    CProperty_BASE* chart = m_pChart;
    switch (id) {
    case IDC_MINI_APPLY:
        onApply();
        return;
    // Apply comes first, so the record is saved and announced before the owner hears of the
    // closing and the dialog ends.
    case IDC_MINI_OK:
        onApply();
        sendToOwner(1, -1);
        OnOK();
        return;
    // Tells the owner with 0 where OK sends 1, and saves nothing more. Choices the handlers have
    // already stored stay in the record.
    case IDC_MINI_CLOSE:
        sendToOwner(0, -1);
        CKDialog::OnCancel();
        return;
    case IDC_MINI_TITLE_SHOW:
        onTitleShow();
        return;
    case IDC_MINI_TITLE_KIND_NAME:
        onTitleKind(0);
        return;
    case IDC_MINI_TITLE_KIND_VALUE:
        onTitleKind(1);
        return;
    // Writes the record only; m_nTitleLayout catches up at the next readControls.
    case IDC_MINI_TITLE_LAYOUT_AUTO:
    case IDC_MINI_TITLE_LAYOUT_LINES:
    case IDC_MINI_TITLE_LAYOUT_ONE:
        if (chart)
            compact::TitleLayout(*chart) = id == IDC_MINI_TITLE_LAYOUT_AUTO    ? 0
                                           : id == IDC_MINI_TITLE_LAYOUT_LINES ? 1
                                                                               : 2;
        return;
    case IDC_MINI_MARGIN_DATA_UNIT:
        onMarginUnit(0);
        return;
    case IDC_MINI_MARGIN_PIXEL_UNIT:
        onMarginUnit(1);
        return;
    default:
        break;
    }
    // A check that should store its field at once needs its id both here and in the switch below;
    // other ids go to the base class.
    const bool known = id == IDC_MINI_VERT_GRID_SHOW || id == IDC_MINI_HORZ_GRID_SHOW || id == IDC_MINI_X_AXIS_SHOW ||
                       id == IDC_MINI_Y_AXIS_SHOW || id == IDC_MINI_DRAG_ZOOM || id == IDC_MINI_CROSS_HAIR;
    if (!known) {
        CKDialog::OnCommand(id);
        return;
    }
    readControls();
    if (!chart)
        return;
    switch (id) {
    case IDC_MINI_VERT_GRID_SHOW:
        chart->m_xLayer.m_gridShown = m_pScreen->m_bVertGrid;
        break;
    case IDC_MINI_HORZ_GRID_SHOW:
        for (int i = 0; i < chart->GetYLayerSize(); ++i)
            GetYLayer(i)->m_horizontalGrid = m_pScreen->m_bHorzGrid;
        break;
    case IDC_MINI_X_AXIS_SHOW:
        chart->m_frame.m_xAxisShown = m_pScreen->m_bXAxis;
        break;
    case IDC_MINI_Y_AXIS_SHOW:
        chart->m_frame.m_yAxisPresence = m_pScreen->YAxisPosition();
        break;
    case IDC_MINI_DRAG_ZOOM:
        chart->m_event.m_dragZoom = m_bDragZoom;
        break;
    case IDC_MINI_CROSS_HAIR:
        chart->m_event.m_crossHairKind = m_bCrossHair ? 2 : -1;
        break;
    }
}
