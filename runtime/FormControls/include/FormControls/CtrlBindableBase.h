#pragma once

#include "CommonKit/DropTarget.h"
#include "FormControls/CtrlBase.h"
#include "RuntimeInterfaces/IBindable.h"
#include "platform/Export.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

class CBindInfo;
class CRecordInfo;
class IField;

// The base of every control that shows or edits data-source values. The control names
// its bindable items (AddBindable) and binds them one by one to fields (BindType 0,
// "byField") or as a whole to one record of one data source (BindType 1, "byRecord":
// item i takes field i of the record). It is subscribed to the data sources of its
// bindings, so that they call it back when values arrive; it is never subscribed twice to
// the same data source for one binding, and a new binding unsubscribes it from the data
// source of the binding it replaces.
//
// Bindings come from the form file (the "binds" element in byField mode, the
// "DataSource" and "Record" properties in byRecord mode), from scripts (AppendBind,
// AttachDataSource, RemoveAllBinds) and, in the designer, from fields and records dropped
// onto the control.
class KAVRA_EXPORT CCtrlBindableBase : public CCtrlBase, public IBindable {
public:
    enum { BindByField = 0, BindByRecord = 1 };

    CCtrlBindableBase();
    // Clears every binding, then unsubscribes from the record's data source.
    ~CCtrlBindableBase() override;

    // ---- IBindable
    void SetDataSource(IDataSource* source) override;
    int GetBindables(CBindInfo& info) override;
    int SetBind(IDataSource* source) override;
    int SetBind(const QString& item, IField* field) override;
    IField* GetBind(const QString& item) override;
    int DeleteBind(IDataSource* source) override;
    int DeleteBind(IField* field) override;
    int DeleteBind(const QString& item) override;
    void UpdateBinded() override;
    void UpdateRealBinded(int kind, const char* data, int length) override;
    void UpdateRealTimer() override;
    int IsNeedUpdate() override;
    void BeforeUpdate() override;

    // ---- control base operations replaced
    void InitTypeLibrary() override;
    int LoadXMLChild(const CXmlNode& node) override;
    int SaveXMLChild(QIODevice& file, int depth) override;
    IBindable* GetBindable() override;
    // Binds what the form file or the scripts asked for (the form calls it after loading).
    void FindBindables() override;
    void AfterLoad() override;
    void RegisterDnd() override;
    void OnContextMenu(CContextMenu* menu, CPoint& point) override;
    DWORD OnDragEnter(QWidget* window, const QMimeData* data, DWORD keyState, CPoint point) override;
    DWORD OnDragOver(QWidget* window, const QMimeData* data, DWORD keyState, CPoint point) override;
    BOOL OnDrop(QWidget* window, const QMimeData* data, DWORD dropEffect, CPoint point) override;

    // ---- operations added, in their fixed order
    // By name: does nothing here.
    virtual void SetDataSource(const QString& name);
    virtual IDataSource* GetDataSource();
    virtual void ClearAllBinding();
    // The items a drop at the point would bind: the default item when there is one, else
    // all items joined with ",". Controls with items at different places override it.
    virtual QString FindBindablesByPoint(CPoint& point);
    virtual int getBindType(QString& out);
    virtual int setBindType(const QString& text);
    virtual int getDataSource(QString& out);
    virtual int setDataSource(const QString& text);
    virtual int getRecord(QString& out);
    virtual int setRecord(const QString& text);
    // The designer's "Delete Binding..." entry.
    virtual void fnDeleteBinding(int id, const QString& text, const CPoint& point);
    virtual int fnRemoveAllBinds(void* args, const QString& format, void*& result);

    // ---- plain members
    // Adds an item (unbound) the first time its name is given; makeDefault makes it the
    // item every drop binds.
    void AddBindable(const QString& item, int makeDefault);
    int fnAppendBind(void* args, const QString& format, void*& result);
    int fnAttachDS(void* args, const QString& format, void*& result);
    int GetBindType() const { return m_nBindType; }
    const QStringList& GetBindableNames() const { return m_arrBindable; }

protected:
    // Resolves "DataSource" to a data source of the form and subscribes to it.
    void CreateDataSource();
    // The record named "Record" in the data source's definition (inputs first); null
    // when none.
    CRecordInfo* GetRecord(IDataSource* source);

    // Item name -> bound field (null while unbound).
    QMap<QString, IField*> m_mapBind;
    QString m_strDefBindable;
    // Item names in the order they were added.
    QStringList m_arrBindable;
    // The data source of a record binding.
    IDataSource* m_pDataSource = nullptr;
    // Pending field bindings (form file or script): item names and full field names.
    QStringList m_arrBindKey;
    QStringList m_arrBindValue;
    int m_nBindType = BindByField;
    QString m_strDataSource;
    QString m_strRecord;
    CDropTarget m_DropTarget;

private:
    // The data-source control of that name in the form, as a data source; null when none.
    IDataSource* FindFormDataSource(const QString& name);
    // Lets the designer's user pick one of the entries; empty when none was confirmed.
    QString ChooseFromList(const QStringList& entries);
    BOOL DropField(const QString& fullName, CPoint point);
    BOOL DropRecord(const QString& name);
    // One subscription per data source, counted over the bindings that lead there.
    void Subscribe(IDataSource* source);
    void Unsubscribe(IDataSource* source);

    QHash<IDataSource*, int> m_subscriptions;
};
