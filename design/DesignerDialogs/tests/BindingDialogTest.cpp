// The binding dialog: current bindings shown, fields listed per record, fields dropped
// on items, Delete, Enter, and what OK and Cancel write back.
#include "BindingDialog.h"
#include "DesignDialogSupport.h"
#include "TreeListCtrl.h"

#include "FakeDataSource.h"
#include "FakeFormCtrl.h"
#include "FormControls/CtrlBase.h"
#include "RuntimeInterfaces/IBindable.h"

#include <QComboBox>
#include <QHash>
#include <QMimeData>

namespace {

// A control's items and their fields; records every change.
class RecordingBindable : public IBindable {
public:
    // An item without an entry reads as a null field, which is how an unbound item looks to the
    // dialog.
    QHash<QString, IField*> binds;
    // Kept in call order, so comparing the whole list checks the order of the writes as well as
    // their content.
    QStringList calls;

    void SetDataSource(IDataSource*) override {}
    int GetBindables(CBindInfo&) override { return 1; }
    int SetBind(IDataSource*) override { return 0; }
    int SetBind(const QString& item, IField* field) override
    {
        // A null field is recorded with nothing after the "=", so it stays distinguishable from a
        // delete.
        calls << QStringLiteral("set %1=%2").arg(item, field ? field->GetFieldFullName() : QString());
        binds[item] = field;
        return 1;
    }
    IField* GetBind(const QString& item) override { return binds.value(item); }
    int DeleteBind(IDataSource*) override { return 0; }
    int DeleteBind(IField*) override { return 0; }
    int DeleteBind(const QString& item) override
    {
        calls << QStringLiteral("delete %1").arg(item);
        binds.remove(item);
        return 1;
    }
    void UpdateBinded() override {}
    void UpdateRealBinded(int, const char*, int) override {}
    void UpdateRealTimer() override {}
    int IsNeedUpdate() override { return 0; }
    void BeforeUpdate() override {}
};

// A data-source control of the form: found by name, answering its data source.
class SourceControl : public CCtrlBase {
public:
    // Control and source share one name: the form finds the control by it, and full field names
    // such as "ds1.Out.price" begin with it.
    explicit SourceControl(const QString& name) : source(name) { SetName(name); }
    IDataSource* AsDataSource() override { return &source; }
    FakeDataSource source;
};

// Answers with the list the test holds, so a test can clear `sources` to get a form without data
// sources.
class SourcesForm : public FakeFormCtrl {
public:
    QList<IDataSource*> sources;
    void GetDataSource(QList<IDataSource*>* list) override { *list = sources; }
};

// Two sources and three items, of which Price and Name start bound and Volume does not. The dialog
// receives pointers to these members, so they have to outlive it; the tests keep their dialog as a
// local for that.
class BindingDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The last argument false makes an input record. Out and Quote leave it at its default,
        // and the dialog shows Out as an output record.
        ds1.source.AddRecord(QStringLiteral("In"), {QStringLiteral("code"), QStringLiteral("qty")}, false);
        ds1.source.AddRecord(QStringLiteral("In2"), {QStringLiteral("x")}, false);
        ds1.source.AddRecord(QStringLiteral("Out"), {QStringLiteral("price"), QStringLiteral("name")});
        // The binding name is what puts "Price" before "[price]" in the field list; fields without
        // one show only the brackets.
        ds1.source.Field(QStringLiteral("Out"), QStringLiteral("price"))->SetBindingName(QStringLiteral("Price"));
        ds2.source.AddRecord(QStringLiteral("Quote"), {QStringLiteral("last")});
        form.controls.insert(QStringLiteral("ds1"), &ds1);
        form.controls.insert(QStringLiteral("ds2"), &ds2);
        form.sources = {&ds1.source, &ds2.source};
        bindable.binds[QStringLiteral("Price")] = ds1.source.Field(QStringLiteral("Out"), QStringLiteral("price"));
        bindable.binds[QStringLiteral("Name")] = ds1.source.Field(QStringLiteral("Out"), QStringLiteral("name"));
    }
    // Hands over the values before the dialog runs. Without a form it gets the single source ds1
    // instead, and so has no way to look up a control by name.
    void Give(DesignDialog& dialog, bool withForm = true)
    {
        dialog->SetValuePtr(QStringLiteral("BINDABLE"), &bindable);
        dialog->SetValuePtr(QStringLiteral("STRINGS"), &names);
        if (withForm)
            dialog->SetValuePtr(QStringLiteral("FORMCTRL"), &form);
        else
            dialog->SetValuePtr(QStringLiteral("DATASOURCE"), &ds1.source);
    }
    // Reads shown rows only; a node hidden under a collapsed parent would be missing from the
    // result.
    static QStringList Column(CTreeListCtrl* list, int column)
    {
        QStringList texts;
        for (int row = 0; row < list->GetRowCount(); ++row)
            texts << list->GetRowText(row, column);
        return texts;
    }
    // Calls the drop handler directly, with no real drag. The centre of the row's rectangle is in
    // viewport coordinates, which is what OnDrop looks the row up by, so the row must exist and be
    // visible.
    static void Drop(CTreeListCtrl* list, int row, const QString& text)
    {
        QMimeData data;
        data.setData(CTreeListCtrl::kDropMimeType, text.toUtf8());
        list->OnDrop(list->viewport(), &data, DROPEFFECT_COPY,
                     CPoint(list->visualItemRect(list->topLevelItem(row)).center()));
    }

    SourceControl ds1{QStringLiteral("ds1")};
    SourceControl ds2{QStringLiteral("ds2")};
    SourcesForm form;
    RecordingBindable bindable;
    // The item list has a heading in row 0, so these names stand in rows 1, 2 and 3.
    QStringList names{QStringLiteral("Price"), QStringLiteral("Name"), QStringLiteral("Volume")};
};

