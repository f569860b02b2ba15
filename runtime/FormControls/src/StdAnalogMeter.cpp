/*
 * Gives the form a control whose window is a plain widget filled with the system's button colour.
 * Create takes the form, colours and places the widget and attaches it last, once it is fully set
 * up; DeleteWindow undoes this before a new Create and on destruction.
 */
#include "FormControls/StdAnalogMeter.h"

#include "CtrlWindowOps.h"
#include "platform/GdiColor.h"

#include <QPalette>
#include <QWidget>

using namespace formcontrols;

namespace {

const char* const kAnalogMeterLogSource = "StdAnalogMeter";
const QString kAnalogMeterClassId = QStringLiteral("{919EDC2B-0973-4f3c-B7F9-8A8BE8D56625}");

} // namespace

CStdAnalogMeter::CStdAnalogMeter()
{
    DefineClass(kAnalogMeterClassId, QStringLiteral("Standard.AnalogMeterCtrl.1"));
}

CStdAnalogMeter::~CStdAnalogMeter()
{
    DeleteWindow();
}

void CStdAnalogMeter::InitTypeLibrary()
{
    // The bindable base's members and nothing of its own.
    CCtrlBindableBase::InitTypeLibrary();
}

void CStdAnalogMeter::DeleteWindow()
{
    // Detached while the widget still exists, so the control is not left attached to a deleted
    // window.
    if (m_hWnd)
        DetachWindow();
    delete m_pWindow.data();
}

int CStdAnalogMeter::Create(HWND parent, IFormCtrl* form, int id)
{
    DeleteWindow();
    QWidget* holder = BeginCreate(*this, parent, form, id, kAnalogMeterLogSource);
    // Without a parent widget nothing is built and 0 is returned.
    if (!holder)
        return 0;
    auto* window = new QWidget(holder);
    window->setWindowTitle(QStringLiteral("ACStatus"));
    window->setAccessibleName(QStringLiteral("AnalogMeterCtrl"));
    window->setCursor(Qt::ArrowCursor);
    // Only the background: the button face of the system.
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, ColorFromRef(GetSysColor(COLOR_BTNFACE)));
    window->setPalette(palette);
    // A child widget does not paint its palette background by itself; without this the colour set
    // above would not show.
    window->setAutoFillBackground(true);
    window->setGeometry(m_rcReal.GetRect().ToQRect());
    ApplyFont(window, m_ZoomFont);
    window->show();
    m_pWindow = window;
    AttachWindow(window, this, kAnalogMeterClassId);
    return 1;
}

LRESULT CStdAnalogMeter::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}
