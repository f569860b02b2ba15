#pragma once

#include "CommonKit/ITypeImpl.h"
#include "CommonKit/ScriptBridge.h"
#include "CommonKit/TypeInfo.h"
#include "platform/Export.h"

#include <QHash>
#include <QString>

#include <cstddef>
#include <memory>
#include <typeinfo>
#include <vector>

// The implementation of ITypeImpl that every scriptable type derives from. A derived
// type overrides InitTypeLibrary, calls the base's first, and registers its members:
//
//   void CMyCtrl::InitTypeLibrary()
//   {
//       CTypeImpl::InitTypeLibrary();
//       AddProperty("Caption", "Appearance", "s", 1, &CMyCtrl::getCaption, &CMyCtrl::setCaption);
//       AddMethod("Clear", "()", "", &CMyCtrl::fnClear, "Empties the list");
//       AddEvent("OnClick", "(self)", "Fired on a click");
//   }
//
// The tables are built on first use (LoadTypeLibrary), when the object is complete. A type
// whose registration is the same for all its objects says so (SharedTypeLibrary): then only
// the first object of it registers, and the others copy what it registered.
// Getters are `int (T::*)(QString& out)` and answer with ReturnInt, ReturnBool or
// ReturnStr; setters are `int (T::*)(const QString& text)`; method handlers are
// `int (T::*)(void* args, const QString& format, void*& result)`. nullptr stands for
// an absent accessor.
class KAVRA_EXPORT CTypeImpl : public ITypeImpl {
public:
    CTypeImpl();
    ~CTypeImpl() override;
    CTypeImpl(const CTypeImpl&) = delete;
    CTypeImpl& operator=(const CTypeImpl&) = delete;

    // ---- ITypeImpl
    CTypeInfo* GetTypeInfo(unsigned index) override;
    // An exact match first; otherwise a match without regard to case.
    CTypeInfo* GetTypeInfo(const QString& name) override;
    QString GetNameOfIdx(unsigned index) override;
    int GetIdxOfName(const QString& name) override;
    unsigned GetTypeCount() override;
    void SetScript(IScript* script) override { m_pScript = script; }
    IScript* GetScript() override { return m_pScript; }
    void SetName(const QString& name) override { m_strName = name; }
    QString GetName() override { return m_strName; }
    void DefineClass(const QString& classId, const QString& className) override;
    void SetActiveXInfo(int persist, int windowLess, const QString& text) override {}
    int PaneproperiesPages() override { return 0; }
    void SetTag(const QString& tag) override { m_strTag = tag; }
    QString GetTag() override { return m_strTag; }
    int GetControlType() override { return m_nControlType; }
    int IsDirty() override { return m_bDirty; }
    void SetDirty(int dirty) override { m_bDirty = dirty; }
    int LoadXML(const CXmlNode& node) override;
    // "<tag name="value" ...>", the content (SaveXMLChild at the same depth), "</tag>".
    int SaveXML(QIODevice& file, int depth) override;
    int ArrSetItem(int index, const QString& text) override { return 0; }
    int ArrGetItem(int index, QString& text) override { return 0; }
    int getClsName(QString& out) override { return ReturnStr(out, GetClassNameW()); }
    int getClsId(QString& out) override { return ReturnStr(out, GetClassID()); }
    int getName(QString& out) override { return ReturnStr(out, m_strName); }
    int setName(const QString& text) override;
    int LoadTypeLibrary() override;
    // Registers the kit's own properties "Name", "ClassName" and "ClassID".
    void InitTypeLibrary() override;
    int DeleteProperty(const QString& name) override;
    int EventCallV(const QString& name, QString* result, const QString& format, const QVariantList& args,
                   bool log) override;
    QString GetClassNameW() override { return m_strClassName; }
    QString GetClassID() override { return m_strClassId; }
    int LoadFastXML(const CXmlNode& node) override { return LoadXML(node); }
    int LoadXMLChild(const CXmlNode& node) override { return 1; }
    int SaveXMLChild(QIODevice& file, int depth) override { return 1; }
    void LoadDefaultValue() override;
    void ClearTypeInfoToDefault(unsigned index) override;
    void ClearTypeInfoToDefault(const QString& name) override;
    // Hands the member list to the script as text, one member a line.
    int fnDump(void* args, const QString& format, void*& result) override;

    void SetControlType(int flags) { m_nControlType = flags; }

