// The IP address control under real key events and focus changes.
#include "FormControls/StdIpAddressCtrl.h"

#include "CommonKit/TypeInfo.h"
#include "FakeField.h"
#include "FormControls/FormControlsEntry.h"
#include "LogCapture.h"
#include "StdControlFixture.h"
#include "platform/GdiColor.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

namespace {

// Besides the control there is a plain line edit on the same parent window, which gives the focus
// somewhere to go outside the control.
class IPAddressCtrlTest : public StdControlFixture {
protected:
    IPAddressCtrlTest()
    {
        ip.SetName(QStringLiteral("server"));
        ip.m_rcReal = CRealRect(10, 10, 170, 33);
        ip.SetScript(&script);
        // The parent widget doesn't delete this member: members of this class are destroyed before
        // those of the base class, and a widget leaves its parent when it is destroyed.
        other.setParent(&parent);
        other.setGeometry(10, 60, 80, 23);
    }

    void Set(const char* property, const QString& value)
    {
        ASSERT_TRUE(ip.GetTypeInfo(QString::fromLatin1(property))->setPropAsString(&ip, value));
    }
    QString Get(const char* property) { return ip.GetTypeInfo(QString::fromLatin1(property))->getPropAsString(&ip); }
    void CreateFocused()
    {
        ASSERT_EQ(ip.Create(parent.hwnd(), &form, 400), 1);
        ShowActive();
        // The focus is given to the control's window as a whole, and the control has to pass it on
        // to its first field.
        ip.GetIpWindow()->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(ip.GetField(0)->hasFocus());
    }
    // Types into whichever field has the focus, one character at a time.
    static void Type(const QString& text)
    {
        // The focused widget is looked up for each character, because a dot or a third digit moves
        // the focus to the next field in the middle of the text.
        for (const QChar c : text)
            TypeCharacters(QApplication::focusWidget(), QString(c));
    }
    // Reads what the fields really show. An empty field stays empty here, while the Text property
    // reports it as 0.
    QStringList Fields()
    {
        QStringList texts;
        for (int i = 0; i < 4; ++i)
            texts << ip.GetField(i)->text();
        return texts;
    }

    FakeField field{QStringLiteral("serverip")};
    QLineEdit other;
    CStdIpAddressCtrl ip;
};

} // namespace

TEST_F(IPAddressCtrlTest, TypingFillsTheFieldsAndSendsTheDottedTextToScriptAndField)
{
    ASSERT_EQ(ip.SetBind(QStringLiteral("TextField"), &field), 1);
    ip.FindBindables();
    struct Case {
        const char* typed;
        const char* text;
        const char* why;
    };
    const Case cases[] = {
        {"192.168.0.1", "192.168.0.1", "dots move to the next field"},
        {"10020030", "100.200.30.0", "a third digit moves on by itself"},
        {"1921680101", "192.168.10.1", "a leading zero counts as a digit but not in the number"},
        {"300.1.2.3", "255.1.2.3", "above 255 is 255"},
        {"7..8", "7.8.0.0", "a dot in an empty field stays there"},
        {"1a2-3.4", "123.4.0.0", "other characters are not typed"},
        {"1.2.3.4.5", "1.2.3.45", "the last field has no next one"},
    };
    for (const Case& c : cases) {
        ip.setText(QString());
        CreateFocused();
        // Cleared after the focus is set, so that the OnChange arguments checked below come from
        // this case. Each event carries the whole address, and the latest one has the final text.
        script.calls.clear();
        Type(QString::fromLatin1(c.typed));
        EXPECT_EQ(Get("Text"), QString::fromLatin1(c.text)) << c.why;
        EXPECT_EQ(ArgsOf(QStringLiteral("OnChange")), QVariantList{QString::fromLatin1(c.text)}) << c.why;
        EXPECT_EQ(field.values, QStringList{QString::fromLatin1(c.text)}) << c.why;
    }

    // Backspace at the start of a field goes back into the one before it.
    ip.setText(QString());
    CreateFocused();
    Type(QStringLiteral("10.20."));
    // The focus is in the empty third field. The first Backspace only steps back into the second
    // one, and the second removes the 0 from "20".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    EXPECT_EQ(Fields(), (QStringList{QStringLiteral("10"), QStringLiteral("2"), QString(), QString()}));
    EXPECT_EQ(field.values, QStringList{QStringLiteral("10.2.0.0")});

    // A pasted address fills every field; a pasted word fills none.
    QApplication::clipboard()->setText(QStringLiteral(" 192.168.1.300 "));
    // The focus is in the second field, yet the address fills all four from the start. Spaces
    // around it are dropped and 300 is limited to 255, as in typing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field.values, QStringList{QStringLiteral("192.168.1.255")});
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    QTest::keyClick(ip.GetField(3), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Get("Text"), QStringLiteral("192.168.1.255"));
}

