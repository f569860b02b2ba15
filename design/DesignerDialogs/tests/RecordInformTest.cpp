/*
 * Runs the record dialog modally over records of a small request definition and compares the
 * record before and after. Each test loads its own source, sets up a record, passes it to the
 * dialog and drives the controls from a steps function that has to end the dialog itself. The
 * cases of a test share one record, so what one case stores is the starting state of the next. The
 * last test also answers a second modal dialog that opens on top of the first.
 */
#include "DesignDialogSupport.h"
#include "FieldSelectDialog.h"
#include "RecordInform.h"
#include "RecordLayoutFixture.h"
#include "TreeListCtrl.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// The record dialog made through the library's entry, over record `index` of the
// fixture's input list, run with the steps; the modal result.
int RunRecordDialog(RecordLayoutSource& source, CRecordInfo* record, const std::function<void(CRecordInform*)>& steps)
{
    // The dialog lives only for this call, so the record is free to be checked or reused once the
    // function returns.
    DesignDialog dialog(u"Design.RecordInform.1");
    EXPECT_EQ(dialog->SetValuePtr(QStringLiteral("record"), record), 1);
    // Null under the capitalised name is answered with 1 as well, and the record passed just
    // before stays in use, as the name shown by the first test proves.
    EXPECT_EQ(dialog->SetValuePtr(QStringLiteral("Record"), nullptr), 1);
    return dialog.RunModal<CRecordInform>(steps);
}

TEST(RecordLayoutDialog, OpensWithTheRecordsSettings)
{
    RecordLayoutSource source;
    source.Load();
    struct Case {
        int kind;
        int mode;
        int fixed;
        const char* mode_text;
        const char* length;
    };
    // Mode 2 shows the fixed length, mode 3 shows nothing although 48 is set, and mode 1 shows
    // nothing because the name alone does not count without a size field.
    const Case cases[] = {
        {0, 2, 48, "Fixed", "48"},
        {1, 3, 48, "Until End", ""},
        {1, 1, 0, "Field", ""}, // no size field set
    };
    for (const Case& c : cases) {
        CRecordInfo* record = source.Input(1);
        record->m_nRecordKind = c.kind;
        record->m_nLengthMode = c.mode;
        record->m_nFixedLength = c.fixed;
        // Set in every case, so an empty length box in mode 1 proves that the missing field
        // pointer decides and not a missing name.
        record->m_strSizeFieldName = QStringLiteral("in0.qty");
        RunRecordDialog(source, record, [&](CRecordInform* d) {
            EXPECT_EQ(d->GetLengthModeList()->count(), 5);
            EXPECT_EQ(d->GetLengthModeList()->currentText(), QString::fromUtf8(c.mode_text));
            EXPECT_TRUE(d->GetKindButton(c.kind)->isChecked());
            // There are two kinds, 0 and 1, so 1 - kind is the other button.
            EXPECT_FALSE(d->GetKindButton(1 - c.kind)->isChecked());
            EXPECT_EQ(d->GetNameEdit()->text(), QStringLiteral("in1"));
            EXPECT_EQ(d->GetSizeFieldEdit()->text(), QString::fromUtf8(c.length));
            ClickDialogButton(d, IDCANCEL);
        });
        // Cancel leaves the record's mode as it was.
        EXPECT_EQ(record->m_nLengthMode, c.mode);
    }
}

TEST(RecordLayoutDialog, OkStoresTheChoicesByLengthMode)
{
    RecordLayoutSource source;
    source.Load();
    CRecordInfo* record = source.Output(0);
    struct Case {
        int mode;
        const char* text;
        int fixed;
        IField* sizeField;
        const char* sizeName;
    };
    // The second field of in0, an input record, while the edited record is an output: a size field
    // may belong to another record of the same source.
    IField* qty = source.Input(0)->GetField(1);
    // The cases run in order on one record. "12abc" stores its leading number 12. Choosing in0.qty
    // sets field and name and keeps the 12. An unknown name clears the field but keeps the old
    // name. "x" in mode 2 has no leading digits and stores 0, again leaving the name alone.
    const Case cases[] = {
        {2, "12abc", 12, nullptr, ""},
        {1, "in0.qty", 12, qty, "in0.qty"},
        {1, "in0.nothing", 12, nullptr, "in0.qty"},
        {2, "x", 0, nullptr, "in0.qty"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunRecordDialog(source, record,
                                  [&](CRecordInform* d) {
                                      d->GetLengthModeList()->setCurrentIndex(c.mode);
                                      d->GetKindButton(1)->setChecked(true);
                                      d->GetNameEdit()->setText(QStringLiteral("rows"));
                                      d->GetSizeFieldEdit()->setText(QString::fromUtf8(c.text));
                                      ClickDialogButton(d, IDOK);
                                  }),
                  1);
        EXPECT_EQ(record->m_nLengthMode, c.mode) << c.text;
        EXPECT_EQ(record->m_nRecordKind, 1);
        EXPECT_EQ(record->m_strName, QStringLiteral("rows"));
        EXPECT_EQ(record->m_nFixedLength, c.fixed) << c.text;
        EXPECT_EQ(record->m_pSizeField, c.sizeField) << c.text;
        EXPECT_EQ(record->m_strSizeFieldName, QString::fromUtf8(c.sizeName)) << c.text;
    }
}

TEST(RecordLayoutDialog, TheChooseButtonFillsTheLengthBoxFromTheOwnersFields)
{
    RecordLayoutSource source;
    source.Load();
    for (bool accept : {false, true}) {
        RunRecordDialog(source, source.Output(0), [&](CRecordInform* d) {
            d->GetSizeFieldEdit()->setText(QStringLiteral("typed"));
            // The chooser runs its own modal loop; it is answered once it shows.
            QTimer poll;
            // OnChooseField does not return until the chooser closes, so the answer has to come
            // from a timer that fires inside the chooser's own event loop.
            poll.setInterval(10);
            QObject::connect(&poll, &QTimer::timeout, d, [&poll, accept] {
                for (QWidget* widget : QApplication::topLevelWidgets()) {
                    auto* chooser = dynamic_cast<CFieldSelectDialog*>(widget);
                    if (chooser && chooser->isVisible() && chooser->GetFieldList()) {
                        // The timer stops before the click, so a later tick cannot answer a second
                        // time.
                        poll.stop();
                        chooser->GetFieldList()->SelectRow(2);
                        ClickDialogButton(chooser, accept ? IDOK : IDCANCEL);
                        // The widget list was taken before the click that closes the chooser, so
                        // its pointers are not used any further.
                        return;
                    }
                }
            });
            poll.start();
            // Blocks until the timer has answered. OK replaces the typed text with the name from
            // row 2, and Cancel leaves "typed" in the box.
            d->OnChooseField();
            EXPECT_EQ(d->GetSizeFieldEdit()->text(), accept ? QStringLiteral("in0.qty") : QStringLiteral("typed"));
            ClickDialogButton(d, IDCANCEL);
        });
    }
}

} // namespace
