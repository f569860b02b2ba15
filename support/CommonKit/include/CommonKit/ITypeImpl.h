#pragma once

#include "CommonKit/EventArgs.h"

#include <QString>
#include <QVariantList>

class CTypeInfo;
class CXmlNode;
class IScript; // the script engine interface, defined by the scripting layer
class QIODevice;

// Control-type flags (GetControlType). The kit only keeps them; the control core and the
// containers give them their meaning.
enum : int {
    CTL_TYPE_WINDOWED = 0x01,
    CTL_TYPE_CONTAINER = 0x02,
    CTL_TYPE_DATASOURCE = 0x04,
    CTL_TYPE_WINDOWLESS = 0x08,
    // A bindable control; it takes drops, which a windowless one gets through its container.
    CTL_TYPE_BINDABLE = 0x10,
    // An ActiveX wrapper: its window is made before its properties are read.
    CTL_TYPE_ACTIVEX = 0x40,
    CTL_TYPE_COMPOSITE = 0x80,
};

// The scriptable-type interface of every control, container, data source and global
// object. Script engines and the form reach an object's members only through it.
// Members are numbered from 0 in registration order.
class ITypeImpl {
public:
    virtual CTypeInfo* GetTypeInfo(unsigned index) = 0;
    virtual CTypeInfo* GetTypeInfo(const QString& name) = 0;
    virtual QString GetNameOfIdx(unsigned index) = 0;
    // -1 when there is no member of that name.
    virtual int GetIdxOfName(const QString& name) = 0;
    virtual unsigned GetTypeCount() = 0;
    virtual void SetScript(IScript* script) = 0;
    virtual IScript* GetScript() = 0;
    virtual void SetName(const QString& name) = 0;
    virtual QString GetName() = 0;
    // The class id and the class name (the type id, which is also the script class name).
    virtual void DefineClass(const QString& classId, const QString& className) = 0;
    virtual void SetActiveXInfo(int persist, int windowLess, const QString& text) = 0;
    virtual int PaneproperiesPages() = 0;
    virtual void SetTag(const QString& tag) = 0;
    virtual QString GetTag() = 0;
    virtual int GetControlType() = 0;
    virtual int IsDirty() = 0;
    virtual void SetDirty(int dirty) = 0;
    // Sets the properties from the attributes of a form-file element (attributes only:
    // the container reads the element's content through LoadXMLChild).
    virtual int LoadXML(const CXmlNode& node) = 0;
    // Writes the object as a form-file element at the depth.
    virtual int SaveXML(QIODevice& file, int depth) = 0;
    virtual ~ITypeImpl() = default;
    virtual int ArrSetItem(int index, const QString& text) = 0;
    virtual int ArrGetItem(int index, QString& text) = 0;
    virtual int getClsName(QString& out) = 0;
    virtual int getClsId(QString& out) = 0;
    virtual int getName(QString& out) = 0;
    virtual int setName(const QString& text) = 0;
    virtual int LoadTypeLibrary() = 0;
    virtual void InitTypeLibrary() = 0;
    virtual int DeleteProperty(const QString& name) = 0;
    // Runs the script handler of an event with the arguments by the format letters
    // ("s" text, "i" and "b" integers, "d" double). The handler's text lands in *result
    // (empty without a handler). Non-zero when a handler ran.
    virtual int EventCallV(const QString& name, QString* result, const QString& format, const QVariantList& args,
                           bool log) = 0;
    virtual QString GetClassNameW() = 0;
    virtual QString GetClassID() = 0;
    virtual int LoadFastXML(const CXmlNode& node) = 0;
    virtual int LoadXMLChild(const CXmlNode& node) = 0;
    virtual int SaveXMLChild(QIODevice& file, int depth) = 0;
    virtual void LoadDefaultValue() = 0;
    virtual void ClearTypeInfoToDefault(unsigned index) = 0;
    virtual void ClearTypeInfoToDefault(const QString& name) = 0;
    virtual int fnDump(void* args, const QString& format, void*& result) = 0;

    // EventCall("OnDragDrop", nullptr, "sii", text, x, y)
    template <class... Args>
    int EventCall(const QString& name, QString* result, const QString& format, const Args&... args)
    {
        return EventCallV(name, result, format, QVariantList{commonkit::ToEventArg(args)...}, true);
    }
    template <class... Args>
    int EventCallNoLog(const QString& name, QString* result, const QString& format, const Args&... args)
    {
        return EventCallV(name, result, format, QVariantList{commonkit::ToEventArg(args)...}, false);
    }
};
