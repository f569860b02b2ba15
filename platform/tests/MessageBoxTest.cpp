/*
 * Checks message boxes built from Windows type flags, first as dialogs that are inspected and
 * clicked, then through the calls that return an answer. One table of flag combinations drives
 * both the dialog test and the test without a display, so the preselected button and the
 * unattended answer are held to the same value. The last test installs a process-wide hook that
 * replaces the dialog, and has to take it out again before it ends.
 */
#include "TestSupport.h"

#include "platform/MessageBox.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <memory>
#include <thread>
#include <vector>

namespace {

struct BoxCase {
    UINT type;
    std::vector<int> answers; // in the Windows order
    int defaultAnswer;
    QMessageBox::Icon icon;
};

// The default is picked by position: MB_ABORTRETRYIGNORE with MB_DEFBUTTON2 takes the second of
// abort, retry, ignore, so IDRETRY.
const BoxCase kBoxes[] = {
    {MB_OK, {IDOK}, IDOK, QMessageBox::NoIcon},
    {MB_OKCANCEL | MB_DEFBUTTON2 | MB_ICONINFORMATION, {IDOK, IDCANCEL}, IDCANCEL, QMessageBox::Information},
    {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2 | MB_ICONSTOP, {IDABORT, IDRETRY, IDIGNORE}, IDRETRY, QMessageBox::Critical},
    {MB_YESNOCANCEL | MB_DEFBUTTON3 | MB_ICONQUESTION, {IDYES, IDNO, IDCANCEL}, IDCANCEL, QMessageBox::Question},
    {MB_YESNO | MB_DEFBUTTON4 | MB_ICONWARNING, {IDYES, IDNO}, IDYES, QMessageBox::Warning}, // beyond: first
    {MB_RETRYCANCEL, {IDRETRY, IDCANCEL}, IDRETRY, QMessageBox::NoIcon},
    {MB_CANCELTRYCONTINUE | MB_DEFBUTTON3, {IDCANCEL, IDTRYAGAIN, IDCONTINUE}, IDCONTINUE, QMessageBox::NoIcon},
};

TEST(MessageBox, WindowsValues)
{
    // The three groups occupy separate digits: 0x3 for the buttons, 0x30 for the icon and 0x100
    // for the default button add up to 0x133.
    EXPECT_EQ(MB_YESNOCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON2, 0x133u);
    EXPECT_EQ(MB_ICONERROR, 0x10u);
    EXPECT_EQ(MB_ICONINFORMATION, 0x40u);
    const int answers[] = {IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO, IDTRYAGAIN, IDCONTINUE};
    EXPECT_EQ(std::vector<int>(std::begin(answers), std::end(answers)), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 10, 11}));
}

TEST(MessageBox, TheDialogHasTheFlagsButtonsAndAnswers)
{
    for (const BoxCase& c : kBoxes) {
        SCOPED_TRACE(c.type);
        for (int clicked : c.answers) {
            // Each answer gets a new box, since a click finishes the dialog and settles its
            // answer.
            std::unique_ptr<QMessageBox> box(CreateMessageBox(nullptr, QStringLiteral("text"), QStringLiteral("caption"), c.type));
            EXPECT_EQ(box->windowTitle(), QStringLiteral("caption"));
            EXPECT_EQ(box->icon(), c.icon);
            std::vector<int> answers;
            QAbstractButton* target = nullptr;
            for (QAbstractButton* button : box->buttons()) {
                // A button without the property would read as 0, which no case lists, so the
                // comparison below would fail.
                const int answer = button->property("kavraMessageBoxAnswer").toInt();
                answers.push_back(answer);
                if (answer == clicked)
                    target = button;
                if (answer == c.defaultAnswer) {
                    EXPECT_EQ(box->defaultButton(), button);
                }
            }
            // Both lists are sorted, so this compares which answers exist, not where their buttons
            // stand.
            std::sort(answers.begin(), answers.end());
            std::vector<int> expected = c.answers;
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(answers, expected);
            ASSERT_NE(target, nullptr);
            box->show();
            target->click();
            EXPECT_EQ(MessageBoxAnswer(box.get()), clicked);
        }
        EXPECT_EQ(MessageBoxDefaultAnswer(c.type), c.defaultAnswer);
    }
}

TEST(MessageBox, EscapeAnswersCancelWhereThereIsOne)
{
    std::unique_ptr<QMessageBox> box(CreateMessageBox(nullptr, QStringLiteral("t"), QString(), MB_YESNOCANCEL));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Error")); // no caption, as on Windows
    box->show();
    // Without a default flag the first button, IDYES, is the default, so IDCANCEL can only come
    // from Escape.
    QTest::keyClick(box.get(), Qt::Key_Escape);
    EXPECT_EQ(MessageBoxAnswer(box.get()), IDCANCEL);
}

TEST(MessageBox, WithoutADisplayTheDefaultButtonAnswers)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    for (const BoxCase& c : kBoxes)
        EXPECT_EQ(MessageBox(static_cast<QWidget*>(nullptr), QStringLiteral("not shown"), QStringLiteral("c"), c.type),
                  c.defaultAnswer);
    int fromThread = 0;
    // The main thread blocks in join and runs no event loop meanwhile, so the worker has to get
    // its answer without it.
    std::thread worker([&] { fromThread = AfxMessageBox(QStringLiteral("from a worker"), MB_OKCANCEL | MB_DEFBUTTON2); });
    worker.join();
    EXPECT_EQ(fromThread, IDCANCEL);
}

struct NullProc : IWindowProc {
    LRESULT WindowProc(UINT, WPARAM, LPARAM) override { return 0; }
};

TEST(MessageBox, AHookAnswersInstead)
{
    struct Call {
        QWidget* parent;
        QString text;
        QString caption;
        UINT type;
    };
    std::vector<Call> calls;
    // The lambda holds a reference to calls, so it must not stay installed once this test returns.
    const MessageBoxHook previous = SetMessageBoxHook([&](QWidget* parent, const QString& text, const QString& caption, UINT type) {
        calls.push_back({parent, text, caption, type});
        return IDNO;
    });
    EXPECT_FALSE(previous);

    QWidget owner;
    NullProc proc;
    const HWND hwnd = RegisterWindow(&owner, &proc);
    EXPECT_EQ(MessageBox(hwnd, QStringLiteral("주문하시겠습니까?"), QStringLiteral("확인"), MB_YESNO | MB_ICONQUESTION), IDNO);
    // The hook's answer comes back unchanged, even IDNO for a box that has only an OK button.
    EXPECT_EQ(MessageBox(&owner, QStringLiteral("b"), QStringLiteral("c"), MB_OK), IDNO);
    UnregisterWindow(hwnd);

    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].parent, &owner);
    EXPECT_EQ(calls[0].text, QStringLiteral("주문하시겠습니까?"));
    EXPECT_EQ(calls[0].caption, QStringLiteral("확인"));
    EXPECT_EQ(calls[0].type, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(calls[1].type, MB_OK);

    // Setting an empty hook returns the one installed above, hence true here. The next call then
    // yields the default IDOK instead of IDNO, and calls stays at two.
    EXPECT_TRUE(SetMessageBoxHook({}));
    EXPECT_EQ(MessageBox(&owner, QStringLiteral("b"), QStringLiteral("c"), MB_OKCANCEL), IDOK);
    EXPECT_EQ(calls.size(), 2u);
}

} // namespace
