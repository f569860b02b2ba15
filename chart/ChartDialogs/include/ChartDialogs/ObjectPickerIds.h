#pragma once

#include "platform/WinTypes.h"

// The templates of the objects page's picker panes and the controls inside them. Template ids
// and control ids are kept apart: 25065 is the user pane's template and, on the objects page,
// the title check box.
namespace object_picker {

constexpr UINT IDD_OBJ_INDICA = 130;     // "기술적지표"
constexpr UINT IDD_OBJ_USER = 25065;     // "사용자분석"
constexpr UINT IDD_OBJ_ANALY = 28507;    // "기술적신호"
constexpr UINT IDD_OBJ_OPTIMIZE = 28508; // "시스템트레이딩"
constexpr UINT IDD_OBJ_MARKET = 29259;   // "투자자동향"
constexpr UINT IDD_OBJ_REGION = 29289;   // "기술적구간"

// The one control of a pane: a tree, or the strategy pane's list.
constexpr UINT IDC_PICKER_TREE = 28019;
constexpr UINT IDC_PICKER_LIST = 28053;

// The objects page's tree: the only window a drag from a pane adds to.
constexpr UINT IDC_DROP_TREE = 29009;

// The cursor shown while an item of a pane is dragged.
constexpr UINT IDCUR_PICKER_DRAG = 20001;

} // namespace object_picker
