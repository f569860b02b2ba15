#include "OrderDesk/OmsData.h"
#include "OrderDesk/OmsDataList.h"

namespace {

const wchar_t kEmpty[] = L"";
// The most fields a record of the store carries (an open order's).
constexpr size_t kMostFields = 10;

// Whether the name is the zero-ended wide text, compared in place: a name without
// surrogates has one wide character a UTF-16 unit.
bool sameName(const QString& name, const wchar_t* wide)
{
    const QChar* units = name.constData();
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (units[i].isSurrogate())
            return name.toStdWString() == wide;
        if (wide[i] == L'\0' || wide[i] != wchar_t(units[i].unicode()))
            return false;
    }
    return wide[name.size()] == L'\0';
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
        if (sameName(name, field))
            return value.c_str();
    }
    return kEmpty;
}

void COmsData::SetStr(const QString& field, const QString& value)
{
    for (auto& entry : m_fields) {
        if (entry.first == field) {
            entry.second = value.toStdWString();
            return;
        }
    }
    m_fields.emplace_back(field, value.toStdWString());
}

QString COmsData::Str(const QString& field) const
{
    // As GetStr reads them: the name up to a zero, the value up to its first zero.
    const qsizetype zero = field.indexOf(QChar(u'\0'));
    const QStringView wanted = zero < 0 ? QStringView(field) : QStringView(field).left(zero);
    for (const auto& [name, value] : m_fields) {
        if (name == wanted)
            return QString::fromWCharArray(value.c_str());
    }
    return QString();
}

COmsDataList::COmsDataList() = default;

COmsDataList::~COmsDataList() = default;

COmsData* COmsDataList::GetDataAt(int index) const
{
    if (index < 0 || index >= int(m_rows.size()))
        return nullptr;
    return m_rows[size_t(index)].get();
}
