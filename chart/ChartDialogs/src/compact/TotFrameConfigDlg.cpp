/*
 * Edits the settings of the whole chart frame and keeps them in a profile file. LoadTotProperty
 * fills the members from the file and pushControls shows them; readControls takes them back and
 * SaveTotProperty writes them. The ten skin colours live in hidden pickers and are only compared
 * with their defaults, which gives a code that the parent window is sent on apply. Two methods
 * differ only by case: onOK checks and saves, then calls OnOK, which reads the controls and
 * closes.
 */
#include "ChartDialogs/TotFrameConfigDlg.h"

#include "ChartDialogs/DialogResources.h"
#include "ChartDialogs/MiniConfigIds.h"
#include "compact/CompactControls.h"
#include "compact/SpinButtonCtrl.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ColorUtil.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/ColourPopup.h"

#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/Window.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using namespace mini_ids;

namespace {

constexpr int kTotRatioLow = 30, kTotRatioHigh = 100;
constexpr int kTotOverlapLow = 0, kTotOverlapHigh = 10;
constexpr int kTotMaxDataLow = 100, kTotMaxDataHigh = 100000;

const QString kTotFrame = QStringLiteral("FRAME");
const QString kTotTransparent = QStringLiteral("Transparent");
const QString kTotImage = QStringLiteral("IMAGE");
const QString kTotFastMode = QStringLiteral("FASTMODE");

// The skin colour groups: their first colour and their code.
struct TotSkinGroup {
    int first, count, code;
};
// The ranges 0-3, 4-7 and 8-9 do not overlap, and each code is a different decimal digit, so a sum
// of codes still tells which groups changed.
constexpr TotSkinGroup kTotSkinGroups[] = {{0, 4, 10}, {4, 4, 100}, {8, 2, 1000}};

} // namespace

const std::array<COLORREF, CTotFrameConfigDlg::kSkinColours>& CTotFrameConfigDlg::SkinDefaults()
{
    // Indexed like m_skinColours. The reset button copies these into the pickers and
    // SaveTotProperty compares the pickers with them, so the order of all three must stay the
    // same.
    static const std::array<COLORREF, kSkinColours> defaults = {0xF5F5F5, 0xE6D8AD, 0x32CD8B, 0xB48246, 0xF5F5F5,
                                                                0xF5F5F5, 0x7F7F7F, 0x32CD8B, 0xF5F5F5, 0x9D9D9D};
    return defaults;
}

CTotFrameConfigDlg::CTotFrameConfigDlg(QWidget* parent) : CDialog(IDD_TOT_FRAME_CONFIG, parent)
{
    // Pickers of no control: they start at the picker's own colour.
    for (CColourPicker*& picker : m_skinColours) {
        // The dialog is the Qt parent, so it deletes the pickers and no delete is needed here.
        picker = new CColourPicker(this);
        picker->hide();
    }
}

CTotFrameConfigDlg::~CTotFrameConfigDlg() = default;

CColourPicker* CTotFrameConfigDlg::SkinColour(int index) const
{
    // An index outside the colours gives a null pointer, so callers must test the result.
    return index >= 0 && index < kSkinColours ? m_skinColours[size_t(index)] : nullptr;
}

QString CTotFrameConfigDlg::SettingsFile() const
{
    // When this path is empty, LoadTotProperty falls back to its defaults and SaveTotProperty
    // writes nothing.
    return compact::MainPropertyFile(m_strPathChtUser, m_strChtTRNumber);
}

int CTotFrameConfigDlg::DoModal()
{
    // A local object, so it lasts until the modal loop has returned.
    chart_dialogs::DllInstanceSwitcher switcher;
    return CDialog::DoModal();
}

