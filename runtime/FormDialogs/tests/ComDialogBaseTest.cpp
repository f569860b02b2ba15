/*
 * Exercises the dialog base through a small subclass with a label and a combo. Modal tests queue a
 * timer before the run, which then acts from inside the modal loop; the others create the window
 * or open it modeless and look at its state directly. Settings the dialogs read are swapped for
 * the length of a test, and fake application, frame and caller objects record what a dialog
 * registers with them.
 */
#include "DialogTestSupport.h"

#include "FormDialogs/ComDialogBase.h"
#include "FormDialogs/ComboBoxMsg.h"
#include "Memory/MemoryImpl.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {

// A dialog of another library, built on the base.
class TestDialog : public CComDialogBase {
public:
    explicit TestDialog(QWidget* parent = nullptr) : CComDialogBase(parent) {}
    ~TestDialog() override
    {
        if (deleted)
            *deleted = true;
    }

    BOOL OnInitDialog() override
    {
        CComDialogBase::OnInitDialog();
        label = new QLabel(this);
        // 0x3E9 is 1001 and 0x3EA is 1002; the language test addresses the controls by these IDs
        // in hexadecimal.
        SetDlgCtrlID(label, 0x3E9);
        combo = new QComboBox(this);
        SetDlgCtrlID(combo, 0x3EA);
        // Called with the controls in place but before set-up has returned, so a test can act in
        // the middle of it.
        if (onInit)
            onInit();
        return TRUE;
    }

    QLabel* label = nullptr;
    QComboBox* combo = nullptr;
    std::function<void()> onInit;
    // Points to a flag in the test, which outlives the dialog and can be read once the dialog is
    // gone; null when the test does not watch for deletion.
    bool* deleted = nullptr;
};

// Sets a Memory value for the length of a test.
class ScopedValue {
public:
    // The old value is read in the initializer list, before the body overwrites it.
    ScopedValue(const QString& nameSpace, const QString& key, const QString& value)
        : m_nameSpace(nameSpace), m_key(key), m_old(CMemoryImpl::GetValue2(nameSpace, key))
    {
        CMemoryImpl::SetValue(nameSpace, key, value);
    }
    ~ScopedValue() { CMemoryImpl::SetValue(m_nameSpace, m_key, m_old); }

private:
    QString m_nameSpace;
    QString m_key;
    QString m_old;
};

// Ends a modal loop that a fault would leave running.
void EndLaterAnyway(CComDialogBase& dialog)
{
    // The dialog is the timer's context object, so a dialog destroyed earlier takes the pending
    // call with it and the captured reference is not used. The result -99 is one no test expects,
    // so a stuck loop shows up as a failed comparison after five seconds.
    QTimer::singleShot(5000, &dialog, [&dialog] { dialog.EndDialog(-99); });
}

} // namespace

TEST(ComDialogBase, ExitEndsAModalDialogWithItsResult)
{
    // Besides the Cancel and OK values 2 and 1, 7 shows that an arbitrary result comes through
    // unchanged.
    for (int result : {2, 1, 7}) {
        TestDialog dialog;
        int marker = 0;
        // Queued before the run but fired only when events are processed, so Exit is called from
        // inside the modal loop.
        QTimer::singleShot(0, &dialog, [&] { dialog.Exit(result, QStringLiteral("why"), &marker); });
        EndLaterAnyway(dialog);
        EXPECT_EQ(dialog.DoModalDlg(nullptr), result);
        EXPECT_EQ(dialog.GetRetString(), QStringLiteral("why"));
        EXPECT_EQ(dialog.GetRetData(), &marker);
        EXPECT_EQ(dialog.IsModal(), 1);
        // The window is gone with the modal loop; the object stays for the caller.
        EXPECT_EQ(dialog.GetHwnd(), HWND(0));
    }
}

TEST(ComDialogBase, ADialogEndedWhileItIsSetUpDoesNotWait)
{
    TestDialog dialog;
    // Exit comes during set-up, before there is a loop to end. A dialog that forgot this would
    // wait for the guard and answer -99.
    dialog.onInit = [&] { dialog.Exit(3, QString(), nullptr); };
    EndLaterAnyway(dialog);
    EXPECT_EQ(dialog.DoModalDlg(nullptr), 3);
}

