// The colour dialogs: the palette with "Other...", the colour texts they give back, and
// the colour table's editing.
#include "ColorListBox.h"
#include "ConfigureColorDlg.h"
#include "DesignDialogSupport.h"
#include "SelectColorDlg.h"

#include "ResourceStore/ColorRes.h"
#include "ResourceStore/ResourceFactory.h"
#include "platform/GdiColor.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// The system colour choice, answered by the test.
class ChooserScope {
public:
    // SetColorChooser hands back the chooser it replaces, and the destructor reinstates it, so
    // scopes must end in reverse order. An ASSERT that leaves a test early still runs the
    // destructor. The answer is captured by value, so the stored chooser does not depend on the
    // parameter's lifetime.
    explicit ChooserScope(std::optional<QColor> answer)
        : m_previous(CColorListBox::SetColorChooser([answer](QWidget*, QColor& color) {
              // An empty answer plays a cancelled choice: the result is false and the caller's
              // colour stays untouched.
              if (!answer)
                  return false;
              color = *answer;
              return true;
          }))
    {
    }
    ~ChooserScope() { CColorListBox::SetColorChooser(m_previous); }

private:
    CColorListBox::ColorChooser m_previous;
};

// Runs one dialog from opening to OK and returns the text it gives back. A row of 0 or more picks
// that list row, -1 none and -2 the last one; rows, when not null, receives the list's length.
QString RunSelectColor(const QString& given, int row, std::optional<QColor> chooser, int* rows = nullptr)
{
    ChooserScope scope(chooser);
    // Made here (not through the library) so that it sees the test's colour chooser.
    CDDSelectColor dialog;
    // With an empty text the dialog gets no value at all, rather than an empty one.
    if (!given.isEmpty())
        dialog.SetValueString(QStringLiteral("Color"), given);
    RunModalDialog<CDDSelectColor>(&dialog, [&](CDDSelectColor* d) {
        if (rows)
            *rows = d->GetList()->count();
        // Drops any selection made while the dialog opened, so that row -1 really presses OK with
        // nothing selected.
        d->GetList()->clearSelection();
        // The list has one row more than the palette, so a palette of 16 gives 17 rows and -2
        // becomes 16, the row after the last palette colour.
        if (row == -2)
            row = d->GetList()->count() - 1;
        if (row >= 0)
            d->GetList()->setCurrentRow(row);
        ClickDialogButton(d, IDOK);
    });
    QString text;
    dialog.GetValueString(QString(), text);
    return text;
}