BOOL CTotFrameConfigDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_pRatioSpin = BindDlgItem<CSpinButtonCtrl>(IDC_TOT_RATIO_SPIN);
    m_pOverlapSpin = BindDlgItem<CSpinButtonCtrl>(IDC_MINI_MAX_OVERLAP_SPIN);
    // The buddies are set before the first SetPos or step, since the spins show and read their
    // value through these edits.
    m_pRatioSpin->SetBuddy(qobject_cast<QLineEdit*>(GetDlgItem(IDC_TOT_RATIO)));
    m_pOverlapSpin->SetBuddy(qobject_cast<QLineEdit*>(GetDlgItem(IDC_MINI_MAX_OVERLAP)));
    if (auto* scope = BindDlgItem<QComboBox>(IDC_TOT_IMAGE_SIZE)) {
        scope->addItems({QStringLiteral("전체System"), QStringLiteral("현재창의 모든차트"),
                         QStringLiteral("현재차트(타이틀/스크롤포함)"),
                         QStringLiteral("현재차트(타이틀/스크롤제외)")});
    }
    compact::SetReadOnly(*this, IDC_TOT_RATIO);
    compact::SetReadOnly(*this, IDC_MINI_MAX_OVERLAP);
    compact::SetDigitsOnly(*this, IDC_TOT_FAST_COUNT);
    pushControls();

    // No SetPos is needed for this spin: pushControls fills its edit, and a step starts from the
    // edit's text. Without the range, steps would run in the spin's default 0 to 100.
    m_pOverlapSpin->SetRange(kTotOverlapLow, kTotOverlapHigh);
    InitPosition();
    LoadTotProperty();
    m_pRatioSpin->SetRange(kTotRatioLow, kTotRatioHigh);
    // Must follow LoadTotProperty, which sets m_nRatio from the file.
    m_pRatioSpin->SetPos(m_nRatio);
    // A ratio of 100 leaves the window as it is; only 30 to 99 are applied.
    if (m_nRatio < 100)
        SetTransparentWnd(GetSafeHwnd(), m_nRatio);
    return TRUE;
}

void CTotFrameConfigDlg::InitPosition()
{
    // m_ptPosition is the middle of the top edge, not the corner: with x = 1000 and a width of 400
    // the dialog starts at 800.
    move(m_ptPosition.x - width() / 2, m_ptPosition.y);
    ChangeDlgSize();
}

void CTotFrameConfigDlg::ChangeDlgSize()
{
    // m_bGrow holds the direction of the next change and flips each time, so two calls restore the
    // height. InitPosition makes one of these calls, so running it a second time would also toggle
    // the size.
    resize(width(), height() + (m_bGrow ? kCollapse : -kCollapse));
    m_bGrow = !m_bGrow;
}

void CTotFrameConfigDlg::LoadTotProperty()
{
    const QString file = SettingsFile();
    const auto read = [&file](const QString& section, const char* key, int fallback) {
        return file.isEmpty() ? fallback
                              : GetPrivateProfileInt(section, QString::fromLatin1(key), fallback, file);
    };
    // The four bars are read too, with the defaults the chart control reads them with, so
    // that OK writes back what the user has rather than switching the bars off.
    m_bTopBar = read(kTotFrame, "TopBar", 1);
    m_bTitleBar = read(kTotFrame, "TitleBar", 1);
    m_bScrollBar = read(kTotFrame, "ScrollBar", 1);
    m_bTaskBar = read(kTotFrame, "TaskBar", 1);
    m_bEventBar = read(kTotFrame, "EventBar", 0);
    m_bToolBar = read(kTotFrame, "ToolBar", 1);
    m_bAutoScroll = read(kTotFrame, "AutoScroll", 0);
    m_bScrollSync = read(kTotFrame, "ScrollSync", 0);
    // Kept to the indexes of the four items that OnInitDialog adds to the combo; a stored 7
    // selects the last one. A new item needs a new upper bound here.
    m_nImageSize = std::clamp(read(kTotImage, "Size", 0), 0, 3);
    m_bHtml = read(kTotImage, "Html", 0);
    // A ratio of 0 made the property windows invisible.
    m_nRatio = std::clamp(read(kTotTransparent, "Ratio", 100), kTotRatioLow, kTotRatioHigh);
    m_nFastCount = std::max(0, read(kTotFastMode, "Count", 1000));
    m_nMaxOverlap = std::clamp(read(kTotFastMode, "MaxOverlap", 5), kTotOverlapLow, kTotOverlapHigh);
    // Not clamped, unlike its neighbours: the edit shows the number as stored, and onOK refuses
    // one outside the limits.
    m_nMaxData = read(kTotFastMode, "MaxData", 100000);
    m_bMaxDataTyped = true;
    pushControls();
}

