// The library's entry: the ten ids compared exactly, in table order.
#include "ChartBox/ChartPropRecords.h"
#include "ChartSetup/ChartSetupEntry.h"
#include "FormDialogs/ComDialogBase.h"
#include "platform/Modules.h"

#include <gtest/gtest.h>

#include <QPointer>

namespace {

TEST(ChartSetupEntry, MakesTheTenDialogsByTheirExactIds)
{
    const char16_t* const made[] = {
        u"ChartBox.AppendGraph.1",      u"ChartBox.ChartProperty.1",   u"ChartBox.XAxisPropertyDlg.1",
        u"ChartBox.YAxisPropertyDlg.1", u"ChartBox.MiscSetChartDlg.1", u"ChartBox.CandlePatternDlg.1",
        u"ChartBox.SysTradeSetDlg.1",   u"ChartBox.SysTradeWizardDlg.1", u"ChartBox.ChartSet.1",
        u"ChartBox.UserIndicator.1",
    };
    for (const char16_t* id : made) {
        IComDialog* first = CreateComDialog(id, nullptr);
        IComDialog* second = CreateComDialog(id, nullptr);
        EXPECT_TRUE(first) << QString::fromUtf16(id).toStdString();
        EXPECT_NE(first, second) << "a fresh dialog each time";
        DestroyComDialog(id, first);
        DestroyComDialog(id, second);
    }
    const char16_t* const refused[] = {u"chartbox.systradesetdlg.1", u"ChartBox.SysTradeSetDlg",
                                       u"ChartBox.SysTradeSetDlg.2", u"Design.SelectColor.1", u""};
    for (const char16_t* id : refused)
        EXPECT_EQ(CreateComDialog(id, nullptr), nullptr) << QString::fromUtf16(id).toStdString();
    EXPECT_EQ(CreateComDialog(nullptr, nullptr), nullptr);
}

} // namespace

namespace {

// A dialog of the library, made by its type id and destroyed through the library again.
class SetupDialog {
public:
    explicit SetupDialog(const char16_t* typeId) : m_typeId(typeId), m_dialog(CreateComDialog(typeId, nullptr)) {}
    ~SetupDialog() { DestroyComDialog(m_typeId, m_dialog); }
    IComDialog* operator->() const { return m_dialog; }
    explicit operator bool() const { return m_dialog; }

private:
    const char16_t* m_typeId;
    IComDialog* m_dialog;
};

// The application object finds the library by the name "ChartSetup.dll" and its two
// exports by name.
TEST(ChartSetupEntry, LoadsByNameWithBothExports)
{
    QString error;
    HMODULE library = LoadLibrary(QStringLiteral("ChartSetup.dll"), 0, &error);
    ASSERT_TRUE(library) << error.toStdString();
    auto create = reinterpret_cast<PFN_CreateComDialog>(GetProcAddress(library, "CreateComDialog"));
    auto destroy = reinterpret_cast<PFN_DestroyComDialog>(GetProcAddress(library, "DestroyComDialog"));
    ASSERT_TRUE(create && destroy);
    IComDialog* editor = create(u"ChartBox.SysTradeSetDlg.1", nullptr);
    ASSERT_TRUE(editor);
    QPointer<QDialog> object = editor->AsCDialog();
    EXPECT_EQ(editor->SetValuePtr(QStringLiteral("ANY"), nullptr), 1);
    destroy(u"ChartBox.SysTradeSetDlg.1", editor);
    EXPECT_TRUE(object.isNull());
    EXPECT_EQ(create(u"chartbox.systradesetdlg.1", nullptr), nullptr);
    FreeLibrary(library);
}

TEST(ChartSetupEntry, DestroyIgnoresOtherIdsAndNull)
{
    IComDialog* dialog = CreateComDialog(u"ChartBox.ChartSet.1", nullptr);
    ASSERT_TRUE(dialog);
    QPointer<QDialog> object = dialog->AsCDialog();
    DestroyComDialog(u"ChartBox.ChartSet", dialog);
    DestroyComDialog(u"Design.SetColor.1", dialog);
    DestroyComDialog(nullptr, dialog);
    DestroyComDialog(u"ChartBox.ChartSet.1", nullptr);
    EXPECT_FALSE(object.isNull());
    DestroyComDialog(u"ChartBox.ChartSet.1", dialog);
    EXPECT_TRUE(object.isNull());
}

// The answers of the pointer calls: the key, the dialogs and what each answers. Every
// dialog answers 0 to a key it does not know, except those that answer 1 to every set.
TEST(ChartSetupKeys, SetValuePtrAnswersPerDialog)
{
    int object = 0;
    const struct {
        const char16_t* id;
        const char* key;
        int answer;
    } cases[] = {
        // The append dialog takes its keys and answers 0 all the same.
        {u"ChartBox.AppendGraph.1", "SHEET", 0},
        {u"ChartBox.AppendGraph.1", "APPPLICATION", 0},
        {u"ChartBox.AppendGraph.1", "DATASET", 0},
        {u"ChartBox.ChartProperty.1", "SHEET", 1},
        {u"ChartBox.ChartProperty.1", "DATASET", 1},
        {u"ChartBox.ChartProperty.1", "CHARTPROPDATA", 1},
        {u"ChartBox.ChartProperty.1", "SUBFRAME", 0},
        {u"ChartBox.ChartProperty.1", "APPPLICATION", 0},
        {u"ChartBox.XAxisPropertyDlg.1", "SUBFRAME", 1},
        {u"ChartBox.XAxisPropertyDlg.1", "subframe", 0},
        {u"ChartBox.YAxisPropertyDlg.1", "SUBFRAME", 1},
        {u"ChartBox.YAxisPropertyDlg.1", "SHEET", 0},
        {u"ChartBox.MiscSetChartDlg.1", "SUBFRAME", 1},
        {u"ChartBox.MiscSetChartDlg.1", "CHART", 0},
        {u"ChartBox.CandlePatternDlg.1", "SUBFRAME", 1},
        {u"ChartBox.CandlePatternDlg.1", "SHEET", 0},
        // The strategy editor and the user indicator editor answer 1 to every set.
        {u"ChartBox.SysTradeSetDlg.1", "SUBFRAME", 1},
        {u"ChartBox.SysTradeSetDlg.1", "SYSTRADEPROP", 1},
        {u"ChartBox.SysTradeSetDlg.1", "ANYTHING", 1},
        {u"ChartBox.UserIndicator.1", "SUBFRAME", 1},
        {u"ChartBox.UserIndicator.1", "ANYTHING", 1},
        {u"ChartBox.ChartSet.1", "CHART", 1},
        {u"ChartBox.ChartSet.1", "INITPROP", 1},
        {u"ChartBox.ChartSet.1", "SHEET", 0},
        {u"ChartBox.SysTradeWizardDlg.1", "SUBFRAME", 0},
    };
    for (const auto& c : cases) {
        SetupDialog dialog(c.id);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->SetValuePtr(QString::fromLatin1(c.key), &object), c.answer)
            << QString::fromUtf16(c.id).toStdString() << " " << c.key;
    }
}

