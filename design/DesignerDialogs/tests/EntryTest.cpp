// The library's entry: the ten ids compared exactly, in table order.
#include "DesignDialogSupport.h"

#include <QPointer>

namespace {

TEST(DesignerDialogsEntry, MakesTheDialogsByTheirExactIds)
{
    struct Case {
        const char16_t* id;
        bool made;
    };
    // The last three ids differ in letter case, in the final number and in the whole name, so a
    // looser comparison would show up.
    const Case cases[] = {
        {u"Design.SelectColor.1", true},        {u"Design.TemplateSelectDialog.1", true},
        {u"Design.RequestGenDlg.1", true},      {u"Design.ListBoxSelDlg.1", true},
        {u"Design.GridConfiguration.1", true},  {u"Design.RecordInform.1", true},
        {u"Design.Binding.1", true},            {u"Design.MenuRightsManagementDlg.1", true},
        {u"Design.StrFormat.1", true},          {u"Design.SetColor.1", true},
        {u"design.binding.1", false},           {u"Design.Binding.2", false},
        {u"Runtime.FormDialog.1", false},
    };
    for (const Case& c : cases) {
        IComDialog* first = CreateComDialog(c.id, nullptr);
        // Made while the first still exists; a shared instance would give equal pointers.
        IComDialog* second = CreateComDialog(c.id, nullptr);
        EXPECT_EQ(first != nullptr, c.made) << QString::fromUtf16(c.id).toStdString();
        if (first) {
            EXPECT_NE(first, second) << "a fresh dialog each time";
        }
        // For the ids that make nothing, both pointers are null here, so the call has to accept
        // null as well.
        DestroyComDialog(c.id, first);
        DestroyComDialog(c.id, second);
    }
    EXPECT_EQ(CreateComDialog(nullptr, nullptr), nullptr);
}

TEST(DesignerDialogsEntry, AnyOfTheTenIdsDeletesAnyDialogAndOtherIdsNone)
{
    IComDialog* dialog = CreateComDialog(u"Design.Binding.1", nullptr);
    ASSERT_TRUE(dialog);
    // A QPointer turns null when its object is deleted, so it can still be asked after the
    // destroy, when the plain pointer dangles.
    QPointer<QDialog> object = dialog->AsCDialog();
    DestroyComDialog(u"Design.Unknown.1", dialog);
    DestroyComDialog(u"Design.SetColor.1", nullptr);
    EXPECT_FALSE(object.isNull());
    // Not the id the dialog was made with: it only has to be one the library knows.
    DestroyComDialog(u"Design.StrFormat.1", dialog);
    EXPECT_TRUE(object.isNull());
}

} // namespace
