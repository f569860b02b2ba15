// The record codec of the network data source: output records filled from the bytes of an
// answer (ParseRecords), for layouts of every field type, single and array records and
// every row-count rule, read by a real data source from its request definition.
//
// The first byte chooses one of two runs:
// - Answer bytes: a layout from the input, the rest of the input as the answer. The
//   codec answers FALSE exactly when it shows its one mismatch box, the rows-change flag
//   is free again, a decoded record has as many values in every field, and the
//   continuation bytes it keeps are bytes of the answer. The answer lies in a buffer of
//   its exact size, so a read past it is a fault the sanitizer reports.
// - Round trip: input records with values from the input are written by the codec's
//   request writer (MakeRequest); the body of that request, read as an answer into the
//   same layout, gives back each value as the writer took it from its field: whole
//   numbers narrowed to the field's width, doubles at 12 decimals, texts padded to their
//   width or cut before a character that does not fit whole, variable texts trimmed.
//   A continuation record kept from that answer is what the next page's request carries.
//   Float and next-key fields, "_" fields and texts in the continuation record are left
//   out here: their request and answer forms differ by design.
// Seeds: the layouts and answers of the codec's response tests (ResponseTest), the order
// request of its request tests (RequestTest, codec_layouts.py) and its answer, as the input
// bytes that describe them, written with Python's struct.
#include "FuzzSupport.h"

#include "QuorixNetDataSource/ParserQuorixNet.h"
#include "QuorixNetDataSource/QuorixNetDataSourceImpl.h"

#include "CommonKit/XmlParser.h"
#include "LogService/Log.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/RecordInfo.h"
#include "WireProtocol/LocalPacketHeader.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QHash>

#include <cstring>
#include <memory>

namespace {

// The field types of the wire layouts.
enum : int {
    kText = 1,
    kLong = 2,
    kULong = 3,
    kWord = 4,
    kShort = 5,
    kFloat = 6,
    kDouble = 7,
    kByte = 8,
    kByte2 = 9,
    kVarText = 10,
    kNextKey = 11,
    kConst = 12,
};

constexpr int kContinuationMode = 5;
constexpr int kMaxVarText = 0xFFFF;

struct FieldSpec {
    QString name;
    int type = kText;
    int length = 0;
    QString constValue;
    QString format;
};

struct RecordSpec {
    QString name;
    bool single = false;
    int mode = CRecordInfo::LengthDontCare;
    int fixed = 0;
    QString sizeField;
    QList<FieldSpec> fields;
    int rows = 1;       // round trip: the rows written
    int rowsBefore = 0; // answer bytes: values the fields hold before the answer
    bool input = true;  // round trip: also an input record
    bool output = true;
};

// The request definition of the records, as a request layout holds it.
QString definition(const QList<RecordSpec>& records)
{
    QString xml = QStringLiteral("<request name=\"fuzz\" descript=\"\">");
    for (const bool output : {false, true}) {
        xml += output ? QStringLiteral("<output>") : QStringLiteral("<input>");
        for (const RecordSpec& record : records) {
            if (!(output ? record.output : record.input))
                continue;
            xml += QStringLiteral("<record name=\"%1\" type=\"%2\" size=\"%3\" sizetype=\"%4\" sizefield=\"%5\">")
                       .arg(record.name)
                       .arg(record.single ? CRecordInfo::KindSingle : CRecordInfo::KindArray)
                       .arg(record.fixed)
                       .arg(record.mode)
                       .arg(record.sizeField);
            for (const FieldSpec& field : record.fields) {
                xml += QStringLiteral("<field name=\"%1\" type=\"%2\" size=\"%3\"></field>")
                           .arg(field.name)
                           .arg(field.type)
                           .arg(field.length);
            }
            xml += QStringLiteral("</record>");
        }
        xml += output ? QStringLiteral("</output>") : QStringLiteral("</input>");
    }
    return xml + QStringLiteral("</request>");
}

// A network data source whose request definition each input replaces. It lives as long
// as the process: made once, it keeps the work of each input to the codec.
class CodecSource : public CQuorixNetDataSourceImpl {
public:
    CodecSource() { SetName(QStringLiteral("ds")); }

    static CodecSource& Define(const QList<RecordSpec>& records)
    {
        static CodecSource* source = [] {
            // The log goes nowhere here: its records (every refused answer writes some) are
            // not even formatted.
            CLog::SetLoggingLevel(0);
            return new CodecSource;
        }();
        source->Load(records);
        return *source;
    }

