/*
 * Lays out the base-line settings page and registers it with a resource module. Two helpers append
 * the rows of a boxed group, taking control ids from the tables in BaseLineIds.h by line kind, and
 * baseLinePageTemplate places the groups in two columns with the shared options beneath. The
 * positions are computed from each box's corner, so a group moves as a whole when its rectangle
 * does.
 */
#include "config/BaseLinePageTemplate.h"

#include "config/BaseLineIds.h"

#include "ChartDialogs/ConfigSubBaseLine.h"
#include "ChartDialogs/DialogIds.h"
#include "ChartDialogs/DialogResources.h"

#include "platform/WinStyles.h"

using namespace base_line_page;

namespace chart_dialogs {

namespace {

// One group of line rows: its caption and box, then per kind the shown box with the
// label, the colour button and the style list.
struct Group {
    const char* caption;
    QRect box;
    // The kind indexes kLineControls unchecked, so it must lie within 0 to kKindCount - 1.
    std::initializer_list<std::pair<int, const char*>> rows; // kind, label
};

constexpr int kRowTop = 12;
// The height of the strip at the page's top (dialog units) where the chart list stands.
constexpr int kChartListStrip = 14;
// One more than the 12 units of the tallest control in a row, which leaves a gap of one unit
// between rows.
constexpr int kRowHeight = 13;

void AddGroup(DialogTemplate& dialog, const Group& group)
{
    dialog.controls.append({IDC_STATIC, kButtonClass, QString::fromUtf8(group.caption), group.box, BS_GROUPBOX, true});
    // The first row starts below the caption. A box needs a height of 16 + 13 per row to hold its
    // rows with a small margin: 68 for four rows, 120 for eight.
    int y = group.box.top() + kRowTop;
    const int x = group.box.left();
    for (const auto& [kind, label] : group.rows) {
        const LineControls& ids = kLineControls[size_t(kind)];
        dialog.controls.append({ids.check, kButtonClass, QString::fromUtf8(label), QRect(x + 6, y, 72, 10), BS_AUTOCHECKBOX, true});
        // The button is 12 high against the box's 10, so it starts one unit higher to share the
        // same middle line.
        dialog.controls.append({ids.colour, kButtonClass, QString(), QRect(x + 80, y - 1, 32, 12), BS_PUSHBUTTON, true});
        dialog.controls.append({ids.style, QStringLiteral("ComboBox"), QString(), QRect(x + 116, y - 1, 44, 12), 0, true});
        y += kRowHeight;
    }
}

// The four user lines: the shown box, the name, colour, style, value and "비율".
void AddUserLines(DialogTemplate& dialog, const QRect& box)
{
    dialog.controls.append({IDC_STATIC, kButtonClass, QStringLiteral("종목별 가격"), box, BS_GROUPBOX, true});
    const QString edit = QStringLiteral("Edit");
    int y = box.top() + kRowTop;
    const int x = box.left();
    for (int i = 0; i < kUserLineCount; ++i) {
        // User line i is kind 20 + i: i = 2 takes its box, colour and style from kind 22, and its
        // name, value and ratio from entry 2 of kUserControls.
        const LineControls& line = kLineControls[size_t(kFirstUserKind + i)];
        const UserControls& user = kUserControls[size_t(i)];
        dialog.controls.append({line.check, kButtonClass, QString(), QRect(x + 6, y, 10, 10), BS_AUTOCHECKBOX, true});
        dialog.controls.append({user.name, edit, QString(), QRect(x + 18, y - 1, 44, 12), 0, true});
        dialog.controls.append({line.colour, kButtonClass, QString(), QRect(x + 64, y - 1, 28, 12), BS_PUSHBUTTON, true});
        dialog.controls.append({line.style, QStringLiteral("ComboBox"), QString(), QRect(x + 94, y - 1, 40, 12), 0, true});
        dialog.controls.append({user.value, edit, QString(), QRect(x + 136, y - 1, 44, 12), 0, true});
        dialog.controls.append({user.ratio, kButtonClass, QStringLiteral("비율"), QRect(x + 182, y, 30, 10), BS_AUTOCHECKBOX, true});
        y += kRowHeight;
    }
}

DialogTemplate baseLinePageTemplate()
{
    DialogTemplate dialog;
    dialog.units = QSize(395, 262);
    // A child window without a frame or caption, since it is shown as a page inside another
    // dialog.
    dialog.style = WS_CHILD;
    // The strip above the groups holds the configuration's chart list while the page shows.
    const int t = kChartListStrip;
    AddGroup(dialog, {"전일", QRect(4, t + 2, 166, 68), {{0, "시가"}, {1, "고가"}, {2, "저가"}, {3, "종가"}}});
    AddGroup(dialog, {"당일", QRect(4, t + 74, 166, 120),
                      {{4, "시가"}, {5, "고가"}, {6, "저가"}, {7, "종가"}, {8, "(시+고+저)/3"}, {9, "(고+저)/2"},
                       {10, "상한가"}, {11, "하한가"}}});
    AddGroup(dialog, {"Pivot", QRect(174, t + 2, 217, 81),
                      {{12, "기준선"}, {13, "1차 저항"}, {14, "2차 저항"}, {15, "1차 지지"}, {16, "2차 지지"}}});
    AddGroup(dialog, {"DeMark", QRect(174, t + 87, 217, 55), {{17, "기준선"}, {18, "목표고가"}, {19, "목표저가"}}});
    AddUserLines(dialog, QRect(174, t + 146, 217, 68));

    const QString label = QStringLiteral("Static");
    // The only control here with false as its last field, which keeps it hidden; its id still
    // exists in the template for code that looks it up.
    dialog.controls.append({IDC_BASELINE_ALARM_LINE, kButtonClass, QStringLiteral("알람라인 화면표시"),
                            QRect(174, t + 216, 80, 10), BS_AUTOCHECKBOX, false});
    dialog.controls.append({IDC_BASELINE_SHOW_VALUE, kButtonClass, QStringLiteral("수치표시"), QRect(8, t + 202, 50, 10),
                            BS_AUTOCHECKBOX, true});
    // In the order of kPositionRadios, whose index is the stored value position.
    const char* const positions[] = {"좌측", "우측", "중앙"};
    // The buttons stand 34 units apart, at x = 62, 96 and 130.
    for (size_t i = 0; i < kPositionRadios.size(); ++i)
        dialog.controls.append({kPositionRadios[i], kButtonClass, QString::fromUtf8(positions[i]),
                                QRect(62 + 34 * int(i), t + 202, 32, 10), BS_AUTORADIOBUTTON, true});
    dialog.controls.append({IDC_BASELINE_ALARM_MESSAGE, kButtonClass, QStringLiteral("알람메세지 - 상향/하향돌파시"),
                            QRect(8, t + 216, 160, 10), BS_AUTOCHECKBOX, true});
    // The lowest control: it ends at 14 + 232 + 10 = 256, inside the page height of 262.
    dialog.controls.append({IDC_STATIC, label, QStringLiteral("* 차트 알람 발생 조건 : 당일 현재가가 해당 조건을 교차시"),
                            QRect(8, t + 232, 380, 10), 0, true});
    return dialog;
}

} // namespace

void AddBaseLinePageTemplate(ResourceModule& module)
{
    // The page is filed under the id that CConfigSubBaseLine declares, so the layout and its class
    // share one number.
    module.AddDialog(CConfigSubBaseLine::kPageId, baseLinePageTemplate());
}

} // namespace chart_dialogs
