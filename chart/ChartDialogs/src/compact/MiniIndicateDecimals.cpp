/*
 * Moves an indicator's decimal places between a plain int and three linked controls: a check, an
 * up-down and an edit. InitDecimals sets the up-down's range and then shows the default through
 * ShowDecimals, so it belongs before the other calls. The two readers go the opposite way and
 * store nothing: the caller has to keep the number they return.
 */
#include "compact/MiniIndicateDecimals.h"

#include "compact/CompactControls.h"
#include "compact/SpinButtonCtrl.h"
#include "objects/IndicaControls.h"

#include "ChartDialogs/MiniIndicateFrameIds.h"

#include <QLineEdit>

namespace mini_frame {

namespace {

constexpr int kStandardDecimals = -1;
constexpr int kMostDecimals = 5;

void SetDecimalsText(CDialog& dialog, int decimals)
{
    // The default is written as 0, so the edit alone cannot tell -1 from a real 0; the check
    // decides.
    if (auto* edit = indica_controls::Item<QLineEdit>(dialog, mini_frame_ids::IDC_MI_DECIMALS))
        edit->setText(QString::number(decimals == kStandardDecimals ? 0 : decimals));
}

} // namespace

void InitDecimals(CDialog& dialog)
{
    if (auto* spin = indica_controls::Item<CSpinButtonCtrl>(dialog, mini_frame_ids::IDC_MI_DECIMALS_SPIN))
        spin->SetRange(0, kMostDecimals);
    ShowDecimals(dialog, kStandardDecimals);
}

void ShowDecimals(CDialog& dialog, int decimals)
{
    const bool standard = decimals == kStandardDecimals;
    compact::SetChecked(dialog, mini_frame_ids::IDC_MI_DEFAULT_DECIMALS, standard);
    compact::EnableItem(dialog, mini_frame_ids::IDC_MI_DECIMALS_SPIN, !standard);
    SetDecimalsText(dialog, decimals);
}

int ClickedDecimals(CDialog& dialog)
{
    const bool standard = compact::IsChecked(dialog, mini_frame_ids::IDC_MI_DEFAULT_DECIMALS);
    compact::EnableItem(dialog, mini_frame_ids::IDC_MI_DECIMALS_SPIN, !standard);
    if (standard)
        return kStandardDecimals;
    return indica_controls::WholeNumber(indica_controls::EditText(dialog, mini_frame_ids::IDC_MI_DECIMALS));
}

std::optional<int> TypedDecimals(const CDialog& dialog)
{
    const QString text = indica_controls::EditText(dialog, mini_frame_ids::IDC_MI_DECIMALS);
    // An empty edit is kept apart from a typed 0, so a caller can leave its number alone while the
    // user retypes.
    if (text.isEmpty())
        return std::nullopt;
    return indica_controls::WholeNumber(text);
}

} // namespace mini_frame
