// The form's value, configuration and memory methods, called the way a script calls them.
#include "EnvironmentStoreSupport.h"
#include "FakeScriptBridge.h"
#include "FormTestSupport.h"

#include "LogCapture.h"
#include "Memory/MemoryImpl.h"


namespace {

// A method's answer and the text it handed back (null: none).
struct Answer {
    // Stays -1 when the form has no such method. The tests expect 0 or 1, so a misspelt method
    // name cannot pass for a call that failed.
    int result = -1;
    QString text;

    friend bool operator==(const Answer&, const Answer&) = default;
    // QString's == takes null and empty as equal, so a mismatch is never about that difference
    // alone; the "(none)" still shows which of the two came back.
    friend void PrintTo(const Answer& answer, std::ostream* out)
    {
        *out << answer.result << " \"" << answer.text.toStdString() << (answer.text.isNull() ? "\" (none)" : "\"");
    }
};

Answer none(int result)
{
    return {result, QString()};
}

Answer text(const char* value)
{
    // Text is expected together with a result of 1; a call that fails is written as none(0).
    return {1, QString::fromUtf8(value)};
}

// Runs a form's methods by name through their type information. The two members are built before
// SetUp() and destroyed after TearDown(), so the temporary user-data folder is configured before
// FormTest sets itself up. A failed assertion in SetUp() keeps the test body from running.
class EnvironmentStoreMethods : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        ASSERT_TRUE(install.isValid());
        Form()->SetScript(&engine);
    }

    // Calls the method of the test's form, or of the form given.
    Answer Call(const char* method, const QStringList& texts, CStdFormContainer* target = nullptr)
    {
        target = target ? target : Form();
        // A name the type information does not list ends the call here with the default Answer,
        // before anything is run.
        CTypeInfo* info = target->GetTypeInfo(QString::fromLatin1(method));
        if (!info)
            return {};
        // The arguments travel as one list of strings, numbers included: "3" goes in as text and
        // GetValue hands back "3".
        QVariantList args(texts.cbegin(), texts.cend());
        // Stays null when the method hands nothing back, and the answer's text then stays null as
        // well.
        void* result = nullptr;
        Answer answer;
        answer.result = info->doFunction(target, &args, info->GetFormat(), result);
        if (result)
            answer.text = FakeScript::ValueOf(result).toString();
        return answer;
    }

    FakeScriptBridge bridge;
    EnvironmentInstall install;
};

TEST_F(EnvironmentStoreMethods, ValuesAndConfigurationAnswerAsTheScriptExpects)
{
    // The steps share one form and run in order, so a row may depend on those above it. "Ns::k" is
    // missing until SetConfig stores "v", and an initial value is answered without being stored:
    // after "  a  " gives "a", the row with "" gives an empty text and not "a". "$NOINIT$" counts
    // as no initial value. Removing "Ns::" takes the whole namespace, so the last GetConfig fails
    // again.
    const struct {
        const char* method;
        QStringList args;
        Answer answer;
    } steps[] = {
        // Keys without a namespace live in "$ROOT".
        {"SetValue", {"Count", "3"}, none(1)},
        {"GetValue", {"Count"}, text("3")},
        {"GetValue", {"$ROOT::Count"}, text("3")},
        {"SetValue", {"Order::Qty::Max", "10"}, none(1)},
        {"GetValue", {"Order::Qty::Max"}, text("10")},
        {"GetValue", {"Missing::x"}, text("")},
        {"GetValue", {"Missing::x", "fallback"}, text("fallback")},
        // Configuration values: a missing one fails unless an initial value answers for it.
        {"GetConfig", {"Cfg", "Ns::k"}, none(0)},
        {"GetConfig", {"Cfg", "Ns::k", "  a  "}, text("a")},
        {"GetConfig", {"Cfg", "Ns::k", ""}, text("")},
        {"GetConfig", {"Cfg", "Ns::k", "$NOINIT$"}, none(0)},
        {"GetConfig", {"Cfg"}, none(0)},
        {"SetConfig", {"Cfg", "Ns::k", "v"}, none(1)},
        {"GetConfig", {"Cfg", "Ns::k", "init"}, text("v")},
        {"SetConfig", {"Cfg", "plain", "v"}, none(0)},
        {"RmConfig", {"Cfg", "plain"}, none(0)},
        {"GetConfig", {"Cfg", "Ns::k"}, text("v")},
        {"RmConfig", {"Cfg", "Ns::"}, none(1)},
        {"GetConfig", {"Cfg", "Ns::k"}, none(0)},
        // Arguments that do not unpack fail.
        {"SetValue", {"only one"}, none(0)},
        {"CopyNamespaceToMain", {"a", "b"}, none(0)},
    };
    // Has to exist before the loop, since the check after it looks at what the calls logged.
    LogCapture log;
    for (const auto& step : steps)
        EXPECT_EQ(Call(step.method, step.args), step.answer) << step.method << " " << step.args.join(u',').toStdString();
    // None of them logs a failed unpacking.
    EXPECT_FALSE(log.Texts(QStringLiteral("StdFormContainer")).contains(QStringLiteral("Argument Parsing Error")));
}

