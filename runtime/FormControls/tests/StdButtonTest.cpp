/*
 * Drives a CStdButtonCtrl through real mouse and key events and through its property and method
 * tables, then checks what reaches the script, the form and the painted pixels. The fixture wires
 * a fake application into the form and loads a small menu whose rights the access tests look up,
 * but that menu takes effect only when a test puts it into application.menuStore. Tests set
 * properties by name as text, mostly before Create, and clear the recorded calls between steps so
 * that counts start from zero. Drawing is checked by calling DrawItem on an off-screen canvas.
 */
#include "FormControls/StdButtonCtrl.h"

#include "DataKeeper/MenuStore.h"
#include "FakeApplication.h"
#include "LogCapture.h"
#include "PixelCanvas.h"
#include "StdControlFixture.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Screen 0101 (TR code T0101): role 1 holds rights 1 and 2 (0xC0), role 2 only right 1.
const char kMenu[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<Menu>
  <Item name="Trading">
    <Item screen="0101" name="Order" tr="T0101" file="Stock\0101.xml" type="1" rights="1:C0;2:80"/>
  </Item>
</Menu>)";

class StdButtonTest : public StdControlFixture {
protected:
    // The rectangle runs from 10 to 90 and from 20 to 43, so the button is 80 x 23 pixels; the
    // drawing tests use the same size for their canvas.
    StdButtonTest()
    {
        button.SetName(QStringLiteral("button1"));
        button.m_rcReal = CRealRect(10, 20, 90, 43);
        form.application = &application;
        form.trCode = QStringLiteral("T0101");
        // EXPECT and not ASSERT, because ASSERT returns from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(menu.LoadFromText(kMenu));
    }

    bool Create() { return button.Create(parent.hwnd(), &form, 100) == 1; }
    // Null when the control's window is not a QPushButton.
    QPushButton* Window() { return qobject_cast<QPushButton*>(button.GetCtrlWindow()); }
    // Goes through the property table, so the text is converted as the control converts it. A
    // failing ASSERT leaves only this helper; the calling test runs on.
    void Set(const char* property, const QString& value)
    {
        ASSERT_TRUE(button.GetTypeInfo(QString::fromLatin1(property))->setPropAsString(&button, value));
    }
    // Press, release, double click, release: what the mouse sends for a double click.
    void DoubleClick()
    {
        QTest::mouseClick(Window(), Qt::LeftButton);
        QTest::mouseDClick(Window(), Qt::LeftButton);
        QTest::mouseRelease(Window(), Qt::LeftButton);
    }

    FakeApplication application;
    CMenuStore menu;
    // Declared last and so destroyed first, while the menu and the application it may reach
    // through the form still exist.
    CStdButtonCtrl button;
};

// Calls a script method with its argument pack.
int CallMethod(CStdButtonCtrl& ctrl, const char* name, QVariantList args, void*& result)
{
    // The pack is taken by value so that a caller can write it as a braced list while the method
    // still gets an address. An unknown name answers -1, which differs from the 0 of a call whose
    // arguments do not parse.
    CTypeInfo* info = ctrl.GetTypeInfo(QString::fromLatin1(name));
    return info ? info->doFunction(&ctrl, &args, info->GetFormat(), result) : -1;
}

} // namespace

TEST_F(StdButtonTest, ClickFiresOnClickAndADoubleClickFiresItTwice)
{
    ASSERT_TRUE(Create());
    ShowActive();
    QTest::mouseClick(Window(), Qt::LeftButton);
    EXPECT_EQ(Events(), QStringList{QStringLiteral("OnClick")});
    EXPECT_EQ(script.calls.first().self, QStringLiteral("button1"));
    EXPECT_TRUE(ArgsOf(QStringLiteral("OnClick")).isEmpty());

    // Forget the first click, so that the two events counted below both come from the double
    // click.
    script.calls.clear();
    DoubleClick();
    EXPECT_EQ(Events(), (QStringList{QStringLiteral("OnClick"), QStringLiteral("OnClick")}));

    // Enter on the focused button clicks at once.
    script.calls.clear();
    Window()->setFocus();
    QTest::keyClick(Window(), Qt::Key_Return);
    EXPECT_EQ(Events(), QStringList{QStringLiteral("OnClick")});
    EXPECT_EQ(form.focusCtrl, button.GetHwnd()) << "the top-most form learns where the focus is";
}

