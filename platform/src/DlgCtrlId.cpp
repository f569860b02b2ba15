#include "platform/DlgCtrlId.h"

#include <QVariant>
#include <QWidget>

#include <atomic>

namespace {

// The property the dialog framework keeps its ids in as well.
const char kCtrlIdProperty[] = "kavraDlgCtrlId";

std::atomic<unsigned long long> g_changes{0};

} // namespace

void SetDlgCtrlID(QWidget* widget, int id)
{
    if (!widget)
        return;
    widget->setProperty(kCtrlIdProperty, id);
    g_changes.fetch_add(1, std::memory_order_relaxed);
}

int GetDlgCtrlID(const QWidget* widget)
{
    if (!widget)
        return 0;
    const QVariant id = widget->property(kCtrlIdProperty);
    return id.isValid() ? id.toInt() : 0;
}

unsigned long long DlgCtrlIdChanges()
{
    return g_changes.load(std::memory_order_relaxed);
}
