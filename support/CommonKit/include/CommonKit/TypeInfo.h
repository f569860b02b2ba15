#pragma once

#include "platform/Export.h"

#include <QString>

#include <functional>
#include <memory>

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

    Kind GetKind() const { return m_shape->kind; }
    bool IsProperty() const { return m_shape->kind == Property; }
    bool IsMethod() const { return m_shape->kind == Method; }
    bool IsEvent() const { return m_shape->kind == Event; }

    const QString& GetName() const { return m_shape->name; }
    const QString& GetCategory() const { return m_shape->category; }
    const QString& GetFormat() const { return m_shape->format; }
    int GetEditKind() const { return m_editKind; }
    const QString& GetListText() const { return m_shape->listText; }
    const QString& GetFileFilter() const { return m_shape->fileFilter; }
    const QString& GetSignature() const { return m_shape->signature; }
    const QString& GetHelp() const { return m_shape->help; }

    bool HasGetter() const { return bool(m_shape->getter); }
    bool HasSetter() const { return bool(m_shape->setter); }
    bool HasHandler() const { return bool(m_shape->handler); }
    bool IsReadOnly() const { return IsProperty() && HasGetter() && !HasSetter(); }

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
    // What the member is for every object of its type: its kind, name and texts and its
    // accessors, set when it is registered and never changed after. The copies of a shared
    // registration share it (a copy of its texts and accessors was most of making and
    // freeing an object's members).
    struct Shape {
        Kind kind = Property;
        QString name;
        QString category;
        QString format;
        QString listText;
        QString fileFilter;
        QString signature;
        QString help;
        Getter getter;
        Setter setter;
        Handler handler;
    };
    explicit CTypeInfo(std::shared_ptr<Shape> shape) : m_shape(std::move(shape)) {}
    // The object of the type behind the interface an accessor is called with.
    CTypeImpl* ImplOf(ITypeImpl* object) const;

    std::shared_ptr<Shape> m_shape;
    // The object's own.
    int m_editKind = 1;
    QString m_value;
    bool m_hidden = false;
    // The object whose member this is, through both its faces (none for the copies a shared
    // registration keeps): called for it, an accessor needs no look-up of the object's type
    // (a cast across the interfaces compared type names, for every property read or set).
    ITypeImpl* m_ownerFace = nullptr;
    CTypeImpl* m_owner = nullptr;
};
