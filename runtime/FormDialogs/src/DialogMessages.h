#pragma once

#include "RuntimeInterfaces/CaptionCommands.h"
#include "RuntimeInterfaces/MainWindowMessages.h"
#include "RuntimeInterfaces/ScreenHostMessages.h"
#include "platform/WinMessages.h"

// Messages between the runtime dialogs, the main window, the views and the windows that
// watch a dialog.

// To the main window: take a form dialog's form over as an MDI child (wParam the
// IComDialog*, lParam the message combo as a QWidget*, or 0); non-zero when taken.
constexpr UINT kWmTakeOverForm = WM_SHELL_DOCK_DIALOG;
// To the main window: a form dialog is closing (wParam 77, lParam its handle).
constexpr UINT kWmDialogClosing = WM_SHELL_SCREEN_CLOSED;
constexpr WPARAM kDialogClosingCode = kScreenClosedDialog;
// From the main frame to every open dialog: the caption settings changed.
constexpr UINT kWmChangeCaption = WM_USER + 20;
// To the "CtrlWnd" window: the dialog got WM_CLOSE with a non-zero wParam.
constexpr UINT kWmCtrlWndClose = WM_USER + 27;

// The caption's commands are those of RuntimeInterfaces/CaptionCommands.h.
