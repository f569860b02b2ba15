#pragma once

// The chart window's command table: what each menu command of the window does. The table
// is data so that the dispatch and its tests read the same rows.

#include "platform/Export.h"
#include "platform/WinTypes.h"

namespace chart_host {

enum class WndCommand {
    None,
    NormalPrice,     // 32799: the normal chart
    SpecialPrice,    // 32800-32805: the special price kinds 10-15
    CalcPriceDlg,    // 32806, 32831 "중첩설정"
    IndicatorConfig, // 32810 "지표설정"
    Arrange,         // 32812-32814: horizontal, vertical, tiled
    DataGrid,        // 32818 "데이터그리드"
    AutoRotate,      // 32824 "자동전환"
    ControlToolBar,  // 32825: the control's tool-bar command
    MiniIndicaAdd,   // 32826 "지표추가"
    InitialChart,    // 32827 "초기차트"
    OrderSignal,     // 32829 "매수주문" (side 1), 32830 "매도주문" (side 2)
    SaveChart,       // 32840 "현재차트저장"
    ExcelChart,      // 32843 "엑셀차트"
    Pdf,             // 32846 "PDF"
    InitialMark,     // 32848 "초기차트지정" / "초기차트해제"
    CompareTopBar,   // 32898 "상단바보기"
    BasicChart,      // 32899 "기본차트"
    Replay,          // 32901
    Config,          // 32902 "환경설정"
    DeleteAllTools,  // 32903
    DataTrace,       // 32904 "좌우수치조회창"
    DataWatch,       // 32905 "기본수치조회창"
    ToolTipMode,     // 32906-32909: modes 0-3
    FormulaManager,  // 32910 "수식관리자"
    Optimizer,       // 32911 "최적화전략"
    Template,        // 32912 "차트템플릿"
    Print,           // 32915 "차트인쇄"
    ExportData,      // 32916-32919: clipboard, text, spreadsheet, HTML
    ImportClipboard, // 32920
    ImportFile,      // 32921 text, 32922 spreadsheet
    RealExcel,       // 32923 "리얼엑셀"
    ImageClipboard,  // 32924
    ImageFile,       // 32925
};

struct WndCommandRow {
    WndCommand action = WndCommand::None;
    // The row's value for the identifier: a price kind, an arrangement, a side, a mode, an
    // export kind; -1 when the row has none.
    int value = -1;
};

// The main table's row of an identifier from 32799 to 32925; None outside it.
KAVRA_EXPORT WndCommandRow FindWndCommand(UINT id);

// The identifier ranges of the routing.
constexpr UINT kCmdUiHandled = 32783;
constexpr UINT kCmdMainFirst = 32799, kCmdMainLast = 32925;
constexpr UINT kCmdFavouriteFirst = 32930;
constexpr UINT kCmdToolFirst = 10001, kCmdToolLast = 10079;
constexpr UINT kCmdDelete = 32771, kCmdProperty = 32772, kCmdThird = 32773;
constexpr UINT kCmdFormula = 32774, kCmdFormulaHelp = 32775;
constexpr UINT kCmdCurrency = 32833, kCmdQuote = 32847, kCmdComposite = 32848;

} // namespace chart_host

#include <QStringList>

class QAction;
class QMenu;

namespace chart_host {

// The item of a menu or of its popups whose command id (the action's data) is id; null.
KAVRA_EXPORT QAction* FindMenuCommand(const QMenu* menu, int id);

// The favourite indicators of "ConcernIndica.inf" (one name a line, blank lines skipped),
// at most as many as command ids from 32930 up to 0xFFFF; empty for a missing file.
constexpr int kMaxFavourites = 0xFFFF - 32930 + 1;
KAVRA_EXPORT QStringList ReadFavouriteIndicators(const QString& path);

} // namespace chart_host