    // The definition of the records, as new: the values, the result and the keys of the last
    // input are gone (Reset). A definition the same as the last input's, with the same
    // constants and formats, is kept rather than read again (consecutive inputs are mutations
    // of one another and mostly keep their layout); the fields it would read are the same.
    void Load(const QList<RecordSpec>& records)
    {
        Reset();
        const QString xml = definition(records);
        QStringList settings;
        for (const RecordSpec& record : records) {
            for (const FieldSpec& spec : record.fields)
                settings << record.name + QLatin1Char('.') + spec.name << spec.constValue << spec.format;
        }
        if (GetParseInfo() && xml == m_definition && settings == m_settings)
            return;
        m_definition = xml;
        m_settings = settings;
        CXmlParser parser;
        FUZZ_CHECK(parser.loadXML(xml));
        LoadXMLChild(parser.GetRoot());
        FUZZ_CHECK(GetParseInfo());
        for (const RecordSpec& record : records) {
            for (const FieldSpec& spec : record.fields) {
                for (IField* field : Fields(record.name, spec.name)) {
                    field->SetConstValue(spec.constValue);
                    if (!spec.format.isEmpty())
                        field->SetFieldFormat(spec.format);
                }
            }
        }
    }

    // The field of the input (or output) record.
    IField* Field(const QString& record, const QString& name, bool output)
    {
        const CParseInfo* info = GetParseInfo();
        for (const CRecordInfo* r : output ? info->m_arrOutput : info->m_arrInput) {
            if (r->GetName() != record)
                continue;
            for (IField* field : r->m_arrFields) {
                if (field->GetFieldName() == name)
                    return field;
            }
        }
        return nullptr;
    }

