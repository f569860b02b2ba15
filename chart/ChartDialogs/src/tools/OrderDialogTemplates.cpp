// The templates of the order line's dialogs: the order line (28523), the order defaults
// (28524) and the liquidation order (28530).
#include "tools/OrderDialogTemplates.h"

#include "ChartDialogs/AnalysisOrderIds.h"
#include "ChartDialogs/DialogIds.h"
#include "ChartDialogs/DialogResources.h"
#include "ChartDialogs/ToolDialogIds.h"

#include "platform/WinStyles.h"

namespace chart_dialogs {

namespace {


ControlTemplate orderLabel(const QString& text, const QRect& units, UINT id = IDC_STATIC)
{
    return {id, QStringLiteral("Static"), text, units, 0, true};
}

ControlTemplate orderCheck(UINT id, const QString& text, const QRect& units)
{
    return {id, QStringLiteral("Button"), text, units, BS_AUTOCHECKBOX, true};
}

ControlTemplate orderGroup(const QString& text, const QRect& units)
{
    return {IDC_STATIC, QStringLiteral("Button"), text, units, BS_GROUPBOX, true};
}

// The class names are literals, not globals: the templates are made while the library's
// statics are still being set up.
ControlTemplate orderControl(UINT id, const QString& className, const QRect& units)
{
    return {id, className, QString(), units, 0, true};
}

ControlTemplate orderEdit(UINT id, const QRect& units)
{
    return orderControl(id, QStringLiteral("Edit"), units);
}

ControlTemplate orderCombo(UINT id, const QRect& units)
{
    return orderControl(id, QStringLiteral("ComboBox"), units);
}

ControlTemplate orderSpin(UINT id, const QRect& units)
{
    return orderControl(id, QStringLiteral("msctls_updown32"), units);
}

// A colour picker's place.
ControlTemplate orderPicker(UINT id, const QRect& units)
{
    return orderControl(id, QStringLiteral("Button"), units);
}

ControlTemplate orderButton(UINT id, const QString& text, const QRect& units, bool visible = true)
{
    return {id, QStringLiteral("Button"), text, units, BS_PUSHBUTTON, visible};
}

// A colour picker, a style list and a width list in a row.
void addLineRow(QList<ControlTemplate>& controls, int top, UINT colour, UINT style, UINT width)
{
    controls << orderLabel(QStringLiteral("색상"), QRect(10, top + 2, 18, 9))
             << orderPicker(colour, QRect(30, top, 26, 12))
             << orderLabel(QStringLiteral("유형"), QRect(60, top + 2, 18, 9))
             << orderCombo(style, QRect(79, top, 30, 12))
             << orderLabel(QStringLiteral("굵기"), QRect(113, top + 2, 18, 9))
             << orderCombo(width, QRect(131, top, 30, 12));
}

DialogTemplate orderLineTemplate()
{
    using namespace order_line_ids;
    DialogTemplate dialog;
    dialog.units = QSize(190, 238);
    dialog.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    dialog.caption = QStringLiteral("주문선");
    QList<ControlTemplate>& c = dialog.controls;
    c << orderEdit(IDC_KIND_LABEL, QRect(5, 5, 60, 36))
      << ControlTemplate{IDC_SIDE_TEXT, QStringLiteral("Static"), QString(), QRect(70, 30, 60, 8), 0, false}
      << orderLabel(QStringLiteral("종목:"), QRect(70, 8, 115, 9), IDC_CODE)
      << orderLabel(QStringLiteral("계좌:"), QRect(70, 20, 115, 9), IDC_ACCOUNT)
      << orderLabel(QStringLiteral("가격"), QRect(5, 48, 25, 9))
      << orderEdit(IDC_PRICE, QRect(32, 46, 70, 12))
      << orderSpin(IDC_PRICE_SPIN, QRect(102, 46, 10, 12))
      << orderLabel(QStringLiteral("수량"), QRect(5, 64, 25, 9))
      << orderEdit(IDC_VOLUME, QRect(32, 62, 70, 12))
      << orderSpin(IDC_VOLUME_SPIN, QRect(102, 62, 10, 12))
      << orderLabel(QStringLiteral("★주문 가능한 근접 가격입니다"), QRect(5, 78, 180, 9))
      << orderGroup(QStringLiteral("주문선"), QRect(5, 90, 180, 28));
    addLineRow(c, 101, IDC_LINE_COLOUR, IDC_LINE_STYLE, IDC_LINE_WIDTH);
    c << orderGroup(QStringLiteral("라벨"), QRect(5, 122, 180, 58))
      << orderCheck(IDC_BORDER_SHOW, QStringLiteral("테두리"), QRect(10, 134, 36, 10))
      << orderPicker(IDC_BORDER_COLOUR, QRect(48, 133, 30, 12))
      << orderCheck(IDC_FILL_SHOW, QStringLiteral("배경색"), QRect(90, 134, 36, 10))
      << orderPicker(IDC_FILL_COLOUR, QRect(128, 133, 30, 12))
      << orderCheck(IDC_LEFT_RATIO, QStringLiteral("좌측비율"), QRect(10, 150, 45, 10))
      << orderCheck(IDC_RIGHT_VALUE, QStringLiteral("우측가격"), QRect(60, 150, 45, 10))
      << orderCheck(IDC_MEMO_SHOW, QStringLiteral("메모"), QRect(110, 150, 30, 10))
      << orderEdit(IDC_MEMO, QRect(10, 164, 170, 12))
      << orderLabel(QStringLiteral("글꼴"), QRect(5, 186, 18, 9))
      << orderCombo(tool_dialog_ids::IDC_TOOL_FONT_NAME, QRect(25, 184, 60, 12))
      << orderLabel(QStringLiteral("스타일"), QRect(90, 186, 22, 9))
      << orderCombo(tool_dialog_ids::IDC_TOOL_FONT_STYLE, QRect(114, 184, 45, 12))
      << orderLabel(QStringLiteral("크기"), QRect(5, 202, 18, 9))
      << orderCombo(tool_dialog_ids::IDC_TOOL_FONT_SIZE, QRect(25, 200, 30, 12))
      << orderPicker(IDC_TEXT_COLOUR, QRect(60, 200, 30, 12))
      << orderButton(order_dialog_ids::IDC_ORDER_MODIFY, QStringLiteral("정정주문"), QRect(40, 218, 45, 14))
      << orderButton(order_dialog_ids::IDC_ORDER_OK, QStringLiteral("확인"), QRect(90, 218, 45, 14))
      << orderButton(order_dialog_ids::IDC_ORDER_CLOSE, QStringLiteral("종료"), QRect(140, 218, 45, 14));
    return dialog;
}

DialogTemplate orderConfigTemplate()
{
    using namespace order_config_ids;
    DialogTemplate dialog;
    dialog.units = QSize(300, 184);
    dialog.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    dialog.caption = QStringLiteral("주문 기본 설정");
    QList<ControlTemplate>& c = dialog.controls;
    c << orderLabel(QStringLiteral("수량"), QRect(5, 7, 18, 9))
      << orderEdit(IDC_VOLUME, QRect(25, 5, 40, 12))
      << orderLabel(QStringLiteral("주"), QRect(68, 7, 10, 9))
      << orderLabel(QStringLiteral("신호"), QRect(85, 7, 18, 9))
      << orderCombo(IDC_EVENT, QRect(105, 5, 55, 12));
    struct Group {
        const char* caption;
        UINT colour, style, width;
    };
    const Group groups[] = {
        {"신규매수(접수)", IDC_BUY_NEW_COLOUR, IDC_BUY_NEW_STYLE, IDC_BUY_NEW_WIDTH},
        {"신규매도(접수)", IDC_SELL_NEW_COLOUR, IDC_SELL_NEW_STYLE, IDC_SELL_NEW_WIDTH},
        {"매수포지션", IDC_BUY_HOLD_COLOUR, IDC_BUY_HOLD_STYLE, IDC_BUY_HOLD_WIDTH},
        {"매도포지션", IDC_SELL_HOLD_COLOUR, IDC_SELL_HOLD_STYLE, IDC_SELL_HOLD_WIDTH},
    };
    int top = 22;
    for (const Group& group : groups) {
        c << orderGroup(QString::fromUtf8(group.caption), QRect(5, top, 160, 28));
        addLineRow(c, top + 11, group.colour, group.style, group.width);
        top += 30;
    }
    c << orderGroup(QStringLiteral("미체결"), QRect(170, 22, 125, 28))
      << orderCheck(IDC_BORDER_SHOW, QStringLiteral("테두리"), QRect(175, 35, 32, 10))
      << orderPicker(IDC_BORDER_COLOUR, QRect(207, 33, 22, 12))
      << orderCheck(IDC_FILL_BACK, QStringLiteral("배경색"), QRect(235, 35, 32, 10))
      << orderPicker(IDC_BACK_COLOUR, QRect(267, 33, 22, 12))
      << orderGroup(QStringLiteral("미결제"), QRect(170, 52, 125, 28))
      << orderCheck(IDC_BORDER_SHOW_ACC, QStringLiteral("테두리"), QRect(175, 65, 32, 10))
      << orderPicker(IDC_BORDER_COLOUR_ACC, QRect(207, 63, 22, 12))
      << orderCheck(IDC_FILL_BACK_ACC, QStringLiteral("배경색"), QRect(235, 65, 32, 10))
      << orderPicker(IDC_BACK_COLOUR_ACC, QRect(267, 63, 22, 12))
      << orderCheck(IDC_LEFT_RATIO, QStringLiteral("좌측비율"), QRect(175, 88, 50, 10))
      << orderCheck(IDC_RIGHT_VALUE, QStringLiteral("우측가격"), QRect(235, 88, 50, 10))
      << orderCheck(IDC_DBLCLK_ORDER, QStringLiteral("더블클릭시 주문"), QRect(175, 104, 80, 10))
      << orderLabel(QStringLiteral("글꼴"), QRect(5, 148, 18, 9))
      << orderCombo(tool_dialog_ids::IDC_TOOL_FONT_NAME, QRect(25, 146, 70, 12))
      << orderLabel(QStringLiteral("스타일"), QRect(100, 148, 22, 9))
      << orderCombo(tool_dialog_ids::IDC_TOOL_FONT_STYLE, QRect(124, 146, 45, 12))
      << orderLabel(QStringLiteral("크기"), QRect(175, 148, 18, 9))
      << orderCombo(tool_dialog_ids::IDC_TOOL_FONT_SIZE, QRect(195, 146, 30, 12))
      << orderPicker(IDC_TEXT_COLOUR, QRect(230, 146, 25, 12))
      << orderButton(order_dialog_ids::IDC_ORDER_OK, QStringLiteral("확인"), QRect(190, 166, 50, 14))
      << orderButton(order_dialog_ids::IDC_ORDER_CLOSE, QStringLiteral("종료"), QRect(245, 166, 50, 14));
    return dialog;
}

DialogTemplate orderPayoffTemplate()
{
    using namespace order_payoff_ids;
    DialogTemplate dialog;
    dialog.units = QSize(170, 180);
    dialog.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    dialog.caption = QStringLiteral("청산주문");
    QList<ControlTemplate>& c = dialog.controls;
    c << orderEdit(IDC_TITLE, QRect(5, 5, 160, 20))
      << orderLabel(QStringLiteral("계좌번호 - "), QRect(10, 30, 150, 9), IDC_ACCOUNT)
      << orderLabel(QStringLiteral("종      목 - "), QRect(10, 42, 150, 9), IDC_CODE)
      << orderLabel(QStringLiteral("체결번호"), QRect(10, 56, 40, 9))
      << orderEdit(IDC_ACCEPT_KEY, QRect(55, 54, 105, 12))
      << orderLabel(QString(), QRect(10, 70, 150, 9), IDC_SIDE)
      << orderLabel(QStringLiteral("주문수량"), QRect(10, 84, 40, 9))
      << orderEdit(IDC_VOLUME, QRect(55, 82, 105, 12))
      << orderLabel(QStringLiteral("주문환율"), QRect(10, 98, 40, 9))
      << orderEdit(IDC_PRICE, QRect(55, 96, 105, 12))
      << orderLabel(QStringLiteral("현재환율"), QRect(10, 112, 40, 9))
      << orderEdit(IDC_CUR_PRICE, QRect(55, 110, 105, 14))
      << orderLabel(QStringLiteral("체결범위"), QRect(10, 128, 40, 9))
      << orderCombo(IDC_FILL_RANGE, QRect(55, 126, 50, 12))
      << orderEdit(IDC_RANGE_TICKS, QRect(110, 126, 38, 12))
      << orderSpin(IDC_RANGE_SPIN, QRect(148, 126, 10, 12))
      << orderLabel(QStringLiteral("★위의 조건으로 청산 하시겠습니까?"), QRect(5, 144, 160, 9))
      << orderButton(order_dialog_ids::IDC_ORDER_MODIFY, QStringLiteral("정정주문"), QRect(5, 160, 50, 14), false)
      << orderButton(order_dialog_ids::IDC_ORDER_OK, QStringLiteral("청산주문"), QRect(60, 160, 50, 14))
      << orderButton(order_dialog_ids::IDC_ORDER_CLOSE, QStringLiteral("취소"), QRect(115, 160, 50, 14));
    return dialog;
}

} // namespace

void AddOrderDialogTemplates(ResourceModule& module)
{
    module.AddDialog(order_dialog_ids::IDD_ANALYSIS_ORDER_DLG, orderLineTemplate());
    module.AddDialog(order_dialog_ids::IDD_ANALYSIS_ORDER_CONFIG_DLG, orderConfigTemplate());
    module.AddDialog(order_dialog_ids::IDD_ANALYSIS_ORDER_PAYOFF_DLG, orderPayoffTemplate());
}

} // namespace chart_dialogs
