/*
 * Makes and destroys the picker for one exact type id; for other ids, null included, creation
 * returns null and destruction does nothing.
 */
#include "CodePicker/CodePickerEntry.h"

#include "CodePicker/StockCodeComboImpl.h"

#include <new>

namespace {

bool IsPickerId(const char16_t* typeId)
{
    return typeId && QStringView(typeId) == u"StockCodeCombo.Stock.1";
}

} // namespace

ITypeImpl* CreateFormControl(const char16_t* typeId)
{
    if (!IsPickerId(typeId))
        return nullptr;
    // Failed memory gives null here instead of an exception, and the caller gets that null.
    CStockCodeComboImpl* picker = new (std::nothrow) CStockCodeComboImpl;
    return picker ? static_cast<CCtrlBindableBase*>(picker) : nullptr;
}

void DestroyFormControl(const char16_t* typeId, ITypeImpl* control)
{
    if (!IsPickerId(typeId) || !control)
        return;
    delete control;
}