TEST(ComDialogBase, AModalDialogRegistersWithTheApplicationAndTheCallersFrame)
{
    FakeApplication app;
    FakeFormFrame frame;
    FakeFormCtrl caller;
    caller.application = &app;
    caller.frame = &frame;
    {
        // The inner scope destroys the dialog before the application's list is checked, while the
        // frame is checked with the dialog still alive.
        TestDialog dialog;
        bool seenWhileOpen = false;
        QTimer::singleShot(0, &dialog, [&] {
            // Both registrations last only while the dialog is open, so they are noted from inside
            // the loop and judged after it.
            seenWhileOpen = frame.modalDialog == &dialog && app.modelessDialogs.contains(&dialog);
            dialog.Exit(1, QString(), nullptr);
        });
        EndLaterAnyway(dialog);
        EXPECT_EQ(dialog.DoModalDlg(&caller), IDOK);
        EXPECT_TRUE(seenWhileOpen);
        EXPECT_EQ(frame.modalDialog, nullptr);
    }
    EXPECT_TRUE(app.modelessDialogs.isEmpty());

    // A frame that is not a screen's frame is not told.
    frame.frameType = 2;
    TestDialog dialog;
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_EQ(frame.modalDialog, nullptr);
        dialog.Exit(2, QString(), nullptr);
    });
    EndLaterAnyway(dialog);
    EXPECT_EQ(dialog.DoModalDlg(&caller), 2);
}

TEST(ComDialogBase, AModelessDialogDeletesItselfAndClearsItsOwnersPointer)
{
    FakeApplication app;
    // Made with new and not deleted by the test, since a modeless dialog deletes itself.
    auto* dialog = new TestDialog;
    bool deleted = false;
    dialog->deleted = &deleted;
    IComDialog* owner = dialog;
    // Gives the dialog the address of the owner's pointer, so that it can set that pointer to null
    // when it ends.
    dialog->SetMyPtr(&owner);
    FakeFormCtrl caller;
    caller.application = &app;
    ASSERT_EQ(dialog->DoModelessDlg(nullptr, &caller, nullptr, 1, 0), 1);
    EXPECT_EQ(dialog->IsModal(), 0);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(app.modelessDialogs.contains(owner));

    // The user closes it from the window system.
    dialog->close();
    // The owner's pointer must be null as soon as close() returns; the deletion itself is checked
    // only after pending events have run.
    EXPECT_EQ(owner, nullptr);
    ProcessEvents();
    EXPECT_TRUE(deleted);
    EXPECT_TRUE(app.modelessDialogs.isEmpty());
}

TEST(ComDialogBase, AModelessDialogEndsWithItsParent)
{
    auto* parent = new QWidget;
    auto* dialog = new TestDialog(parent);
    bool deleted = false;
    dialog->deleted = &deleted;
    IComDialog* owner = dialog;
    dialog->SetMyPtr(&owner);
    ASSERT_EQ(dialog->DoModelessDlg(parent, nullptr, nullptr, 0, 0), 1);
    EXPECT_FALSE(dialog->isVisible());
    // The owner's pointer must be cleared during this delete, or it would go on pointing to a
    // dialog that ends with its parent.
    delete parent;
    EXPECT_EQ(owner, nullptr);
    ProcessEvents();
    EXPECT_TRUE(deleted);
}

TEST(ComDialogBase, ThemeUseTurnsTheThemedFrameOnInAnyCase)
{
    // Case does not matter but the rest must match exactly: "Yes " with its trailing space leaves
    // the theme off.
    const struct {
        const char* value;
        bool themed;
    } cases[] = {{"Yes", true}, {"yes", true}, {"YES", true}, {"No", false}, {"", false}, {"Yes ", false}};
    for (const auto& c : cases) {
        // Declared before the dialog, so the setting is in place when the dialog is made and is
        // put back only after the dialog is destroyed.
        ScopedValue use(QStringLiteral("Theme"), QStringLiteral("Use"), QString::fromLatin1(c.value));
        TestDialog dialog;
        ASSERT_EQ(dialog.Create(100, nullptr), 1);
        EXPECT_EQ(dialog.GetTheme().IsInit(), c.themed) << c.value;
        EXPECT_EQ(dialog.GetTheme().GetDialogBase(), c.themed ? 1 : 0) << c.value;
    }
}

TEST(ComDialogBase, LightGreyBackgroundAndTheProgramIcon)
{
    QTemporaryDir images;
    // Twice as wide as the 16 by 16 icon expected below, red throughout except for one magenta
    // pixel in the corner, which has to come out transparent.
    QImage bitmap(32, 16, QImage::Format_RGB32);
    bitmap.fill(QColor(200, 0, 0));
    bitmap.setPixelColor(0, 0, QColor(255, 0, 255));
    ASSERT_TRUE(bitmap.save(images.filePath(QStringLiteral("MainIcon.bmp")), "BMP"));
    ScopedValue imageDir(QStringLiteral("Directory"), QStringLiteral("Image"), images.path());

    TestDialog dialog;
    ASSERT_EQ(dialog.Create(100, nullptr), 1);
    dialog.resize(120, 80);
    const QImage shot = dialog.grab().toImage();
    // The point lies near the bottom edge, clear of the two controls, which have no layout and
    // stay at the top left.
    EXPECT_EQ(shot.pixelColor(60, 70), QColor(0xEF, 0xEF, 0xEF));

    const QImage icon = dialog.windowIcon().pixmap(16, 16).toImage();
    ASSERT_EQ(icon.size(), QSize(16, 16));
    EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(icon.pixelColor(8, 8), QColor(200, 0, 0));
}

