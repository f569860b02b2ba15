#include "platform/Object.h"

#include <QList>
#include <QMutex>

#include <cstring>

namespace {

struct ClassTable {
    QMutex mutex;
    QList<const CRuntimeClass*> classes;
};

// Never destroyed: libraries may take their classes out while the process ends.
ClassTable& classTable()
{
    static ClassTable* table = new ClassTable;
    return *table;
}

} // namespace

const CRuntimeClass CObject::classCObject = {"CObject", int(sizeof(CObject)), 0xFFFF, nullptr, nullptr};

CObject* CRuntimeClass::CreateObject() const
{
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    for (const CRuntimeClass* current = this; current; current = current->m_pBaseClass) {
        if (current == base)
            return true;
    }
    return false;
}

const CRuntimeClass* CRuntimeClass::FromName(const char* className)
{
    if (!className)
        return nullptr;
    ClassTable& table = classTable();
    QMutexLocker lock(&table.mutex);
    for (const CRuntimeClass* runtimeClass : std::as_const(table.classes)) {
        if (std::strcmp(runtimeClass->m_lpszClassName, className) == 0)
            return runtimeClass;
    }
    return nullptr;
}

CRuntimeClassRegistration::CRuntimeClassRegistration(const CRuntimeClass* runtimeClass) : m_class(runtimeClass)
{
    ClassTable& table = classTable();
    QMutexLocker lock(&table.mutex);
    table.classes.append(runtimeClass);
}

CRuntimeClassRegistration::~CRuntimeClassRegistration()
{
    ClassTable& table = classTable();
    QMutexLocker lock(&table.mutex);
    table.classes.removeOne(m_class);
}

CObject::~CObject() = default;

const CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classCObject;
}

void CObject::Serialize(CArchive&)
{
}

bool CObject::IsKindOf(const CRuntimeClass* runtimeClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}

bool CObject::IsSerializable() const
{
    return GetRuntimeClass()->m_wSchema != 0xFFFF;
}
