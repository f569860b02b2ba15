/*
 * Clicks a dialog's button found by its id; a missing one fails the test but ends only this
 * helper.
 */
#include "DesignDialogSupport.h"

#include <QAbstractButton>

void ClickDialogButton(CComDialogBase* dialog, int id)
{
    auto* button = qobject_cast<QAbstractButton*>(dialog->GetDlgItem(id));
    ASSERT_TRUE(button) << "no button " << id;
    QTest::mouseClick(button, Qt::LeftButton);
}
