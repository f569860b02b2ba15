#pragma once

#include "platform/Export.h"

#include <QString>

#include <functional>

class CTypeImpl;
class ITypeImpl;

// One member of a scriptable type: a property, a method or an event, registered by name.
//
// A property has a value format ("s" text, "i" integer, "b" boolean), an editor kind for
// the designer (1 plain, 2 boolean, 3 choice list, 4 not editable, 6 image id, 11 font,
// 13 colour, 16 file), a list text (choices one a line, or a start folder), a file filter
// and optional accessors. Its value always crosses as text:
//  - with a getter, reading calls it; with a setter, writing calls it;
//  - a getter without a setter makes it read-only;
//  - without either, the member keeps the text itself.
// A method has a signature text shown to script writers, an argument format (one letter
// an argument, "|" before the optional ones) and a handler. An event has a signature text.
class KAVRA_EXPORT CTypeInfo {
public:
    enum Kind { Property = 1, Method = 2, Event = 3 };
    // The designer's editor kinds of a property.
    enum EditKind {
        EditPlain = 1,
        EditBoolean = 2,
        EditChoice = 3,
        EditReadOnly = 4,
        EditImage = 6,
        EditFont = 11,
        EditColor = 13,
        EditFile = 16,
    };

    using Getter = std::function<int(CTypeImpl*, QString& out)>;
    using Setter = std::function<int(CTypeImpl*, const QString& text)>;
    using Handler = std::function<int(CTypeImpl*, void* args, const QString& format, void*& result)>;

    Kind GetKind() const { return m_kind; }
    bool IsProperty() const { return m_kind == Property; }
    bool IsMethod() const { return m_kind == Method; }
    bool IsEvent() const { return m_kind == Event; }

    const QString& GetName() const { return m_name; }
    const QString& GetCategory() const { return m_category; }
    const QString& GetFormat() const { return m_format; }
    int GetEditKind() const { return m_editKind; }
    const QString& GetListText() const { return m_listText; }
    const QString& GetFileFilter() const { return m_fileFilter; }
    const QString& GetSignature() const { return m_signature; }
    const QString& GetHelp() const { return m_help; }

    bool HasGetter() const { return bool(m_getter); }
    bool HasSetter() const { return bool(m_setter); }
    bool HasHandler() const { return bool(m_handler); }
    bool IsReadOnly() const { return m_kind == Property && m_getter && !m_setter; }

    // A hidden member is not offered to scripts or the designer.
    bool IsHidden() const { return m_hidden; }
    void SetHidden(bool hidden) { m_hidden = hidden; }
    // Shape: a property whose editor kind follows another property's value.
    void SetEditKind(int kind) { m_editKind = kind; }

    // Property access on an object of the type. The int results are the accessor's
    // (1 success); 0 when the member is no property or refuses.
    int getProperty(ITypeImpl* object, QString& out) const;
    int setProperty(ITypeImpl* object, const QString& text);
    QString getPropAsString(ITypeImpl* object) const;
    int setPropAsString(ITypeImpl* object, const QString& text) { return setProperty(object, text); }

    // Runs a method's handler; 0 when there is none.
    int doFunction(ITypeImpl* object, void* args, const QString& format, void*& result) const;

    // Forgets the text a property without accessors keeps.
    void ClearToDefault() { m_value.clear(); }

private:
    friend class CTypeImpl;
    CTypeInfo() = default;

    Kind m_kind = Property;
    QString m_name;
    QString m_category;
    QString m_format;
    int m_editKind = 1;
    QString m_listText;
    QString m_fileFilter;
    QString m_signature;
    QString m_help;
    Getter m_getter;
    Setter m_setter;
    Handler m_handler;
    QString m_value;
    bool m_hidden = false;
};