TEST(ComDialogBase, LanguageFileSetsTextsByHexadecimalId)
{
    QTemporaryDir texts;
    QFile file(texts.filePath(QStringLiteral("TestDlg.xml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // ID 0 is the dialog itself, and a row without FUNCTION sets the text. The lower-case row
    // shows that the case of tags, attributes and hexadecimal digits does not matter. The last
    // four rows must have no effect: taking a missing or bad ID for 0 would change the title, and
    // accepting another tag or a differently cased function name would change the label.
    file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<DIALOG>
  <ITEM ID="0" TEXT="주문 확인" FUNCTION="SetWindowText"/>
  <ITEM ID="3E9" TEXT="Label text"/>
  <item id="3ea" text="a,b,,c" function="CommboText"/>
  <ITEM TEXT="without an id"/>
  <ITEM ID="zz" TEXT="not a number" FUNCTION="SetWindowText"/>
  <OTHER ID="3E9" TEXT="not an item" FUNCTION="SetWindowText"/>
  <ITEM ID="3E9" TEXT="unknown function" FUNCTION="setwindowtext"/>
</DIALOG>
)");
    // Closing flushes the text to disk before the dialog opens the file by its name.
    file.close();
    ScopedValue i18nDir(QStringLiteral("Directory"), QStringLiteral("I18N"), texts.path());

    TestDialog dialog;
    ASSERT_EQ(dialog.Create(100, nullptr), 1);
    EXPECT_EQ(dialog.LoadI18NResource(QStringLiteral("TestDlg")), 1);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("주문 확인"));
    EXPECT_EQ(dialog.GetDlgItem(1001), dialog.label);
    EXPECT_EQ(dialog.label->text(), QStringLiteral("Label text"));
    // "a,b,,c" gives four entries, because the empty part between the two commas is kept as entry
    // 2.
    ASSERT_EQ(dialog.combo->count(), 4);
    EXPECT_EQ(dialog.combo->itemText(1), QStringLiteral("b"));
    EXPECT_EQ(dialog.combo->itemText(2), QString());

    // A missing file is answered with 0 and leaves the texts already set alone.
    EXPECT_EQ(dialog.LoadI18NResource(QStringLiteral("Missing")), 0);
    EXPECT_EQ(dialog.label->text(), QStringLiteral("Label text"));
}

TEST(ComDialogBase, MessageComboIsOwnedUntilDetached)
{
    TestDialog dialog;
    ASSERT_EQ(dialog.Create(100, nullptr), 1);
    EXPECT_EQ(dialog.DetachMsgCombo(), nullptr);
    dialog.AttachMsgCombo(nullptr);

    // A QPointer turns null when its object is deleted, which is how the test sees that attaching
    // the second combo destroys the first.
    QPointer<CComboBoxMsg> first = new CComboBoxMsg;
    dialog.AttachMsgCombo(first);
    EXPECT_EQ(first->parentWidget(), &dialog);
    CComboBoxMsg* second = new CComboBoxMsg;
    dialog.AttachMsgCombo(second);
    EXPECT_TRUE(first.isNull());

    EXPECT_EQ(dialog.DetachMsgCombo(), second);
    EXPECT_EQ(second->parentWidget(), nullptr);
    EXPECT_EQ(dialog.DetachMsgCombo(), nullptr);
    // After the detach the combo has no parent, so deleting it falls to the caller.
    delete second;
}

TEST(ComDialogBase, CaptionSettingsMessageAndThemedFrameSettings)
{
    TestDialog dialog;
    ASSERT_EQ(dialog.Create(100, nullptr), 1);
    EXPECT_EQ(SendMessage(dialog.GetHwnd(), WM_USER + 20), 1);
    dialog.SetStandAloneMode(3);
    dialog.SetGroupNo(4);
    dialog.SetCollectNo(5);
    EXPECT_EQ(dialog.GetStandAloneMode(), 3);
    EXPECT_EQ(dialog.GetTheme().GetActive(), 1);
    EXPECT_EQ(dialog.GetGroupNo(), 4);
    EXPECT_EQ(dialog.GetCollectNo(), 5);
    *dialog.GetLockFlag() = 1;
    // Read through a second call, so both calls must give the address of the same flag and not of
    // a copy.
    EXPECT_EQ(*dialog.GetLockFlag(), 1);
}
