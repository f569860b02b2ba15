// The script methods of "Application" for texts, as a screen script calls them: truncated
// numbers, thousands separators, account numbers, dates against Python's clock, error
// messages by code from "ErrorCode_<language>.ini" and the last answer of a data source in
// an open form.
#include "AppMethodsFixture.h"

#include "BuildPaths.h"
#include "FakeFormCtrl.h"
#include "FeedSource/DataSourceImpl.h"
#include "platform/CodePage.h"

#include <QFile>

namespace {

class AppMethodsTexts : public AppMethodsFixture {
protected:
    void SetUp() override
    {
        // The base class prepares the installation before StartWith() runs. No main window is
        // attached, since the methods tested here work on texts and form lists.
        AppMethodsFixture::SetUp();
        StartWith();
    }
};

TEST_F(AppMethodsTexts, NumbersAccountsLinesAndDates)
{
    // In binary, 0.29 times 100 is slightly below 29, so plain truncation would give 0.28; the
    // case demands 0.29. A negative number cut to zero loses its sign, as -0.001 shows. An account
    // counts as 'Derivatives' when it ends in 80 after other digits, while "80" alone does not.
    // Accounts are grouped 3-1-6 unless the caller passes lengths, as '2,8' does.
    const Case cases[] = {
        // Truncation toward zero, written with exactly the asked decimals.
        {"Application.GetTrunc('3.789', '2')", "'3.78'"},
        {"Application.GetTrunc('-3.789', '1')", "'-3.7'"},
        {"Application.GetTrunc('0.29', '2')", "'0.29'"},
        {"Application.GetTrunc('-0.001', '2')", "'0.00'"},
        {"Application.GetTrunc('98765432109.876', '2')", "'98765432109.87'"},
        {"Application.GetTrunc('12.5', '0')", "'12'"},
        {"Application.GetCommaString('   ')", "''"},
        {"Application.GetCommaString(' 001234567 ')", "'1,234,567'"},
        {"Application.GetCommaString('-1234.50')", "'-1,234.50'"},
        {"Application.GetAccntType('12345680')", "'Derivatives'"},
        {"Application.GetAccntType('80')", "'acctcombo_grid_account'"},
        {"Application.GetAccntType('12345678')", "'acctcombo_grid_account'"},
        {"Application.GetAccntToSend('123-4-567890', '-')", "'1234567890'"},
        {"Application.GetAccntToSend('123-4', '')", "'123-4'"},
        {"Application.SetAccntToShow('1234567890')", "'123-4-567890'"},
        {"Application.SetAccntToShow('1234567890', '2,8', '.')", "'12.34567890'"},
        {"Application.GetMultiText('   ')", "None"},
        {"Application.GetMultiText('Quote')", "'Quote'"},
        {"Application.GetMakeLineFeed('', '10')", "''"},
        {"Application.GetMakeLineFeed('abc', '1000')", "'abc'"},
        // Without a line-feed text the breaks are a backslash and "n".
        {"'\\\\n' in Application.GetMakeLineFeed('a' * 200, '40')", "True"},
        {"Application.GetMakeLineFeed('a' * 200, '40', '|').count('|') > 0", "True"},
        {"Application.GetTodayDate() == time.strftime('%Y%m%d')", "True"},
        {"Application.GetTodayDate('yyyy-mm-dd') == time.strftime('%Y-%m-%d')", "True"},
    };
    Check(cases, std::size(cases));
}

TEST_F(AppMethodsTexts, ErrorMessagesByCodeFromTheLanguageFile)
{
    // The same code stands in another section first, so a search that ignored sections would
    // return the wrong text. The Korean message is stored in the ANSI code page, as ToAnsi()
    // writes it, and has to come back as Unicode.
    ASSERT_TRUE(install.writeFile(QStringLiteral("Data/ErrorCode_en.ini"),
                                  "[Other]\r\n00001=Wrong section\r\n[ErrMsg]\r\n00001=  Unknown account  \r\n"
                                  "00002=" + ToAnsi(QStringLiteral("\uC794\uACE0 \uBD80\uC871")) +
                                      "\r\n00003=\r\n"));
    // Blanks around the code and around the message are dropped. A code with an empty message is
    // treated like an unknown one, whereas a blank code gives an empty text.
    const Case cases[] = {
        {"Application.GetErrMsg(' 00001 ')", "'Unknown account'"},
        {"Application.GetErrMsg('00002')", "'\uC794\uACE0 \uBD80\uC871'"},
        {"Application.GetErrMsg('00003')", "'Undefined error message'"},
        {"Application.GetErrMsg('99999')", "'Undefined error message'"},
        {"Application.GetErrMsg('  ')", "''"},
    };
    Check(cases, std::size(cases));

    // The sample installation's file reads the same way.
    QFile sample(RootFile(QStringLiteral("sample/Data/ErrorCode_en.ini")));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    // This replaces the file that was read a moment ago. Code 00002 now has to give the new text,
    // so an answer kept from the first file would fail.
    ASSERT_TRUE(install.writeFile(QStringLiteral("Data/ErrorCode_en.ini"), sample.readAll()));
    EXPECT_EQ(Call(QStringLiteral("Application.GetErrMsg('00002')")), QStringLiteral("'The account does not exist.'"));
}

TEST_F(AppMethodsTexts, CommHeaderMessagesComeOnlyFromOpenFormsOfThisProcess)
{
    CDataSourceImpl source;
    // The message is put together from the kind, the code padded to five digits and the text: 'E',
    // 123 and "Bad request" give "E00123-Bad request".
    source.SetError('E', 123, QStringLiteral("Bad request"));
    CDataSourceImpl quiet;
    quiet.SetError('U', 0, QStringLiteral("done"));
    CCtrlBase plain;
    FakeFormCtrl form;
    // The number is made up. Forms are matched by comparing formHwnd, so no real window is needed.
    form.formHwnd = HWND(4242);
    form.controls.insert(QStringLiteral("MyMq"), &source);
    form.controls.insert(QStringLiteral("Quiet"), &quiet);
    form.controls.insert(QStringLiteral("Edit"), &plain);
    app->GetForms()->append(&form);

    // An answer needs a listed form, a control of that name and a data source holding an error.
    // Each of the other cases lacks one of these and gets an empty text.
    const Case cases[] = {
        {"Application.GetErrorMsgByCommHeader('4242', 'MyMq')", "'E00123-Bad request'"},
        {"Application.GetErrorMsgByCommHeader('4242', 'Quiet')", "''"},
        {"Application.GetErrorMsgByCommHeader('4242', 'Edit')", "''"},
        {"Application.GetErrorMsgByCommHeader('4242', 'Nothing')", "''"},
        // A handle no open form has reaches nothing.
        {"Application.GetErrorMsgByCommHeader('4243', 'MyMq')", "''"},
        {"Application.GetErrorMsgByCommHeader('x', 'MyMq')", "''"},
    };
    Check(cases, std::size(cases));
    // The list holds a pointer to a local object, which has to be taken out before it is
    // destroyed.
    app->GetForms()->removeAll(&form);
}

} // namespace
