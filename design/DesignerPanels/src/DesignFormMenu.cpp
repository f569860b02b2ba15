/*
 * Builds the context menu of the design form and handles its entries for selecting a control and
 * for adding an event handler. Building the menu also fills the state these handlers read: a list
 * of controls and one event target. The entry ids are offsets into that state, so they hold until
 * the menu is built again. The remaining entries are bound to handlers with fixed ids.
 */
#include "DesignerPanels/DesignFormContainer.h"

#include "CommonKit/ContextMenu.h"
#include "CommonKit/TypeInfo.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IGrapperListener.h"

#include <QWidget>

namespace {

// Control types without a user interface of their own (data sources).
constexpr int kNonUiType = 4;
// An event id is this base plus the member's type index: index 7 becomes 1007, and the handlers
// subtract the base to get 7 back.
constexpr int kEventBase = 1000;

} // namespace

void CDesignFormContainer::OnContextMenu(CContextMenu* menu, CPoint& point)
{
    CStdFormContainer::OnContextMenu(menu, point);
    QWidget* form = GetCtrlWindow();
    // The menu point is in screen coordinates while the hit search needs the form's own. Without a
    // form window the point is used as it is.
    CPoint local = form ? CPoint(form->mapFromGlobal(point.ToQPoint())) : point;
    QList<CCtrlBase*> hits;
    GetControlsPtInRect(local, hits);
    // The form is no choice in its own menu. An empty list now means that no control lies under
    // the cursor, which drops the selection group and leaves the event target null.
    hits.removeAll(this);
    // Has to be emptied before the first entry is added, since the ids count from the start of
    // this list.
    m_arrMenuControls.clear();
    const int kind = CContextMenu::KindDesign;
    using T = CDesignFormContainer;

    auto addSelectEntry = [&](CCtrlBase* control) {
        // The size is read before the append, so the offset equals the control's index: the first
        // entry gets the base itself, the second the base plus 1.
        const int id = IdSelectControlBase + int(m_arrMenuControls.size());
        m_arrMenuControls.append(control);
        menu->AddRMenu(QStringLiteral("-") + control->GetName(), id, kind, this, &T::fnCFSelectControl, 0);
    };

    menu->AddRMenu(QStringLiteral("ShowTabOrder"), IdShowTabOrder, kind, this, &T::fnCFDrawExtra,
                   m_wndGrapper.GetTabOrderMode() ? CContextMenu::FlagChecked : 0);
    menu->AddRMenu(QStringLiteral("SetStartTabOrder..."), IdStartTabOrder, kind, this, &T::fnCFDrawExtra, 0);
    if (!hits.isEmpty()) {
        menu->AddRMenu(QStringLiteral("Select Control"), 0, kind, this, nullptr, 0);
        for (CCtrlBase* control : std::as_const(hits))
            addSelectEntry(control);
    }
    QStringList tags;
    QStringList names;
    GetControlList(tags, names);
    bool nonUiHeader = false;
    for (const QString& name : std::as_const(names)) {
        // A name that finds no control is passed over, and so is the form itself.
        CCtrlBase* control = FindControl(name);
        if (!control || control == this)
            continue;
        // The type is a set of bits: 6 contains 4 and counts as a control without a user
        // interface, 3 does not.
        const bool nonUi = control->GetControlType() & kNonUiType;
        const bool liveUpdates = control->GetClassNameW().startsWith(QStringLiteral("LiveUpdates"), Qt::CaseInsensitive);
        // The heading is added at the first match, so a form without such controls shows no empty
        // group.
        if ((nonUi || liveUpdates) && !nonUiHeader) {
            menu->AddRMenu(QStringLiteral("Select Non UI Control"), 0, kind, this, nullptr, 0);
            nonUiHeader = true;
        }
        if (nonUi)
            addSelectEntry(control);
        if (liveUpdates)
            addSelectEntry(control);
    }

    menu->AddRMenu(CMemoryImpl::I18NScreen(QStringLiteral("Events")), 0, kind, this, nullptr, 0);
    // Reset on each build, so that a menu opened over the bare form does not keep the target of
    // the one before.
    m_pEventTarget = nullptr;
    if (!hits.isEmpty()) {
        CCtrlBase* target = hits.first();
        m_pEventTarget = target;
        for (unsigned i = 0; i < target->GetTypeCount(); ++i) {
            CTypeInfo* info = target->GetTypeInfo(i);
            if (!info || !info->IsEvent() || info->IsHidden())
                continue;
            // An event that already has a handler text is shown checked.
            const int flags = info->getPropAsString(target).isEmpty() ? 0 : CContextMenu::FlagChecked;
            // The id uses the type index and not the position in the menu. Skipped members leave
            // gaps in the ids, but GetTypeInfo can take the index back unchanged.
            menu->AddRMenu(QStringLiteral("-") + target->GetNameOfIdx(i), kEventBase + int(i), kind, this,
                           &T::fnAddCtrlEventHandler, flags);
        }
    }

    menu->AddRMenu(QString(), -1, kind, this, nullptr, 0);
    menu->AddRMenu(QStringLiteral("GuideLines"), 0, kind, this, nullptr, 0);
    menu->AddRMenu(QStringLiteral("-Show/Hide"), IdGuideShowHide, kind, this, &T::fnCFGuideLineShowHide, 0);
    menu->AddRMenu(QStringLiteral("-Save..."), IdGuideSave, kind, this, &T::fnCFGuideLineSave, 0);
    // Each leading dash puts an entry one level deeper: the New entries with two dashes belong to
    // Insert, which belongs to GuideLines.
    menu->AddRMenu(QStringLiteral("-Insert"), 0, kind, this, nullptr, 0);
    menu->AddRMenu(QStringLiteral("--New Vertical Center"), IdGuideInsertVC, kind, this, &T::fnCFGuideLineInsertVC, 0);
    menu->AddRMenu(QStringLiteral("--New Vertical Left"), IdGuideInsertVL, kind, this, &T::fnCFGuideLineInsertVL, 0);
    menu->AddRMenu(QStringLiteral("--New Vertical Right"), IdGuideInsertVR, kind, this, &T::fnCFGuideLineInsertVR, 0);
    menu->AddRMenu(QStringLiteral("--New Horizontal Center"), IdGuideInsertHC, kind, this,
                   &T::fnCFGuideLineInsertHC, 0);
    menu->AddRMenu(QStringLiteral("--New Horizontal Top"), IdGuideInsertHT, kind, this, &T::fnCFGuideLineInsertHT, 0);
    menu->AddRMenu(QStringLiteral("--New Horizontal Bottom"), IdGuideInsertHB, kind, this,
                   &T::fnCFGuideLineInsertHB, 0);
    menu->AddRMenu(QStringLiteral("-RemoveAll"), IdGuideRemoveAll, kind, this, &T::fnCFGuideLineRemoveAll, 0);
    menu->AddRMenu(QStringLiteral("Grid"), 0, kind, this, nullptr, 0);
    menu->AddRMenu(QStringLiteral("-Show/Hide"), IdGridShowHide, kind, this, &T::fnCFGridShowHide, 0);
    menu->AddRMenu(QStringLiteral("-Configure..."), IdGridConfigure, kind, this, &T::fnCFGridConfigure, 0);
    menu->AddRMenu(QStringLiteral("Template"), 0, kind, this, nullptr, 0);
    menu->AddRMenu(QStringLiteral("-Save as form template"), IdSaveFormTemplate, kind, this,
                   &T::fnCFSaveFormTemplate, 0);
    menu->AddRMenu(QStringLiteral("-Save selected as control template"), IdSaveControlTemplate, kind, this,
                   &T::fnCFSaveControlTemplate, 0);
}

