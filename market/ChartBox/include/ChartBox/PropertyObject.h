#pragma once

#include "platform/Export.h"
#include "platform/WinGeometry.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;
class CShChart;
class CSheet;
class CSubFrame;
class CGraphBase;
class CXAxis;
class CYAxis;
class CLayoutMgr;
class CObjScalingBar;
class CPropertyObject;

// Kinds of a named property; the tree editor picks its editor by them (5 a colour, 8 four
// side flags "l,t,r,b", anything else plain text).
enum PropertyKind : int {
    kPropText = 0,
    kPropInt = 1,
    kPropReal = 2,
    kPropBool = 3,
    kPropColor = 5,
    kPropFont = 6,
    kPropObject = 7,
    kPropSides = 8,
    kPropRect = 9,
};

// One named property of a chart object: an upper-case name, a kind, a value text and,
// for a child object, the object it holds (not owned: the parent object owns its children).
class KAVRA_EXPORT CPropertyNode {
public:
    CPropertyNode(const QString& name, int kind, const QString& value, CPropertyObject* object = nullptr)
        : m_strName(name), m_nKind(kind), m_strValue(value), m_pObject(object) {}

    const QString& GetName() const { return m_strName; }
    int GetKind() const { return m_nKind; }
    const QString& GetValue() const { return m_strValue; }
    void SetValue(const QString& value) { m_strValue = value; }
    void SetKind(int kind) { m_nKind = kind; }
    // The child object this property holds; null for a value property.
    CPropertyObject* GetObject() const { return m_pObject; }
    bool IsObject() const { return m_pObject != nullptr; }

private:
    QString m_strName;
    int m_nKind = kPropText;
    QString m_strValue;
    CPropertyObject* m_pObject = nullptr;
};

// The property part of every chart object: named text properties in their order and the
// child objects, which together fill the property tree of the layout dialog. Names are
// compared exactly (they are upper-case words such as "GRAPHBGCOLOR").
class KAVRA_EXPORT CPropertyObject {
public:
    explicit CPropertyObject(const QString& name = QString());
    virtual ~CPropertyObject();
    CPropertyObject(const CPropertyObject&) = delete;
    CPropertyObject& operator=(const CPropertyObject&) = delete;

    QString GetName() const { return m_strObjName; }
    void SetObjName(const QString& name) { m_strObjName = name; }

    // Sets (or adds at the end) a value property; the integer form writes "%d", the
    // rectangle form "%d,%d,%d,%d". A name that holds a child object is left alone (0).
    int SetPropW(const QString& name, const QString& text, int kind = -1);
    int SetPropW(const QString& name, int value);
    int SetPropW(const QString& name, const RECT& rect);
    // Non-zero when the property exists; out gets its text (a child object's name).
    int GetPropW(const QString& name, QString& out) const;
    // The text, or the fallback when the property is missing.
    QString GetPropText(const QString& name, const QString& fallback = QString()) const;
    // Integer value ("0x" prefix read as hexadecimal), fallback when missing or not a number.
    int GetPropInt(const QString& name, int fallback = 0) const;
    double GetPropReal(const QString& name, double fallback = 0.0) const;
    // "l,t,r,b" as a rectangle; false when missing or not four numbers.
    bool GetPropRect(const QString& name, RECT& out) const;
    // Changes an existing value property only; 0 when there is none of that name.
    int ModifyProperty(const QString& name, const QString& value);
    int RemoveProperty(const QString& name);

    CPropertyNode* FindProperty(const QString& name) const;
    CPropertyNode* FindProperty(QStringView name) const;
    CPropertyNode* FindProperty(const CPropertyObject* child) const;
    // Appends a node holding the child (its kind kPropObject, its text the child's name);
    // with unique set an existing node of that child is kept instead. The node, or null.
    CPropertyNode* AppendProperty(CPropertyObject* child, int unique = 1);
    CPropertyNode* InsertProperty(int position, CPropertyObject* child);
    int RemoveProperty(const CPropertyObject* child);
    int GetPropertyCnt() const { return int(m_nodes.size()); }
    CPropertyNode* GetPropertyAt(int index) const;
    // Appends the value properties to out as "NAME=text" lines, each ended by "\n", in their
    // order (child objects left out).
    void AppendValueTexts(QString& out) const;
    // Replaces every value property by those of the other object (children stay).
    void CopyValuesFrom(const CPropertyObject& other);

    // ---- the property tree. Under an object's item: one item per property in order; a
    // value property's item holds one child item with the value text, a child object's
    // item (its text the node's name) carries the object. GetPropertyTree fills the item
    // with the whole subtree; InsertNode and AppendTreeNode make the one item of the node
    // (with its value item), which the node's object then fills with GetPropertyTree.
    void GetPropertyTree(QTreeWidget* tree, QTreeWidgetItem* item);
    // Inserts the item for the property after that many children of the owner item
    // (at the end when position is past them); the new item, or null.
    QTreeWidgetItem* InsertNode(QTreeWidget* tree, QTreeWidgetItem* owner, CPropertyNode* node, int position);
    QTreeWidgetItem* AppendTreeNode(QTreeWidget* tree, QTreeWidgetItem* owner, CPropertyNode* node);
    // The object an item carries (null for property and value items), and setting it.
    static CPropertyObject* ItemObject(const QTreeWidgetItem* item);
    static void SetItemObject(QTreeWidgetItem* item, CPropertyObject* object);

    // What kind of chart object this is; null where it is not that kind.
    virtual CShChart* AsShChart() { return nullptr; }
    virtual CSheet* AsSheet() { return nullptr; }
    virtual CSubFrame* AsSubFrame() { return nullptr; }
    virtual CGraphBase* AsGraph() { return nullptr; }
    virtual CXAxis* AsXAxis() { return nullptr; }
    virtual CYAxis* AsYAxis() { return nullptr; }
    virtual CLayoutMgr* AsLayoutMgr() { return nullptr; }
    virtual CObjScalingBar* AsScalingBar() { return nullptr; }

protected:
    // Called after a value property changed through SetPropW or ModifyProperty.
    virtual void OnPropertyChanged(const QString& name) { (void)name; }

private:
    CPropertyNode* SetValueNode(const QString& name, const QString& text, int kind);
    QString m_strObjName;
    std::vector<std::unique_ptr<CPropertyNode>> m_nodes;
};

// "DISABLEFLAG" and other flag texts: decimal, or hexadecimal after "0x"/"0X"; 0 when the
// text is no number.
KAVRA_EXPORT unsigned ParseFlagText(const QString& text, bool* ok = nullptr);
