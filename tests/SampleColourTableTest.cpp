// The colour table of the running terminal, end to end: 0904's Colours... runs the
// application script's ShowColorResource, which opens the colour table dialog over the
// terminal's palette; another resource file chosen there switches the colours of the whole
// terminal (and they stay after Cancel), and the script hears how the dialog was left.
#include "DialogAnswers.h"
#include "SampleRunSupport.h"

#include "ResourceStore/ResourceFactory.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>

#include <functional>

namespace {

// Runs `answer` on the colour table dialog once it shows; `answer` ends it.
void AnswerColourTable(const std::function<void(QDialog*)>& answer, bool& answered)
{
    AnswerNextDialog(QStringLiteral("Configuration Color Resource"), [answer, &answered](QDialog* dialog) {
        answered = true;
        answer(dialog);
    });
}

// The colours of the terminal's palette, in number order.
QList<QColor> PaletteColours()
{
    const CColorPalette& palette = CResourceFactory::GetCachedColor();
    QList<QColor> colours;
    for (int id : palette.GetIDs())
        colours << palette.GetColor(id);
    return colours;
}

TEST(SampleColourTable, AnotherResourceFileRecoloursTheTerminalAndTheScriptHearsOkOrCancel)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen =
        terminal.OpenFromMenu(QStringLiteral("Screens"), QStringLiteral("0904"), QStringLiteral("Web and Tree"));
    ASSERT_TRUE(screen && screen->isVisible());
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    CCtrlBase* colours = form->FindControl(QStringLiteral("colours"));
    CCtrlBase* status = form->FindControl(QStringLiteral("colourStatus"));
    ASSERT_TRUE(colours && colours->GetCtrlWindow() && status);
    const QString startFile = CResourceFactory::GetThemeFile();
    const QList<QColor> startColours = PaletteColours();
    ASSERT_FALSE(startColours.isEmpty());

    // Cancel after a switch to the second resource file.
    int rowsBefore = -1;
    int rowsAfter = -1;
    bool answered = false;
    AnswerColourTable([&](QDialog* dialog) {
        auto* list = dialog->findChild<QListWidget*>();
        auto* files = dialog->findChild<QComboBox*>();
        QAbstractButton* cancel = DialogButtonOf(dialog, QStringLiteral("Cancel"));
        if (!list || !files || !cancel) {
            dialog->done(-1);
            return;
        }
        rowsBefore = list->count();
        // The user steps the "Resource File" list to its next entry.
        files->setFocus();
        QTest::keyClick(files, Qt::Key_Down);
        rowsAfter = list->count();
        cancel->click();
    }, answered);
    QTest::mouseClick(colours->GetCtrlWindow(), Qt::LeftButton, {}, colours->GetCtrlWindow()->rect().center());
    ASSERT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral("colour table 0"); }))
        << TextOf(status).toStdString() << (answered ? "" : " (the dialog never showed)");
    EXPECT_EQ(rowsBefore, startColours.size()) << "one row a palette colour";
    EXPECT_EQ(rowsAfter, PaletteColours().size());
    // The terminal's colours are the second file's now, and stay so after Cancel.
    EXPECT_TRUE(CResourceFactory::GetThemeFile().endsWith(QStringLiteral("I18N/vi/Resource1.xml")))
        << CResourceFactory::GetThemeFile().toStdString() << " (was " << startFile.toStdString() << ")";
    EXPECT_NE(PaletteColours(), startColours);

    // OK (no row chosen) ends it as accepted.
    answered = false;
    AnswerColourTable([](QDialog* dialog) {
        if (QAbstractButton* ok = DialogButtonOf(dialog, QStringLiteral("OK")))
            ok->click();
        else
            dialog->done(-1);
    }, answered);
    QTest::mouseClick(colours->GetCtrlWindow(), Qt::LeftButton, {}, colours->GetCtrlWindow()->rect().center());
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral("colour table 1"); }))
        << TextOf(status).toStdString() << (answered ? "" : " (the dialog never showed)");
}

} // namespace