void CTotFrameConfigDlg::pushControls()
{
    // Pairs each box with its member. A new box also needs its line in LoadTotProperty,
    // readControls and the key table of SaveTotProperty.
    const std::pair<UINT, int> checks[] = {{IDC_TOT_TOP_BAR, m_bTopBar},     {IDC_TOT_TITLE_BAR, m_bTitleBar},
                                           {IDC_TOT_SCROLL_BAR, m_bScrollBar}, {IDC_TOT_TASK_BAR, m_bTaskBar},
                                           {IDC_TOT_EVENT_BAR, m_bEventBar}, {IDC_TOT_TOOL_BAR, m_bToolBar},
                                           {IDC_TOT_AUTO_SCROLL, m_bAutoScroll}, {IDC_TOT_SCROLL_SYNC, m_bScrollSync},
                                           {IDC_TOT_HTML, m_bHtml}};
    for (const auto& [id, value] : checks)
        compact::SetChecked(*this, id, value != 0);
    if (auto* scope = qobject_cast<QComboBox*>(GetDlgItem(IDC_TOT_IMAGE_SIZE)))
        scope->setCurrentIndex(m_nImageSize);
    compact::SetEditInt(*this, IDC_TOT_FAST_COUNT, m_nFastCount);
    compact::SetEditInt(*this, IDC_MINI_MAX_OVERLAP, m_nMaxOverlap);
    compact::SetEditInt(*this, IDC_TOT_MAX_DATA, m_nMaxData);
    compact::SetEditInt(*this, IDC_TOT_RATIO, m_nRatio);
}

void CTotFrameConfigDlg::readControls()
{
    m_bTopBar = compact::IsChecked(*this, IDC_TOT_TOP_BAR);
    m_bTitleBar = compact::IsChecked(*this, IDC_TOT_TITLE_BAR);
    m_bScrollBar = compact::IsChecked(*this, IDC_TOT_SCROLL_BAR);
    m_bTaskBar = compact::IsChecked(*this, IDC_TOT_TASK_BAR);
    m_bEventBar = compact::IsChecked(*this, IDC_TOT_EVENT_BAR);
    m_bToolBar = compact::IsChecked(*this, IDC_TOT_TOOL_BAR);
    m_bAutoScroll = compact::IsChecked(*this, IDC_TOT_AUTO_SCROLL);
    m_bScrollSync = compact::IsChecked(*this, IDC_TOT_SCROLL_SYNC);
    m_bHtml = compact::IsChecked(*this, IDC_TOT_HTML);
    // A combo with no selection reports -1, and then the former choice stays.
    if (auto* scope = qobject_cast<QComboBox*>(GetDlgItem(IDC_TOT_IMAGE_SIZE)); scope && scope->currentIndex() >= 0)
        m_nImageSize = scope->currentIndex();
    // An empty count keeps the value it was filled with.
    m_nFastCount = std::max(0, compact::EditInt(*this, IDC_TOT_FAST_COUNT).value_or(m_nFastCount));
    m_nMaxOverlap = std::clamp(compact::EditInt(*this, IDC_MINI_MAX_OVERLAP).value_or(m_nMaxOverlap), kTotOverlapLow,
                               kTotOverlapHigh);
    // An edit that gives no number leaves m_nMaxData alone and clears the flag, so onOK can tell
    // an empty edit from a typed value.
    const std::optional<int> maxData = compact::EditInt(*this, IDC_TOT_MAX_DATA);
    m_bMaxDataTyped = maxData.has_value();
    if (maxData)
        m_nMaxData = *maxData;
    m_nRatio = std::clamp(compact::EditInt(*this, IDC_TOT_RATIO).value_or(m_nRatio), kTotRatioLow, kTotRatioHigh);
}

// Returns the code of the skin groups that differ from the defaults, whether or not anything is
// written. Only applyOnly == 0 writes the file; the skin apply button passes 1 and wants just the
// code.
int CTotFrameConfigDlg::SaveTotProperty(int applyOnly)
{
    readControls();
    const QString file = SettingsFile();
    if (applyOnly == 0 && !file.isEmpty()) {
        // Each entry is a section, a key and a value. The keys and sections must match those in
        // LoadTotProperty, or a saved setting would not be read back.
        const std::pair<const QString*, std::pair<const char*, int>> keys[] = {
            {&kTotFrame, {"TopBar", m_bTopBar}},
            {&kTotFrame, {"TitleBar", m_bTitleBar}},
            {&kTotFrame, {"ScrollBar", m_bScrollBar}},
            {&kTotFrame, {"TaskBar", m_bTaskBar}},
            {&kTotFrame, {"EventBar", m_bEventBar}},
            {&kTotFrame, {"ToolBar", m_bToolBar}},
            {&kTotFrame, {"AutoScroll", m_bAutoScroll}},
            {&kTotFrame, {"ScrollSync", m_bScrollSync}},
            {&kTotTransparent, {"Ratio", m_nRatio}},
            {&kTotImage, {"Size", m_nImageSize}},
            {&kTotImage, {"Html", m_bHtml}},
            {&kTotFastMode, {"Count", m_nFastCount}},
            {&kTotFastMode, {"MaxOverlap", m_nMaxOverlap}},
            {&kTotFastMode, {"MaxData", std::clamp(m_nMaxData, kTotMaxDataLow, kTotMaxDataHigh)}},
        };
        for (const auto& [section, entry] : keys)
            WritePrivateProfileString(*section, QString::fromLatin1(entry.first), QString::number(entry.second), file);
    }
    int code = 0;
    for (const TotSkinGroup& group : kTotSkinGroups) {
        for (int i = group.first; i < group.first + group.count; ++i) {
            if (m_skinColours[size_t(i)]->GetColour() != SkinDefaults()[size_t(i)]) {
                code += group.code;
                // One differing colour is enough, so a group adds its code once: changes to
                // colours 1, 2 and 8 give 10 + 1000 = 1010.
                break;
            }
        }
    }
    return code;
}