TEST_F(BindingDialog, ListsTheItemsWithTheirFieldsAndTheRecordsOfTheFirstSource)
{
    DesignDialog dialog(u"Design.Binding.1");
    Give(dialog);
    EXPECT_EQ(dialog.RunModal<CBindingDialog>([](CBindingDialog* d) {
                  EXPECT_EQ(Column(d->GetBindableList(), 0), QStringList({"Bindables", "Price", "Name", "Volume"}));
                  EXPECT_EQ(Column(d->GetBindableList(), 1),
                            QStringList({"", "ds1.Out.price", "ds1.Out.name", ""}));
                  // Two input records, then the output record, each followed by its fields.
                  EXPECT_EQ(Column(d->GetFieldList(), 0),
                            QStringList({"input record", "[code]", "[qty]", "input record", "[x]", "output record",
                                         "Price[price]", "[name]"}));
                  EXPECT_EQ(Column(d->GetFieldList(), 1),
                            QStringList({"In", "ds1.In.code", "ds1.In.qty", "In2", "ds1.In2.x", "Out",
                                         "ds1.Out.price", "ds1.Out.name"}));
                  EXPECT_EQ(d->GetSourceCombo()->count(), 2);
                  // Record rows start no drag; field rows carry the full name.
                  EXPECT_EQ(d->DragTextOfRow(0), QString());
                  // Row 5 is the heading of the output record, after two input records with two
                  // fields and one field.
                  EXPECT_EQ(d->DragTextOfRow(5), QString());
                  EXPECT_EQ(d->DragTextOfRow(6), QStringLiteral("ds1.Out.price"));

                  // Another data source: its records replace the list.
                  d->GetSourceCombo()->setCurrentIndex(1);
                  // Changing the index from code does not emit activated, which Qt sends only for
                  // a choice by the user, so the test emits it.
                  emit d->GetSourceCombo()->activated(1);
                  EXPECT_EQ(Column(d->GetFieldList(), 1), QStringList({"Quote", "ds2.Quote.last"}));
                  ClickDialogButton(d, IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_TRUE(bindable.calls.isEmpty()) << "Cancel writes nothing";
}

TEST_F(BindingDialog, OkWritesDroppedFieldsAndDeletesClearedOnes)
{
    DesignDialog dialog(u"Design.Binding.1");
    Give(dialog);
    EXPECT_EQ(dialog.RunModal<CBindingDialog>([&](CBindingDialog* d) {
                  CTreeListCtrl* items = d->GetBindableList();
                  // Name cleared with Delete, Volume gets a dropped field, Price another.
                  items->setFocus();
                  items->clearSelection();
                  // Row 2 is Name; Delete acts on the selected row and empties its field text.
                  items->SelectRow(2);
                  QTest::keyClick(items, Qt::Key_Delete);
                  EXPECT_EQ(items->GetRowText(2, 1), QString());
                  // This field belongs to the source the combo box is not showing, so OK has to
                  // find it through the form.
                  Drop(items, 3, QStringLiteral("ds2.Quote.last"));
                  Drop(items, 1, QStringLiteral("ds1.In.qty"));
                  // Enter neither closes the dialog nor reaches a list.
                  QTest::keyClick(items, Qt::Key_Return);
                  EXPECT_TRUE(d->isVisible());
                  ClickDialogButton(d, IDOK);
              }),
              IDOK);
    // The writes follow the order of the item names, not of the edits: Volume was dropped before
    // Price but is written last.
    EXPECT_EQ(bindable.calls, QStringList({"set Price=ds1.In.qty", "delete Name", "set Volume=ds2.Quote.last"}));
}

// Each case puts one text on Price and leaves Volume empty, so "delete Volume" appears every time.
// Neither a full field name nor a text without a dot leads to a set call, because no form is there
// to resolve it; only the empty text touches Price.
TEST_F(BindingDialog, WithoutAFormOnlyClearedItemsChange)
{
    struct Case {
        const char* name;
        QString dropped; // onto Price
        QStringList calls;
    };
    const Case cases[] = {
        {"a field name keeps the binding without a form", QStringLiteral("ds1.In.code"), {"delete Volume"}},
        {"a text without a dot changes nothing", QStringLiteral("nodot"), {"delete Volume"}},
        {"an empty text deletes", QString(), {"delete Price", "delete Volume"}},
    };
    for (const Case& c : cases) {
        bindable.calls.clear();
        // The empty text really removes Price from the map, so the binding is put back to keep the
        // cases independent of their order.
        bindable.binds[QStringLiteral("Price")] = ds1.source.Field(QStringLiteral("Out"), QStringLiteral("price"));
        DesignDialog dialog(u"Design.Binding.1");
        Give(dialog, false);
        dialog.RunModal<CBindingDialog>([&](CBindingDialog* d) {
            CTreeListCtrl* items = d->GetBindableList();
            items->SetItemText(items->NodeOfRow(1), 1, c.dropped);
            // Name gets the text of the field it is already bound to, and no call is expected for
            // it.
            items->SetItemText(items->NodeOfRow(2), 1, QStringLiteral("ds1.Out.name"));
            ClickDialogButton(d, IDOK);
        });
        EXPECT_EQ(bindable.calls, c.calls) << c.name;
    }
}

// The item names are handed over too, yet the item list stays empty. OK then writes nothing, not
// even a delete for the unbound Volume, unlike the run with a source but no form.
TEST_F(BindingDialog, AFormWithoutDataSourcesLeavesEverythingEmpty)
{
    // SetUp filled this list. The controls remain registered by name, so only the list of sources
    // is empty.
    form.sources.clear();
    DesignDialog dialog(u"Design.Binding.1");
    dialog->SetValuePtr(QStringLiteral("BINDABLE"), &bindable);
    dialog->SetValuePtr(QStringLiteral("STRINGS"), &names);
    dialog->SetValuePtr(QStringLiteral("FORMCTRL"), &form);
    dialog.RunModal<CBindingDialog>([](CBindingDialog* d) {
        EXPECT_EQ(d->GetSourceCombo()->count(), 0);
        EXPECT_EQ(d->GetBindableList()->GetRowCount(), 0);
        EXPECT_EQ(d->GetFieldList()->GetRowCount(), 0);
        ClickDialogButton(d, IDOK);
    });
    EXPECT_TRUE(bindable.calls.isEmpty());
}

} // namespace
