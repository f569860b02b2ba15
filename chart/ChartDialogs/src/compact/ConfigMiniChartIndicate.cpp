// The single-page object dialog: the host's set-up, the start-up (controls, the hidden
// preview, the kinds' defaults, the selected object), the timed message, the records of
// the selection, the page against the preview, the buttons, the messages and the drag image.
#include "ChartDialogs/ConfigMiniChartIndicate.h"

#include "compact/MiniIndicateSupport.h"
#include "framework/UserOpacity.h"
#include "objects/IndicaControls.h"

#include "ChartDialogs/MessageDlg.h"
#include "ChartDialogs/PreviewChart.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartDialogs/RecordFields.h"
#include "ChartWidgets/NumberEditBox.h"
#include "ChartWidgets/WidgetMessages.h"
#include "ChartWidgets/XListMessages.h"

#include "platform/WinStyles.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

namespace mini_indicate_dialog {

constexpr WPARAM kChangeCode = 8;
constexpr int kSampleBars = 40;
constexpr int kPricePane = 0;
constexpr int kComparisonChart = 3;

// Record index of a layer's list of one kind; null for a layer or index the chart lacks.
template <class Record>
Record* ObjectOf(CProperty_BASE* chart, int layer, CPropertyList<Record> CProperty_YLAYER::*list, int index)
{
    // A negative layer is stopped before GetYLayer is asked, and a null answer from it is handled.
    // The result is the chart's own record, not a copy, so edits through it change the chart. For
    // a list of 2 records, index 1 is found while -1 and 2 give null.
    CProperty_YLAYER* y = chart && layer >= 0 ? chart->GetYLayer(layer) : nullptr;
    return y && index >= 0 && index < (y->*list).size() ? &(y->*list)[index] : nullptr;
}

} // namespace mini_indicate_dialog

CConfigMiniChartIndicate::CConfigMiniChartIndicate(QWidget* parent)
    : CConfigMiniChartObjectDlg(mini_indicate_ids::IDD_CONFIG_MINI_CHART_INDICATE, parent)
{
}

CConfigMiniChartIndicate::~CConfigMiniChartIndicate()
{
    // OnDestroy clears the image too; a second call finds a null pointer and does nothing.
    DragImageClear();
}

// On layer 0 a host index of 3 becomes record 2, while on layer 1 it stays 3. The price object
// itself, 0 on layer 0, becomes -1, for which the record getters return null. The first argument
// is ignored.
void CConfigMiniChartIndicate::SetChartSELKindInfo(int, const QString& name, int kind, int layer, int index)
{
    m_strObjName = name;
    m_enObjKind = kind;
    m_nObjYLayer = layer;
    // The price layer's records are counted from 1 by the host (the price object is its 0).
    m_nObjIndex = layer == mini_indicate_dialog::kPricePane ? index - 1 : index;
    DoSelectChartObject(kind, name, layer, m_nObjIndex, -1);
}

// Sets the current selection and the original one to the same place. The m_strObjName and
// m_enObjKind that loadSelectedObject uses are left alone, so InitPage can move the selection
// without changing which object the dialog was opened for.
void CConfigMiniChartIndicate::DoSelectChartObject(int kind, const QString& name, int layer, int object, int)
{
    m_enSelKind = kind;
    m_strSelName = name;
    m_nOrgYLayer = m_nSelYLayer = layer;
    m_nOrgObject = m_nSelObject = object;
}

// The order matters: controls are bound before they are filled, the preview is set up before the
// kinds' defaults, and the selected object is loaded last, over those defaults.
BOOL CConfigMiniChartIndicate::OnInitDialog()
{
    CConfigMiniChartObjectDlg::OnInitDialog();
    bindControls();
    InitDialogCtrl();
    InitEmptyPreviewCtrl();
    InitXList();
    {
        // Lives only to the end of this block, so m_nFilling is under its control during the fills
        // but not while loadSelectedObject runs.
        const indica_controls::FillingControls filling(m_nFilling);
        InitIndicate();
        InitLogicOptimizeProperty();
        InitLogicSignalProperty();
        InitPattern();
        InitLogicRegionProperty();
    }
    // Comes after the fills, so the handlers connected here are not called by them.
    connectControls();
    loadSelectedObject();
    const QString caption = m_strObjName + QStringLiteral(" 설정");
    setWindowTitle(caption);
    SetSkinCaption(caption);
    // The base-line pane stays out of sight until "기준선설정 ▶".
    resize(width() - kBasePaneWidth, height());
    return TRUE;
}

