// The field's script type, called as a script engine calls it.
#include "FieldTypes/Field.h"
#include "FieldTypes/FieldType.h"

#include "CommonKit/TypeInfo.h"
#include "FakeDataSource.h"
#include "FakeScript.h"
#include "FakeScriptBridge.h"
#include "LogCapture.h"
#include "PinnedLocale.h"
#include "RuntimeInterfaces/RecordInfo.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

QStringList Values(IField& field)
{
    QStringList values;
    for (int i = 0; i < field.GetCount(); ++i)
        values += field.GetAtStr(i);
    return values;
}

// A field with its script object, inside a record of a data source.
struct Scripted {
    explicit Scripted(const QStringList& values = {}, IDataSource* source = nullptr)
        : type(&field, &script)
    {
        field.SetFieldName(QStringLiteral("price"));
        record.m_strName = QStringLiteral("Out");
        field.SetRecordInfo(&record);
        field.SetDataSource(source ? source : &dataSource);
        for (const QString& value : values)
            field.Add(value);
    }
    // The method's result: nothing when it handed back no value.
    std::optional<QVariant> Call(const char* name, QVariantList args = {}, int* answer = nullptr)
    {
        CTypeInfo* info = type.GetTypeInfo(QString::fromLatin1(name));
        EXPECT_NE(info, nullptr) << name;
        if (!info)
            return std::nullopt;
        void* result = nullptr;
        const int ran = info->doFunction(&type, &args, info->GetFormat(), result);
        if (answer)
            *answer = ran;
        if (!result)
            return std::nullopt;
        return FakeScript::ValueOf(result);
    }
    QString Property(const char* name) { return type.GetTypeInfo(QString::fromLatin1(name))->getPropAsString(&type); }

    FakeScriptBridge bridge;
    FakeScript script;
    FakeDataSource dataSource{QStringLiteral("ds1")};
    CRecordInfo record;
    CField field;
    CFieldType type;
};

// A data source that applies real-time updates to its fields.
class LiveSource : public FakeDataSource {
public:
    int IsLiveUpdates() override { return 1; }
};

// A field that refuses values its validation expression does not match.
class CheckingField : public CField {
public:
    int SetAtValid(int index, const QString& value) override
    {
        if (!IsValidData(value))
            return 0;
        return CField::SetAtValid(index, value);
    }
};

} // namespace

TEST(FieldType, IdentityAndMembers)
{
    Scripted s({QStringLiteral("1")});
    s.field.SetBindingName(QStringLiteral("cur_price"));
    EXPECT_EQ(s.type.GetClassID(), QStringLiteral("{0B8D5D34-C617-49ae-B14E-9101CE841B12}"));
    EXPECT_EQ(s.type.GetClassNameW(), QStringLiteral("DataSource.Field.1"));
    CFieldType named(&s.field, &s.script);
    EXPECT_EQ(named.GetName(), QStringLiteral("price"));
    // The name is read from the field each time.
    s.field.SetFieldName(QStringLiteral("last"));
    QString name;
    s.type.getName(name);
    EXPECT_EQ(name, QStringLiteral("last"));

    EXPECT_EQ(s.Property("Count"), QStringLiteral("1"));
    EXPECT_EQ(s.Property("FullName"), QStringLiteral("ds1.Out.last"));
    EXPECT_EQ(s.Property("BindName"), QStringLiteral("cur_price"));
    for (const char* property : {"Count", "FullName", "BindName", "FieldType"})
        EXPECT_TRUE(s.type.GetTypeInfo(QString::fromLatin1(property))->IsReadOnly()) << property;

    // The members' order fixes their indexes.
    const QStringList members = {"Count",      "FullName", "BindName",    "FieldType",   "Add",      "InsertAt",
                                 "RemoveAt",   "RemoveAll", "GetFmtAt",   "GetFmtValAt", "GetIntAt", "GetDoubleAt",
                                 "SetFmtAt",   "Find",      "Sum"};
    const int first = s.type.GetIdxOfName(QStringLiteral("Count"));
    for (int i = 0; i < members.size(); ++i)
        EXPECT_EQ(s.type.GetIdxOfName(members[i]), first + i) << members[i].toStdString();
    EXPECT_EQ(s.type.GetTypeInfo(QStringLiteral("RemoveAt"))->GetFormat(), QStringLiteral("i|i"));
    EXPECT_EQ(s.type.GetTypeInfo(QStringLiteral("Find"))->GetSignature(), QStringLiteral("(bIgnorCase, strVal)"));
}

