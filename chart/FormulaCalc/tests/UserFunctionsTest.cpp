// User functions: ".bic" files written by the archive writer into a function folder, called
// from formulas over the six daily bars (close 13 14 12 15 17 16).
#include "FamilyFixture.h"

#include "ChartKernel/DBSubFUNCT.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A system chart folder with its function folder, and a calculator that looks there.
struct FunctionFolder {
    QTemporaryDir root;
    CalculatorOnBars run{DailyRows()};

    FunctionFolder()
    {
        QDir(root.path()).mkpath("Logic/Function");
        run.calculator.SetPathChtSys(root.path());
    }

    QString File(const QString& name) const { return root.path() + "/Logic/Function/" + name + ".bic"; }

    void Write(const QString& fileName, const QString& declaration, const QString& formula)
    {
        CDBSubFUNCT function;
        function.m_name = declaration;
        function.m_formula = formula;
        ASSERT_TRUE(WriteArchiveFile(File(fileName), function));
    }
};

Values Plus(double add)
{
    Values values = Column(FixtureBars::kClose);
    for (double& v : values)
        v += add;
    return values;
}

} // namespace

TEST(UserFunctions, ArgumentsResultAndShift)
{
    FunctionFolder folder;
    folder.Write("MYF", "MYF(A, B)", "A+B");
    CalculatorOnBars& run = folder.run;

    EXPECT_EQ(Computed(run.Run("myf(close,1)")), Plus(1));
    EXPECT_EQ(ErrorText(run.calculator), "");
    // Afterwards the function's name stands for its last value.
    EXPECT_EQ(Computed(run.Run("myf(close,1); myf*2")), (Values{28, 30, 26, 32, 36, 34}));
    EXPECT_EQ(ErrorText(run.calculator), "");

    // One argument more than declared moves the result.
    const CPacket shifted = run.Run("myf(close,1,2)");
    EXPECT_EQ(shifted.GetStartIndex(), 2);
    EXPECT_EQ(Computed(shifted), (Values{14, 15, 13, 16}));

    // Too few arguments name the function as its declaration writes it.
    EXPECT_EQ(run.Run("myf(close)").GetStartIndex(), CCalculator::kNoValidStart);
    EXPECT_EQ(ErrorText(run.calculator), "[Parameter Error] MYF 함수의 변수 갯수를 확인하세요");

    EXPECT_EQ(run.calculator.ReadBasicFunc(u"myf"), 1);
    EXPECT_EQ(run.calculator.ReadBasicFunc(u"nosuch"), 0);
}

TEST(UserFunctions, ScopeOfNames)
{
    FunctionFolder folder;
    folder.Write("INNER", "INNER(A)", "W = A * 2; W + 1");
    CalculatorOnBars& run = folder.run;
    EXPECT_EQ(Computed(run.Run("inner(c)")), (Values{27, 29, 25, 31, 35, 33}));
    // Names assigned inside and the parameters stay inside; the function's name comes out.
    for (const char* name : {"w", "a"}) {
        run.Run(QString("inner(c); %1").arg(name));
        EXPECT_EQ(ErrorText(run.calculator), QString("[Syntax Error] Unknown Keyword %1").arg(name).toStdString());
    }
    EXPECT_EQ(Computed(run.Run("x = 5; inner(c); x + inner")), (Values{32, 34, 30, 36, 40, 38}));

    // A parameter named like one of the formula's parameters takes no argument: the
    // formula's own value is seen inside, and the written argument is passed over.
    folder.Write("ADDP", "ADDP(P)", "C + P");
    tagFuctionParam param;
    param.strName = "P";
    param.dValue = 3;
    run.calculator.SetCalcInfoParam(1, &param);
    EXPECT_EQ(Computed(run.Run("addp(7)")), Plus(3));
    EXPECT_EQ(ErrorText(run.calculator), "");
}

