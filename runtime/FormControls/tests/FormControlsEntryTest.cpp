/*
 * Checks how controls are made and destroyed by type id: which ids are accepted, what is logged on
 * refusal, and that destroying a null control is harmless. One table of ids feeds both the
 * creation and the destruction test, so a new id needs to be added only there. The log is captured
 * in every test, because a refusal has to leave exactly one error entry and a success none.
 */
#include "FormControls/CtrlBase.h"
#include "FormControls/FormControlsEntry.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

// Every type id the library answers to, in the order it searches them.
const char16_t* const kStandardIds[] = {
    u"Standard.TreeCtrl.1",        u"Standard.ButtonCtrl.1",    u"Standard.EditCtrl.1",
    u"Standard.CurEditCtrl.1",     u"Standard.IPAddressCtrl.1", u"Standard.LabelCtrl.1",
    u"Standard.ComboCtrl.1",       u"Standard.TimerCtrl.1",     u"Standard.ActiveXWrap.1",
    u"Standard.CheckBoxCtrl.1",    u"Standard.WebControl.1",    u"Standard.NewWebControl.1",
    u"Standard.DateTimeCtrl.1",    u"Standard.DateTimeEdit.1",  u"Standard.SubForm.1",
    u"Standard.ImageCtrl.1",       u"Standard.MaskEditCtrl.1",  u"Standard.SimplePrint.1",
    u"Standard.ProgressCtrl.1",    u"Standard.SliderCtrl.1",    u"Standard.RadioBoxCtrl.1",
    u"Standard.ShapeCtrl.1",       u"Standard.BarChartCtrl.1",  u"Standard.AnalogMeterCtrl.1",
    u"Standard.SpinEditCtrl.1",    u"Standard.ColorPickerCtrl.1", u"Standard.MarqueeCtrl.1",
    u"Standard.Composite.1",       u"Standard.MbyNForm.1",      u"Standard.PushButton.1",
    u"Standard.MenuBarCtrl.1",
};

// Must match the logged text to the letter. The id is put in front as it was passed, with its
// spaces and letter case.
QString createError(const QString& id)
{
    return id + QStringLiteral(" Control Create Error");
}

} // namespace

TEST(FormControlsEntry, IdsThatAreNotExactlyAStandardIdAreRefusedWithOneLogEntry)
{
    // Most of these are one small step away from a real id, which shows that the lookup neither
    // ignores case nor trims spaces.
    const char16_t* const ids[] = {
        u"standard.editctrl.1",     // lower case
        u"STANDARD.EDITCTRL.1",     // upper case
        u"Standard.ComboBoxCtrl.1", // the class name the combo records, not its type id
        u"Standard.EditCtrl.2",
        u" Standard.EditCtrl.1",
        u"Standard.EditCtrl.1 ",
        u"Quorix.Unknown.1",
        u"",
    };
    for (const char16_t* id : ids) {
        // A capture per id, so that an entry belonging to one id can't make up for a missing one
        // of another.
        LogCapture log;
        EXPECT_EQ(CreateFormControl(id), nullptr) << QString::fromUtf16(id).toStdString();
        const auto records = log.Records();
        // Asserted, not just expected, because the lines below read records[0].
        ASSERT_EQ(records.size(), 1) << QString::fromUtf16(id).toStdString();
        EXPECT_EQ(records[0].source, QStringLiteral("SdtControlManager"));
        EXPECT_EQ(records[0].level, QStringLiteral("ERROR"));
        EXPECT_EQ(records[0].text, createError(QString::fromUtf16(id)));
    }

    // A null id must not crash; it is logged as if the id were an empty text.
    LogCapture log;
    EXPECT_EQ(CreateFormControl(nullptr), nullptr);
    EXPECT_EQ(log.Texts(QStringLiteral("SdtControlManager")), QStringList{createError(QString())});
}

// A null result is accepted here only together with the usual error entry. Once an id yields a
// control, all the checks further down apply to it.
TEST(FormControlsEntry, StandardIdsMakeDistinctControlsOrAreRefusedUntilBuilt)
{
    for (const char16_t* id : kStandardIds) {
        const QString name = QString::fromUtf16(id);
        LogCapture log;
        ITypeImpl* first = CreateFormControl(id);
        if (!first) {
            // Not built yet: refused like an unknown id.
            EXPECT_EQ(log.Texts(QStringLiteral("SdtControlManager")), QStringList{createError(name)});
            continue;
        }
        // The first control is still alive at this point. If it were destroyed earlier, the second
        // could land on the same address and the comparison would prove nothing.
        ITypeImpl* second = CreateFormControl(id);
        ASSERT_NE(second, nullptr) << name.toStdString();
        EXPECT_NE(first, second) << name.toStdString();
        EXPECT_NE(dynamic_cast<CCtrlBase*>(first), nullptr) << "the control base part comes back";
        EXPECT_TRUE(log.Records().isEmpty()) << name.toStdString();
        // The caller owns what it was given and hands it back with the id it was created with.
        DestroyFormControl(id, first);
        DestroyFormControl(id, second);
    }
}

// One capture covers all calls. Even an unknown or null id logs nothing here, whereas creating
// with it would.
TEST(FormControlsEntry, DestroyingNothingDoesNothingForEveryId)
{
    LogCapture log;
    for (const char16_t* id : kStandardIds)
        DestroyFormControl(id, nullptr);
    DestroyFormControl(u"Quorix.Unknown.1", nullptr);
    DestroyFormControl(nullptr, nullptr);
    EXPECT_TRUE(log.Records().isEmpty());
}
