#pragma once

#include "platform/WinTypes.h"

// The workspace dialog's template and controls.
namespace frame_workspace {

// The chart style dialog holds 25089 in this module: the workspace dialog takes 25188.
constexpr UINT IDD_FRAME_WORKSPACE_DLG = 25188;
constexpr UINT IDC_WORKSPACE_LIST = 17138;
constexpr UINT IDC_WORKSPACE_NAME = 25135;
constexpr UINT IDC_WORKSPACE_COMMENT = 25129;
constexpr UINT IDC_WORKSPACE_PREVIEW = 28041;
constexpr UINT IDC_WORKSPACE_OPEN = 25018;
constexpr UINT IDC_WORKSPACE_SAVE = 25131;
constexpr UINT IDC_WORKSPACE_DELETE = 25133;
constexpr UINT IDC_WORKSPACE_DELETE_ALL = 25134;
constexpr UINT IDC_WORKSPACE_SAVE_NEW_NAME = 25137;
constexpr UINT IDC_WORKSPACE_CLOSE = 25015;
constexpr UINT IDC_WORKSPACE_NAME_PERIOD = 28038;
constexpr UINT IDC_WORKSPACE_SAVE_REGION = 28039;
constexpr UINT IDC_WORKSPACE_SAVE_ANAL = 28040;

// The preview's size in pixels.
constexpr int kPreviewWidth = 492;
constexpr int kPreviewHeight = 348;

} // namespace frame_workspace
