/*
 * Builds a control from a factory entry and puts it on the form at a given rectangle.
 * CreateControl makes the control, finds the pane under the rectangle's top-left corner, converts
 * the rectangle to that pane's window, and then names, creates and adds the control.
 * PlacedControlName supplies the name, with a lookup on the form passed in as its test. A null
 * result means that no control was placed.
 */
#include "DesignerPanels/ControlGrapperWnd.h"

#include "DesignerPanels/DesignFormContainer.h"
#include "CtrlRegistry/CtrlFactory.h"
#include "CtrlRegistry/CtrlInfo.h"
#include "FormContainers/CtrlContainerBase.h"
#include "RuntimeInterfaces/IGrapperListener.h"

#include <QWidget>

namespace {

// Every placed control's window gets this id.
constexpr int kPlacedControlId = 1000;
// Controls of a type with this bit take no drops.
constexpr int kNoDropType = 0x40;

} // namespace

// Counts up from 1 and takes the first name the callback does not report as taken. With the tag
// "edit" and edit1 and edit2 in use, the result is edit3.
QString CControlGrapperWnd::PlacedControlName(const QString& tag, const std::function<bool(const QString&)>& taken)
{
    // Past the last number every further control shares the last name.
    constexpr int kLastPlacedNumber = 9999;
    QString name;
    for (int number = 1; number <= kLastPlacedNumber; ++number) {
        name = tag + QString::number(number);
        if (!taken(name))
            break;
    }
    return name;
}

CCtrlBase* CControlGrapperWnd::CreateControl(int index, CRect rect)
{
    const QList<CCtrlInfo*>* factory = CCtrlFactory::GetCtrlFactoryArray();
    if (!m_pForm || !factory || index < 0 || index >= factory->size() || !factory->at(index))
        return nullptr;
    if (m_pListener)
        m_pListener->OnModified();
    const QString typeId = factory->at(index)->m_strTypeId;
    auto* control = dynamic_cast<CCtrlBase*>(CCtrlFactory::CreateControlFromFactory(typeId));
    if (!control)
        return nullptr;
    control->SetTag(typeId);
    control->SetScript(m_pForm->GetScript());
    if (ISkinPainter* painter = m_pForm->GetSkinPainter())
        control->SetSkinPainter(painter);

    // The corner alone decides the container, so a control that reaches over a border belongs to
    // the side its top-left corner is on.
    CPoint corner = rect.TopLeft();
    CCtrlContainerBase* container = m_pForm->GetContainer(corner);
    if (!container)
        container = m_pForm;
    CPoint inContainer = MapFromForm(container, corner);
    const QString paneName = container->GetPaneNameFromPoint(&inContainer);
    CContainerPane* pane = container->GetPane(paneName);
    if (!pane) {
        // The control has no parent or window yet, so it goes straight back to the factory under
        // the type id it was made with.
        CCtrlFactory::DestroyControlFromFactory(typeId, control);
        return nullptr;
    }

    if (rect.right < 0 || rect.top < 0) {
        CSize size;
        control->GetDefaultSize(size);
        rect = CRect(rect.TopLeft(), size);
    }
    // The pane window's client coordinates.
    const CRect grap = rect;
    // Two rectangles are kept from here on: grap stays in the form's coordinates for SetGrapRect,
    // while rect goes to the control. With the pane window 100 right of and 50 below the form's
    // origin, a corner at (120, 70) becomes (20, 20) in rect and the size is unchanged.
    QWidget* paneWindow = CCtrlBase::WidgetOf(pane->m_hWnd);
    QWidget* form = FormWindow();
    if (paneWindow && form && paneWindow != form)
        rect = CRect(QRect(paneWindow->mapFromGlobal(form->mapToGlobal(rect.TopLeft().ToQPoint())),
                           rect.Size().ToQSize()));
    control->SetRect(rect);
    control->SetFormCtrl(m_pForm);
    control->m_bFromPalette = 1;

    // The lookup covers the form and not just the chosen container, so controls in different panes
    // do not share a name while free numbers remain.
    control->SetName(PlacedControlName(control->GetTag(),
                                       [this](const QString& name) { return m_pForm->GetControl(name) != nullptr; }));

    control->SetParentWindow(pane->m_hWnd);
    control->Create(pane->m_hWnd, m_pForm, kPlacedControlId);
    if (!(control->GetControlType() & kNoDropType))
        control->RegisterDnd();
    control->SetParentControl(container);
    control->SetGrapRect(const_cast<CRect&>(grap));
    container->AddControl(paneName, control);
    if (m_pListener)
        m_pListener->OnControlsChanged(1);
    return control;
}