void CConfigMiniChartIndicate::loadSelectedObject()
{
    using namespace mini_indicate;
    // Volume is recognised by its name before the kind is looked at, and its loader takes no
    // record.
    if (m_strObjName == QStringLiteral("거래량")) {
        LoadVolume_Ctrl();
        return;
    }
    // Each kind loads its own record: an index names a record among its kind's only.
    const QString& name = m_strObjName;
    switch (m_enObjKind) {
    case kStrategy: LoadOptimiDB_Ctrl(name, GetProperty_Optmi(m_nObjYLayer, m_nObjIndex)); break;
    case kSignal: LoadSignalDB_Ctrl(name, GetProperty_Signal(m_nObjYLayer, m_nObjIndex)); break;
    case kPattern: LoadPatternDB_Ctrl(name, GetProperty_Pattern(m_nObjYLayer, m_nObjIndex)); break;
    case kRegion: LoadRegionDB_Ctrl(name, GetProperty_Region(m_nObjYLayer, m_nObjIndex)); break;
    case kFill: LoadFillDB_Ctrl(name, GetProperty_Fill(m_nObjYLayer, m_nObjIndex)); break;
    // Any kind not named above is looked up among the indicators. As in the other cases, the
    // record passed is null when the layer or index does not exist.
    default: LoadIndicaDB_Ctrl(name, GetProperty_Indica(m_nObjYLayer, m_nObjIndex)); break;
    }
}

void CConfigMiniChartIndicate::InitDialogCtrl()
{
    m_pMessage = new CMessageDlg(this);
    m_pMessage->CreateMessageDlg(this);
    chart_dialogs::ApplyUserOpacity(*this, m_strPathChtUser, m_strChtTRNumber);
    // An id with no number edit box behind it is passed over.
    for (const UINT id : mini_indicate::IDC_VAR_EDIT) {
        if (auto* edit = indica_controls::Item<CNumberEditBox>(*this, id))
            edit->SetType(mini_indicate::kRealInput);
    }
}

void CConfigMiniChartIndicate::InitEmptyPreviewCtrl()
{
    m_pPreview.reset(CreatePreviewChart());
    if (!m_pPreview)
        return;
    // A preview whose window fails is dropped at once, so a non-null m_pPreview means a created
    // window and later code needs to test only the pointer. The window is a single pixel because
    // it is there to compute, not to be looked at.
    if (!m_pPreview->Create(WS_CHILD | WS_VISIBLE, QRect(0, 0, 1, 1), this, mini_indicate_ids::IDC_PREVIEW)) {
        m_pPreview.reset();
        return;
    }
    m_pPreview->CreateBlockChain(0);
    // Without a chart the preview still gets sample data, using period type 4 here and -1 for the
    // decimals below.
    m_pPreview->SetPacketPeriodType(m_pChart ? m_pChart->m_data.m_periodType : 4);
    m_pPreview->LoadTempData(mini_indicate_dialog::kSampleBars);
    m_pPreview->SetPacketFloatingPoint(m_pChart ? m_pChart->m_price.m_decimals : -1);
    m_pPreview->SetPathChtSys(m_strPathChtSys);
    m_pPreview->SetPathChtUser(m_strPathChtUser);
    m_pPreview->SetChtTRNumber(m_strChtTRNumber);
    m_pPreview->InitPreviewWnd();
    showChartInPreview();
}

void CConfigMiniChartIndicate::showChartInPreview()
{
    if (!m_pPreview || !m_pChart)
        return;
    // The preview settles what it is given: it computes on a copy, so that the chart's
    // record changes only by the user's edits.
    CProperty_BASE shown;
    shown.CopyProperty(m_pChart, 0, 1);
    m_pPreview->SetChartGlobalProperty(&shown, 0, 1);
}