    QList<IField*> Fields(const QString& record, const QString& name)
    {
        QList<IField*> fields;
        for (const bool output : {false, true}) {
            if (IField* field = Field(record, name, output))
                fields << field;
        }
        return fields;
    }

private:
    QString m_definition;
    QStringList m_settings;
};

// Answers every box and counts them.
class BoxCounter {
public:
    BoxCounter()
    {
        m_previous = SetMessageBoxHook([this](QWidget*, const QString&, const QString&, UINT) {
            ++count;
            return IDOK;
        });
    }
    ~BoxCounter() { SetMessageBoxHook(m_previous); }
    int count = 0;

private:
    MessageBoxHook m_previous;
};

// Formats a text field may have; the writer sends the formatted text.
const QString kFormats[] = {QString(), QStringLiteral("COMMA(3)"), QStringLiteral("LEGO(4-2-2)"),
                            QStringLiteral("RPAD( %)"), QStringLiteral("TRIM()"), QStringLiteral("LPAD(\u00b1)")};

QString textOf(const QByteArray& utf8)
{
    return QString::fromUtf8(utf8);
}

// A value text: a whole number, a double, or any text.
QString valueText(FuzzInput& in)
{
    switch (in.below(4)) {
    case 0:
        return QString::number(in.number<qint32>());
    case 1:
        return QString::number(in.number<qint64>());
    case 2: {
        const double value = in.number<double>();
        return in.flag() ? QString::number(value, 'g', 17) : QString::asprintf("%.*f", in.below(8), value);
    }
    default:
        return textOf(in.take(in.below(24)));
    }
}

// ---- answer bytes

FieldSpec anyField(FuzzInput& in, int index)
{
    static const int lengths[] = {0, 1, 2, 4, 8, -1, 6, 300};
    FieldSpec field;
    field.type = in.below(15);
    const int choice = in.byte();
    field.length = choice < 128 ? lengths[choice % 8] : choice % 40;
    field.name = (in.below(8) == 0 ? QStringLiteral("_p%1") : QStringLiteral("f%1")).arg(index);
    if (field.type >= kConst)
        field.constValue = textOf(in.take(in.below(6)));
    return field;
}

void runAnswer(FuzzInput& in)
{
    QList<RecordSpec> records;
    const int count = 1 + in.below(4);
    for (int r = 0; r < count; ++r) {
        RecordSpec record;
        record.name = QStringLiteral("R%1").arg(r);
        record.single = in.flag();
        record.mode = in.below(6);
        record.fixed = in.below(16) - 2;
        record.rowsBefore = in.below(4);
        const int fields = 1 + in.below(12);
        for (int f = 0; f < fields; ++f)
            record.fields << anyField(in, f);
        // A count field of an earlier record, or one that does not exist.
        if (record.mode == CRecordInfo::LengthField && r > 0) {
            const RecordSpec& earlier = records.at(in.below(r));
            const FieldSpec& count = earlier.fields.at(in.below(int(earlier.fields.size())));
            record.sizeField = earlier.name + QLatin1Char('.') + count.name;
        } else if (record.mode == CRecordInfo::LengthField) {
            record.sizeField = QStringLiteral("R9.none");
        }
        record.input = false;
        records << record;
    }
    CodecSource& source = CodecSource::Define(records);
    for (const RecordSpec& record : records) {
        for (const FieldSpec& spec : record.fields) {
            IField* field = source.Field(record.name, spec.name, true);
            for (int row = 0; row < record.rowsBefore; ++row)
                field->Add(QString::number(row));
        }
    }

    // The answer in a block of its own size.
    const QByteArray answer = in.rest();
    const std::unique_ptr<char[]> block(new char[size_t(std::max<qsizetype>(answer.size(), 1))]);
    std::memcpy(block.get(), answer.constData(), size_t(answer.size()));

    CParserQuorixNet codec;
    BoxCounter boxes;
    const BOOL ok = codec.ParseRecords(&source, block.get(), 1, int(answer.size()));
    FUZZ_CHECK(boxes.count == (ok ? 0 : 1));
    FUZZ_CHECK(source.IsRowsChange() == 0);
    FUZZ_CHECK(answer.contains(codec.GetNextPacket()));
    if (!ok)
        return;
    for (const CRecordInfo* record : source.GetParseInfo()->m_arrOutput) {
        for (IField* field : record->m_arrFields)
            FUZZ_CHECK(field->GetCount() == record->m_arrFields.first()->GetCount());
    }
}

// ---- round trip

// Types whose request and answer forms agree, with the bytes they take.
struct RoundTripType {
    int type;
    int length;
};
const RoundTripType kRoundTripTypes[] = {
    {kText, 0}, {0, 0},      {kLong, 4}, {kULong, 4},   {kWord, 2},     {kShort, 2},
    {kDouble, 8}, {kByte, 1}, {kByte2, 1}, {kVarText, 0}, {kConst, 0},  {kConst + 1, 3},
};

FieldSpec roundTripField(FuzzInput& in, int index, bool fixedWidth)
{
    FieldSpec field;
    field.name = QStringLiteral("f%1").arg(index);
    RoundTripType type = kRoundTripTypes[in.below(int(std::size(kRoundTripTypes)))];
    if (fixedWidth && type.type == kVarText)
        type = {kLong, 4};
    field.type = type.type;
    field.length = type.length;
    if (type.type == kText || type.type == 0) {
        field.length = 1 + in.below(24);
        field.format = kFormats[in.below(int(std::size(kFormats)))];
    }
    if (type.type >= kConst)
        field.constValue = textOf(in.take(in.below(6)));
    return field;
}

// A field of a continuation record whose zero form in a first request takes the bytes
// its answer form takes (a text's zero form carries a count, its answer form does not).
FieldSpec continuationField(FuzzInput& in, int index)
{
    static const RoundTripType types[] = {{kLong, 4}, {kULong, 4},  {kFloat, 4},  {kWord, 2},
                                          {kShort, 2}, {kDouble, 8}, {kVarText, 5}};
    const RoundTripType type = types[in.below(int(std::size(types)))];
    FieldSpec field;
    field.name = QStringLiteral("k%1").arg(index);
    field.type = type.type;
    field.length = type.length;
    return field;
}

// The value an answer gives back for what the writer took from the field.
void checkValue(IField* written, IField* read, int row)
{
    const QString back = read->GetAtStr(row);
    // (Read only for the number types: a long text read as a number is read to its end.)
    const auto whole = [written, row] { return written->GetAtLong(row); };
    switch (written->GetType()) {
    case kLong:
        FUZZ_CHECK(back == QString::number(whole()));
        break;
    case kULong:
        FUZZ_CHECK(back == QString::number(quint32(whole())));
        break;
    case kWord:
    case kShort:
        FUZZ_CHECK(back == QString::number(qint16(quint16(whole()))));
        break;
    case kDouble:
        FUZZ_CHECK(back == QString::asprintf("%.12f", written->GetAtDouble(row)));
        break;
    case kByte:
    case kByte2:
        if (const LONG value = whole(); value >= 0 && value <= 255)
            FUZZ_CHECK(back == QString::number(value, 16).toUpper());
        break;
    case kVarText: {
        const QString text = written->GetFmtAt(row);
        const QByteArray utf8 = text.toUtf8();
        if (utf8.size() <= kMaxVarText) {
            FUZZ_CHECK(back == (utf8.size() < 512 ? text.trimmed() : text));
        } else {
            // Cut to the count's limit before a character that would not fit whole.
            const QByteArray got = back.toUtf8();
            FUZZ_CHECK(utf8.startsWith(got));
            FUZZ_CHECK(got.size() > kMaxVarText - 4);
        }
        break;
    }
    case 0:
    case kText: {
        const QByteArray utf8 = written->GetFmtAt(row).toUtf8();
        const QByteArray got = back.toUtf8();
        const int width = int(written->GetFieldLength());
        const qsizetype zero = utf8.indexOf('\0');
        if (zero >= 0 && zero < width) {
            FUZZ_CHECK(utf8.startsWith(got) && got.size() <= zero);
            break;
        }
        // The text, cut before a character that does not fit whole, then blanks.
        FUZZ_CHECK(got.size() == width);
        qsizetype same = 0;
        while (same < got.size() && same < utf8.size() && got.at(same) == utf8.at(same))
            ++same;
        FUZZ_CHECK(got.mid(same).count(' ') == got.size() - same);
        FUZZ_CHECK(same >= (utf8.size() <= width ? utf8.size() : width - 3));
        break;
    }
    default: // constants: never sent, the constant is stored
        FUZZ_CHECK(back == read->GetConstValue());
        break;
    }
}

void runRoundTrip(FuzzInput& in)
{
    QList<RecordSpec> records;
    const int count = 1 + in.below(4);
    bool untilEnd = false;
    for (int r = 0; r < count && !untilEnd; ++r) {
        RecordSpec record;
        record.name = QStringLiteral("R%1").arg(r);
        const int shape = in.below(5);
        untilEnd = shape == 4;
        const int fields = 1 + in.below(5);
        for (int f = 0; f < fields; ++f)
            record.fields << roundTripField(in, f, untilEnd);
        switch (shape) {
        case 0: // single, whatever its rule
            record.single = true;
            record.mode = in.below(6);
            record.rows = 1;
            break;
        case 1: // a fixed number of rows
            record.mode = CRecordInfo::LengthFixed;
            record.rows = record.fixed = 1 + in.below(4);
            break;
        case 2: { // rows counted by a field of a single record before it
            RecordSpec counter;
            counter.name = QStringLiteral("C%1").arg(r);
            counter.single = true;
            counter.fields << FieldSpec{QStringLiteral("n"), kLong, 4, {}, {}};
            records << counter;
            record.mode = CRecordInfo::LengthField;
            record.sizeField = counter.name + QStringLiteral(".n");
            record.rows = in.below(5);
            break;
        }
        case 3: { // rows counted by six digits in front of the rows
            RecordSpec digits;
            digits.name = QStringLiteral("D%1").arg(r);
            digits.single = true;
            digits.output = false;
            digits.fields << FieldSpec{QStringLiteral("n"), kText, 6, {}, {}};
            records << digits;
            record.mode = CRecordInfo::LengthHasValue;
            record.rows = in.below(5);
            break;
        }
        default: // rows until the end of the answer: fields of fixed width, one of them sent
            record.mode = in.flag() ? CRecordInfo::LengthUntilEnd : CRecordInfo::LengthDontCare;
            record.fields.first().type = kLong;
            record.fields.first().length = 4;
            record.rows = in.below(5);
            break;
        }
        records << record;
    }
    const bool continuation = !untilEnd && in.flag();
    if (continuation) {
        RecordSpec next;
        next.name = QStringLiteral("Next");
        next.mode = kContinuationMode;
        next.input = false;
        const int fields = 1 + in.below(4);
        for (int f = 0; f < fields; ++f)
            next.fields << continuationField(in, f);
        records << next;
    }
    const bool longText = in.below(16) == 0;

    // The values, and variable texts long enough for theirs.
    QHash<QString, QStringList> values;
    for (RecordSpec& record : records) {
        if (!record.input)
            continue;
        for (FieldSpec& field : record.fields) {
            QStringList& rows = values[record.name + QLatin1Char('.') + field.name];
            for (int row = 0; row < record.rows; ++row) {
                QString value = valueText(in);
                if (field.type == kVarText && longText && !value.isEmpty())
                    value = value.repeated(kMaxVarText / value.toUtf8().size() + 2);
                rows << value;
                if (field.type == kVarText)
                    field.length = std::max<int>(field.length, std::min<int>(int(value.toUtf8().size()), kMaxVarText));
            }
            if (field.type == kVarText)
                field.length += in.below(4);
        }
    }
    for (int i = 0; i < records.size(); ++i) {
        if (records.at(i).mode == CRecordInfo::LengthField && i > 0 && !records.at(i).single)
            values[records.at(i - 1).name + QStringLiteral(".n")] = {QString::number(records.at(i).rows)};
        if (records.at(i).mode == CRecordInfo::LengthHasValue && i > 0 && !records.at(i).single)
            values[records.at(i - 1).name + QStringLiteral(".n")] = {QString::asprintf("%06d", records.at(i).rows)};
    }

    CodecSource& source = CodecSource::Define(records);
    for (const RecordSpec& record : records) {
        for (const FieldSpec& spec : record.fields) {
            if (IField* field = source.Field(record.name, spec.name, false)) {
                for (const QString& value : values.value(record.name + QLatin1Char('.') + spec.name))
                    field->Add(value);
            }
        }
    }

    CParserQuorixNet codec;
    codec.m_nServer = in.below(4);
    codec.m_nProcID = in.number<quint16>();
    codec.m_nSvcID = in.below(3);
    codec.m_bUseAppHeader = in.flag();
    const CPacketData* request = codec.MakeRequest(&source, 1);
    FUZZ_CHECK(request);
    const QByteArray buffer(request->GetData(), request->GetLength());
    const std::optional<RequestBuffer> parsed = RequestBuffer::parse(buffer);
    FUZZ_CHECK(parsed && parsed->selector() == codec.m_nServer);
    FUZZ_CHECK(parsed->header().messageCode == WORD(codec.m_nProcID) && parsed->header().secondWord == codec.m_nSvcID);
    const std::optional<QByteArrayView> frameBody = WirePacket::body(parsed->frame());
    FUZZ_CHECK(frameBody && frameBody->size() + WirePacket::kPrefixSize == parsed->frame().size());
    const bool appHeader = codec.m_bUseAppHeader && codec.m_nSvcID != 0;
    QByteArray body = frameBody->toByteArray();
    if (appHeader) {
        FUZZ_CHECK(body.startsWith(QByteArray(2, '\0')));
        body.remove(0, 2);
    }

    // The request's records read as an answer.
    BoxCounter boxes;
    const std::unique_ptr<char[]> block(new char[size_t(std::max<qsizetype>(body.size(), 1))]);
    std::memcpy(block.get(), body.constData(), size_t(body.size()));
    FUZZ_CHECK(codec.ParseRecords(&source, block.get(), 1, int(body.size())));
    FUZZ_CHECK(boxes.count == 0);
    for (const RecordSpec& record : records) {
        if (!record.input || !record.output)
            continue;
        for (const FieldSpec& spec : record.fields) {
            IField* written = source.Field(record.name, spec.name, false);
            IField* read = source.Field(record.name, spec.name, true);
            FUZZ_CHECK(read->GetCount() == record.rows);
            for (int row = 0; row < record.rows; ++row)
                checkValue(written, read, row);
        }
    }

    // The continuation bytes kept from the answer are the next page's request.
    if (continuation) {
        const QByteArray kept = codec.GetNextPacket();
        FUZZ_CHECK(body.contains(kept));
        codec.m_strNextKey = QStringLiteral("1");
        const CPacketData* next = codec.MakeRequest(&source, 0);
        const std::optional<RequestBuffer> nextParsed =
            RequestBuffer::parse(QByteArrayView(next->GetData(), next->GetLength()));
        FUZZ_CHECK(nextParsed);
        const std::optional<QByteArrayView> nextBody = WirePacket::body(nextParsed->frame());
        FUZZ_CHECK(nextBody);
        FUZZ_CHECK(nextBody->toByteArray() == (appHeader ? QByteArray("\0\1", 2) : QByteArray()) + kept);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzApplication<QApplication>();
    FuzzInput in(data, size);
    if (in.flag())
        runRoundTrip(in);
    else
        runAnswer(in);
    return 0;
}
