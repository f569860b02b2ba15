#pragma once

#include "platform/Export.h"

#include <QString>

// Points a module's resources at a named library while it lives. Qt keeps every
// library's resources in one table, so there is nothing to switch: the guard keeps its
// shape for the callers and does nothing.
class KAVRA_EXPORT SET_RESOURCE_HANDLE {
public:
    SET_RESOURCE_HANDLE() = default;
    explicit SET_RESOURCE_HANDLE(const QString& moduleFileName) : m_strModule(moduleFileName) {}
    ~SET_RESOURCE_HANDLE() = default;
    SET_RESOURCE_HANDLE(const SET_RESOURCE_HANDLE&) = default;
    SET_RESOURCE_HANDLE& operator=(const SET_RESOURCE_HANDLE&) = default;

    const QString& ModuleName() const { return m_strModule; }

private:
    QString m_strModule;
};