// With init 0 this only refreshes the preview from the chart. Otherwise it also puts the whole
// chart record back to defaults, so everything needed from the old record must be read before
// CopyProperty overwrites it.
void CConfigMiniChartIndicate::InitPage(int init)
{
    using namespace mini_indicate_dialog;
    showChartInPreview();
    if (!init || !m_pPreview || !m_pChart)
        return;
    // A comparison chart with an indicator on the price layer, as the chart was.
    const bool comparison =
        chart_record::PriceKind(*m_pChart) == kComparisonChart && !m_pChart->m_price.m_indicators.isEmpty();
    m_enSelKind = mini_indicate::kIndicator;
    // Takes the axis setting from the chart's record while that still holds the old value.
    m_pPreview->InitFMChartProperty(m_pChart->m_frame.m_yAxisPresence);
    DoSelectChartObject(mini_indicate::kIndicator, QStringLiteral("가격이동평균"), 0, 0, 0);
    const CProperty_BASE defaults;
    // The defaults go into the chart first, and the preview's properties are then fetched into the
    // same record, so the reverse order would lose what the preview supplies.
    m_pChart->CopyProperty(&defaults, 0, 1);
    m_pPreview->GetChartGlobalProperty(m_pChart, 1);
    const int before = m_enPropertyAfter;
    // A comparison chart gives 5 whatever came before. Otherwise 0 becomes 1, 2 becomes 3 and any
    // other value becomes 4. OnApply sends the result to the chart window.
    m_enPropertyAfter = EnPropertyAfterType(comparison ? 5 : before == 0 ? 1 : before == 2 ? 3 : 4);
    // The records the controls showed are gone: none is kept, and the new selection shows.
    m_pCurIndica = nullptr;
    m_pCurOptimize = nullptr;
    m_pCurSignal = nullptr;
    m_pCurRegion = nullptr;
    m_pCurFill = nullptr;
    m_pCurPattern = nullptr;
    m_mapBaseRow.Clear();
    m_nCurBase = -1;
    // Before creation only the data and the selection are reset; there are no controls to load.
    if (IsCreated())
        LoadIndicaDB_Ctrl(m_strSelName, GetProperty_Indica(m_nSelYLayer, m_nSelObject));
}

// This and the five getters after it differ only in the list they search. They are const for the
// dialog only: the record returned can be changed.
CProperty_INDICA* CConfigMiniChartIndicate::GetProperty_Indica(int layer, int index) const
{
    return mini_indicate_dialog::ObjectOf(m_pChart, layer, &CProperty_YLAYER::m_indicators, index);
}

CProperty_OPTIMIZE* CConfigMiniChartIndicate::GetProperty_Optmi(int layer, int index) const
{
    return mini_indicate_dialog::ObjectOf(m_pChart, layer, &CProperty_YLAYER::m_strategies, index);
}

CProperty_SIGNAL* CConfigMiniChartIndicate::GetProperty_Signal(int layer, int index) const
{
    return mini_indicate_dialog::ObjectOf(m_pChart, layer, &CProperty_YLAYER::m_signals, index);
}

CProperty_PATTERN* CConfigMiniChartIndicate::GetProperty_Pattern(int layer, int index) const
{
    return mini_indicate_dialog::ObjectOf(m_pChart, layer, &CProperty_YLAYER::m_patterns, index);
}

CProperty_REGION* CConfigMiniChartIndicate::GetProperty_Region(int layer, int index) const
{
    return mini_indicate_dialog::ObjectOf(m_pChart, layer, &CProperty_YLAYER::m_regions, index);
}

CProperty_FILL* CConfigMiniChartIndicate::GetProperty_Fill(int layer, int index) const
{
    return mini_indicate_dialog::ObjectOf(m_pChart, layer, &CProperty_YLAYER::m_fills, index);
}

// Turns an index within the selected kind's list into one counted over the whole layer, by adding
// the sizes of the other kinds' lists and 1 for volume. For signal 1 on a layer with volume, 2
// indicators, 1 strategy and nothing else but signals, that is 1 + 1 + 2 + 1 = 5. The kind comes
// from m_enSelKind, so the selection must be set first.
int CConfigMiniChartIndicate::GetTotObjectIndex(const CProperty_YLAYER* layer, int index) const
{
    using namespace mini_indicate;
    if (!layer)
        return index;
    const int kind = m_enSelKind;
    int total = index;
    total += layer->m_hasVolume && kind != kVolume ? 1 : 0;
    total += IsIndicaTypeObject(kind) ? 0 : int(layer->m_indicators.size());
    total += kind == kStrategy ? 0 : int(layer->m_strategies.size());
    total += kind == kRegion ? 0 : int(layer->m_regions.size());
    total += kind == kFill ? 0 : int(layer->m_fills.size());
    total += kind == kSignal ? 0 : int(layer->m_signals.size());
    total += kind == kPattern ? 0 : int(layer->m_patterns.size());
    return total;
}

