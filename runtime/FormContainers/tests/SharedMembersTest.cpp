// The form and the standard controls register their members once per class: the objects
// after the first copy them, and each keeps its own changes of them.
#include "FormContainers/StdFormContainer.h"

#include "CommonKit/TypeInfo.h"
#include "FormControls/StdButtonCtrl.h"
#include "FormControls/StdEditCtrl.h"
#include "FormControls/StdLabelCtrl.h"
#include "Memory/MemoryImpl.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A class of its own registers for each object, as every class did before the sharing:
// what a shared class's objects must still hold.
template <class C>
class Registering : public C {};

// One member with everything the designer, the scripts and the readers see of it.
QString Described(const CTypeInfo& info)
{
    return QStringLiteral("%1 %2 [%3] \"%4\" %5 \"%6\" \"%7\" %8 \"%9\"")
        .arg(info.GetKind())
        .arg(info.GetName(), info.GetCategory(), info.GetFormat())
        .arg(info.GetEditKind())
        .arg(info.GetListText(), info.GetFileFilter(), info.GetSignature(), info.GetHelp())
        + QStringLiteral(" get%1 set%2 run%3 hidden%4")
              .arg(int(info.HasGetter()))
              .arg(int(info.HasSetter()))
              .arg(int(info.HasHandler()))
              .arg(int(info.IsHidden()));
}

QStringList Members(CCtrlBase& object)
{
    QStringList members;
    for (unsigned i = 0; i < object.GetTypeCount(); ++i)
        members << Described(*object.GetTypeInfo(i));
    return members;
}

struct Case {
    const char* name;
    std::function<std::unique_ptr<CCtrlBase>()> shared;
    std::function<std::unique_ptr<CCtrlBase>()> registering;
};

template <class C>
Case CaseOf(const char* name)
{
    return {name, [] { return std::unique_ptr<CCtrlBase>(new C); },
            [] { return std::unique_ptr<CCtrlBase>(new Registering<C>); }};
}

const Case kCases[] = {
    CaseOf<CStdFormContainer>("form"),
    CaseOf<CStdButtonCtrl>("button"),
    CaseOf<CStdEditCtrl>("edit"),
    CaseOf<CStdLabelCtrl>("label"),
};

class SharedMembers : public ::testing::Test {
protected:
    ~SharedMembers() override { SetImageFolder(QString()); }
    static void SetImageFolder(const QString& folder)
    {
        CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Image"), folder);
    }
};

TEST_F(SharedMembers, EveryObjectHoldsWhatItsOwnRegistrationWouldGiveIt)
{
    // What a registration reads of the control (whether it takes drops) and of the
    // environment (the image folder a file property starts in) varies between objects.
    for (const Case& c : kCases) {
        for (const char* folder : {"/pictures/a", "/pictures/b"}) {
            SetImageFolder(QString::fromLatin1(folder));
            for (const int drops : {0, 1}) {
                SCOPED_TRACE(testing::Message() << c.name << " " << folder << " drops " << drops);
                std::unique_ptr<CCtrlBase> first = c.shared();
                std::unique_ptr<CCtrlBase> second = c.shared();
                std::unique_ptr<CCtrlBase> own = c.registering();
                for (CCtrlBase* object : {first.get(), second.get(), own.get()})
                    object->m_bDragDrop = drops;
                const QStringList expected = Members(*own);
                EXPECT_EQ(expected.filter(QStringLiteral("OnDragDrop")).size(), drops);
                EXPECT_EQ(Members(*first), expected);
                EXPECT_EQ(Members(*second), expected);
                // The second object's members are the first's texts, not made again.
                const QString& firstName = first->GetTypeInfo(QStringLiteral("Left"))->GetName();
                EXPECT_EQ(second->GetTypeInfo(QStringLiteral("Left"))->GetName().constData(), firstName.constData());
                // Nor copied: the two members share one description of the member.
                EXPECT_EQ(&second->GetTypeInfo(QStringLiteral("Left"))->GetName(), &firstName);
                EXPECT_NE(second->GetTypeInfo(QStringLiteral("Left")), first->GetTypeInfo(QStringLiteral("Left")));
            }
        }
    }
}

TEST_F(SharedMembers, EachObjectKeepsItsOwnChangesOfItsMembers)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CCtrlBase> changed = c.shared();
        ASSERT_GT(changed->GetTypeCount(), 0u);
        changed->GetTypeInfo(QStringLiteral("Tooltip"))->SetHidden(true);
        changed->GetTypeInfo(QStringLiteral("Show"))->SetEditKind(CTypeInfo::EditReadOnly);
        ASSERT_EQ(changed->DeleteProperty(QStringLiteral("Enable")), 1);
        ASSERT_EQ(changed->GetTypeInfo(QStringLiteral("Tooltip"))->setProperty(changed.get(), QStringLiteral("tip")), 1);

        std::unique_ptr<CCtrlBase> later = c.shared();
        std::unique_ptr<CCtrlBase> own = c.registering();
        EXPECT_EQ(Members(*later), Members(*own));
        EXPECT_FALSE(later->GetTypeInfo(QStringLiteral("Tooltip"))->IsHidden());
        EXPECT_EQ(later->GetTypeInfo(QStringLiteral("Show"))->GetEditKind(), CTypeInfo::EditBoolean);
        ASSERT_NE(later->GetTypeInfo(QStringLiteral("Enable")), nullptr);
        EXPECT_EQ(later->GetTypeInfo(QStringLiteral("Tooltip"))->getPropAsString(later.get()), QString());
        EXPECT_EQ(changed->GetTypeInfo(QStringLiteral("Tooltip"))->getPropAsString(changed.get()), QStringLiteral("tip"));
        EXPECT_EQ(changed->GetTypeInfo(QStringLiteral("Enable")), nullptr);
    }
}

} // namespace
