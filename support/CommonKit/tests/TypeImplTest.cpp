#include "CommonKit/TypeImpl.h"
#include "CommonKit/XMLData.h"
#include "CommonKit/XmlParser.h"
#include "LogService/Log.h"
#include "LogService/LogScramble.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A script engine double: an argument pack is a QVariantList, a result slot receives a
// heap QString, and events answer from a table of handlers.
class FakeBridge : public IScriptBridge {
public:
    int ParseArgs(IScript*, void* args, const QString& format, QVariantList& values) override
    {
        const QVariantList& given = *static_cast<const QVariantList*>(args);
        int required = -1;
        qsizetype next = 0;
        for (const QChar letter : format) {
            if (letter == QLatin1Char('|')) {
                required = int(next);
                continue;
            }
            if (next == given.size())
                return required >= 0 ? 1 : 0;
            const QVariant& v = given.at(next++);
            const bool isText = v.typeId() == QMetaType::QString;
            if ((letter == QLatin1Char('s')) != isText)
                return 0;
            values.append(v);
        }
        return 1;
    }
    int SetResultText(IScript*, const QString& text, void*& result) override
    {
        result = new QString(text);
        return 1;
    }
    int CallEvent(IScript*, ITypeImpl* object, const QString& event, const QString& format,
                  const QVariantList& args, QString* result) override
    {
        calls.append(QStringLiteral("%1_%2(%3)").arg(object->GetName(), event, format));
        lastArgs = args;
        if (!handlers.contains(event))
            return 0;
        if (result)
            *result = handlers.value(event);
        return 1;
    }
    QHash<QString, QString> handlers;
    QStringList calls;
    QVariantList lastArgs;
};

IScript* const kEngine = reinterpret_cast<IScript*>(0x1000);

class CSampleCtrl : public CTypeImpl {
public:
    CSampleCtrl() { DefineClass(QStringLiteral("{0C0C0C0C}"), QStringLiteral("Test.Sample.1")); }

    void InitTypeLibrary() override
    {
        CTypeImpl::InitTypeLibrary();
        AddProperty("Caption", "Appearance", "s", 1, &CSampleCtrl::getCaption, &CSampleCtrl::setCaption);
        AddProperty("Count", "Data", "i", 4, &CSampleCtrl::getCount, nullptr);
        AddProperty("Style", "Appearance", "i", 3, "Flat\nRaised\n", "", &CSampleCtrl::getStyle,
                    &CSampleCtrl::setStyle, "The frame");
        AddProperty("Note", "Misc", "s", 1, nullptr, nullptr);
        AddMethod("Add", "(nLeft, nTop|strText)", "ii|s", &CSampleCtrl::fnAdd, "Adds two numbers");
        AddMethod("Reset", "()", "", nullptr);
        AddEvent("OnClick", "(self, x, y)", "Clicked");
    }

    int getCaption(QString& out) { return ReturnStr(out, caption); }
    int setCaption(const QString& text)
    {
        caption = text;
        return 1;
    }
    int getCount(QString& out) { return ReturnInt(out, count); }
    int getStyle(QString& out) { return ReturnInt(out, style); }
    int setStyle(const QString& text)
    {
        style = text.toInt();
        return 1;
    }
    int fnAdd(void* args, const QString& format, void*& result)
    {
        QVariantList v;
        if (!ParseArgs(args, format, v, "SampleCtrl"))
            return 0;
        const QString text = v.size() > 2 ? v[2].toString() : QStringLiteral("sum");
        return SetResultText(QStringLiteral("%1=%2").arg(text).arg(v[0].toInt() + v[1].toInt()), result);
    }

    QString caption;
    int count = 3;
    int style = 0;
};

class TypeImplTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CTypeImpl::SetScriptBridge(&bridge);
        ctrl.SetName(QStringLiteral("btnOk"));
        ctrl.SetScript(kEngine);
    }
    void TearDown() override { CTypeImpl::SetScriptBridge(nullptr); }

    QString Call(const QString& method, const QVariantList& args, int* ok = nullptr)
    {
        CTypeInfo* info = ctrl.GetTypeInfo(method);
        EXPECT_NE(info, nullptr);
        void* result = nullptr;
        QVariantList pack = args;
        const int r = info->doFunction(&ctrl, &pack, info->GetFormat(), result);
        if (ok)
            *ok = r;
        std::unique_ptr<QString> text(static_cast<QString*>(result));
        return text ? *text : QString();
    }

    FakeBridge bridge;
    CSampleCtrl ctrl;
};

} // namespace

TEST_F(TypeImplTest, TablesHoldTheKitMembersThenTheTypesInOrder)
{
    const QStringList expected = {"Name", "ClassName", "ClassID", "Caption", "Count", "Style", "Note", "Add", "Reset",
                                  "OnClick"};
    ASSERT_EQ(ctrl.GetTypeCount(), unsigned(expected.size()));
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(ctrl.GetNameOfIdx(unsigned(i)), expected[i]);
        EXPECT_EQ(ctrl.GetIdxOfName(expected[i]), i);
    }
    EXPECT_EQ(ctrl.GetTypeInfo(unsigned(expected.size())), nullptr);
    EXPECT_EQ(ctrl.GetIdxOfName(QStringLiteral("Missing")), -1);
    EXPECT_EQ(ctrl.GetTypeInfo(QStringLiteral("Missing")), nullptr);
    EXPECT_EQ(ctrl.GetIdxOfName(QStringLiteral("caption")), 3) << "falls back to a match without case";

    const CTypeInfo* style = ctrl.GetTypeInfo(QStringLiteral("Style"));
    EXPECT_TRUE(style->IsProperty());
    EXPECT_EQ(style->GetEditKind(), 3);
    EXPECT_EQ(style->GetListText(), QStringLiteral("Flat\nRaised\n"));
    EXPECT_EQ(style->GetHelp(), QStringLiteral("The frame"));
    const CTypeInfo* add = ctrl.GetTypeInfo(QStringLiteral("Add"));
    EXPECT_TRUE(add->IsMethod());
    EXPECT_EQ(add->GetSignature(), QStringLiteral("(nLeft, nTop|strText)"));
    EXPECT_EQ(add->GetFormat(), QStringLiteral("ii|s"));
    EXPECT_TRUE(ctrl.GetTypeInfo(QStringLiteral("OnClick"))->IsEvent());
    EXPECT_EQ(ctrl.GetClassNameW(), QStringLiteral("Test.Sample.1"));
    EXPECT_EQ(ctrl.GetClassID(), QStringLiteral("{0C0C0C0C}"));
    // The designer's read-only "ClassName" and "ClassID" show what the type answers.
    EXPECT_EQ(ctrl.GetTypeInfo(QStringLiteral("ClassName"))->getPropAsString(&ctrl), QStringLiteral("Test.Sample.1"));
    EXPECT_EQ(ctrl.GetTypeInfo(QStringLiteral("ClassID"))->getPropAsString(&ctrl), QStringLiteral("{0C0C0C0C}"));
}

TEST_F(TypeImplTest, PropertiesCrossAsText)
{
    CTypeInfo* caption = ctrl.GetTypeInfo(QStringLiteral("Caption"));
    EXPECT_EQ(caption->setPropAsString(&ctrl, QStringLiteral("매수")), 1);
    EXPECT_EQ(ctrl.caption, QStringLiteral("매수"));
    EXPECT_EQ(caption->getPropAsString(&ctrl), QStringLiteral("매수"));

    CTypeInfo* count = ctrl.GetTypeInfo(QStringLiteral("Count"));
    EXPECT_TRUE(count->IsReadOnly());
    EXPECT_EQ(count->setProperty(&ctrl, QStringLiteral("9")), 0);
    EXPECT_EQ(count->getPropAsString(&ctrl), QStringLiteral("3"));

    CTypeInfo* note = ctrl.GetTypeInfo(QStringLiteral("Note"));
    EXPECT_EQ(note->setProperty(&ctrl, QStringLiteral("kept by the member")), 1);
    EXPECT_EQ(note->getPropAsString(&ctrl), QStringLiteral("kept by the member"));
    ctrl.LoadDefaultValue();
    EXPECT_EQ(note->getPropAsString(&ctrl), QString());

    ctrl.GetTypeInfo(QStringLiteral("Name"))->setPropAsString(&ctrl, QStringLiteral("btnCancel"));
    EXPECT_EQ(ctrl.GetName(), QStringLiteral("btnCancel"));
    EXPECT_EQ(ctrl.GetTypeInfo(QStringLiteral("Add"))->setProperty(&ctrl, QStringLiteral("x")), 0);

    QString out;
    EXPECT_EQ(CTypeImpl::ReturnBool(out, 5), 1);
    EXPECT_EQ(out, QStringLiteral("1"));
    CTypeImpl::ReturnBool(out, 0);
    EXPECT_EQ(out, QStringLiteral("0"));
}

