#include "OrderDesk/OmsData.h"
#include "OrderDesk/OmsDataList.h"

namespace {
const wchar_t kEmpty[] = L"";
}

COmsData::COmsData(OMSDATA_TYPE type, const QString& key)
    : m_nDataType(type)
    , m_key(key.toStdWString())
{
}

COmsData::~COmsData() = default;

const wchar_t* COmsData::GetStr(const wchar_t* field) const
{
    if (!field)
        return kEmpty;
    for (const auto& [name, value] : m_fields) {
        if (name == field)
            return value.c_str();
    }
    return kEmpty;
}

void COmsData::SetStr(const QString& field, const QString& value)
{
    const std::wstring name = field.toStdWString();
    for (auto& entry : m_fields) {
        if (entry.first == name) {
            entry.second = value.toStdWString();
            return;
        }
    }
    m_fields.emplace_back(name, value.toStdWString());
}

QString COmsData::Str(const QString& field) const
{
    return QString::fromWCharArray(GetStr(field.toStdWString().c_str()));
}

COmsDataList::COmsDataList() = default;

COmsDataList::~COmsDataList() = default;

COmsData* COmsDataList::GetDataAt(int index) const
{
    if (index < 0 || index >= int(m_rows.size()))
        return nullptr;
    return m_rows[size_t(index)].get();
}
