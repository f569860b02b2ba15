/*
 * Describes the style manager window in code, as a caption, a size and a list of controls, and
 * registers that description with a resource module. The private builder returns a fresh template
 * by value, and AddChartStyleDlgTemplate stores it under the dialog's id. ChartStyleMarketNames is
 * independent of the template and supplies the fixed texts that go with the market numbers.
 */
#include "styles/ChartStyleDlgTemplate.h"

#include "ChartDialogs/ChartStyleDlgIds.h"
#include "ChartDialogs/DialogIds.h"
#include "ChartDialogs/DialogResources.h"

#include "platform/WinStyles.h"

namespace chart_dialogs {

using namespace chart_style;

namespace {

DialogTemplate chartStyleTemplate()
{
    const QString button = QStringLiteral("Button");
    const QString label = QStringLiteral("Static");
    const QString edit = QStringLiteral("Edit");
    const QString combo = QStringLiteral("ComboBox");
    // Only the two market buttons pass false for visible. The captions are narrow literals decoded
    // as UTF-8, so this source has to stay UTF-8 encoded for the Korean text to come out right.
    const auto push = [&](UINT id, const char* text, QRect units, bool visible = true) {
        return ControlTemplate{id, button, QString::fromUtf8(text), units, BS_PUSHBUTTON, visible};
    };
    const auto radio = [&](UINT id, const char* text, QRect units) {
        return ControlTemplate{id, button, QString::fromUtf8(text), units, BS_AUTORADIOBUTTON, true};
    };
    // The captions share IDC_STATIC, as does the hidden group box, so none of them can be looked
    // up by its own id.
    const auto text = [&](const char* caption, QRect units) {
        return ControlTemplate{IDC_STATIC, label, QString::fromUtf8(caption), units, 0, true};
    };

    DialogTemplate dialog;
    dialog.units = QSize(222, 231);
    dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    dialog.caption = QStringLiteral("차트 스타일 설정");
    // Each rectangle is x, y, width, height in the same units as the dialog size. The five buttons
    // are 40 wide and start 42 apart, from 7 to 175, so the last one ends at 215, the right edge
    // of the list (7 + 208), which leaves a margin of 7 in the width of 222.
    dialog.controls = {
        radio(IDC_STYLE_SYSTEM, "Sys", QRect(10, 6, 40, 10)),
        radio(IDC_STYLE_USER, "User", QRect(55, 6, 40, 10)),
        {IDC_STYLE_LIST, QStringLiteral("SysListView32"), QString(), QRect(7, 19, 208, 110), 0, true},
        text("이름", QRect(7, 135, 30, 8)),
        {IDC_STYLE_NAME, edit, QString(), QRect(40, 133, 175, 12), 0, true},
        text("설명", QRect(7, 150, 30, 8)),
        {IDC_STYLE_COMMENT, edit, QString(), QRect(40, 149, 175, 36), 0, true},
        push(IDC_STYLE_ADD, "추가", QRect(7, 190, 40, 14)),
        push(IDC_STYLE_DELETE, "삭제", QRect(49, 190, 40, 14)),
        push(IDC_STYLE_RENAME, "새이름", QRect(91, 190, 40, 14)),
        push(IDC_STYLE_APPLY, "적용", QRect(133, 190, 40, 14)),
        push(IDC_STYLE_CLOSE, "종료", QRect(175, 190, 40, 14)),
        // The style new charts of a market start with: kept hidden.
        {IDC_STATIC, button, QStringLiteral("차트생성연동스타일"), QRect(7, 207, 208, 22), BS_GROUPBOX, false},
        {IDC_STYLE_MARKET, combo, QString(), QRect(12, 215, 50, 60), 0, false},
        {IDC_STYLE_MARKET_STYLE, combo, QString(), QRect(66, 215, 90, 60), 0, false},
        push(IDC_STYLE_MARKET_SELECT, "선택", QRect(160, 214, 24, 13), false),
        push(IDC_STYLE_MARKET_DELETE, "삭제", QRect(187, 214, 24, 13), false),
    };
    return dialog;
}

} // namespace

void AddChartStyleDlgTemplate(ResourceModule& module)
{
    module.AddDialog(IDD_CHART_STYLE_DLG, chartStyleTemplate());
}

const QStringList& ChartStyleMarketNames()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid. The
    // position is the market number: inserting or reordering an entry would renumber the markets,
    // and the count has to agree with chart_styles::kMarketCount.
    static const QStringList names = {QStringLiteral("전체"), QStringLiteral("주식"), QStringLiteral("업종"),
                                      QStringLiteral("선물"), QStringLiteral("옵션"), QStringLiteral("외환"),
                                      QStringLiteral("금리"), QStringLiteral("해외"), QStringLiteral("경제지표")};
    return names;
}

} // namespace chart_dialogs
