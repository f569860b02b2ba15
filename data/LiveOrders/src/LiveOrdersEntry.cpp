#include "LiveOrders/LiveOrdersEntry.h"

#include "CommonKit/ITypeImpl.h"
#include "LiveOrders/LiveOrdersCtrl.h"
#include "LiveOrders/LiveOrdersManager.h"
#include "LogService/Log.h"

#include <QString>

namespace {

using OrderFactory = ITypeImpl* (*)();

struct OrderControlRow {
    const char16_t* typeId;
    // Null while the control is not built: the id is known, but nothing is made.
    OrderFactory create;
};

// Compared in this order, exactly (case-sensitive).
const OrderControlRow kOrderControlRows[] = {
    {u"LiveOrders.Update.1", []() -> ITypeImpl* { return new CLiveOrdersCtrl; }},
    {u"LiveOrders.Insert.1", nullptr},
};

const OrderControlRow* findOrderControlRow(const QString& typeId)
{
    for (const OrderControlRow& row : kOrderControlRows) {
        if (typeId == QStringView(row.typeId))
            return &row;
    }
    return nullptr;
}

// The manager goes with the application object, or with the library when that is
// unloaded first.
struct OrdersManagerOwner {
    ~OrdersManagerOwner() { CLiveOrdersManager::Shutdown(); }
} g_ordersManagerOwner;

void entryLog(int line, const char* format, const QString& id)
{
    CLog::SetInfo(line, "LiveOrdersManager", CLog::LOG_ERROR);
    CLog::Log(format, id);
}

} // namespace

ITypeImpl* CreateFormControl(const char16_t* typeId)
{
    CLiveOrdersManager::EnsureInstance();
    const QString id = typeId ? QString::fromUtf16(typeId) : QString();
    const OrderControlRow* row = findOrderControlRow(id);
    if (!row) {
        entryLog(__LINE__, "Unknown Control %s", id);
        return nullptr;
    }
    if (!row->create) {
        entryLog(__LINE__, "Control %s is not available in this build", id);
        return nullptr;
    }
    // No exception leaves the library: a control that cannot be made is null.
    try {
        return row->create();
    } catch (...) {
        return nullptr;
    }
}

void DestroyFormControl(const char16_t* typeId, ITypeImpl* control)
{
    if (!control || !typeId)
        return;
    // Only an id this library makes can name an object this library made.
    if (findOrderControlRow(QString::fromUtf16(typeId)))
        delete control;
}
