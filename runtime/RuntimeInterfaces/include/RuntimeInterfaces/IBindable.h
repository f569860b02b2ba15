#pragma once

#include "platform/Export.h"

#include <QString>

class CBindInfo;
class IDataSource;
class IField;

// What a data source sees of a control bound to it. A control names bindable items (its
// text, for example) and binds them one by one to fields ("byField") or as a whole to one
// record ("byRecord", item i taking field i). A data source calls the update operations
// of its subscribers on the user-interface thread when a response or a real-time record
// has been parsed into its fields. The order of the operations is shared by every
// control library and every data source.
class KAVRA_EXPORT IBindable {
public:
    // Attaches a data source and binds every item to the field of the same name.
    virtual void SetDataSource(IDataSource* source) = 0;
    // Fills the record with this control's items and the field bound to each; 1.
    virtual int GetBindables(CBindInfo& info) = 0;
    // Binds the items to the fields of the control's record in the data source; non-zero
    // on success.
    virtual int SetBind(IDataSource* source) = 0;
    // Binds one item to a field (null unbinds it); 0 for an unknown item.
    virtual int SetBind(const QString& item, IField* field) = 0;
    // The field bound to the item; null for an unbound or unknown item.
    virtual IField* GetBind(const QString& item) = 0;
    virtual int DeleteBind(IDataSource* source) = 0;
    virtual int DeleteBind(IField* field) = 0;
    virtual int DeleteBind(const QString& item) = 0;
    // A response has arrived.
    virtual void UpdateBinded() = 0;
    // A real-time record has arrived.
    virtual void UpdateRealBinded(int kind, const char* data, int length) = 0;
    virtual void UpdateRealTimer() = 0;
    // Non-zero when the control wants UpdateBinded for the data that arrived.
    virtual int IsNeedUpdate() = 0;
    virtual void BeforeUpdate() = 0;

protected:
    ~IBindable() = default;
};
