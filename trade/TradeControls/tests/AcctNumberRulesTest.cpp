#include "AcctNumberRules.h"
#include "FormControls/EditMask.h"

#include <gtest/gtest.h>

using namespace acctrules;

namespace {

// A mask with the pieces typed, each from the start of its group.
CEditMask Typed(const QString& mask, const QStringList& pieces)
{
    CEditMask edit;
    edit.SetMask(mask);
    const QList<Group> groups = GroupsOf(edit.WindowText());
    for (int i = 0; i < pieces.size() && i < groups.size(); ++i) {
        int caret = groups[i].start;
        for (const QChar c : pieces[i])
            caret = edit.Type(caret, c);
    }
    return edit;
}

TEST(AcctNormalise, PartlyTypedGroupsAreRightAlignedAndTheRestBecomesZeros)
{
    const struct {
        const char* mask;
        QStringList pieces;
        int caret;
        const char* expected;
    } cases[] = {
        // The caret right after 45: the third group is 000045, the last one zeros.
        {"###-A-AAAAAA-##", {"123", "1", "45"}, 8, "123100004500"},
        // Every group full: the number as typed, wherever the caret is.
        {"###-A-AAAAAA-##", {"123", "4", "567890", "12"}, 15, "123456789012"},
        {"###-A-AAAAAA-##", {"123", "4", "567890", "12"}, 0, "123456789012"},
        // Only the first group, partly: right-aligned, all later groups zeros.
        {"###-A-AAAAAA-##", {"12"}, 2, "012000000000"},
        // The caret inside the typed part of a group: that group is cut at the caret and
        // what follows the caret moves on into the next group.
        {"###-A-AAAAAA-##", {"123", "4", "5678"}, 9, "123400056708"},
        // Futures masks have ten places.
        {"###-A-AAAAAA", {"123", "4", "56"}, 8, "1234000056"},
        // The literal "80" counts as a group of its own and becomes zeros.
        {"AAAAAAAAAA-80", {"12345"}, 5, "000001234500"},
        // Nothing typed: nothing at all.
        {"###-A-AAAAAA-##", {}, 0, ""},
    };
    for (const auto& c : cases) {
        const CEditMask edit = Typed(QString::fromLatin1(c.mask), c.pieces);
        EXPECT_EQ(Normalise(edit.GetInputData(), edit.WindowText(), c.caret), QString::fromLatin1(c.expected))
            << c.mask << " " << c.pieces.join(u'|').toStdString() << " caret " << c.caret;
    }
}

TEST(AcctGroups, LeftRightAndClicksChooseWholeGroups)
{
    const QString full = QStringLiteral("123-4-567890-12");
    const struct {
        const char* move;
        int start;
        int end;
        int groupStart;
        int groupEnd;
    } cases[] = {
        {"left", 6, 12, 4, 5},    // from the third group to the second
        {"left", 0, 3, 0, 3},     // the first group stays
        {"left", 13, 15, 6, 12},  // from the last group
        {"right", 0, 3, 4, 5},    // from the first group to the second
        {"right", 13, 15, 13, 15}, // the last group stays
        {"right", 0, 15, 13, 15}, // a whole-text selection counts from its end
        {"at", 8, 8, 6, 12},
        {"at", 3, 3, 0, 3},       // a position on a dash belongs to the group before it
        {"at", 40, 40, 13, 15},
    };
    for (const auto& c : cases) {
        Group group;
        const QString move = QString::fromLatin1(c.move);
        if (move == u"left")
            group = GroupBefore(full, c.start);
        else if (move == u"right")
            group = GroupAfter(full, c.start, c.end);
        else
            group = GroupAt(full, c.start);
        EXPECT_EQ(group.start, c.groupStart) << c.move << " " << c.start;
        EXPECT_EQ(group.end, c.groupEnd) << c.move << " " << c.start;
    }
}

TEST(AcctKinds, LengthsConditionsMasksAndHistoryGroupingsByKind)
{
    const struct {
        int kind;
        int length;
        const char* condition;
        const char* localMask;
        const char* editableMask;
        const char* groups;
    } cases[] = {
        {0, 12, "acct_tp != '80'", "###-A-AAAAAA-##", "AAA-A-AAAAAA-AA", "3,1,6,2"},
        {1, 10, "acct_tp == '80'", "###-A-AAAAAA", "AAA-A-AAAAAA", "3,1,6"},
        {2, 12, "acct_tp == '80'", "###AAAAAAA-##", "AAAAAAAAAA-80", "10,2"},
        {3, 12, "acct_tp == '80' or acct_tp != '80'", "###-A-AAAAAA-##", "AAA-A-AAAAAA-AA", "3,1,6,2"},
        {7, 0, "acct_tp != '80'", "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MainLength(c.kind), c.length) << c.kind;
        EXPECT_EQ(KindCondition(c.kind), QString::fromLatin1(c.condition)) << c.kind;
        EXPECT_EQ(MaskFor(c.kind, false), QString::fromLatin1(c.localMask)) << c.kind;
        EXPECT_EQ(MaskFor(c.kind, true), QString::fromLatin1(c.editableMask)) << c.kind;
        EXPECT_EQ(HistoryGroups(c.kind), QString::fromLatin1(c.groups)) << c.kind;
    }
    // Which history rows each kind lists, and as what account.
    EXPECT_TRUE(HistoryRowShown(0, QStringLiteral("123456789080")));
    EXPECT_FALSE(HistoryRowShown(1, QStringLiteral("123456789080")));
    EXPECT_TRUE(HistoryRowShown(1, QStringLiteral("1234567890")));
    EXPECT_TRUE(HistoryRowShown(2, QStringLiteral("123456789080")));
    EXPECT_FALSE(HistoryRowShown(2, QStringLiteral("123456789012")));
    EXPECT_EQ(HistoryAccount(1, QStringLiteral("123456789080"), QStringLiteral("80")), QStringLiteral("1234567890"));
    EXPECT_EQ(HistoryAccount(2, QStringLiteral("1234567890"), QStringLiteral("80")), QStringLiteral("123456789080"));
    EXPECT_EQ(HistoryAccount(0, QStringLiteral("123456789012"), QStringLiteral("01")), QStringLiteral("123456789012"));
    // The kind of an account the server answers.
    EXPECT_EQ(ServerAcctType(1, QStringLiteral("123456789012")), QStringLiteral("80"));
    EXPECT_EQ(ServerAcctType(0, QStringLiteral("123456789012")), QStringLiteral("12"));
    EXPECT_EQ(ServerAcctType(0, QStringLiteral("12345")), QStringLiteral("00"));
}

} // namespace
