#include "OrderDesk/OmsData.h"
#include "OrderDesk/OmsDataList.h"

#include <algorithm>

namespace {

const wchar_t kEmpty[] = L"";
// The most fields a record of the store carries (an open order's).
constexpr size_t kMostFields = 10;

// Whether the stored name is the text, compared in place: a name without surrogates has one
// wide character a UTF-16 unit.
bool sameName(const std::wstring& stored, const QString& text)
{
    if (stored.size() != size_t(text.size()))
        return false;
    const QChar* units = text.constData();
    return std::equal(stored.begin(), stored.end(), units,
                      [](wchar_t wide, QChar unit) { return wide == wchar_t(unit.unicode()); });
}

} // namespace

COmsData::COmsData(OMSDATA_TYPE type, const QString& key)
    : m_nDataType(type)
    , m_key(key.toStdWString())
{
    m_fields.reserve(kMostFields);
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
    // The names are short texts of the store's own: found without a wide copy of the name
    // unless it holds surrogates.
    const bool plain = std::none_of(field.begin(), field.end(), [](QChar unit) { return unit.isSurrogate(); });
    const std::wstring wide = plain ? std::wstring() : field.toStdWString();
    for (auto& entry : m_fields) {
        if (plain ? sameName(entry.first, field) : entry.first == wide) {
            entry.second = value.toStdWString();
            return;
        }
    }
    m_fields.emplace_back(plain ? field.toStdWString() : wide, value.toStdWString());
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