    // ---- registration
    template <class G, class S>
    CTypeInfo* AddProperty(const QString& name, const QString& category, const QString& format, int kind,
                           const QString& list, const QString& filter, G getter, S setter, const QString& help = {})
    {
        return AddPropertyFn(name, category, format, kind, list, filter, MakeGetter(getter), MakeSetter(setter),
                             help);
    }
    template <class G, class S>
    CTypeInfo* AddProperty(const QString& name, const QString& category, const QString& format, int kind,
                           G getter, S setter, const QString& help = {})
    {
        return AddPropertyFn(name, category, format, kind, {}, {}, MakeGetter(getter), MakeSetter(setter), help);
    }
    template <class H>
    CTypeInfo* AddMethod(const QString& name, const QString& signature, const QString& format, H handler,
                         const QString& help = {})
    {
        return AddMethodFn(name, signature, format, MakeHandler(handler), help);
    }
    // A member of an existing name is replaced in its place.
    CTypeInfo* AddPropertyFn(const QString& name, const QString& category, const QString& format, int kind,
                             const QString& list, const QString& filter, CTypeInfo::Getter getter,
                             CTypeInfo::Setter setter, const QString& help);
    CTypeInfo* AddMethodFn(const QString& name, const QString& signature, const QString& format,
                           CTypeInfo::Handler handler, const QString& help);
    CTypeInfo* AddEvent(const QString& name, const QString& signature, const QString& help = {});

    // Answers of getters: the value as text in `out`, result 1. Booleans are "1" or "0".
    static int ReturnInt(QString& out, int value);
    static int ReturnBool(QString& out, int value);
    static int ReturnStr(QString& out, const QString& value);

    // Unpacks a method's arguments through the object's script engine. On failure logs
    // "Argument Parsing Error" at the level (error by default) under `source` and
    // answers 0; a level of 0 fails without a log line.
    int ParseArgs(void* args, const QString& format, QVariantList& values, const char* source = "TypeImpl",
                  int level = 4);
    // Hands a text back to the calling script through the object's engine.
    int SetResultText(const QString& text, void*& result);

    // The bridge to the script engines; null until the scripting layer installs one.
    static void SetScriptBridge(IScriptBridge* bridge);
    static IScriptBridge* GetScriptBridge();

protected:
    // The class whose objects all register the same members, given what TypeLibraryVariant
    // answers: an object of exactly that class copies the members the first object of the
    // class (and variant) registered instead of registering them again. The copies share
    // their texts and accessors; what an object changes of its members (a kept value, a
    // hidden member, an editor kind, a deletion, a member added later) stays its own. A
    // class names itself only when its InitTypeLibrary, and its bases', read nothing of the
    // object or the process but what the variant holds; a class derived from it registers
    // for each object until it names itself. nullptr (the default): every object registers.
    virtual const std::type_info* SharedTypeLibrary() const { return nullptr; }
    // What a shared registration reads of the object and the process: here the control type.
    virtual QString TypeLibraryVariant() const;

    int m_nControlType = 0;

private:
    template <class T>
    static CTypeInfo::Getter MakeGetter(int (T::*fn)(QString&))
    {
        return [fn](CTypeImpl* o, QString& out) { return (static_cast<T*>(o)->*fn)(out); };
    }
    static CTypeInfo::Getter MakeGetter(std::nullptr_t) { return {}; }
    static CTypeInfo::Getter MakeGetter(CTypeInfo::Getter fn) { return fn; }
    template <class T>
    static CTypeInfo::Setter MakeSetter(int (T::*fn)(const QString&))
    {
        return [fn](CTypeImpl* o, const QString& text) { return (static_cast<T*>(o)->*fn)(text); };
    }
    static CTypeInfo::Setter MakeSetter(std::nullptr_t) { return {}; }
    static CTypeInfo::Setter MakeSetter(CTypeInfo::Setter fn) { return fn; }
    template <class T>
    static CTypeInfo::Handler MakeHandler(int (T::*fn)(void*, const QString&, void*&))
    {
        return [fn](CTypeImpl* o, void* args, const QString& format, void*& result) {
            return (static_cast<T*>(o)->*fn)(args, format, result);
        };
    }
    static CTypeInfo::Handler MakeHandler(std::nullptr_t) { return {}; }
    static CTypeInfo::Handler MakeHandler(CTypeInfo::Handler fn) { return fn; }

    static std::unique_ptr<CTypeInfo> NewMember(int kind, const QString& name, const QString& format,
                                                const QString& help);
    CTypeInfo* AddMember(std::unique_ptr<CTypeInfo> info);
    void RebuildIndex();
    void EnsureLoaded();
    // The first object's registration of a shared class: copied into this object, or false.
    bool CopySharedMembers(const QString& key);
    static std::vector<std::unique_ptr<CTypeInfo>> CopiesOf(const std::vector<std::unique_ptr<CTypeInfo>>& members,
                                                           CTypeImpl* owner);
    void KeepSharedMembers(const QString& key) const;

    std::vector<std::unique_ptr<CTypeInfo>> m_members;
    QHash<QString, int> m_exactIndex;
    QHash<QString, int> m_foldedIndex;
    IScript* m_pScript = nullptr;
    QString m_strName;
    QString m_strTag;
    QString m_strClassId;
    QString m_strClassName;
    int m_bDirty = 0;
    bool m_bLoaded = false;
    bool m_bLoading = false;
};