TEST_F(StdButtonTest, InTheDesignerTheButtonNeitherPressesNorClicks)
{
    // Zero stands for the designer and is set before Create, so the button is created in that
    // mode.
    script.enabled = 0;
    ASSERT_TRUE(Create());
    ShowActive();
    QTest::mousePress(Window(), Qt::LeftButton);
    EXPECT_FALSE(Window()->isDown());
    QTest::mouseRelease(Window(), Qt::LeftButton);
    // The handler is also called directly: it must refuse by itself, not only because the mouse
    // press was swallowed before it.
    button.OnClicked();
    EXPECT_TRUE(script.calls.isEmpty());
    EXPECT_TRUE(form.userEventCodes.isEmpty());
}

TEST_F(StdButtonTest, QuickOrderButtonSendsTheHiddenNumberAsUserEventInsteadOfOnClick)
{
    Set("UseQuickOrdBtn", QStringLiteral("1"));
    Set("HiddenText", QStringLiteral("12"));
    ASSERT_TRUE(Create());
    ShowActive();
    QTest::mouseClick(Window(), Qt::LeftButton);
    EXPECT_EQ(form.userEventCodes, QList<int>{12});
    EXPECT_TRUE(script.calls.isEmpty());

    // Text that is not a number still sends an event, with code 0. The codes add up over both
    // clicks, hence 12 and then 0.
    Set("HiddenText", QStringLiteral("no number"));
    QTest::mouseClick(Window(), Qt::LeftButton);
    EXPECT_EQ(form.userEventCodes, (QList<int>{12, 0}));
}

TEST_F(StdButtonTest, AccessRightEnablesTheButtonOnlyWithTheRightAndFailsClosed)
{
    struct Case {
        const char* what;
        bool withStore;
        QList<int> roles;
        int accessRight;
        bool enabled;
    };
    // The property value is one less than the right named in the text: value 1 asks for right 2.
    // Role 1 has C0 (1100 0000) and passes, role 2 has 80 (1000 0000) and does not. Without a
    // store, value 1 is refused as well.
    const Case cases[] = {
        {"right 2 held by role 1", true, {1}, 1, true},
        {"right 2 not held by role 2", true, {2}, 1, false},
        {"right 1 held by role 2", true, {2}, 0, true},
        {"no rights service", false, {1}, 1, false},
        {"right 7 does not exist", true, {1}, 6, false},
    };
    for (const Case& c : cases) {
        // A fresh control for each row, so that no enabled state carries over. Roles, store and
        // AccessRight are in place before Create, whose result is what the row checks.
        CStdButtonCtrl ctrl;
        ctrl.m_rcReal = CRealRect(0, 0, 60, 23);
        menu.SetUserRoles(c.roles);
        application.menuStore = c.withStore ? &menu : nullptr;
        ctrl.GetTypeInfo(QStringLiteral("AccessRight"))->setPropAsString(&ctrl, QString::number(c.accessRight));
        ASSERT_EQ(ctrl.Create(parent.hwnd(), &form, 1), 1);
        EXPECT_EQ(ctrl.GetCtrlWindow()->isEnabled(), c.enabled) << c.what;
    }
}

TEST_F(StdButtonTest, EnablingAgainNeedsBothEnableAndTheRight)
{
    menu.SetUserRoles({1});
    application.menuStore = &menu;
    Set("AccessRight", QStringLiteral("1"));
    ASSERT_TRUE(Create());
    EXPECT_TRUE(Window()->isEnabled());

    Set("Enable", QStringLiteral("0"));
    EXPECT_FALSE(Window()->isEnabled()) << "the right alone does not enable a disabled button";
    // Changing the roles is followed by setting Enable, which is the moment the button looks the
    // right up again.
    menu.SetUserRoles({2});
    Set("Enable", QStringLiteral("1"));
    EXPECT_FALSE(Window()->isEnabled()) << "Enable alone does not grant the right";
    menu.SetUserRoles({1});
    // Enable is already 1 here. Setting the same value again must still check the right, or the
    // button would stay disabled after the role came back.
    Set("Enable", QStringLiteral("1"));
    EXPECT_TRUE(Window()->isEnabled());

    // AccessRight 0 ("Open") follows Enable alone.
    Set("AccessRight", QStringLiteral("0"));
    Set("Enable", QStringLiteral("0"));
    EXPECT_FALSE(Window()->isEnabled());
    // Without a store a right above 0 is refused, so being enabled here shows that value 0 does
    // not ask the store.
    application.menuStore = nullptr;
    Set("Enable", QStringLiteral("1"));
    EXPECT_TRUE(Window()->isEnabled());
}

