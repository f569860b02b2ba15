#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QString>

#include <functional>

class QMessageBox;
class QWidget;

// The message box every library shows, with the Windows flags and answers.

constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_OKCANCEL = 0x00000001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x00000002;
constexpr UINT MB_YESNOCANCEL = 0x00000003;
constexpr UINT MB_YESNO = 0x00000004;
constexpr UINT MB_RETRYCANCEL = 0x00000005;
constexpr UINT MB_CANCELTRYCONTINUE = 0x00000006;
constexpr UINT MB_ICONHAND = 0x00000010;
constexpr UINT MB_ICONQUESTION = 0x00000020;
constexpr UINT MB_ICONEXCLAMATION = 0x00000030;
constexpr UINT MB_ICONASTERISK = 0x00000040;
constexpr UINT MB_ICONERROR = MB_ICONHAND;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_DEFBUTTON1 = 0x00000000;
constexpr UINT MB_DEFBUTTON2 = 0x00000100;
constexpr UINT MB_DEFBUTTON3 = 0x00000200;
constexpr UINT MB_DEFBUTTON4 = 0x00000300;
constexpr UINT MB_APPLMODAL = 0x00000000;
constexpr UINT MB_SYSTEMMODAL = 0x00001000;
constexpr UINT MB_TASKMODAL = 0x00002000;
constexpr UINT MB_SETFOREGROUND = 0x00010000;
constexpr UINT MB_TOPMOST = 0x00040000;
constexpr UINT MB_TYPEMASK = 0x0000000F;
constexpr UINT MB_ICONMASK = 0x000000F0;
constexpr UINT MB_DEFMASK = 0x00000F00;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
constexpr int IDTRYAGAIN = 10;
constexpr int IDCONTINUE = 11;

// Shows the box modally and returns the answer (IDOK ...). It never blocks where nobody
// can answer: with a hook set the hook answers; without a QApplication, or on the
// offscreen and minimal platforms, the box is logged and the default button answers.
// From a thread other than the user-interface thread the box is shown on that thread.
KAVRA_EXPORT int MessageBox(QWidget* parent, const QString& text, const QString& caption, UINT type = MB_OK);
// The same with an owner window handle (0 for none).
KAVRA_EXPORT int MessageBox(HWND owner, const QString& text, const QString& caption, UINT type = MB_OK);
// A box without owner whose caption is the application's name.
KAVRA_EXPORT int AfxMessageBox(const QString& text, UINT type = MB_OK);

// Answers every message box instead of showing it (tests set one so that nothing blocks).
// Returns the hook it replaces; an empty function removes the hook.
using MessageBoxHook = std::function<int(QWidget* parent, const QString& text, const QString& caption, UINT type)>;
KAVRA_EXPORT MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);

// The answer of the default button of a box of this type (MB_DEFBUTTONn, the first button
// when n is beyond the buttons).
KAVRA_EXPORT int MessageBoxDefaultAnswer(UINT type);
// The dialog MessageBox shows: buttons, icon and default button from the flags. Owned by
// the caller.
KAVRA_EXPORT QMessageBox* CreateMessageBox(QWidget* parent, const QString& text, const QString& caption, UINT type);
// The answer of such a dialog after it closed: the clicked button's, else its escape answer.
KAVRA_EXPORT int MessageBoxAnswer(const QMessageBox* box);
