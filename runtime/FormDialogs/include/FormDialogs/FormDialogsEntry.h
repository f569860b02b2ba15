#pragma once

#include "RuntimeInterfaces/IComDialog.h"
#include "platform/Export.h"

// The entry of the runtime dialog library. Type ids, compared exactly:
//
//   "Runtime.FormDialog.1"       a form in a dialog
//   "Runtime.LinkFormDlg.1"      the linked-screen selection (values in LinkFormDlg.h)
//   "Runtime.PromptDialog.1", "Runtime.DlgEnvOption.1" and "Runtime.DlgFormDownload.1":
//   listed, but refused (null and a log line) until this library makes them
//
// Named values of the form dialog (set before DoModalDlg or DoModelessDlg):
//   long   "Left", "Top"            screen position of the window (kept on the monitor
//                                   unless "PosMust" is 1); readable back
//          "Width", "Height"        size of the form area (not readable back)
//          "Slide", "SpotWin", "Position" (0 top-left, 1 bottom-left, 2 top-right,
//          else bottom-right corner at Left/Top), "DispTime" (seconds), "PosMust",
//          "VScreen", "CodeDlg", "SizeType", "ReSizeType", "NbyM"
//          any other key is kept as text and read back as a number
//   string "Form" (path to open), "Args", "Title", "TrCode"; other keys kept
//   ptr    "Application" (IApplication*), "Form" (IFormCtrl* to show), "View" (the
//          QWidget* of the main frame's view holding the form; an IFormView),
//          "STYLE" / "EXSTYLE" (const DWORD* window styles), "CtrlWnd" (an HWND told
//          of closes, cast to a pointer), "SChild" (QList<IComDialog*>* of the main
//          frame's floating dialogs); other keys kept
// Messages: WM_USER + 2 adds a status line (wParam a zero-terminated UTF-16 text, lParam
// the kind 'N', 'O', 'X' or other).
KAVRA_EXTERN_C IComDialog* CreateComDialog(const char16_t* typeId, QWidget* parent);
KAVRA_EXTERN_C void DestroyComDialog(const char16_t* typeId, IComDialog* dialog);
