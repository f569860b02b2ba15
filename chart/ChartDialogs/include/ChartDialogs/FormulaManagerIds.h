/*
 * Gives the formula manager's windows and the code behind them one set of numbers for templates,
 * pages, controls and message times. A page is reached by its index, from which its template id
 * follows by addition, so the template ids and the page indexes have to keep the same order.
 * Control ids are grouped by the window that holds them, and a number has to be unique only within
 * one window. The namespace keeps these names apart from other dialogs' ids, some of which have
 * equal values.
 */
#pragma once

#include "platform/WinTypes.h"

// Template and control ids of the formula manager: its frame, its main dialog and the seven
// item pages.
namespace formula_manager {

// How long a page's message shows: input, lock and file messages; check results and the
// name rule.
constexpr int kInputMessageTime = 1500;
// In milliseconds. The main dialog drops a message that arrives while another shows, so a longer
// time also widens the span in which later texts are lost.
constexpr int kRuleMessageTime = 2000;

constexpr UINT IDD_IBEDITOR_FRAME = 28509;
constexpr UINT IDD_IBEDITOR_MAIN = 25379;
// The page of index i is on template IDD_IBEDITOR_PAGE_FIRST + i.
constexpr UINT IDD_IBEDITOR_PAGE_FIRST = 25380;
constexpr UINT IDD_IBEDITOR_INDICA = 25380;
constexpr UINT IDD_IBEDITOR_OPTIMIZE = 25381;
constexpr UINT IDD_IBEDITOR_SIGNAL = 25382;
// With page index 3, 25380 + 3 = 25383; inserting a template before this one would shift the sum
// for the pages after it.
constexpr UINT IDD_IBEDITOR_PATTERN = 25383;
constexpr UINT IDD_IBEDITOR_REGION = 25384;
constexpr UINT IDD_IBEDITOR_FILL = 25385;
constexpr UINT IDD_IBEDITOR_FUNCTION = 25386;
// Matches the template run, 25386 - 25380 + 1 = 7. CIBEditorMainDlg sizes its changed flags with a
// literal 7, so a further page needs both raised.
constexpr int kPageCount = 7;

// Page indexes.
constexpr int PAGE_INDICA = 0;
constexpr int PAGE_OPTIMIZE = 1;
constexpr int PAGE_SIGNAL = 2;
constexpr int PAGE_PATTERN = 3;
constexpr int PAGE_REGION = 4;
constexpr int PAGE_FILL = 5;
constexpr int PAGE_FUNCTION = 6;

// Main dialog.
constexpr UINT IDC_IBEDITOR_PLACEHOLDER = 25154;
constexpr UINT IDC_IBEDITOR_TREE = 1001;
constexpr UINT IDC_IBEDITOR_FUNC_CATEGORY = 25387;
constexpr UINT IDC_IBEDITOR_FUNC_LIST = 25388;
constexpr UINT IDC_IBEDITOR_NEW = 25389;
constexpr UINT IDC_IBEDITOR_COPY = 25390;
constexpr UINT IDC_IBEDITOR_RENAME = 25392;
constexpr UINT IDC_IBEDITOR_MODIFY = 25394;
constexpr UINT IDC_IBEDITOR_SAVE = 25396;
constexpr UINT IDC_IBEDITOR_DELETE = 25398;
constexpr UINT IDC_IBEDITOR_EXIT = 25399;
constexpr UINT IDC_IBEDITOR_FUNCWND = 25400;
constexpr UINT IDC_IBEDITOR_SAMPLE = 17338;
constexpr UINT IDC_IBEDITOR_MEANING = 17339;
constexpr UINT IDC_IBEDITOR_KEYS_NOTE = 25401;

// Shared by the pages.
constexpr UINT IDC_PAGE_NAME = 25391;
constexpr UINT IDC_PAGE_PASSWORD = 25395;
constexpr UINT IDC_PAGE_DESC_TOGGLE = 25397;
constexpr UINT IDC_PAGE_DESCRIPTION = 25411;
constexpr UINT IDC_PAGE_VARLIST = 17064;
constexpr UINT IDC_PAGE_EDITOR = 1002;
constexpr UINT IDC_FUNCTION_EDITOR = 1006;

// Indicator page.
constexpr UINT IDC_INDICA_SCALES = 25393;
// Same value as IDC_IBEDITOR_MODIFY, so a lookup or command for 25394 means different controls
// depending on which window handles it.
constexpr UINT IDC_INDICA_CLASS = 25394;
constexpr UINT IDC_INDICA_DEFAULT_DECIMAL = 1199;
constexpr UINT IDC_INDICA_DECIMAL = 25059;
constexpr UINT IDC_INDICA_DECIMAL_SPIN = 25063;
constexpr UINT IDC_INDICA_TITLE = 25065;
constexpr UINT IDC_INDICA_TITLE_FORMAT = 1042;
constexpr UINT IDC_INDICA_LINES = 25410;
constexpr UINT IDC_INDICA_LINE_NEW = 25405;
constexpr UINT IDC_INDICA_LINE_SAVE = 25406;
constexpr UINT IDC_INDICA_LINE_COPY = 25407;
constexpr UINT IDC_INDICA_LINE_DELETE = 25408;
constexpr UINT IDC_INDICA_LINE_TITLE = 25409;
constexpr UINT IDC_INDICA_LINE_COLOR = 25056;
constexpr UINT IDC_INDICA_LINE_STYLE = 25053;
constexpr UINT IDC_INDICA_LINE_THICK = 25049;
constexpr UINT IDC_INDICA_DRAW_TYPE = 17106;
constexpr UINT IDC_INDICA_FILL1 = 25086;
// Not the end of a run from IDC_INDICA_FILL1: 25087 between them is IDC_INDICA_DOWN_COLOR, so a
// loop from 25086 to 25088 would also touch that control.
constexpr UINT IDC_INDICA_FILL4 = 25088;
constexpr UINT IDC_INDICA_UP_LABEL = 25252;
constexpr UINT IDC_INDICA_UP_COLOR = 25371;
constexpr UINT IDC_INDICA_DOWN_LABEL = 25269;
constexpr UINT IDC_INDICA_DOWN_COLOR = 25087;
constexpr UINT IDC_INDICA_MARKER = 17273;
constexpr UINT IDC_INDICA_BASE_LINE = 17025;
constexpr UINT IDC_INDICA_BASE_ABOVE = 17026;
constexpr UINT IDC_INDICA_BASE_BELOW = 17027;
constexpr UINT IDC_INDICA_BASE_COLOR = 17136;
constexpr UINT IDC_INDICA_BASE_STYLE = 25084;
constexpr UINT IDC_INDICA_BASE_THICK = 17040;
constexpr UINT IDC_INDICA_BASE_VALUE = 17034;
constexpr UINT IDC_INDICA_BASE_METHOD = 17272;
constexpr UINT IDC_INDICA_BASE_ADD = 17041;
constexpr UINT IDC_INDICA_BASE_DELETE = 17063;
constexpr UINT IDC_INDICA_BASE_LIST = 17137;

// User-function page.
constexpr UINT IDC_FUNCTION_BUILTIN = 25007;
constexpr UINT IDC_FUNCTION_BASIC = 25008;

} // namespace formula_manager
