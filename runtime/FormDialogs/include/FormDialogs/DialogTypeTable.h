#pragma once

#include "FormDialogs/ComDialogBase.h"

#include <QStringView>

#include <new>

// The type-id table of a dialog library's entry: the ids in the order CreateComDialog
// tests them, each with the factory of its dialog (null while the library does not make
// it yet). Ids are compared exactly.
struct CDialogTypeRow {
    const char16_t* typeId;
    CComDialogBase* (*create)(QWidget* parent);
};

template <class T>
CComDialogBase* MakeTableDialog(QWidget* parent)
{
    return new (std::nothrow) T(parent);
}

// The row of the id; null for an unknown or null id.
template <size_t N>
const CDialogTypeRow* FindDialogType(const CDialogTypeRow (&rows)[N], const char16_t* typeId)
{
    if (!typeId)
        return nullptr;
    const QStringView id(typeId);
    for (const CDialogTypeRow& row : rows) {
        if (id == QStringView(row.typeId))
            return &row;
    }
    return nullptr;
}

// The dialog of the id made by its row's factory; null for an unknown id or a row
// without a factory.
template <size_t N>
IComDialog* CreateTableDialog(const CDialogTypeRow (&rows)[N], const char16_t* typeId, QWidget* parent)
{
    const CDialogTypeRow* row = FindDialogType(rows, typeId);
    return row && row->create ? row->create(parent) : nullptr;
}

// Deletes a dialog made by the table (through its virtual destructor, which closes a
// window still open); an id not in the table or a null dialog does nothing.
template <size_t N>
void DestroyTableDialog(const CDialogTypeRow (&rows)[N], const char16_t* typeId, IComDialog* dialog)
{
    if (!dialog || !FindDialogType(rows, typeId))
        return;
    // Every dialog a table makes is a CComDialogBase.
    delete static_cast<CComDialogBase*>(dialog);
}