// Shows the message, replaces the entry with the nearest limit and returns the focus to the edit.
// The caller then returns without saving, so the dialog stays open for another try.
void CTotFrameConfigDlg::refuseMaxData(const QString& message, int limit)
{
    AfxMessageBox(message);
    m_nMaxData = limit;
    compact::SetEditInt(*this, IDC_TOT_MAX_DATA, limit);
    if (QWidget* edit = GetDlgItem(IDC_TOT_MAX_DATA))
        edit->setFocus();
}

void CTotFrameConfigDlg::onOK()
{
    readControls();
    if (m_bMaxDataTyped && m_nMaxData > kTotMaxDataHigh) {
        refuseMaxData(QStringLiteral("최대 데이터 수는 10만을 넘을수 없습니다"), kTotMaxDataHigh);
        return;
    }
    // An empty edit is refused as too small, whatever number m_nMaxData still holds. A typed 99 is
    // replaced by 100 and needs a second OK.
    if (!m_bMaxDataTyped || m_nMaxData < kTotMaxDataLow) {
        refuseMaxData(QStringLiteral("최대 데이터 수는 최소 100 이상어야 합니다"), kTotMaxDataLow);
        return;
    }
    SaveTotProperty(0);
    OnOK();
}

void CTotFrameConfigDlg::OnOK()
{
    // Read again here because the bottom bar button comes straight to this method without passing
    // onOK.
    readControls();
    CDialog::OnOK();
}

void CTotFrameConfigDlg::OnCommand(UINT id)
{
    switch (id) {
    case IDC_MINI_OK:
        onOK();
        return;
    case IDC_MINI_CLOSE:
        EndDialog(IDCANCEL);
        return;
    case IDC_TOT_DETAIL:
        ChangeDlgSize();
        // The caption is chosen after the size change, so IsExpanded already reports the new
        // state.
        if (auto* button = qobject_cast<QPushButton*>(GetDlgItem(IDC_TOT_DETAIL)))
            button->setText(IsExpanded() ? QStringLiteral("간단히△") : QStringLiteral("자세히▽"));
        return;
    case IDC_TOT_BOTTOM_BAR:
        // Closes through OnOK, not onOK: the controls are read, but the data limit is not checked
        // and the file is not written. The flag is what tells this way of closing from a plain OK.
        m_bBottomBar = 1;
        OnOK();
        return;
    case IDC_TOT_SKIN_RESET:
        // Changes the pickers only; the parent window hears of it when the skin is applied.
        for (int i = 0; i < kSkinColours; ++i)
            m_skinColours[size_t(i)]->SetColour(SkinDefaults()[size_t(i)]);
        return;
    case IDC_TOT_SKIN_APPLY: {
        // Nothing is saved here. The code travels in the message's first parameter, and the
        // message goes out even when the code is 0, meaning all colours are at their defaults.
        const int code = SaveTotProperty(1);
        if (const HWND window = WindowFromObject(m_pParentWnd))
            SendMessage(window, WM_CHART_USER_TOOLBAR_RELOAD, WPARAM(code), 0);
        return;
    }
    default:
        CDialog::OnCommand(id);
    }
}

void CTotFrameConfigDlg::keyPressEvent(QKeyEvent* event)
{
    // Enter and Escape are accepted here and do not reach the base class's key handling.
    if (compact::IsEnterOrEscape(event->key())) {
        event->accept();
        return;
    }
    CDialog::keyPressEvent(event);
}