TEST(ColourChoiceDialog, OffersThePaletteAndOtherAndGivesColourTexts)
{
    const CColorPalette& palette = CResourceFactory::GetCachedColor();
    // Index 3 needs at least four colours; the assertion ends the test before at(3) could run out
    // of range.
    ASSERT_GT(palette.GetCount(), 3);
    int rows = 0;
    const int third = palette.GetIDs().at(3);
    // The text carries the colour's id and not its row: if the id at index 3 were 17, the result
    // would be "res:17".
    EXPECT_EQ(RunSelectColor(QString(), 3, std::nullopt, &rows), QStringLiteral("res:%1").arg(third));
    EXPECT_EQ(rows, palette.GetCount() + 1);

    struct Case {
        const char* name;
        QString given;
        int row; // -1 none, -2 "Other..."
        std::optional<QColor> chosen;
        QString result;
    };
    // The first two cases differ on purpose: OK without a selection gives an empty text although
    // one was given, while a cancelled choice keeps the given one.
    const Case cases[] = {
        {"OK without a selection", QStringLiteral("res:3"), -1, std::nullopt, QString()},
        {"Other... cancelled keeps the given text", QStringLiteral("#102030"), -2, std::nullopt,
         QStringLiteral("#102030")},
        {"Other... cancelled without a given text", QString(), -2, std::nullopt, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunSelectColor(c.given, c.row, c.chosen), c.result) << c.name;

    // Other... chosen: the plain colour's text reads back as that colour.
    CColorRes back;
    // The text is read back into a colour instead of being compared, so its spelling is left open
    // here.
    ASSERT_TRUE(back.FromPropertyString(RunSelectColor(QString(), -2, QColor(255, 128, 0))));
    EXPECT_EQ(back.GetColor(), RGB(255, 128, 0));
}

TEST(ColourTableDialog, ColourNamesAreReadInBothForms)
{
    struct Case {
        QString text;
        QColor color; // invalid: unreadable
    };
    // Both readable forms name the same colour, as FF is 255, 80 is 128 and 00 is 0. The others
    // have too few parts, digits outside hex, and a name that QColor itself would accept.
    const Case cases[] = {
        {QStringLiteral("#FF8000"), QColor(255, 128, 0)},
        {QStringLiteral("%255,128,0"), QColor(255, 128, 0)},
        {QStringLiteral("%255,128"), QColor()},
        {QStringLiteral("#GG0000"), QColor()},
        {QStringLiteral("orange"), QColor()},
    };
    // Two invalid colours compare equal, but an invalid one differs from valid black, so a parser
    // falling back to black would fail here.
    for (const Case& c : cases)
        EXPECT_EQ(CConfigureColor::ParseColorName(c.text), c.color) << c.text.toStdString();
}

TEST(ColourTableDialog, RowsAreEditedAndOkGivesTheChosenColour)
{
    const int count = CResourceFactory::GetCachedColor().GetCount();
    ChooserScope chooser(QColor(1, 2, 3));
    CConfigureColor dialog;
    EXPECT_EQ(RunModalDialog<CConfigureColor>(&dialog, [&](CConfigureColor* d) {
                  CColorListBox* list = d->GetList();
                  // Unlike the palette list with "Other...", this one has exactly one row for each
                  // colour.
                  EXPECT_EQ(list->count(), count);
                  EXPECT_EQ(list->GetMode(), 1);
                  // Selecting a row fills the edits; the colour button picks a colour.
                  list->setCurrentRow(2);
                  EXPECT_EQ(d->GetNumberEdit()->text(), QStringLiteral("2"));
                  EXPECT_EQ(d->GetCurrentColor(), list->RowColor(2));
                  // The click is answered by the chooser set above, and 1, 2, 3 come back as
                  // two-digit hex.
                  QTest::mouseClick(d->GetColorButton(), Qt::LeftButton);
                  EXPECT_EQ(d->GetColorNameEdit()->text(), QStringLiteral("#010203"));
                  // A name typed in the other form, then Modify replaces the row in place.
                  d->GetLogicalNameEdit()->setText(QStringLiteral("Mine"));
                  d->GetColorNameEdit()->setText(QStringLiteral("%255,128,0"));
                  // setText does not raise editingFinished, so the signal is sent by hand to have
                  // the typed text read.
                  emit d->GetColorNameEdit()->editingFinished();
                  EXPECT_EQ(d->GetCurrentColor(), QColor(255, 128, 0));
                  QTest::mouseClick(d->GetModifyButton(), Qt::LeftButton);
                  EXPECT_EQ(list->count(), count);
                  // Name and colour text are joined by a tab, and the colour text stays in the
                  // form it was typed in.
                  EXPECT_EQ(list->item(2)->text(), QStringLiteral("Mine\t%255,128,0"));
                  EXPECT_EQ(list->RowColor(2), QColor(255, 128, 0));
                  // Modify with no row selected appends.
                  list->setCurrentRow(-1);
                  QTest::mouseClick(d->GetModifyButton(), Qt::LeftButton);
                  EXPECT_EQ(list->count(), count + 1);
                  list->setCurrentRow(2);
                  ClickDialogButton(d, IDOK);
              }),
              IDOK);
    // The edited row still gives its palette id, not the text of its new colour.
    QString text;
    dialog.GetValueString(QString(), text);
    EXPECT_EQ(text, QStringLiteral("res:%1").arg(CResourceFactory::GetCachedColor().GetIDs().at(2)));
}

} // namespace