// Text set from code reaches the fields and the bound field, but the script is not told, since
// OnChange is for input by the user.
TEST_F(IPAddressCtrlTest, TextShowsInTheFieldsPlainTextDoesNotAndNeitherFiresOnChange)
{
    ASSERT_EQ(ip.Create(parent.hwnd(), &form, 400), 1);
    ASSERT_EQ(ip.SetBind(QStringLiteral("TextField"), &field), 1);
    ip.FindBindables();

    Set("Text", QStringLiteral("172.16.254.1"));
    EXPECT_EQ(Fields(), (QStringList{QStringLiteral("172"), QStringLiteral("16"), QStringLiteral("254"),
                                     QStringLiteral("1")}));
    EXPECT_EQ(field.values, QStringList{QStringLiteral("172.16.254.1")});
    char16_t buffer[32] = {};
    EXPECT_EQ(SendMessage(ip.GetHwnd(), WM_GETTEXT, 32, LPARAM(buffer)), 12);
    EXPECT_EQ(QString::fromUtf16(buffer), QStringLiteral("172.16.254.1"));

    // PlainText changes just the stored text. It has to be read before Text, because reading Text
    // takes the address from the fields again and overwrites what was stored.
    Set("PlainText", QStringLiteral("10.0.0.1"));
    EXPECT_EQ(ip.GetField(0)->text(), QStringLiteral("172"));
    EXPECT_EQ(Get("PlainText"), QStringLiteral("10.0.0.1"));
    // Text reads the window again.
    EXPECT_EQ(Get("Text"), QStringLiteral("172.16.254.1"));
    EXPECT_EQ(Get("PlainText"), QStringLiteral("172.16.254.1"));
    EXPECT_EQ(ip.GetLinkValue(), QStringLiteral("172.16.254.1"));

    Set("Text", QStringLiteral("10.1"));
    EXPECT_EQ(Get("Text"), QStringLiteral("10.1.0.0")) << "empty fields read as 0";
    EXPECT_FALSE(Events().contains(QStringLiteral("OnChange")));
    // New data in the field is not shown.
    field.values = QStringList{QStringLiteral("8.8.8.8")};
    // The binding works in one direction here: the control writes to the field, but an update
    // doesn't bring the field's value into the control.
    ip.Update();
    EXPECT_EQ(Get("Text"), QStringLiteral("10.1.0.0"));
}

TEST_F(IPAddressCtrlTest, EnterMovesOnFocusEventsCountTheControlAsOne)
{
    CreateFocused();
    Type(QStringLiteral("1.2"));
    // The record was not cleared after CreateFocused(), so the one event counted is from the
    // control first getting the focus.
    EXPECT_EQ(Events().count(QStringLiteral("OnSetFocus")), 1) << "moving between fields is no focus change";
    EXPECT_FALSE(Events().contains(QStringLiteral("OnKillFocus")));

    script.calls.clear();
    // Enter with Control held is ignored: no event and no move.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(script.calls.isEmpty());
    EXPECT_EQ(form.nextTabCount, 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Events(), QStringList{QStringLiteral("OnEnter")});
    EXPECT_EQ(form.nextTabCount, 1);
    // This property stops just the move to the next control, so the count stays at 1 from the
    // Enter before.
    Set("WhenEnterMoveToNext", QStringLiteral("0"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(form.nextTabCount, 1);

    script.calls.clear();
    other.setFocus();
    EXPECT_EQ(Events(), QStringList{QStringLiteral("OnKillFocus")});
    // Coming in through a field other than the first counts as the control getting the focus too.
    ip.GetField(2)->setFocus();
    EXPECT_EQ(Events().last(), QStringLiteral("OnSetFocus"));
}

TEST_F(IPAddressCtrlTest, AnInactiveControlPaintsTheHighlightTextColourWithThreeDots)
{
    Set("ReadOnly", QStringLiteral("1"));
    ASSERT_EQ(ip.Create(parent.hwnd(), &form, 400), 1);
    ShowActive();
    QWidget* window = ip.GetIpWindow();
    const QImage image = window->grab().toImage();
    const int middle = window->height() / 2;
    const QColor back = ColorFromRef(GetSysColor(COLOR_HIGHLIGHTTEXT));
    const QColor dot = ip.m_Color9.GetQColor();
    EXPECT_EQ(image.pixelColor(0, 0), back);
    for (int i = 1; i < 4; ++i) {
        // Each dot is expected 4 pixels left of the field that follows it. The pixel 3 rows higher
        // must be background, which tells a dot from a line.
        const int gap = ip.GetField(i)->geometry().left() - 4;
        EXPECT_EQ(image.pixelColor(gap, middle), dot) << "dot " << i;
        EXPECT_EQ(image.pixelColor(gap, middle - 3), back) << "dot " << i;
    }
    // A read-only control takes no typing.
    ip.GetField(0)->setFocus();
    Type(QStringLiteral("12"));
    EXPECT_EQ(ip.GetField(0)->text(), QString());
}

TEST_F(IPAddressCtrlTest, WithoutAHoldingWindowCreationFailsWithALogLine)
{
    // A parent handle of 0 makes Create() return 0 and leaves no window, with a single log line.
    LogCapture log;
    EXPECT_EQ(ip.Create(0, &form, 1), 0);
    EXPECT_EQ(ip.GetIpWindow(), nullptr);
    EXPECT_EQ(log.Texts(QStringLiteral("StdIpAddressCtrl")),
              QStringList{QStringLiteral("Cannot Create CStdIpAddressCtrl")});
    // With no fields to read from, the text must still be kept and given back.
    Set("Text", QStringLiteral("1.2.3.4"));
    EXPECT_EQ(Get("Text"), QStringLiteral("1.2.3.4"));

    // The type id must lead to this very class, and the control goes back through the same id.
    ITypeImpl* made = CreateFormControl(u"Standard.IPAddressCtrl.1");
    EXPECT_NE(dynamic_cast<CStdIpAddressCtrl*>(made), nullptr);
    DestroyFormControl(u"Standard.IPAddressCtrl.1", made);
}
