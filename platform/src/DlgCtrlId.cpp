#include "platform/DlgCtrlId.h"

#include <QVariant>
#include <QWidget>

namespace {

// The property the dialog framework keeps its ids in as well.
const char kCtrlIdProperty[] = "kavraDlgCtrlId";

} // namespace

void SetDlgCtrlID(QWidget* widget, int id)
{
    if (widget)
        widget->setProperty(kCtrlIdProperty, id);
}

int GetDlgCtrlID(const QWidget* widget)
{
    if (!widget)
        return 0;
    const QVariant id = widget->property(kCtrlIdProperty);
    return id.isValid() ? id.toInt() : 0;
}
