/*
 * Handles the keys of the design surface. Arrow keys move or resize the selected controls, Delete
 * destroys them, and Return asks the main window to edit the text property. The result is 1 when
 * the key was used here; Return gives 0 even after its message was sent.
 */
#include "DesignerPanels/ControlGrapperWnd.h"

#include "DesignerPanels/DesignFormContainer.h"
#include "CtrlRegistry/CtrlFactory.h"
#include "FormContainers/CtrlContainerBase.h"
#include "RuntimeInterfaces/IGrapperListener.h"
#include "platform/WinStyles.h"

namespace {

// The main window opens the text property of the selection for editing.
constexpr UINT kEditTextMessage = WM_USER + 16;
// Travels as a pointer in the message, so it is a constant that stays valid for the whole run.
const char16_t kTextProperty[] = u"Text";

} // namespace

int CControlGrapperWnd::OnKeyDown(UINT key)
{
    switch (key) {
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
        const Qt::KeyboardModifiers keys = Keys();
        const int step = (keys & Qt::ControlModifier) ? 5 : 1;
        const bool resize = keys & Qt::ShiftModifier;
        const int dx = key == VK_LEFT ? -step : key == VK_RIGHT ? step : 0;
        const int dy = key == VK_UP ? -step : key == VK_DOWN ? step : 0;
        if (m_pListener)
            m_pListener->OnModified();
        for (CCtrlBase* control : std::as_const(m_arrSelection)) {
            CRect grap;
            control->GetGrapRect(grap);
            // A move shifts all four edges, a resize just the right and bottom ones. For a control
            // from 10 to 50, Ctrl+Right gives 15 to 55 and Ctrl+Shift+Right gives 10 to 55.
            if (!resize) {
                grap.left += dx;
                grap.top += dy;
            }
            grap.right += dx;
            grap.bottom += dy;
            control->SetGrapRect(grap);
        }
        if (m_pListener)
            m_pListener->OnSelChanged(1);
        Redraw();
        return 1;
    }
    case VK_DELETE:
        return DeleteSelection();
    case VK_RETURN:
        if (m_pForm) {
            SendMessage(m_pForm->MainWindowHandle(), kEditTextMessage, 0,
                        reinterpret_cast<LPARAM>(kTextProperty));
        }
        return 0;
    default:
        return 0;
    }
}

int CControlGrapperWnd::DeleteSelection()
{
    if (m_arrSelection.isEmpty())
        return 1;
    // The form alone cannot be deleted; within a larger selection the loop skips it.
    if (m_arrSelection.size() == 1 && m_arrSelection.first() == FormCtrl())
        return 0;
    if (m_pListener)
        m_pListener->OnModified();
    const QList<CCtrlBase*> selection = m_arrSelection;
    // The selection holds no ownership: it goes before the controls do.
    m_arrSelection.clear();
    for (CCtrlBase* control : selection) {
        if (control == FormCtrl())
            continue;
        // The parent must let go of the control before it is destroyed, or it would keep a pointer
        // to freed memory.
        if (auto* parent = dynamic_cast<CCtrlContainerBase*>(control->GetParentControl()))
            parent->RemoveControl(control);
        CCtrlFactory::DestroyControlFromFactory(control->GetTag(), control);
    }
    if (m_pListener)
        m_pListener->OnControlsChanged(1);
    Select(nullptr, 0, 0, 0);
    Redraw();
    return 1;
}
