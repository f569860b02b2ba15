#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

class CArchive;
class CObject;

// The schema flag of a class whose Serialize reads several stored versions itself.
constexpr UINT VERSIONABLE_SCHEMA = 0x80000000u;

// What a serializable class tells about itself: its name, size and schema, and how to make
// an empty object of it. Classes register their run-time class when their library loads,
// so that an object can be made from its class name.
struct KAVRA_EXPORT CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;
    CObject* (*m_pfnCreateObject)();
    const CRuntimeClass* m_pBaseClass;

    // A new object of the class (deleted by the caller), or null when it cannot be made.
    CObject* CreateObject() const;
    // True when this class is the given one or derives from it.
    bool IsDerivedFrom(const CRuntimeClass* base) const;
    // The first registered class of that name, or null. Libraries that register a class
    // of the same name do not disturb each other: each keeps using its own.
    static const CRuntimeClass* FromName(const char* className);
};

// Registers a run-time class for FromName; used by KAVRA_IMPLEMENT_SERIAL. A class is
// taken out again when its library unloads.
struct KAVRA_EXPORT CRuntimeClassRegistration {
    explicit CRuntimeClassRegistration(const CRuntimeClass* runtimeClass);
    ~CRuntimeClassRegistration();
    CRuntimeClassRegistration(const CRuntimeClassRegistration&) = delete;
    CRuntimeClassRegistration& operator=(const CRuntimeClassRegistration&) = delete;

private:
    const CRuntimeClass* m_class;
};

// The root of serializable classes.
//
// Serialize stores the object into a storing archive or loads it from a loading one. A
// loading Serialize changes the object only when everything it needs was read (the archive
// is still IsOk() at the end); a failed load leaves the object as it was.
class KAVRA_EXPORT CObject {
public:
    virtual ~CObject();
    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual void Serialize(CArchive& ar);

    bool IsKindOf(const CRuntimeClass* runtimeClass) const;
    bool IsSerializable() const;

    static const CRuntimeClass classCObject;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

// In the class body of a serializable class.
#define KAVRA_DECLARE_SERIAL(ClassName)                                                    \
public:                                                                                    \
    static const CRuntimeClass class##ClassName;                                           \
    static const CRuntimeClass* GetThisClass();                                            \
    static CObject* CreateObject();                                                        \
    const CRuntimeClass* GetRuntimeClass() const override;

// In the source file of the class; schema is the stored schema number (VERSIONABLE_SCHEMA
// with the version for a class that reads several versions).
#define KAVRA_IMPLEMENT_SERIAL(ClassName, BaseClassName, schema)                           \
    CObject* ClassName::CreateObject() { return new ClassName; }                           \
    const CRuntimeClass ClassName::class##ClassName = {                                    \
        #ClassName, int(sizeof(ClassName)), (schema), &ClassName::CreateObject,            \
        &BaseClassName::class##BaseClassName};                                             \
    const CRuntimeClass* ClassName::GetThisClass() { return &ClassName::class##ClassName; } \
    const CRuntimeClass* ClassName::GetRuntimeClass() const { return &ClassName::class##ClassName; } \
    static const CRuntimeClassRegistration registration##ClassName(&ClassName::class##ClassName);
