#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QStringList>

class CWshEngineImpl;
class ITypeImpl;

// What a script sees of a runtime object: a JavaScript Proxy whose traps call this bridge.
// A method reads as a function that runs the member's handler; a property reads as its
// text and is set through setProperty; numeric keys are items (ArrGetItem/ArrSetItem) of
// an object with "Item"; "length" reads "Count"; hidden members and events are unknown.
//
// The bridge belongs to the JavaScript engine (its garbage collector deletes it) or, at
// the latest, to the engine object that made it; when it owns its runtime object it
// deletes it with itself, so exactly once whichever goes first.
class CImpIDispatch : public QObject {
    Q_OBJECT
public:
    // What a key of the object is.
    enum Kind { Unknown = 0, Method = 1, Property = 2, Element = 3, ItemMember = 4, Length = 5 };

    CImpIDispatch(CWshEngineImpl* engine, ITypeImpl* object, bool owns);
    ~CImpIDispatch() override;

    ITypeImpl* GetObject() const { return m_object; }
    // The engine goes: the bridge no longer tells it of its end.
    void ForgetEngine() { m_engine = nullptr; }

    Q_INVOKABLE int kindOf(const QString& key);
    // The value of a property, an element or "length".
    Q_INVOKABLE QJSValue read(const QString& key);
    // False only for a key the object does not know.
    Q_INVOKABLE bool write(const QString& key, const QJSValue& value);
    // Runs a method with the arguments of a script call.
    Q_INVOKABLE QJSValue call(const QString& key, const QJSValue& args);
    // "Item": one argument reads the item, two set it.
    Q_INVOKABLE QJSValue item(const QJSValue& args);
    // The names of the members a script can reach.
    Q_INVOKABLE QStringList names();

private:
    QJSValue RunMethod(const QString& name, const QJSValue& args);

    CWshEngineImpl* m_engine;
    ITypeImpl* m_object;
    bool m_owns;
};