int CConfigMiniChartIndicate::GetVolumeBlockIndex() const
{
    if (!m_pChart)
        return -1;
    for (int i = 0; i < m_pChart->GetYLayerSize(); ++i) {
        const CProperty_YLAYER* layer = m_pChart->GetYLayer(i);
        // A missing or unnamed layer ends the search: if layer 1 has no name, volume on layer 2 is
        // not found and the result is -1.
        if (!layer || layer->GetName().isEmpty())
            return -1;
        if (layer->m_hasVolume == 1)
            return i;
    }
    return -1;
}

void CConfigMiniChartIndicate::DisplayUserMessage(const QString& text, int milliseconds)
{
    if (!m_pMessage)
        return;
    // A message on screen is not replaced: while one is visible a new text is dropped, and only an
    // empty text has an effect, hiding it.
    if (m_pMessage->isVisible()) {
        if (text.isEmpty())
            m_pMessage->hide();
        return;
    }
    if (text.isEmpty())
        return;
    m_pMessage->StartMessageDlg(text, QRect(), milliseconds);
    m_pMessage->show();
}

void CConfigMiniChartIndicate::OnCommand(UINT id)
{
    using namespace mini_indicate;
    using Handler = void (CConfigMiniChartIndicate::*)();
    struct Command {
        UINT id;
        Handler handler;
    };
    using D = CConfigMiniChartIndicate;
    // The number in a preset handler's name is not its array position: IDC_MA_PRESET[4], for
    // example, runs OnLogicButtonInit7. The first matching row wins, so an id should appear once.
    static constexpr Command kCommands[] = {
        {IDC_RESET_OBJECT, &D::OnLogicButtonInit},
        {IDC_SAVE_DEFAULT, &D::OnLogicButtonSave},
        {IDC_BASE_PANE_TOGGLE, &D::OnLogicButtonBaseline},
        {IDC_BASE_ADD, &D::OnLogicButtonBaseadd},
        {IDC_BASE_DELETE, &D::OnLogicButtonBasedel},
        {IDC_BASE_DELETE_ALL, &D::OnLogicButtonBasedelall},
        {IDC_BASE_LINE, &D::OnLogicRadioBaseLine},
        {IDC_BASE_UPPER, &D::OnLogicRadioBaseUpper},
        {IDC_BASE_LOWER, &D::OnLogicRadioBaseLower},
        {IDC_MA_RENEW, &D::OnLogicButtonNetApply},
        {IDC_MA_PRESET[0], &D::OnLogicButtonInit2},
        {IDC_MA_PRESET[1], &D::OnLogicButtonInit3},
        {IDC_MA_PRESET[2], &D::OnLogicButtonInit4},
        {IDC_MA_PRESET[3], &D::OnLogicButtonInit5},
        {IDC_MA_PRESET[4], &D::OnLogicButtonInit7},
        {IDC_MA_PRESET[5], &D::OnLogicButtonInit10},
        {IDC_DEFAULT_DECIMALS, &D::OnPropYlayerCheckFloating},
        {IDC_NAME_DEFAULT_DECIMALS, &D::OnPropYlayerCheckFloatingMa},
        {IDC_TITLE, &D::OnLogicCheckTitleshow},
        {IDC_NAME, &D::OnLogicCheckTitleshowMa},
        {IDC_DRAW_FILL, &D::OnLogicCheckFillbar},
        {IDC_DRAW_FILL2, &D::OnLogicCheckFillmount},
        {IDC_FILL_BAND, &D::OnLogicCheckFillband},
        {IDC_PERIOD_SIGNAL, &D::OnLogicCheckPeriodSignal},
        {IDC_CLOSE_RATIO, &D::OnLogicCheckMARatio},
        {IDC_SIGNAL_BUY_SELL, &D::OnLogicCheckSignalBuysell},
        {IDC_MAX_MIN, &D::OnLogicCheckMaxmin},
        {IDC_SIGNAL_NAME, &D::OnSwingPointCheckRightvalue},
        {IDC_VOLUME_3D, &D::OnPropVolumeCheckGradient},
        {IDC_VOLUME_LAST_VALUE, &D::OnPropVolumeCheckShowLastvalue},
        {IDC_VOLUME_UP_FILL, &D::OnPropVolumeCheckUpFill},
        {IDC_VOLUME_DOWN_FILL, &D::OnPropVolumeCheckDnFill},
        {IDC_VOLUME_SAME_FILL, &D::OnPropVolumeCheckSameFill},
    };
    // OnButton has the first say, and an id it takes never reaches the table. An id that neither
    // knows is dropped here without going to the base class.
    if (OnButton(id))
        return;
    for (const Command& command : kCommands) {
        if (command.id == id) {
            (this->*command.handler)();
            return;
        }
    }
}