int CDesignFormContainer::OnCheckEventFlag(int id)
{
    // Expects an id given out by OnContextMenu and reads the target stored by the same call; with
    // no target the answer is 0.
    CTypeInfo* info = m_pEventTarget ? m_pEventTarget->GetTypeInfo(unsigned(id - kEventBase)) : nullptr;
    if (!info || info->IsHidden())
        return 0;
    // Every member has a text value, the empty text included.
    return 1;
}

void CDesignFormContainer::fnCFSelectControl(int id, const QString&, const CPoint& point)
{
    const int index = id - IdSelectControlBase;
    // Ids outside the list of the last menu and null entries are ignored. The list holds plain
    // pointers, so its controls have to live until the entry has been handled.
    if (index < 0 || index >= m_arrMenuControls.size() || !m_arrMenuControls[index])
        return;
    m_wndGrapper.Select(m_arrMenuControls[index], 0, point.x, point.y);
    ReDraw();
    m_wndGrapper.Invalidate();
}

void CDesignFormContainer::fnAddCtrlEventHandler(int id, const QString&, const CPoint&)
{
    CTypeInfo* info = m_pEventTarget ? m_pEventTarget->GetTypeInfo(unsigned(id - kEventBase)) : nullptr;
    // Repeats the conditions under which the entry was added, so an id that does not name a
    // visible event adds nothing.
    if (!info || !info->IsEvent() || info->IsHidden())
        return;
    // The handler itself is made by the listener; without one the choice has no effect.
    if (IGrapperListener* listener = m_wndGrapper.GetListener()) {
        listener->AddEventHandler(dynamic_cast<CCtrlBase*>(m_pEventTarget), m_pEventTarget->GetName(),
                                  info->GetName(), info->GetSignature());
    }
}
