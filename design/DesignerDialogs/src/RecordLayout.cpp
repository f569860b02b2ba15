#include "RecordLayout.h"

#include "FieldTypes/Field.h"
#include "RuntimeInterfaces/IDataSource.h"
#include "RuntimeInterfaces/RecordInfo.h"

#include <QRegularExpression>

namespace recordlayout {

namespace {

const QStringList& allTypeNames()
{
    static const QStringList names = {
        QStringLiteral("None"),         QStringLiteral("String"),          QStringLiteral("Long"),
        QStringLiteral("Unsigned Long"), QStringLiteral("Short"),          QStringLiteral("Unsigned Short"),
        QStringLiteral("Float"),        QStringLiteral("Double"),          QStringLiteral("Character"),
        QStringLiteral("BYTE"),         QStringLiteral("Variable String"), QStringLiteral("NextKey"),
        QStringLiteral("Const String"), QStringLiteral("Const Long"),      QStringLiteral("Const Short"),
        QStringLiteral("Const Float"),  QStringLiteral("Const Double"),
    };
    return names;
}

// Codes 1..16 by exact name; 0 for anything else ("None" included).
int typeByName(const QString& text)
{
    const int index = TypeChoices().indexOf(text);
    return index < 0 ? 0 : index + 1;
}

void deleteField(IField* field)
{
    // The definition's fields are FieldTypes fields; anything else belongs to its maker.
    delete dynamic_cast<CField*>(field);
}

// No record of the definition may keep a size field that is about to be freed.
void forgetSizeFields(CParseInfo* info, const QList<IField*>& freed)
{
    for (bool output : {false, true}) {
        for (CRecordInfo* record : std::as_const(*Records(info, output))) {
            if (record && record->m_pSizeField && freed.contains(record->m_pSizeField))
                record->m_pSizeField = nullptr;
        }
    }
}

} // namespace

QString TypeName(int code)
{
    return code >= 0 && code < allTypeNames().size() ? allTypeNames().at(code) : QString();
}

const QStringList& TypeChoices()
{
    static const QStringList choices = allTypeNames().mid(1);
    return choices;
}

int TypeFromCommitText(const QString& text)
{
    return typeByName(text);
}

int TypeFromPastedText(const QString& text)
{
    static const QRegularExpression trailingLength(QStringLiteral("\\([^()]*\\)\\s*$"));
    QString name = text.trimmed();
    name.remove(trailingLength);
    return typeByName(name.trimmed());
}

QString LengthModeText(int mode)
{
    return mode >= 0 && mode < LengthModeChoices().size() ? LengthModeChoices().at(mode) : QString();
}

const QStringList& LengthModeChoices()
{
    static const QStringList modes = {QStringLiteral("Don't Care"), QStringLiteral("Field"), QStringLiteral("Fixed"),
                                      QStringLiteral("Until End"), QStringLiteral("Has Len Value")};
    return modes;
}

QString RecordKindText(int kind)
{
    if (kind == CRecordInfo::KindArray)
        return QStringLiteral("Array");
    if (kind == CRecordInfo::KindSingle)
        return QStringLiteral("Single");
    return {};
}

QString LengthValueText(const CRecordInfo& record)
{
    if (record.m_nLengthMode == CRecordInfo::LengthFixed)
        return QString::number(record.m_nFixedLength);
    if (record.m_nLengthMode == CRecordInfo::LengthField && record.m_pSizeField)
        return record.m_strSizeFieldName;
    return {};
}

QString ResolvedLengthValueText(CRecordInfo& record)
{
    if (record.m_nLengthMode != CRecordInfo::LengthField)
        return LengthValueText(record);
    IField* size = record.m_pSizeField;
    if (!size)
        return {};
    CRecordInfo* owner = size->GetRecordInfo();
    return (owner ? owner->m_strName : QString()) + QLatin1Char('.') + size->GetFieldName();
}

int LeadingNumber(const QString& text)
{
    int i = 0;
    while (i < text.size() && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        negative = text.at(i++) == QLatin1Char('-');
    qint64 value = 0;
    for (; i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128; ++i)
        value = qMin<qint64>(value * 10 + (text.at(i).unicode() - '0'), qint64(INT_MAX) + 1);
    value = negative ? -value : qMin<qint64>(value, INT_MAX);
    return int(qMax<qint64>(value, INT_MIN));
}

QList<CRecordInfo*>* Records(CParseInfo* info, bool output)
{
    if (!info)
        return nullptr;
    return output ? &info->m_arrOutput : &info->m_arrInput;
}

CRecordInfo* RecordAt(CParseInfo* info, bool output, int index)
{
    QList<CRecordInfo*>* list = Records(info, output);
    return list && index >= 0 && index < list->size() ? list->at(index) : nullptr;
}

CRecordInfo* AddRecord(CParseInfo* info, bool output, IDataSource* owner)
{
    QList<CRecordInfo*>* list = Records(info, output);
    if (!list)
        return nullptr;
    auto* record = new CRecordInfo;
    record->m_strName = QString::asprintf(output ? "out%d" : "in%d", int(list->size()));
    // A record made here has no reader to set its owner; it belongs to the edited data
    // source so that its size field can be found by name.
    record->m_pOwner = owner;
    list->append(record);
    return record;
}

IField* AddPastedField(CRecordInfo* record, const QString& name, const QString& typeText)
{
    if (!record)
        return nullptr;
    auto* field = new CField;
    field->SetBindingName(QString());
    field->SetFieldName(name);
    field->SetType(TypeFromPastedText(typeText));
    field->SetFieldLength(0);
    field->SetFieldFormat(QString());
    field->SetValidRE(QString());
    field->SetRecordInfo(record);
    field->SetDataSource(record->m_pOwner);
    record->m_arrFields.append(field);
    return field;
}

IField* AddField(CRecordInfo* record)
{
    return AddPastedField(record, QString(), QString());
}

bool RemoveRecord(CParseInfo* info, bool output, int index)
{
    QList<CRecordInfo*>* list = Records(info, output);
    if (!list || index < 0 || index >= list->size())
        return false;
    CRecordInfo* record = list->takeAt(index);
    if (record) {
        forgetSizeFields(info, record->m_arrFields);
        for (IField* field : std::as_const(record->m_arrFields))
            deleteField(field);
        delete record;
    }
    return true;
}

bool RemoveField(CParseInfo* info, CRecordInfo* record, int index)
{
    if (!record || index < 0 || index >= record->m_arrFields.size())
        return false;
    IField* field = record->m_arrFields.takeAt(index);
    if (record->m_pSizeField == field)
        record->m_pSizeField = nullptr;
    if (info)
        forgetSizeFields(info, {field});
    deleteField(field);
    return true;
}

void ClearRecords(CParseInfo* info, bool output)
{
    QList<CRecordInfo*>* list = Records(info, output);
    while (list && !list->isEmpty())
        RemoveRecord(info, output, int(list->size()) - 1);
}

bool MoveField(CRecordInfo* record, int from, int to)
{
    if (!record || from < 0 || to < 0 || from >= record->m_arrFields.size() || to >= record->m_arrFields.size())
        return false;
    record->m_arrFields.move(from, to);
    return true;
}

bool ResolveSizeField(CRecordInfo* record, const QString& typed, IDataSource* fallback)
{
    if (!record)
        return false;
    IDataSource* owner = record->m_pOwner ? record->m_pOwner : fallback;
    IField* field = owner ? owner->GetField(owner->GetDataSourceName() + QLatin1Char('.') + typed) : nullptr;
    record->m_pSizeField = field;
    if (field)
        record->m_strSizeFieldName = typed;
    return field != nullptr;
}

} // namespace recordlayout
