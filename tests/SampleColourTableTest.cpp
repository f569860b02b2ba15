// The colour dialogs with the sample: 0904's Colours... runs the application script's
// ShowColorResource, which opens the colour table dialog over the terminal's palette;
// another resource file chosen there switches the colours of the whole terminal (and they
// stay after Cancel), and the script hears how the dialog was left. In the designer, the
// shape's "Painting" fills a cell with the colour chosen in the colour choice dialog.
#include "DialogAnswers.h"
#include "SampleRunSupport.h"

#include "ResourceStore/ResourceFactory.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "Application/Application.h"
#include "CommonKit/ContextMenu.h"
#include "CommonKit/XmlNode.h"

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

// The designer's "Painting" on 0904's holdings table (a shape): the colour choice lists the
// terminal's palette and "Other..."; the chosen colour fills the table's cell under the
// point, as the shape's line array keeps it. Cancel fills nothing.
TEST(SampleColourTable, PaintingAShapesCellFillsItWithThePaletteColourChosen)
{
    TestInstall install;
    ASSERT_TRUE(install.isValid());
    ASSERT_TRUE(CopySample(install));
    ASSERT_TRUE(PrepareInstallation());
    CMessageWindow linkManager({}, LinkManagerProcess::Title());
    IApplication* app = CreateApplication(u"config.xml");
    ASSERT_TRUE(app);
    const QList<int> ids = CResourceFactory::GetCachedColor().GetIDs();
    ASSERT_GT(ids.size(), 3);
    const QColor chosen = CResourceFactory::GetCachedColor().GetColor(ids.at(3));
    const QString fill = QStringLiteral("RGB(%1,%2,%3)]").arg(chosen.red()).arg(chosen.green()).arg(chosen.blue());
    for (const char* button : {"Cancel", "OK"}) {
        SCOPED_TRACE(button);
        ScreenHost host;
        host.resize(920, 600);
        host.show();
        IFormCtrl* form = app->OpenFormFile(host.hwnd(), install.path(QStringLiteral("Form/WebAndTree.xml")), FALSE,
                                            QString(), QString(), nullptr, CXmlNode(), 1);
        ASSERT_TRUE(form && form->GetControlGrapperWnd());
        CCtrlBase* table = form->FindControl(QStringLiteral("tableFrame"));
        ASSERT_TRUE(table);
        const QString before = PropertyOf(table, "AddLineArray");

        CContextMenu menu;
        // The middle cell of the table's first row of holdings (its lines lie at 100 and 200
        // across, 30 and 60 down), in screen coordinates.
        CPoint point = CPoint(CCtrlBase::WidgetOf(form->GetFormHwnd())->mapToGlobal(QPoint(590 + 150, 174 + 45)));
        table->OnContextMenu(&menu, point);
        int command = 0;
        for (int i = 0; i < menu.GetCount(); ++i) {
            if (menu.GetText(i) == QLatin1String("Painting"))
                command = menu.GetCommand(i);
        }
        ASSERT_NE(command, 0) << "the shape's design menu offers painting";
        int rows = -1;
        QString last;
        AnswerNextDialog(QStringLiteral("Select Color"), [&](QDialog* dialog) {
            auto* list = dialog->findChild<QListWidget*>();
            if (list) {
                rows = list->count();
                last = list->count() > 0 ? list->item(list->count() - 1)->text() : QString();
                list->setCurrentRow(3);
            }
            if (QAbstractButton* end = DialogButtonOf(dialog, QString::fromLatin1(button)))
                end->click();
            else
                dialog->done(-1);
        });
        ASSERT_TRUE(menu.Invoke(command, point));
        EXPECT_EQ(rows, ids.size() + 1) << "one row a palette colour, then Other...";
        EXPECT_EQ(last, QStringLiteral("Other..."));
        const QString after = PropertyOf(table, "AddLineArray");
        if (QLatin1String(button) == QLatin1String("OK")) {
            EXPECT_EQ(after.left(before.size()), before);
            EXPECT_TRUE(after.mid(before.size()).endsWith(fill)) << after.toStdString();
        } else {
            EXPECT_EQ(after, before);
        }
        app->CloseForm(form);
    }
    DestroyApplication(app);
    ReleaseInstallation();
}

} // namespace
