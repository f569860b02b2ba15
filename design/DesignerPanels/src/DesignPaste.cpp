#include "DesignerPanels/DesignFormContainer.h"

#include "CommonKit/XmlNode.h"
#include "RuntimeInterfaces/IGrapperListener.h"

namespace {

// Pasted controls get window ids from here on.
constexpr int kFirstPastedId = 1000;

} // namespace

int CDesignFormContainer::PasteControls(const CXmlNode& controls)
{
    SetDirty(1);
    // Loading: property changes while the controls are made do not mark the form again.
    m_bLoading = 1;
    m_bPasting = 1;
    m_wndGrapper.Select(nullptr, 0, 0, 0);
    CContainerPane* pane = GetPane(QStringLiteral("self"));
    int id = kFirstPastedId;
    if (pane) {
        for (const CXmlNode& node : controls.GetChildNodes()) {
            if (!node.IsElement())
                continue;
            // Names, properties and places come as they are: no renaming, no offset.
            if (CCtrlBase* control = CreateChildControl(pane, node, id)) {
                ++id;
                m_wndGrapper.GetSelection().append(control);
            }
        }
    }
    m_bLoading = 0;
    m_bPasting = 0;
    if (IGrapperListener* listener = m_wndGrapper.GetListener()) {
        listener->OnControlsChanged(1);
        listener->OnSelChanged(0);
    }
    ReDraw();
    m_wndGrapper.Invalidate();
    return 1;
}
