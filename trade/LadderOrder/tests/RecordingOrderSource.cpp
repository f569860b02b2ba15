#include "RecordingOrderSource.h"

class RecordingOrderSource::Field : public FakeField {
public:
    Field(RecordingOrderSource* owner, const QString& name) : FakeField(name), m_owner(owner) {}
    void SetAt(int row, const QString& value) override
    {
        m_owner->writes.append({name, value});
        FakeField::SetAt(row, value);
    }

private:
    RecordingOrderSource* m_owner;
};

RecordingOrderSource::RecordingOrderSource(const QString& name, const QStringList& fieldNames)
    : FakeDataSource(name)
{
    for (const QString& fieldName : fieldNames)
        m_fields.push_back(std::make_unique<Field>(this, fieldName));
}

RecordingOrderSource::~RecordingOrderSource() = default;

QString RecordingOrderSource::Value(const QString& field) const
{
    for (const auto& f : m_fields) {
        if (f->name == field)
            return f->values.value(0);
    }
    return {};
}

void RecordingOrderSource::RaiseError(char type, int code, const QString& text)
{
    errorType = type;
    errorCode = code;
    errorText = text;
    const auto callBacks = errorCallBacks;
    for (const auto& [callBack, user] : callBacks)
        callBack(this, user);
}

IField* RecordingOrderSource::GetField(const QString& fullName)
{
    for (const auto& f : m_fields) {
        if (fullName == name + QStringLiteral(".Inbound0.") + f->name)
            return f.get();
    }
    return nullptr;
}

int RecordingOrderSource::SetDSData(const QString& key, void* value)
{
    const bool text = key == QLatin1String("routing") || key == QLatin1String("service");
    options.append(key + QLatin1Char('=')
                   + (text ? QString::fromUtf16(static_cast<const char16_t*>(value))
                           : QString::number(reinterpret_cast<qintptr>(value))));
    return 1;
}

int RecordingOrderSource::DoSubmit(int, int)
{
    Submit submit;
    for (const auto& f : m_fields)
        submit.fields.insert(f->name, f->values.value(0));
    submit.options = options;
    submit.seqNo = seqNo;
    submits.append(submit);
    options.clear();
    return submitResult;
}

void* RecordingOrderSource::GetDSData(const QString& key)
{
    if (key == QLatin1String("lasterror") && !lastError.isEmpty())
        return const_cast<char16_t*>(reinterpret_cast<const char16_t*>(lastError.utf16()));
    return nullptr;
}

QString RecordingOrderSource::GetErrMsg(char type, int code)
{
    return type == errorType && code == errorCode ? errorText : QString();
}