TEST_F(TypeImplTest, MethodsUnpackTheirArguments)
{
    int ok = 0;
    EXPECT_EQ(Call("Add", {2, 3}, &ok), QStringLiteral("sum=5"));
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(Call("Add", {2, 3, QStringLiteral("total")}), QStringLiteral("total=5"));
    EXPECT_EQ(Call("Add", {2, 3, QStringLiteral("t"), 99}), QStringLiteral("t=5")) << "extra arguments are ignored";
    EXPECT_EQ(Call("Reset", {}, &ok), QString());
    EXPECT_EQ(ok, 0) << "a method without a handler does nothing";
    void* result = nullptr;
    EXPECT_EQ(ctrl.GetTypeInfo(QStringLiteral("Caption"))->doFunction(&ctrl, nullptr, {}, result), 0);
}

TEST_F(TypeImplTest, WrongArgumentsFailAndLogArgumentParsingError)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString logPath = dir.filePath(QStringLiteral("kit.log"));
    CLog::SetLogFile(logPath, FALSE);
    CLog::SetLoggingLevel(0xFF);

    const struct {
        const char* why;
        QVariantList args;
    } cases[] = {
        {"too few", {2}},
        {"none", {}},
        {"text for a number", {QStringLiteral("2"), 3}},
        {"number for a text", {2, 3, 4}},
    };
    for (const auto& c : cases) {
        int ok = -1;
        EXPECT_EQ(Call("Add", c.args, &ok), QString()) << c.why;
        EXPECT_EQ(ok, 0) << c.why;
    }
    ctrl.SetScript(nullptr);
    int ok = -1;
    Call("Add", {1, 2}, &ok);
    EXPECT_EQ(ok, 0) << "no engine, nothing to unpack with";
    CLog::SetLogFile(QString(), FALSE);

    QFile file(logPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(LogScramble(file.readAll()));
    EXPECT_EQ(log.count(QStringLiteral("Argument Parsing Error")), 5) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("SampleCtrl"))) << log.toStdString();
}

TEST_F(TypeImplTest, EventsRunTheScriptHandler)
{
    bridge.handlers.insert(QStringLiteral("OnClick"), QStringLiteral("True"));
    QString answer = QStringLiteral("stale");
    EXPECT_EQ(ctrl.EventCall(QStringLiteral("OnClick"), &answer, QStringLiteral("sii"), QStringLiteral("abc"), 3, 4),
              1);
    EXPECT_EQ(answer, QStringLiteral("True"));
    EXPECT_EQ(bridge.calls.last(), QStringLiteral("btnOk_OnClick(sii)"));
    EXPECT_EQ(bridge.lastArgs, (QVariantList{QStringLiteral("abc"), 3, 4}));

    EXPECT_EQ(ctrl.EventCallNoLog(QStringLiteral("OnDblClick"), &answer, QStringLiteral("b"), true), 0);
    EXPECT_EQ(answer, QString()) << "no handler, empty result";
    EXPECT_EQ(ctrl.EventCall(QStringLiteral("OnClick"), nullptr, QString()), 1) << "result not wanted";

    const int callsBefore = int(bridge.calls.size());
    EXPECT_EQ(ctrl.EventCall(QStringLiteral("OnClick"), &answer, QStringLiteral("sii"), QStringLiteral("abc")), 0)
        << "fewer values than letters never reach the script";
    EXPECT_EQ(bridge.calls.size(), callsBefore);

    ctrl.SetScript(nullptr);
    EXPECT_EQ(ctrl.EventCall(QStringLiteral("OnClick"), &answer, QString()), 0);
}