TEST(ChartSetupKeys, GetCallsAnswerPerDialogAndLeaveUnknownOutsAlone)
{
    // The append dialog: its longs answer 1, its pointer 0 (written all the same).
    {
        SetupDialog append(u"ChartBox.AppendGraph.1");
        for (const char* key : {"ADDTARGET", "YTYPE", "MODALPROPDLG"}) {
            LONG value = 77;
            EXPECT_EQ(append->GetValueLong(QString::fromLatin1(key), value), 1) << key;
            EXPECT_EQ(value, 0) << key;
        }
        void* selected = &selected;
        EXPECT_EQ(append->GetValuePtr(QStringLiteral("SELECTEDPROP"), selected), 0);
        EXPECT_EQ(selected, nullptr);
    }
    // The strategy editor knows no "YTYPE": 0 and the caller's variable unchanged.
    {
        SetupDialog editor(u"ChartBox.SysTradeSetDlg.1");
        LONG value = 77;
        EXPECT_EQ(editor->GetValueLong(QStringLiteral("YTYPE"), value), 0);
        EXPECT_EQ(value, 77);
    }
    // The property dialog keeps the chart line index and reads "APPLICATION" as an input.
    {
        SetupDialog property(u"ChartBox.ChartProperty.1");
        EXPECT_EQ(property->SetValueLong(QStringLiteral("SELECTEDREMARK"), 3), 1);
        LONG remark = -1;
        EXPECT_EQ(property->GetValueLong(QStringLiteral("SELECTEDREMARK"), remark), 1);
        EXPECT_EQ(remark, 3);
        int application = 0;
        void* in = &application;
        EXPECT_EQ(property->GetValuePtr(QStringLiteral("APPLICATION"), in), 1);
        EXPECT_EQ(in, &application) << "an input: the caller's variable is not written";
        EXPECT_EQ(property->SetValueLong(QStringLiteral("ARROWIDX"), 1), 0);
    }
    // The user indicator editor starts from the chart's default user indicator record and
    // copies it into the caller's record (the out-argument names the record itself).
    {
        SetupDialog user(u"ChartBox.UserIndicator.1");
        CChartPropData record;
        EXPECT_EQ(user->GetValuePtr(QStringLiteral("CHARTPROPDATA"), reinterpret_cast<void*&>(record)), 1);
        EXPECT_EQ(record.m_strAnalName, QStringLiteral("UserIndicator"));
    }
    // The candle dialog takes its two numbers and its pattern text.
    {
        SetupDialog candle(u"ChartBox.CandlePatternDlg.1");
        EXPECT_EQ(candle->SetValueLong(QStringLiteral("ARROWIDX"), 4), 1);
        EXPECT_EQ(candle->SetValueLong(QStringLiteral("PATTERNIDX"), 2), 1);
        const QString patterns = QStringLiteral("Hammer1, Doji2");
        EXPECT_EQ(candle->SetValuePtr(QStringLiteral("PATTERNSTRING"), const_cast<QString*>(&patterns)), 1);
        EXPECT_EQ(candle->SetValueLong(QStringLiteral("SELECTEDREMARK"), 1), 0);
    }
}

TEST(ChartSetupKeys, WizardCopiesItsListAndAnswersAnyStringKey)
{
    SetupDialog wizard(u"ChartBox.SysTradeWizardDlg.1");
    QStringList given{QStringLiteral("a"), QStringLiteral("b")};
    EXPECT_EQ(wizard->SetValuePtr(QStringLiteral("LIST"), &given), 1);
    given.clear();
    QStringList out;
    void* target = &out;
    EXPECT_EQ(wizard->GetValuePtr(QStringLiteral("LIST"), target), 1);
    EXPECT_EQ(out, QStringList({QStringLiteral("a"), QStringLiteral("b")})) << "a copy, not the caller's list";
    void* other = &out;
    EXPECT_EQ(wizard->GetValuePtr(QStringLiteral("list"), other), 0);
    QString text = QStringLiteral("old");
    EXPECT_EQ(wizard->GetValueString(QStringLiteral("python"), text), 1);
    EXPECT_EQ(wizard->GetValueString(QStringLiteral("anything"), text), 1);
}

} // namespace
