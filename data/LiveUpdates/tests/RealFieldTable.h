#pragma once

#include "FieldTypes/Field.h"
#include "RuntimeInterfaces/RecordInfo.h"

#include <QStringList>

#include <map>
#include <memory>

// Fields by binding name gathered in one record, as a type record or a screen's bound
// record holds them.
class RealFieldTable {
public:
    IField* Add(const QString& name, const QStringList& values = {})
    {
        auto field = std::make_unique<CField>();
        field->SetBindingName(name);
        field->SetRecordInfo(&record);
        for (const QString& value : values)
            field->Add(value);
        IField* raw = field.get();
        record.m_arrFields.append(raw);
        fields[name] = std::move(field);
        return raw;
    }
    IField* Get(const QString& name) const
    {
        const auto found = fields.find(name);
        return found == fields.end() ? nullptr : found->second.get();
    }
    QStringList Values(const QString& name) const
    {
        QStringList values;
        if (IField* field = Get(name))
            for (int i = 0; i < field->GetCount(); ++i)
                values += field->GetAtStr(i);
        return values;
    }
    // Sets the newest value (row 0) of a field, as a fresh push does.
    void Set(const QString& name, const QString& value) { Get(name)->SetAt(0, value); }

    CRecordInfo record;

private:
    std::map<QString, std::unique_ptr<CField>> fields;
};
