/*
 * Makes and deletes the form dialog through the library's entry and drains pending events for the
 * tests.
 */
#include "DialogTestSupport.h"

#include "FormDialog.h"

#include <QCoreApplication>
#include <QEvent>

IComDialog* NewFormDialog(QWidget* parent)
{
    return CreateComDialog(u"Runtime.FormDialog.1", parent);
}

CFormDialog* AsFormDialog(IComDialog* dialog)
{
    return static_cast<CFormDialog*>(dialog);
}

void DeleteFormDialog(IComDialog* dialog)
{
    DestroyComDialog(u"Runtime.FormDialog.1", dialog);
}

void ProcessEvents()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        // processEvents() alone can leave DeferredDelete events waiting, so they are sent
        // explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