TEST(FieldType, TypeLetters)
{
    const struct {
        int type;
        const char* letter;
    } rows[] = {{0, ""},  {1, "s"},  {2, "d"},  {3, "d"},  {4, "d"},  {5, "d"},  {6, "f"},  {7, "f"},  {8, "c"},
                {9, "c"}, {10, ""}, {11, ""}, {12, "s"}, {13, "d"}, {14, "d"}, {15, "f"}, {16, "f"}, {17, ""}};
    for (const auto& row : rows) {
        Scripted s;
        s.field.SetType(row.type);
        EXPECT_EQ(s.Property("FieldType"), QString::fromLatin1(row.letter)) << row.type;
    }
}

TEST(FieldType, ReadingValues)
{
    PinnedLocale locale(UnitedStates());
    Scripted s({QStringLiteral("1,000"), QStringLiteral("2.5"), QStringLiteral("ABC")});
    Scripted plain({QStringLiteral("71000")});
    EXPECT_EQ(plain.Call("GetIntAt", {0}), QVariant(71000));
    EXPECT_EQ(plain.Call("GetFmtValAt", {0, QStringLiteral("COMMA(3)")}), QVariant(QStringLiteral("71,000")));
    EXPECT_EQ(plain.Call("GetFmtAt", {0}), QVariant(QStringLiteral("71000")));
    EXPECT_EQ(s.Call("GetDoubleAt", {1}), QVariant(2.5));
    EXPECT_EQ(s.Call("Sum"), QVariant(1002.5));
    // Outside the values: no value, but the call succeeds.
    for (const int index : {-1, 3}) {
        for (const char* method : {"GetIntAt", "GetDoubleAt", "GetFmtAt"}) {
            int answer = 0;
            EXPECT_FALSE(s.Call(method, {index}, &answer).has_value()) << method << index;
            EXPECT_EQ(answer, 1) << method << index;
        }
    }
    EXPECT_EQ(s.Call("Find", {1, QStringLiteral("abc")}), QVariant(2.0));
    EXPECT_EQ(s.Call("Find", {0, QStringLiteral("abc")}), QVariant(-1.0));
    EXPECT_EQ(s.Call("Find", {0, QStringLiteral("ABC")}), QVariant(2.0));
    Scripted empty;
    EXPECT_EQ(empty.Call("Sum"), QVariant(0.0));

    QString value;
    EXPECT_EQ(s.type.ArrGetItem(2, value), 1);
    EXPECT_EQ(value, QStringLiteral("ABC"));
    LogCapture log;
    EXPECT_EQ(s.type.ArrGetItem(3, value), 0);
    EXPECT_EQ(log.Texts(QStringLiteral("FieldType")), QStringList{QStringLiteral("Invalid index")});
}

TEST(FieldType, ChangingValues)
{
    Scripted s({QStringLiteral("a")});
    LogCapture log;
    s.Call("RemoveAt", {0, 2});
    EXPECT_EQ(Values(s.field), QStringList{QStringLiteral("a")}) << "two values from 0 are not there";
    EXPECT_EQ(log.Texts(QStringLiteral("FieldType")), QStringList{QStringLiteral("Invalid field Index ")});
    s.Call("RemoveAt", {0});
    EXPECT_TRUE(Values(s.field).isEmpty()) << "the count is 1 when omitted";

    s.Call("Add", {QStringLiteral("x")});
    s.Call("InsertAt", {0, QStringLiteral("w")});
    s.Call("InsertAt", {4, QStringLiteral("z")});
    s.Call("InsertAt", {-1, QStringLiteral("never")});
    EXPECT_EQ(Values(s.field), QStringList({"w", "x", "", "", "z"}));
    s.field.SetModified(0);
    s.Call("RemoveAt", {1, 0});
    EXPECT_EQ(s.field.GetCount(), 5);
    EXPECT_EQ(s.field.IsModified(), 1) << "a count of 0 still marks the field";
    s.Call("RemoveAt", {1, -2});
    EXPECT_EQ(s.field.GetCount(), 5);
    s.Call("RemoveAll");
    EXPECT_EQ(s.field.GetCount(), 0);

    // SetFmtAt sets the whole field's format whatever the index.
    Scripted three({QStringLiteral("1000"), QStringLiteral("2000"), QStringLiteral("3000")});
    EXPECT_EQ(three.Call("SetFmtAt", {99, QStringLiteral("COMMA(3)")}), QVariant(true));
    EXPECT_EQ(three.field.GetFieldFormat(), QStringLiteral("COMMA(3)"));
    EXPECT_EQ(three.Call("GetFmtAt", {2}), QVariant(QStringLiteral("3,000")));
}

