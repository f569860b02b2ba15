#pragma once

class QWidget;

// Finding the frame that hosts a form window. Frame windows are the main window and the
// screen frames (QMainWindow, QMdiSubWindow); hosts that a form talks to implement
// IFormFrame (screen frames, form dialogs).
namespace formcontainers {

// The window that counts as the form's host: the nearest frame window above the form
// window when it is neither the main window ("CMainFrame") nor a screen frame
// ("CChildFrame"); otherwise the first window above the form window that implements
// IFormFrame, or the top-most window above it when none does. Null for a form window
// without parent.
QWidget* HostingFrameCandidate(QWidget* formWindow);

} // namespace formcontainers