TEST(UserFunctions, CallLimitsAndEndlessLoops)
{
    FunctionFolder folder;
    folder.Write("LOOP", "LOOP(A)", "loop(A)");
    folder.Write("ONE", "ONE(A)", "A");
    folder.Write("ZERO", "ZERO", "1");
    CalculatorOnBars& run = folder.run;

    // A function that calls itself stops at the 51st call.
    EXPECT_EQ(run.Run("loop(c)").GetStartIndex(), CCalculator::kNoValidStart);
    EXPECT_EQ(ErrorText(run.calculator), "[Parsing Error]함수간의 호출이 50회를 초과 할수 없습니다");

    // So do 51 calls one after another; 50 are allowed, and each calculation counts afresh.
    QStringList calls;
    for (int i = 0; i < 50; ++i)
        calls << "one(1)";
    EXPECT_EQ(Computed(run.Run(calls.join('+'))), Values{50});
    EXPECT_EQ(ErrorText(run.calculator), "");
    calls << "one(1)";
    EXPECT_EQ(run.Run(calls.join('+')).GetStartIndex(), CCalculator::kNoValidStart);
    EXPECT_EQ(ErrorText(run.calculator), "[Parsing Error]함수간의 호출이 50회를 초과 할수 없습니다");

    // Unbound arguments are passed over, but the closing parenthesis must come soon.
    EXPECT_EQ(Computed(run.Run("zero(1+1+1)")), Values{1});
    EXPECT_EQ(ErrorText(run.calculator), "");
    run.Run("zero(1+1+1+1+1+1+1)");
    EXPECT_EQ(ErrorText(run.calculator), "[Parsing Error]무한루프");
}

TEST(UserFunctions, FilesAreFoundWithoutCaseAndReadAfreshEachCalculation)
{
    FunctionFolder folder;
    folder.Write("MixedCase", "MixedCase(A)", "A + 1");
    // A function's text is used as stored: not lower-cased, blanks kept.
    folder.Write("outer", "Outer(A)", "MIXEDCASE(A) * 2");
    CalculatorOnBars& run = folder.run;
    EXPECT_EQ(Computed(run.Run("mixedcase(c)")), Plus(1));
    EXPECT_EQ(Computed(run.Run("OUTER(c)")), (Values{28, 30, 26, 32, 36, 34}));
    EXPECT_EQ(ErrorText(run.calculator), "");

    folder.Write("MixedCase", "MixedCase(A)", "A + 2");
    EXPECT_EQ(Computed(run.Run("mixedcase(c)")), Plus(2));
}

TEST(UserFunctions, BadFilesAndBodies)
{
    FunctionFolder folder;
    CalculatorOnBars& run = folder.run;

    // A damaged file is reported, not taken for an empty function.
    QFile broken(folder.File("broken"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("\x05\x00\x00\x00garbage", 11);
    broken.close();
    EXPECT_EQ(run.Run("broken(c)").GetStartIndex(), CCalculator::kNoValidStart);
    EXPECT_TRUE(Errors(run.calculator).value(0).startsWith("[Function Error] broken: the function file cannot be read"))
            << ErrorText(run.calculator);

    folder.Write("LONG", "LONG(A)", "A" + QString("+1").repeated(1024));
    run.Run("long(c)");
    EXPECT_EQ(ErrorText(run.calculator), "[Syntax Error] long: the function's formula is longer than 2047 characters");

    folder.Write("MANY", "MANY(A,B,C,D,E,F,G,H,I,J,K)", "A");
    run.Run("many(1,2,3,4,5,6,7,8,9,10,11)");
    EXPECT_EQ(ErrorText(run.calculator), "[Syntax Error] many: the function declares 11 parameters, at most 10 are allowed");

    // An error inside the body ends the calculation, and the read position is back in the
    // calling formula: the function's text is gone once the call returns.
    folder.Write("BAD", "BAD(A)", "A + nosuchname");
    EXPECT_EQ(run.Run("bad(c) + 1").GetStartIndex(), CCalculator::kNoValidStart);
    EXPECT_EQ(ErrorText(run.calculator), "[Syntax Error] Unknown Keyword nosuchname");
    const char16_t* position = run.calculator.m_pszFormular;
    EXPECT_TRUE(position >= run.calculator.m_szFormular
                && position < run.calculator.m_szFormular + CCalculator::kFormulaBufferSize);
    run.calculator.Calculate(DPT_WHOLE, -1, 0); // reads on from there, not from freed text
}