// Follows one group from a form to two files and into a second form. SaveConfig takes a name below
// the user-data folder, while LoadConfig is given the path from the installation's root:
// "copy.xml" is saved and "UserData/copy.xml" is loaded.
TEST_F(EnvironmentStoreMethods, GroupsGoToFilesAndComeBack)
{
    // The install puts back just its own two values, so this one remains in the shared memory
    // after the test. Tests that need an undefined key must use another name.
    CMemoryImpl::SetValue(QStringLiteral("File"), QStringLiteral("MethodsEnv"), QStringLiteral("UserData\\methods.xml"));
    EXPECT_EQ(Call("SetConfig", {"MethodsEnv", "Window::Left", "12"}), none(1));
    EXPECT_EQ(Call("NewMemory", {"Blank", "MethodsEnv"}), none(1));
    // "$ROOT", like no key, makes a main namespace: the group's file does not get it.
    EXPECT_EQ(Call("NewMemory", {"Main", "$ROOT"}), none(1));
    // "$$EMPTY$$" stands for no file: the key's own file.
    EXPECT_EQ(Call("SaveConfig", {"MethodsEnv", "$$EMPTY$$"}), none(1));
    EXPECT_EQ(Call("SaveConfig", {"MethodsEnv", "copy.xml"}), none(1));
    // The group did not change between the two saves, so the configured file and the named one
    // must match byte for byte.
    const QByteArray saved = FileBytes(install.userData(QStringLiteral("methods.xml")));
    EXPECT_EQ(saved, FileBytes(install.userData(QStringLiteral("copy.xml"))));
    // The file is UTF-16, two bytes a unit, hence half the byte count. fromUtf16 reads the byte
    // order from the mark at the start.
    const QString savedText = QString::fromUtf16(reinterpret_cast<const char16_t*>(saved.constData()), saved.size() / 2);
    EXPECT_TRUE(savedText.contains(QStringLiteral("\t<Blank>\r\n\t</Blank>\r\n"))) << savedText.toStdString();
    EXPECT_FALSE(savedText.contains(QStringLiteral("<Main>"))) << savedText.toStdString();
    // The name climbs out of the user-data folder, so the save fails.
    EXPECT_EQ(Call("SaveConfig", {"MethodsEnv", "../outside.xml"}), none(0));

    // Another form starts empty and loads what the first saved.
    IFormCtrl* other = CreateMainForm();
    auto* second = dynamic_cast<CStdFormContainer*>(other);
    ASSERT_TRUE(second);
    second->SetScript(&engine);
    // Fails because groups belong to a form: what the first form set is not seen here before the
    // load.
    EXPECT_EQ(Call("GetConfig", {"MethodsEnv", "Window::Left"}, second), none(0));
    EXPECT_EQ(Call("LoadConfig", {"MethodsEnv", "UserData/copy.xml"}, second), none(1));
    EXPECT_EQ(Call("GetConfig", {"MethodsEnv", "Window::Left"}, second), text("12"));
    EXPECT_EQ(Call("LoadConfig", {"MethodsEnv", "UserData/none.xml"}, second), none(0));
    // `second` is the same object as `other` and must not be used after this.
    DestroyMainForm(other);
}

