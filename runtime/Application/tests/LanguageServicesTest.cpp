// Texts and boxes in the user's language, the link menu and menu names, hexadecimal
// handles and the message-pumping wait of the application object. Boxes are real
// QMessageBox widgets on the offscreen platform.
#include "ApplicationFixture.h"

#include "AppImpl.h"

#include "DataKeeper/MenuStore.h"
#include "Memory/MemoryImpl.h"
#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <memory>

namespace {

// Written straight into the configuration memory, so a test can switch the language at any moment,
// with or without an application object.
void setLanguage(const char* language)
{
    CMemoryImpl::SetConfig(QStringLiteral("IPconfig"), QStringLiteral("SERVER_INFO::Language"),
                           QString::fromUtf8(language));
}

QString label(QMessageBox* box, QMessageBox::StandardButton button)
{
    QAbstractButton* b = box->button(button);
    return b ? b->text() : QStringLiteral("<none>");
}

// The configuration memory of a test installation.
class MessageBoxLabels : public ApplicationFixture {};

// An application object with the LinkManager stand-in running.
class AppServices : public ApplicationFixture {
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        app = static_cast<CAppImpl*>(startApplication());
    }
    void TearDown() override
    {
        // Reverse of SetUp: the application ends while the base fixture it was started on is still
        // in place.
        DestroyApplication(app);
        ApplicationFixture::TearDown();
    }

    // Null until SetUp has run; created and destroyed anew for each test.
    CAppImpl* app = nullptr;
};

} // namespace