TEST(FieldType, ArgumentsThatDoNotUnpack)
{
    Scripted s({QStringLiteral("a")});
    LogCapture log;
    int answer = 1;
    s.Call("InsertAt", {QStringLiteral("zero"), QStringLiteral("x")}, &answer);
    EXPECT_EQ(answer, 0);
    s.Call("Add", {}, &answer);
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(Values(s.field), QStringList{QStringLiteral("a")});
    EXPECT_EQ(log.Texts(QStringLiteral("FieldType")),
              QStringList({QStringLiteral("Argument Parsing Error"), QStringLiteral("Argument Parsing Error")}));
}

TEST(FieldType, IndexedWrites)
{
    // A real-time data source: the real-time flag is set only when the text changes.
    LiveSource live;
    Scripted s({QStringLiteral("10")}, &live);
    EXPECT_EQ(s.type.ArrSetItem(0, QStringLiteral("10")), 1);
    EXPECT_EQ(s.field.IsRealTimeChanged(0), 0);
    EXPECT_EQ(s.type.ArrSetItem(0, QStringLiteral("11")), 1);
    EXPECT_EQ(s.field.IsRealTimeChanged(0), 1);
    EXPECT_EQ(s.type.ArrSetItem(2, QStringLiteral("12")), 1);
    EXPECT_EQ(Values(s.field), QStringList({"11", "", "12"}));
    LogCapture log;
    EXPECT_EQ(s.type.ArrSetItem(-1, QStringLiteral("x")), 0);
    EXPECT_EQ(log.Texts(QStringLiteral("FieldType")), QStringList{QStringLiteral("Invalid index")});

    // Elsewhere a refused value is shown to the user, and the script goes on.
    QStringList boxes;
    const MessageBoxHook previous = SetMessageBoxHook([&](QWidget*, const QString& text, const QString&, UINT type) {
        boxes << text;
        EXPECT_EQ(type & MB_TYPEMASK, MB_OK);
        return IDOK;
    });
    FakeScriptBridge bridge;
    FakeScript script;
    FakeDataSource source;
    CheckingField field;
    field.SetDataSource(&source);
    field.SetValidRE(QStringLiteral("^[0-9]+$"));
    CFieldType type(&field, &script);
    EXPECT_EQ(type.ArrSetItem(0, QStringLiteral("12")), 1);
    EXPECT_EQ(type.ArrSetItem(1, QStringLiteral("x1")), 1);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Not Valid Value :x1")});
    EXPECT_EQ(Values(field), QStringList{QStringLiteral("12")});
    SetMessageBoxHook(previous);

    CFieldType alone(nullptr, &script);
    QString value;
    EXPECT_EQ(alone.ArrSetItem(0, QStringLiteral("x")), 0);
    EXPECT_EQ(alone.ArrGetItem(0, value), 0);
}

TEST(FieldType, DumpListsTheValues)
{
    Scripted s({QStringLiteral("a"), QStringLiteral("b")});
    LogCapture log;
    EXPECT_EQ(s.Call("Dump"), QVariant(QStringLiteral("[0] : [a]\n[1] : [b]\n")));
    EXPECT_EQ(log.Texts(QStringLiteral("FieldType")),
              QStringList({QStringLiteral("Field Name : ds1.Out.price"), QStringLiteral("    [0] : [a]"),
                           QStringLiteral("    [1] : [b]")}));
}