// Copies between a form's groups and the memory behind CMemoryImpl's static calls. That memory is
// not reset between tests, so the groups used here carry names that begin with "Methods".
TEST_F(EnvironmentStoreMethods, CopiesToAndFromTheSharedMemory)
{
    CMemoryImpl::SetConfig(QStringLiteral("MethodsMain"), QStringLiteral("B::k"), QStringLiteral("from main"));
    CMemoryImpl::SetConfig(QStringLiteral("MethodsMain"), QStringLiteral("C::m"), QStringLiteral("other"));

    // Whole groups: merged into the local group, local keys stay.
    EXPECT_EQ(Call("SetConfig", {"Local", "B::own", "mine"}), none(1));
    EXPECT_EQ(Call("CopyMemoryFromMain", {"Local", "MethodsMain"}), none(1));
    EXPECT_EQ(Call("GetConfig", {"Local", "B::k"}), text("from main"));
    EXPECT_EQ(Call("GetConfig", {"Local", "C::m"}), text("other"));
    EXPECT_EQ(Call("GetConfig", {"Local", "B::own"}), text("mine"));
    // A source that does not exist and an empty target name both fail.
    EXPECT_EQ(Call("CopyMemoryFromMain", {"Local", "MethodsNoSuchMain"}), none(0));
    EXPECT_EQ(Call("CopyMemoryFromMain", {"", "MethodsMain"}), none(0));
    EXPECT_EQ(Call("CopyMemoryToMain", {"Local", "MethodsBack"}), none(1));
    // "own" was set in the form alone, so finding it here shows that the merged group went over,
    // not just what had come from the shared memory.
    EXPECT_EQ(CMemoryImpl::GetConfig2(QStringLiteral("MethodsBack"), QStringLiteral("B"), QStringLiteral("own")),
              QStringLiteral("mine"));
    EXPECT_EQ(Call("CopyMemoryToMain", {"NoSuchLocal", "MethodsBack"}), none(0));
    EXPECT_EQ(Call("CopyMemoryToMain", {"Local", ""}), none(0));

    // One namespace, under a new name.
    EXPECT_EQ(Call("SetConfig", {"Local", "A::x", "1"}), none(1));
    // The order is local group, its namespace, shared group, new namespace name: "A" of "Local"
    // arrives as "Z" of "MethodsRenamed".
    EXPECT_EQ(Call("CopyNamespaceToMain", {"Local", "A", "MethodsRenamed", "Z"}), none(1));
    const CNameSpaceMap* renamed = CMemoryImpl::GetConfigMemory(QStringLiteral("MethodsRenamed"));
    ASSERT_TRUE(renamed);
    EXPECT_EQ(QStringList(renamed->keys()), QStringList{QStringLiteral("Z")});
    EXPECT_EQ(renamed->value(QStringLiteral("Z"))->GetAt(QStringLiteral("x")), QStringLiteral("1"));
    // Into the memory that is there now: added beside what it holds.
    EXPECT_EQ(Call("CopyNamespaceToMain", {"Local", "A", "MethodsRenamed", "W"}), none(1));
    // The pointer taken before the second copy must still be the group's map: the copy adds to
    // that map and does not put a new one in its place, so `renamed` may be read further down.
    EXPECT_EQ(CMemoryImpl::GetConfigMemory(QStringLiteral("MethodsRenamed")), renamed);
    EXPECT_EQ(renamed->size(), 2);
    EXPECT_EQ(renamed->value(QStringLiteral("W"))->GetAt(QStringLiteral("x")), QStringLiteral("1"));
    // An absent namespace in an existing group still answers 1 and creates nothing, whereas an
    // absent group answers 0.
    EXPECT_EQ(Call("CopyNamespaceToMain", {"Local", "Absent", "MethodsRenamed", "Y"}), none(1));
    EXPECT_FALSE(renamed->contains(QStringLiteral("Y")));
    EXPECT_EQ(Call("CopyNamespaceToMain", {"NoSuchLocal", "A", "MethodsRenamed", "Z"}), none(0));

    // Here the target comes first: namespace "B" of the shared "MethodsMain" becomes "Mine" in the
    // form's "Fresh", a group this call has to create.
    EXPECT_EQ(Call("CopyNamespaceFromMain", {"Fresh", "Mine", "MethodsMain", "B"}), none(1));
    EXPECT_EQ(Call("GetConfig", {"Fresh", "Mine::k"}), text("from main"));
    // As in the other direction, an absent source namespace answers 1 and leaves no value behind.
    EXPECT_EQ(Call("CopyNamespaceFromMain", {"Fresh", "Other", "MethodsMain", "Absent"}), none(1));
    EXPECT_EQ(Call("GetConfig", {"Fresh", "Other::k"}), none(0));
    EXPECT_EQ(Call("CopyNamespaceFromMain", {"Fresh", "", "MethodsMain", "B"}), none(0));
    EXPECT_EQ(Call("CopyNamespaceFromMain", {"Fresh", "Mine", "MethodsNoSuchMain", "B"}), none(0));
}

} // namespace