// The lookup is static and needs neither an application nor a box. A language without labels of
// its own falls back to English: "ja" with IDYES gives "Yes". An id outside the table gives an
// empty text in Korean and English alike, not a fallback label.
TEST(MessageBoxButtons, LabelsFollowTheLanguageExactly)
{
    const struct {
        int id;
        const char* language;
        const char* label;
    } cases[] = {
        {IDRETRY, "ko", "재시도"},   {IDNO, "ko", "아니오"},     {IDYES, "ko", "예"},
        {IDIGNORE, "ko", "무시"},    {IDABORT, "ko", "취소"},    {IDCANCEL, "ko", "취소"},
        {IDOK, "ko", "확인"},        {IDRETRY, "vi", "Thử lại"}, {IDNO, "vi", "Không"},
        {IDYES, "vi", "Đúng"},       {IDIGNORE, "vi", "Làm lơ"}, {IDABORT, "vi", "Thoát ra"},
        {IDCANCEL, "vi", "Hủy"},     {IDOK, "vi", "Đồng ý"},     {IDOK, "en", "OK"},
        {IDABORT, "en", "Abort"},    {IDYES, "ja", "Yes"},
        // The language is compared exactly: neither "KO" nor " ko" is Korean.
        {IDNO, "KO", "No"},          {IDNO, " ko", "No"},
        // Buttons outside the table have no label of their own.
        {IDTRYAGAIN, "ko", ""},      {IDCONTINUE, "en", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CAppImpl::MessageBoxButtonLabel(c.id, QString::fromUtf8(c.language)), QString::fromUtf8(c.label))
            << c.id << " " << c.language;
}

// Labelling takes two steps: the call arms it, and the labels are set when the box is shown and
// the event loop has run. The second box proves that the first one used the request up.
TEST_F(MessageBoxLabels, NextShownBoxGetsTheButtonLabelsOfTheLanguageOnce)
{
    setLanguage("ko");
    CAppImpl::LocalizeMessageBoxButtons();

    std::unique_ptr<QMessageBox> box(CreateMessageBox(nullptr, QStringLiteral("Save?"), QStringLiteral("Kavra"),
                                                      MB_YESNOCANCEL));
    // The labels are checked after events have been processed, because showing the box alone need
    // not have delivered them yet.
    box->show();
    QApplication::processEvents();
    EXPECT_EQ(label(box.get(), QMessageBox::Yes), QStringLiteral("예"));
    EXPECT_EQ(label(box.get(), QMessageBox::No), QStringLiteral("아니오"));
    EXPECT_EQ(label(box.get(), QMessageBox::Cancel), QStringLiteral("취소"));

    // The labelling is one-shot: the next box keeps the toolkit's labels.
    std::unique_ptr<QMessageBox> next(
        CreateMessageBox(nullptr, QStringLiteral("Again?"), QStringLiteral("Kavra"), MB_RETRYCANCEL));
    // Taken before the box is shown, as the reference. Comparing with it, not with a fixed word,
    // keeps the test independent of the language the toolkit itself uses.
    const QString toolkitRetry = label(next.get(), QMessageBox::Retry);
    next->show();
    QApplication::processEvents();
    EXPECT_EQ(label(next.get(), QMessageBox::Retry), toolkitRetry);
}

// Two rules in one run: a plain window does not use up the pending request, and the language
// counts at the time of labelling, not at the time of the call.
TEST_F(MessageBoxLabels, LabellingWaitsForAMessageBoxAndReadsTheLanguageThen)
{
    // With "en" kept from here the abort button would read "Abort"; the Vietnamese texts expected
    // below show that the later setting is the one used.
    setLanguage("en");
    CAppImpl::LocalizeMessageBoxButtons();
    // Another window shown first is left alone, and the hook stays for the box.
    QWidget other;
    // Processing events here gives the hook a real chance to act on the wrong window before the
    // box exists.
    other.show();
    QApplication::processEvents();

    setLanguage("vi");
    std::unique_ptr<QMessageBox> box(
        CreateMessageBox(nullptr, QStringLiteral("Stop?"), QStringLiteral("Kavra"), MB_ABORTRETRYIGNORE));
    box->show();
    QApplication::processEvents();
    EXPECT_EQ(label(box.get(), QMessageBox::Abort), QStringLiteral("Thoát ra"));
    EXPECT_EQ(label(box.get(), QMessageBox::Retry), QStringLiteral("Thử lại"));
    EXPECT_EQ(label(box.get(), QMessageBox::Ignore), QStringLiteral("Làm lơ"));
}

// The parser first drops the leading run of "0" and "x" in whatever mix, then reads hexadecimal
// digits until eight are taken or another character comes. So "000x00ff" shrinks to "ff" and gives
// 255, while "0X1F" loses its "0" and stops at "X" with nothing read. Zero is therefore also the
// answer for text without a number; a caller cannot tell the two apart.
TEST(HexText, LeadingZerosAndXAreSkippedAndEightDigitsRead)
{
    const struct {
        const char* text;
        DWORD value;
    } cases[] = {
        {"0x1A2B", 0x1A2B},
        {"1a2b", 0x1A2B},
        {"000x00ff", 0xFF},    // every leading "0" and "x" goes
        {"xx10", 0x10},
        {"DEADBEEF", 0xDEADBEEF},
        {"123456789", 0x12345678}, // no more than eight digits
        {"0x12zz", 0x12},          // reading ends at the first other character
        {"0X1F", 0},               // an upper-case X is not skipped
        {"", 0},
        {"0", 0},
        {"g1", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CAppImpl::HexTextToNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST_F(AppServices, MultiTextIsTheScreenTranslationAndBlankStaysBlank)
{
    // The application is already running at this point, so the table has to be read after
    // start-up, from the folder of the language set next.
    ASSERT_TRUE(install.writeFile(QStringLiteral("I18N/ko/I18NScreen.xml"),
                                  R"(<I18N><T en="Order sent">주문 전송</T></I18N>)"));
    setLanguage("ko");
    EXPECT_EQ(app->GetMultiText(QStringLiteral("Order sent")), QStringLiteral("주문 전송"));
    EXPECT_EQ(app->GetMultiText(QStringLiteral("Not in the table")), QStringLiteral("Not in the table"));
    // Blank text is not treated like an unknown one: it comes back empty, not as the blanks passed
    // in.
    EXPECT_EQ(app->GetMultiText(QStringLiteral("   ")), QString());
    EXPECT_EQ(app->GetMultiText(QString()), QString());
}

TEST_F(AppServices, MultiMsgShowsTheTranslatedTextWithTheTypeAndAnswersTheButton)
{
    ASSERT_TRUE(install.writeFile(QStringLiteral("I18N/ko/I18NScreen.xml"),
                                  R"(<I18N><T en="Cancel the order?">주문을 취소할까요?</T></I18N>)"));
    setLanguage("ko");
    QStringList shown;
    QList<UINT> types;
    // The hook takes the place of the real box, and its return value stands for the button
    // pressed. Without it the call would wait for a user.
    SetMessageBoxHook([&](QWidget*, const QString& text, const QString&, UINT type) {
        shown << text;
        types << type;
        return IDNO;
    });
    // IDNO comes from the hook, which shows that the answer is handed through unchanged.
    EXPECT_EQ(app->GetMultiMsg(QStringLiteral("Cancel the order?"), MB_YESNO | MB_ICONQUESTION), IDNO);
    // A blank text shows nothing and answers -1.
    EXPECT_EQ(app->GetMultiMsg(QStringLiteral("  "), MB_OK), -1);
    // One entry after two calls: the blank text never got as far as the hook. The type arrives
    // with its icon bits still set.
    EXPECT_EQ(shown, QStringList{QStringLiteral("주문을 취소할까요?")});
    EXPECT_EQ(types, QList<UINT>{MB_YESNO | MB_ICONQUESTION});
}

TEST_F(AppServices, FormLinkMenuIsStoredOnlyWhenItNamesACode)
{
    // Reads the configuration memory afresh on each call, so every check sees the state after the
    // latest SetFormLinkMenu.
    const auto stored = [] {
        return CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("UserMyPage"),
                                       QStringLiteral("MyPage"), QStringLiteral("<unset>"));
    };
    app->SetFormLinkMenu(QStringLiteral("[0101]|[0102]"));
    EXPECT_EQ(stored(), QStringLiteral("[0101]|[0102]"));
    // Separators and brackets alone leave the stored menu as it was.
    for (const char* empty : {"", "|", "[]|[]", " [ ] | "}) {
        // Each of these texts is left with nothing once separators, brackets and blanks are taken
        // away, so it must not overwrite the menu stored above.
        app->SetFormLinkMenu(QString::fromUtf8(empty));
        EXPECT_EQ(stored(), QStringLiteral("[0101]|[0102]")) << empty;
    }
    // The text is stored as passed in, blanks included.
    app->SetFormLinkMenu(QStringLiteral(" [0201] "));
    EXPECT_EQ(stored(), QStringLiteral(" [0201] "));
}

// The search goes by the "tr" attribute, not by the screen number. Blanks and brackets around the
// code are removed first: " [T0101] " becomes "T0101" and finds "Current Price". A code that is
// not found gives an empty name.
TEST_F(AppServices, MenuNameOfATrCodeWithOrWithoutBrackets)
{
    // The Settings entry has no "tr" on purpose of the last two cases: an empty code, or "[]"
    // which is empty without its brackets, must not match it and return "Settings".
    ASSERT_TRUE(app->GetMenu()->LoadFromText(R"(<Menu><Item name="Trading">
        <Item screen="0101" name="Current Price" tr="T0101" file="Stock\0101.xml" type="1"/>
        <Item screen="0102" name="Order" tr="T0102" file="Stock\0102.xml" type="1"/>
        <Item screen="0901" name="Settings" file="System\Config.xml" type="1"/></Item></Menu>)"));
    const struct {
        const char* code;
        const char* name;
    } cases[] = {
        {"T0101", "Current Price"}, {"[T0102]", "Order"}, {" [T0101] ", "Current Price"},
        {"T9999", ""},              {"[]", ""},           {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app->GetMenuName(QString::fromUtf8(c.code)), QString::fromUtf8(c.name)) << c.code;
}

TEST_F(AppServices, SleepWithMessagesDispatchesWaitingEventsAndZeroReturnsAtOnce)
{
    int ran = 0;
    // Due at once, but it can run only when events are dispatched, so the counter shows whether a
    // wait pumped messages.
    QTimer::singleShot(0, [&] { ++ran; });
    // A wait of zero skips the event loop altogether; the timer that is already due stays pending
    // for the next call.
    app->SleepWithMessages(0);
    EXPECT_EQ(ran, 0);
    app->SleepWithMessages(30);
    EXPECT_EQ(ran, 1);
}