// Sends no data, only the change code and the follow-up value that InitPage may have set. The
// edits must already be in the chart's record by now.
void CConfigMiniChartIndicate::OnApply(bool)
{
    NotifyChartWindow(mini_indicate_dialog::kChangeCode, LPARAM(m_enPropertyAfter));
}

void CConfigMiniChartIndicate::OnLogicButtonBaseline()
{
    auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(mini_indicate::IDC_BASE_PANE_TOGGLE));
    if (!button)
        return;
    // The caption is the only record of whether the pane is open: ▶ means closed. It has to agree
    // with the width, which OnInitDialog reduced by one pane, or each press would resize the wrong
    // way.
    const bool opening = button->text().contains(QStringLiteral("▶"));
    button->setText(opening ? QStringLiteral("기준선설정 ◀") : QStringLiteral("기준선설정 ▶"));
    resize(width() + (opening ? kBasePaneWidth : -kBasePaneWidth), height());
}

LRESULT CConfigMiniChartIndicate::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The grid's message numbers are read from an object at run time, so they are compared one by
    // one instead of in a switch. A message handled here does not go on to the base class.
    const CXListMessages& grid = XListMessages();
    if (message == WM_COLOURPICKER_CLOSEUP)
        return OnCloseUp(wParam, lParam);
    if (message == WM_COLOURPICKER_SELENDOK)
        return OnLogicBtnBaseColor(wParam, lParam);
    if (message == grid.checkboxClicked)
        return OnXList_CheckClick(wParam, lParam);
    if (message == grid.colorChange)
        return OnXList_ColorChange(wParam, lParam);
    if (message == grid.comboSelection)
        return OnXList_ComboSelect(wParam, lParam);
    if (message == grid.endLabelEdit)
        return OnXList_EndLabelEdit(wParam, lParam);
    return CConfigMiniChartObjectDlg::WindowProc(message, wParam, lParam);
}

void CConfigMiniChartIndicate::OnDestroy()
{
    CConfigMiniChartObjectDlg::OnDestroy();
    DragImageClear();
    if (m_pMessage)
        m_pMessage->DestroyWindow();
    // Releases the preview now instead of with the dialog object; showChartInPreview and InitPage
    // test for null and skip it from here on.
    m_pPreview.reset();
}

BOOL CConfigMiniChartIndicate::MakeDragImage(const QString& text)
{
    // Removes the previous label first, since the pointer to it is overwritten below and it would
    // otherwise stay until the dialog is gone.
    DragImageClear();
    const QFontMetrics metrics(font());
    // Leaves 2 pixels on each side: a text 60 wide and 16 high gives a 64 by 20 image with the
    // text drawn from (2, 2).
    const QSize size(metrics.horizontalAdvance(text) + 4, metrics.height() + 4);
    m_dragBitmap = QPixmap(size);
    m_dragBitmap.fill(Qt::black);
    QPainter painter(&m_dragBitmap);
    painter.setPen(Qt::white);
    painter.setFont(font());
    painter.drawText(QRect(2, 2, size.width() - 4, size.height() - 4), Qt::AlignLeft | Qt::TextSingleLine, text);
    // Painting has to finish before the label takes its own shared copy of the pixmap.
    painter.end();
    // The tool-tip flag makes the label a window of its own, not clipped to the dialog, though the
    // dialog still owns it. It is not shown here.
    m_pDragImage = new QLabel(this, Qt::ToolTip);
    m_pDragImage->setPixmap(m_dragBitmap);
    return TRUE;
}

void CConfigMiniChartIndicate::DragImageClear()
{
    // Deleting null does nothing, and the pointer is cleared right after, so MakeDragImage,
    // OnDestroy and the destructor can each call this in any order.
    delete m_pDragImage.data();
    m_pDragImage = nullptr;
    m_dragBitmap = QPixmap();
}
