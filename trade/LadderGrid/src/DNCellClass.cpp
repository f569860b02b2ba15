/*
 * Gives each listed cell type a class descriptor with its name and a factory, so that cells can be
 * created from a name at run time. The macro defines the descriptor and its accessors, and a
 * null-terminated table feeds lookup, creation and listing. A new cell type needs both a macro
 * line and a table entry; without the entry, FromName does not find it.
 */
#include "LadderGrid/DNCellClass.h"

#include "LadderGrid/DNCellButton.h"
#include "LadderGrid/DNCellCombo.h"
#include "LadderGrid/DNCellHoga.h"
#include "LadderGrid/DNCellOrder.h"

// The function-local static is built on first use and exists once per class, so descriptors can be
// compared by address.
#define IMPLEMENT_DNCELL_CLASS(Cls)                                                          \
    const CDNCellClass* Cls::Class()                                                        \
    {                                                                                       \
        static const CDNCellClass cls(#Cls, []() -> CDNCell_Base* { return new Cls; });    \
        return &cls;                                                                        \
    }                                                                                       \
    const CDNCellClass* Cls::GetClass() const { return Class(); }

IMPLEMENT_DNCELL_CLASS(CDNCell_Base)
IMPLEMENT_DNCELL_CLASS(CDNCell_Button)
IMPLEMENT_DNCELL_CLASS(CDNCell_X)
IMPLEMENT_DNCELL_CLASS(CDNCell_Combo)
IMPLEMENT_DNCELL_CLASS(CDNCell_CurPrice)
IMPLEMENT_DNCELL_CLASS(CDNCell_Hoga)
IMPLEMENT_DNCELL_CLASS(CDNCell_HogaMiche)
IMPLEMENT_DNCELL_CLASS(CDNCell_HogaTitle)
IMPLEMENT_DNCELL_CLASS(CDNCell_Order)
IMPLEMENT_DNCELL_CLASS(CDNCell_Jango)

namespace {
// The closing nullptr ends the loops below and must stay last.
const CDNCellClass* const* allCellClasses()
{
    static const CDNCellClass* const classes[] = {
        CDNCell_Base::Class(),      CDNCell_Button::Class(),    CDNCell_X::Class(),
        CDNCell_Combo::Class(),     CDNCell_CurPrice::Class(),  CDNCell_Hoga::Class(),
        CDNCell_HogaMiche::Class(), CDNCell_HogaTitle::Class(), CDNCell_Order::Class(),
        CDNCell_Jango::Class(),     nullptr};
    return classes;
}
} // namespace

const CDNCellClass* CDNCellClass::FromName(const QString& name)
{
    for (const CDNCellClass* const* cls = allCellClasses(); *cls; ++cls) {
        // The comparison is exact and case-sensitive.
        if (name == QLatin1String((*cls)->m_lpszClassName))
            return *cls;
    }
    return nullptr;
}

// An unknown name gives null. A created cell comes from new, so the caller has to take ownership.
CDNCell_Base* CDNCellClass::Create(const QString& name)
{
    const CDNCellClass* cls = FromName(name);
    return cls ? cls->CreateObject() : nullptr;
}

QStringList CDNCellClass::Names()
{
    QStringList names;
    for (const CDNCellClass* const* cls = allCellClasses(); *cls; ++cls)
        names << QLatin1String((*cls)->m_lpszClassName);
    return names;
}
