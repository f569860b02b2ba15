#include "FakeComDialog.h"

int FakeComDialog::DoModalDlg(IFormCtrl*)
{
    ++modalRuns;
    if (const auto* list = static_cast<const QStringList*>(pointers.value(QStringLiteral("Strings"))))
        shownStrings = *list;
    return modalResult;
}

int FakeComDialog::GetValueLong(const QString& key, LONG& value)
{
    if (!longs.contains(key))
        return 0;
    value = longs.value(key);
    return 1;
}

int FakeComDialog::GetValueString(const QString& key, QString& value)
{
    if (!strings.contains(key))
        return 0;
    value = strings.value(key);
    return 1;
}

int FakeComDialog::GetValuePtr(const QString& key, void*& value)
{
    if (!pointers.contains(key))
        return 0;
    value = pointers.value(key);
    return 1;
}
