/*
 * Calls the module's plain entry functions as a host program would: asking for a form control by
 * type ID, and creating, querying and destroying a manager through an untyped pointer. The manager
 * test redirects the user-data folder first and puts the old setting back when it ends.
 */
#include "ConditionWatch/ConditionWatchEntry.h"
#include "ConditionWatch/DataBase.h"
#include "ConditionTestSupport.h"
#include "LogCapture.h"

#include "Memory/MemoryImpl.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

TEST(ConditionEntry, RefusesForeignTypeIdsWithALogLine)
{
    LogCapture log;
    // The second ID differs from the one destroyed below only in case and is still refused.
    for (const char16_t* id : {u"Extend.WatchListCtrl.1", u"extend.conditionwatch.1", u""}) {
        EXPECT_EQ(CreateFormControl(id), nullptr);
    }
    EXPECT_EQ(log.Texts(QStringLiteral("ConditionWatch")),
              (QStringList{QStringLiteral("Unknown Control Extend.WatchListCtrl.1"),
                           QStringLiteral("Unknown Control extend.conditionwatch.1"),
                           QStringLiteral("Unknown Control ")}));
    // Null is ignored whatever the id.
    DestroyFormControl(u"Extend.ConditionWatch.1", nullptr);
    DestroyFormControl(u"Other", nullptr);
}

TEST(ConditionEntry, MainFrameCallsFindTheItem)
{
    // The manager keeps its condition file under the user-data folder: a folder of this
    // test's own, so that no file is left where other programs of the build would read it.
    QTemporaryDir userData;
    const QString previousUserData = CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("UserData"));
    CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("UserData"), userData.path());
    // Restoring in a destructor also covers a failed ASSERT, which returns early. The object is
    // declared after userData, so the setting is back before the folder is deleted.
    struct Restore {
        QString value;
        ~Restore() { CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("UserData"), value); }
    } restore{previousUserData};
    QWidget frame;
    FakeApplication app;
    void* manager = ConditionWatchCreateManager(&frame, &app);
    ASSERT_NE(manager, nullptr);
    auto* typed = static_cast<ConditionWatchManager*>(manager);
    EXPECT_EQ(typed->parentWidget(), &frame);
    ASSERT_TRUE(typed->AddDictString(QStringLiteral("{'Code':'A','ItemType':'S','LComparison':'2','MinValue':'5',"
                                                    "'LComparison__Disp':'<=','TargetIndex__Disp':'Price',"
                                                    "'RComparison':'0','MovingScreen':'0101'}"),
                                     0, 1));
    QString fields[5];
    // An unknown ID returns 0, a known one 1 with the five fields filled.
    EXPECT_EQ(ConditionWatchDescribeItem(manager, u"00002", fields), 0);
    ASSERT_EQ(ConditionWatchDescribeItem(manager, u"00001", fields), 1);
    EXPECT_EQ(fields[0], QStringLiteral("0101"));
    EXPECT_EQ(fields[1], QStringLiteral("Price"));
    EXPECT_EQ(fields[2], QStringLiteral("0"));
    EXPECT_EQ(fields[3], QStringLiteral("A"));
    // Built from MinValue, LComparison__Disp and TargetIndex__Disp; RComparison 0 adds no
    // right-hand part.
    EXPECT_EQ(fields[4], QStringLiteral("5 <= Price"));
    // Destroyed by hand: left to its parent frame it would outlive app, which is declared later
    // and so goes first.
    ConditionWatchDestroyManager(manager);
}

} // namespace