TEST_F(TypeImplTest, DeleteAndReplaceMembers)
{
    EXPECT_EQ(ctrl.DeleteProperty(QStringLiteral("Count")), 1);
    EXPECT_EQ(ctrl.GetTypeInfo(QStringLiteral("Count")), nullptr);
    EXPECT_EQ(ctrl.GetIdxOfName(QStringLiteral("Style")), 4) << "later members move up";
    EXPECT_EQ(ctrl.DeleteProperty(QStringLiteral("Add")), 0) << "only properties";

    const unsigned count = ctrl.GetTypeCount();
    CTypeInfo* again = ctrl.AddEvent(QStringLiteral("OnClick"), QStringLiteral("(self)"));
    EXPECT_EQ(ctrl.GetTypeCount(), count);
    EXPECT_EQ(ctrl.GetTypeInfo(QStringLiteral("OnClick")), again);
}

TEST_F(TypeImplTest, DumpListsTheMembers)
{
    void* result = nullptr;
    ASSERT_EQ(ctrl.fnDump(nullptr, {}, result), 1);
    std::unique_ptr<QString> text(static_cast<QString*>(result));
    EXPECT_TRUE(text->contains(QStringLiteral("method Add(nLeft, nTop|strText)\n")));
    EXPECT_TRUE(text->contains(QStringLiteral("event OnClick(self, x, y)\n")));
    EXPECT_TRUE(text->startsWith(QStringLiteral("property Name\n")));
}

TEST_F(TypeImplTest, SavedElementLoadsBackIntoAFreshObject)
{
    ctrl.SetTag(QStringLiteral("Sample"));
    ctrl.caption = QStringLiteral("<\"Buy\" & 'Sell'>\r\n\t매도");
    ctrl.style = 2;
    ctrl.GetTypeInfo(QStringLiteral("Note"))->setProperty(&ctrl, QStringLiteral("n"));

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(CXMLData::StartUniCode(buffer));
    ASSERT_EQ(ctrl.SaveXML(buffer, 1), 1);
    const QByteArray bytes = buffer.data();
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2),
                                            (bytes.size() - 2) / 2);
    EXPECT_TRUE(text.startsWith(QStringLiteral("\t<Sample Name=\"btnOk\" Caption=")));
    EXPECT_FALSE(text.contains(QStringLiteral("Count="))) << "read-only properties are not saved";
    EXPECT_FALSE(text.contains(QStringLiteral("ClassName=")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\t</Sample>\r\n")));

    CXmlParser parser;
    ASSERT_EQ(parser.loadXML(text), 1) << parser.GetError().toStdString();
    const CXmlNode root = parser.GetRoot();
    EXPECT_EQ(root.GetNodeName(), QStringLiteral("Sample"));
    CSampleCtrl copy;
    EXPECT_EQ(copy.LoadXML(root), 1);
    EXPECT_EQ(copy.GetName(), QStringLiteral("btnOk"));
    EXPECT_EQ(copy.caption, ctrl.caption);
    EXPECT_EQ(copy.style, 2);
    EXPECT_EQ(copy.GetTypeInfo(QStringLiteral("Note"))->getPropAsString(&copy), QStringLiteral("n"));
    EXPECT_EQ(copy.LoadXML(CXmlNode()), 0);
}

TEST_F(TypeImplTest, UnknownAttributesAreIgnored)
{
    CXmlParser parser;
    ASSERT_EQ(parser.loadXML(QStringLiteral("<Sample Bogus=\"1\" Style=\"1\" Count=\"42\"/>")), 1);
    EXPECT_EQ(ctrl.LoadXML(parser.GetRoot()), 1);
    EXPECT_EQ(ctrl.style, 1);
    EXPECT_EQ(ctrl.count, 3);
}
