// A record's named fields: each name holds one text, the last one set.
#include "OrderDesk/OmsData.h"

#include <gtest/gtest.h>

#include <QStringList>

TEST(OmsData, ANameSetAgainHoldsItsLastTextAndNamesStayApart)
{
    COmsData data(OMSDATA_ORDER, QStringLiteral("7"));
    // Names that share a start, differ in case or length, or hold a pair of surrogates.
    const QString surrogates = QStringLiteral("q") + QChar(0xD83D) + QChar(0xDE00);
    const QStringList names = {QStringLiteral("ord_q"), QStringLiteral("ord_qx"), QStringLiteral("ORD_Q"),
                               QStringLiteral("ord"), surrogates, QStringLiteral("q\u00e9")};
    for (const QString& name : names)
        data.SetStr(name, name + QStringLiteral(" first"));
    for (const QString& name : names)
        data.SetStr(name, name + QStringLiteral(" last"));
    for (const QString& name : names) {
        EXPECT_EQ(data.Str(name), name + QStringLiteral(" last")) << name.toStdString();
        EXPECT_EQ(std::wstring(data.GetStr(name.toStdWString().c_str())), (name + QStringLiteral(" last")).toStdWString());
    }
    EXPECT_TRUE(data.Str(QStringLiteral("acct_no")).isEmpty());
    // Texts are read up to a zero, as the wide text a control reads ends there.
    data.SetStr(QStringLiteral("memo"), QStringLiteral("ab") + QChar(u'\0') + QStringLiteral("cd"));
    EXPECT_EQ(data.Str(QStringLiteral("memo")), QStringLiteral("ab"));
    EXPECT_EQ(data.Str(QStringLiteral("memo") + QChar(u'\0') + QStringLiteral("x")), QStringLiteral("ab"));
    EXPECT_EQ(std::wstring(data.GetStr(L"memo")), std::wstring(L"ab"));
    EXPECT_EQ(std::wstring(data.GetStr(L"mem")), std::wstring());
    EXPECT_EQ(data.Key(), QStringLiteral("7"));
}
