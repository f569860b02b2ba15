/*
 * Exercises creating and destroying controls by their id text. CreateFormControl gives a new
 * object for a known id, or null and one logged error for an unknown one. The caller holds that
 * object until DestroyFormControl deletes it, which takes an id of the library but not necessarily
 * the control's own.
 */
#include "TradeControls/AcctCtrl.h"
#include "TradeControls/TradeControlsEntry.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

namespace {

constexpr const char16_t* kAcctId = u"TradeControls.AcctCtrl.1";

TEST(TradeControlsEntry, UnknownIdsMakeNothingAndLogOneErrorEach)
{
    // Near misses in case, version, library name and a trailing blank show that the whole id is
    // compared exactly.
    const char16_t* unknown[] = {u"tradecontrols.acctctrl.1", u"TradeControls.AcctCtrl.2",
                                 u"QDMControls.MiniChartCtrl.1", u"TradeControls.AcctCtrl.1 ", u""};
    for (const char16_t* id : unknown) {
        // A new capture in each round keeps the count of one error to the id at hand.
        LogCapture log;
        EXPECT_EQ(CreateFormControl(id), nullptr);
        const QStringList texts = log.Texts(QStringLiteral("OVControlManager"));
        ASSERT_EQ(texts.size(), 1);
        EXPECT_EQ(texts.first(), QString::fromUtf16(id) + QStringLiteral(" Control Create Error"));
        EXPECT_EQ(log.RecordsAt(QStringLiteral("ERROR")).size(), 1);
    }
}

TEST(TradeControlsEntry, AcctIdMakesADistinctAccountComboEachTimeAsItsScriptPart)
{
    ITypeImpl* first = CreateFormControl(kAcctId);
    ITypeImpl* second = CreateFormControl(kAcctId);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(dynamic_cast<CAcctCtrl*>(first), nullptr);
    // The pointer is the script part itself: its operations work without conversion.
    first->SetTag(QString::fromUtf16(kAcctId));
    EXPECT_EQ(first->GetTag(), QString::fromUtf16(kAcctId));
    EXPECT_EQ(first->GetClassNameW(), QStringLiteral("TradeControls.AcctCtrl.1"));
    EXPECT_EQ(first->GetClassID(), QStringLiteral("{A84FF913-F8F5-4DF1-B32F-69DC6F5FDC40}"));
    DestroyFormControl(kAcctId, first);
    // Any id of the library takes back any of its controls.
    DestroyFormControl(u"TradeControls.CommonGraph.1", second);
}

// The flag belongs to the test and outlives the probe, so it can be read after the deletion.
struct DestroyProbe : CAcctCtrl {
    explicit DestroyProbe(bool* gone) : m_pGone(gone) {}
    ~DestroyProbe() override { *m_pGone = true; }
    bool* m_pGone;
};

TEST(TradeControlsEntry, DestroyDeletesOnlyForKnownIdsAndIgnoresNull)
{
    bool gone = false;
    auto* probe = new DestroyProbe(&gone);
    ITypeImpl* control = static_cast<CCtrlBase*>(probe);
    // The refused calls come first because the last call deletes the probe, after which the
    // pointer must not be used.
    DestroyFormControl(u"Standard.ComboCtrl.1", control);
    DestroyFormControl(nullptr, control);
    EXPECT_FALSE(gone);
    DestroyFormControl(kAcctId, nullptr);
    DestroyFormControl(u"TradeControls.OpenAPI.1", control);
    EXPECT_TRUE(gone);
}

} // namespace