TEST_F(StdButtonTest, TheDesignerShowsAButtonWithAnAccessRightAsItIs)
{
    script.enabled = 0;
    // This test assigns no store and no roles. At run time a right without a store disables the
    // button; in the designer it must stay enabled.
    Set("AccessRight", QStringLiteral("3"));
    ASSERT_TRUE(Create());
    EXPECT_TRUE(Window()->isEnabled());
}

TEST_F(StdButtonTest, MenuButtonOpensAboveTheButtonAndFiresOnSelectMenu)
{
    // Leaves room above the button: the menu opens 75 pixels higher and would otherwise meet the
    // top of the screen.
    parent.move(100, 300);
    Set("UseMenuBtn", QStringLiteral("1"));
    ASSERT_TRUE(Create());
    ShowActive();
    void* result = nullptr;
    // The method answers 1 whenever its arguments parse, even if nothing is added. The count below
    // tells the difference: of five calls, the blank text and the id -1 leave three items. The
    // text is stored trimmed.
    EXPECT_EQ(CallMethod(button, "AppendMenu", {10, QStringLiteral("  Buy ")}, result), 1);
    EXPECT_EQ(CallMethod(button, "AppendMenu", {11, QStringLiteral("Sell")}, result), 1);
    EXPECT_EQ(CallMethod(button, "AppendMenu", {12, QStringLiteral("   ")}, result), 1);
    EXPECT_EQ(CallMethod(button, "AppendMenu", {-1, QStringLiteral("Never")}, result), 1);
    EXPECT_EQ(CallMethod(button, "AppendMenu", {13, QStringLiteral("Cancel")}, result), 1);
    ASSERT_EQ(button.GetMenu().GetMenuItemCount(), 3) << "blank texts and negative ids add nothing";
    EXPECT_EQ(button.GetMenu().GetStringX(10), QStringLiteral("Buy"));

    QPoint menuAt;
    // Queued before the click, because the click does not return while the menu is open; the timer
    // fires inside the menu's own event loop. The first Down selects Buy, the second Sell, and
    // Return chooses it, which gives id 11. The ASSERT leaves only the lambda.
    QTimer::singleShot(0, [&] {
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        menuAt = popup->pos();
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
    });
    QTest::mouseClick(Window(), Qt::LeftButton);
    const QPoint top = Window()->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(menuAt, QPoint(top.x(), top.y() - 75)) << "25 pixels per item above the button";
    EXPECT_EQ(Events(), QStringList{QStringLiteral("OnSelectMenu")}) << "no OnClick for a menu button";
    EXPECT_EQ(ArgsOf(QStringLiteral("OnSelectMenu")), (QVariantList{11, QStringLiteral("Sell")}));

    EXPECT_EQ(CallMethod(button, "DeleteMenu", {}, result), 1);
    EXPECT_EQ(button.GetMenu().GetMenuItemCount(), 0);
}

TEST_F(StdButtonTest, AppendMenuWithoutMenuButtonAddsNothingAndBadArgumentsAreLogged)
{
    // No window is created in this test; the script is handed over directly and the methods work
    // on the bare control.
    button.SetScript(&script);
    void* result = nullptr;
    EXPECT_EQ(CallMethod(button, "AppendMenu", {1, QStringLiteral("Buy")}, result), 1);
    EXPECT_EQ(button.GetMenu().GetMenuItemCount(), 0);

    // Must exist before the call whose message it is to catch. The text "x" stands where the
    // method expects a number for the id.
    LogCapture log;
    EXPECT_EQ(CallMethod(button, "AppendMenu", {QStringLiteral("x"), QStringLiteral("Buy")}, result), 0);
    EXPECT_TRUE(log.Texts(QStringLiteral("StdButtonCtrl")).contains(QStringLiteral("Argument Parsing Error")));
}

