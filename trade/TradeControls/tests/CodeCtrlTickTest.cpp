// The code combo's price ticks: the spin edits of the screen and the script's tick steps.
#include "CodeCtrlFixture.h"

#include "FormControls/StdSpinEditCtrl.h"

namespace {

// Two spin edits carry the tag "spin" and the label carries none. The combo finds them on the form
// by the names given to setPointSpinNm.
class CodeCtrlTicks : public CodeCtrlFixture {
protected:
    CodeCtrlTicks()
    {
        for (auto* spin : {&spin1, &spin2})
            spin->SetTag(QStringLiteral("spin"));
        form.controls.insert(QStringLiteral("spin1"), &spin1);
        form.controls.insert(QStringLiteral("spin2"), &spin2);
        form.controls.insert(QStringLiteral("plain"), &plain);
    }
    CStdSpinEditCtrl spin1;
    CStdSpinEditCtrl spin2;
    CStdLabelCtrl plain;
};

// Names are split at commas and trimmed. "missing" is skipped, spin1 gets the table, and the
// untagged "plain" ends the walk, so spin2 behind it stays empty.
TEST_F(CodeCtrlTicks, SpinsUpToOneNotTaggedSpinReceiveTheTable)
{
    code.setPointSpinNm(QStringLiteral("missing, spin1 ,plain,spin2"));
    Start();
    code.setText(QStringLiteral("VNM"));
    // Start and step go in pairs: from 0 the step is 10, from 10000 it is 50, from 50000 it is
    // 100.
    EXPECT_EQ(spin1.m_arrStart, QStringList({"0", "10000", "50000"}));
    EXPECT_EQ(spin1.m_arrStep, QStringList({"10", "50", "100"}));
    EXPECT_EQ(spin1.m_dRangeMin, 0.0);
    EXPECT_TRUE(spin2.m_arrStart.isEmpty());
}

// A row in TickSizeMst gives its code a single band with one step. 9990 plus 20 is 10010, so the
// price is not rounded to a multiple of 20; the market bands would give 10000.
TEST_F(CodeCtrlTicks, OverrideTableReplacesMarketBands)
{
    Exec("INSERT INTO TickSizeMst VALUES ('FPT', '20')");
    code.setPointSpinNm(QStringLiteral("spin1"));
    Start();
    code.setText(QStringLiteral("FPT"));
    EXPECT_EQ(spin1.m_arrStart, QStringList({"0"}));
    EXPECT_EQ(spin1.m_arrEnd, QStringList({"9999999"}));
    EXPECT_EQ(spin1.m_arrStep, QStringList({"20"}));
    QString price;
    EXPECT_EQ(Call("GetPriceByTick", {QStringLiteral("9990"), 1}, &price), 1);
    EXPECT_EQ(price, QStringLiteral("10010"));
}

TEST_F(CodeCtrlTicks, ScriptStepsPricesOfTheCurrentCode)
{
    Start();
    QString price;
    // Without a current code there is no tick to step by, and the call returns 0.
    EXPECT_EQ(Call("GetPriceByTick", {QStringLiteral("9990"), 1}, &price), 0);
    code.setText(QStringLiteral("VNM"));
    // The step follows the band reached on the way: two ticks from 49990 give 50100, not 50090 as
    // two steps of 50 would. Zero ticks just format the price, 1234.5 becoming 1234.50, and an
    // empty price stepped down gives 0.00 and not a negative value.
    const struct {
        const char* code;
        const char* price;
        int ticks;
        const char* expected;
    } cases[] = {{"VNM", "9990", 1, "10000"},          {"VNM", "49990", 2, "50100"},
                 {"VN30F1M", "1234.5", 1, "1234.60"}, {"VN30F1M", "1234.5", 0, "1234.50"},
                 {"O'K", "500", 1, "600"},            {"VNINDEX", "", -1, "0.00"}};
    for (const auto& c : cases) {
        code.setText(QString::fromLatin1(c.code));
        EXPECT_EQ(Call("GetPriceByTick", {QString::fromLatin1(c.price), c.ticks}, &price), 1) << c.code;
        EXPECT_EQ(price, QString::fromLatin1(c.expected)) << c.code << " " << c.price;
    }
}

} // namespace
