#pragma once

#include "CommonKit/ITypeImpl.h"
#include "LogService/Log.h"

#include <QString>
#include <QStringView>

#include <cstddef>

// The control table of a real-time control library (LiveUpdates, LiveOrders) and the two
// entry functions over it; each library keeps its own table and log source.
struct RealControlRow {
    const char16_t* typeId;
    // Null while the control is not built: the id is known, but nothing is made.
    ITypeImpl* (*create)();
};

// The row of the id, compared exactly (case-sensitive) in table order; null for none.
template <std::size_t N>
const RealControlRow* FindRealControlRow(const RealControlRow (&rows)[N], const QString& typeId)
{
    for (const RealControlRow& row : rows) {
        if (typeId == QStringView(row.typeId))
            return &row;
    }
    return nullptr;
}

// The control of the id, or null after logging an unknown id or a control not in this
// build; no exception leaves the library.
template <std::size_t N>
ITypeImpl* CreateRealControl(const RealControlRow (&rows)[N], const char16_t* typeId, const char* logSource)
{
    const QString id = typeId ? QString::fromUtf16(typeId) : QString();
    const RealControlRow* row = FindRealControlRow(rows, id);
    if (!row || !row->create) {
        CLog::SetInfo(__LINE__, logSource, CLog::LOG_ERROR);
        CLog::Log(row ? "Control %s is not available in this build" : "Unknown Control %s", id);
        return nullptr;
    }
    try {
        return row->create();
    } catch (...) {
        return nullptr;
    }
}

// Frees a control only when the id is one the table makes: only such an id can name an
// object this library made.
template <std::size_t N>
void DestroyRealControl(const RealControlRow (&rows)[N], const char16_t* typeId, ITypeImpl* control)
{
    if (control && typeId && FindRealControlRow(rows, QString::fromUtf16(typeId)))
        delete control;
}