TEST_F(StdButtonTest, StateColoursAndTheMouse)
{
    button.m_BackColor = RGB(10, 20, 30);
    button.m_clrBackOver = RGB(200, 0, 0);
    button.m_clrBackHit = RGB(0, 200, 0);
    // The face colour of a disabled button, as the third check below shows.
    button.m_Color8 = RGB(0, 0, 200);
    ASSERT_TRUE(Create());
    ShowActive();
    const CRect r(0, 0, 80, 23);
    // Paints the button afresh and reads a pixel of its face near the top left corner. Hover is
    // not a parameter: DrawItem takes it from m_bHover, so the same call gives another colour once
    // the mouse is over the button.
    auto faceAt = [&](bool pressed, bool enabled) {
        PixelCanvas canvas(80, 23);
        button.DrawItem(&canvas.painter, r, pressed, false, enabled);
        return canvas.At(3, 3);
    };
    EXPECT_EQ(faceAt(false, true), RGB(10, 20, 30));
    EXPECT_EQ(faceAt(true, true), RGB(0, 200, 0));
    EXPECT_EQ(faceAt(false, false), RGB(0, 0, 200));

    // The event is sent straight to the window, so the result does not depend on where the real
    // pointer is.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), Window()->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Window(), &move);
    EXPECT_TRUE(button.m_bHover);
    EXPECT_EQ(faceAt(false, true), RGB(200, 0, 0));
    button.GetTypeInfo(QStringLiteral("UseStateColor"))->setPropAsString(&button, QStringLiteral("0"));
    EXPECT_EQ(faceAt(false, true), RGB(10, 20, 30)) << "without state colours the face keeps BackColor";
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(Window(), &leave);
    EXPECT_FALSE(button.m_bHover);
}

TEST_F(StdButtonTest, IconBitmapStripShowsOneCellPerState)
{
    // Four cells of 10 x 10 pixels: normal, over, pressed, disabled.
    const QRgb cells[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 0)};
    QImage strip(40, 10, QImage::Format_RGB32);
    for (int i = 0; i < 4; ++i) {
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                strip.setPixel(i * 10 + x, y, cells[i]);
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("strip.bmp"));
    ASSERT_TRUE(strip.save(file));
    Set("ImageFile", file);
    Set("Text", QStringLiteral("never drawn"));
    ASSERT_TRUE(Create());
    ASSERT_NE(button.m_Image.GetSafeHandle(), nullptr);

    // A 10 x 10 cell centred in 80 x 23 covers the point (40, 11), so this pixel has the colour of
    // the cell that was chosen.
    auto centre = [&](bool pressed, bool enabled) {
        PixelCanvas canvas(80, 23);
        button.DrawItem(&canvas.painter, CRect(0, 0, 80, 23), pressed, false, enabled);
        return canvas.At(40, 11);
    };
    EXPECT_EQ(centre(false, true), RGB(255, 0, 0));
    EXPECT_EQ(centre(true, true), RGB(0, 0, 255));
    EXPECT_EQ(centre(false, false), RGB(255, 255, 0));
    // Set by hand instead of moving the mouse; the button is neither pressed nor disabled, so the
    // second cell is shown.
    button.m_bHover = true;
    EXPECT_EQ(centre(false, true), RGB(0, 255, 0));
}

TEST_F(StdButtonTest, TwoLineTextsAreStepOfTextHeightPlusTwoApart)
{
    button.m_ForeColor = RGB(0, 0, 0);
    button.m_BackColor = RGB(255, 255, 255);
    ASSERT_TRUE(Create());
    // Lists the rows that hold at least one dark pixel. The scan leaves out 2 rows above and below
    // and 4 columns at the sides, so that the button's edge is not taken for text.
    auto textRows = [&](const QString& text) {
        Set("Text", text);
        PixelCanvas canvas(80, 60);
        button.DrawItem(&canvas.painter, CRect(0, 0, 80, 60), false, false, true);
        QList<int> rows;
        for (int y = 2; y < 58; ++y) {
            for (int x = 4; x < 76; ++x) {
                if (canvas.image.pixelColor(x, y).lightness() < 128) {
                    rows << y;
                    break;
                }
            }
        }
        return rows;
    };
    const QList<int> one = textRows(QStringLiteral("I"));
    // The text holds a backslash followed by the letter n, not a line break; the control itself
    // splits the text there.
    const QList<int> two = textRows(QStringLiteral("I\\nI"));
    ASSERT_FALSE(one.isEmpty());
    ASSERT_FALSE(two.isEmpty());
    PixelCanvas probe(10, 10);
    // The height must come from the font the button draws with: the zoomed one if there is one,
    // else the plain one.
    probe.painter.setFont(button.m_ZoomFont.IsEmpty() ? button.m_Font.GetFont() : button.m_ZoomFont.GetFont());
    const int h = probe.painter.fontMetrics().height();
    // The second line's glyph starts h + 2 below the first one's.
    const int height = one.last() - one.first() + 1;
    const QList<int> firstLine = two.mid(0, height);
    const QList<int> secondLine = two.mid(height);
    ASSERT_EQ(secondLine.size(), height);
    EXPECT_EQ(secondLine.first() - firstLine.first(), h + 2);
}
