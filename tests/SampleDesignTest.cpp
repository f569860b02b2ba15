// The sample's edit-controls screen (0203) opened for editing by the design host: a click
// selects the quantity field, the Right key moves it one pixel, and the saved form file
// holds the new place while the rest of the screen stays as it was. The form's right-button
// menu configures and shows the grid, adds guide lines to the sample's default ones, and
// saves the selection as a control template that the template dialog pastes back; in
// tab-order mode clicks number the controls from the start number the prompt took.
#include "BuildPaths.h"
#include "CommonKit/XmlNode.h"
#include "CommonKit/XmlParser.h"
#include "ExternalTool.h"
#include "SampleRunSupport.h"
#include "TestInstall.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// The attribute of the form file's control of that name, or an empty text.
QString ControlAttribute(const QString& path, const QString& name, const QString& attribute)
{
    CXmlParser parser;
    if (!parser.Open(path))
        return {};
    const QList<CXmlNode> found = parser.GetRoot().SelectNodes(QStringLiteral("//*[@Name='%1']").arg(name));
    return found.isEmpty() ? QString() : found.first().GetAttribute(attribute);
}

TEST(SampleDesign, AClickSelectsAnArrowMovesAndTheSavedScreenHoldsTheNewPlace)
{
    TestInstall install;
    ASSERT_TRUE(install.isValid());
    ASSERT_TRUE(CopySample(install));
    const QString screen = install.path(QStringLiteral("Form/EditControls.xml"));
    const QString saved = install.path(QStringLiteral("UserData/EditControlsDesigned.xml"));
    ASSERT_EQ(ControlAttribute(screen, QStringLiteral("qty"), QStringLiteral("Left")), QStringLiteral("100"));

    const ToolRun run = runExternalTool(ProgramFile(QStringLiteral("DesignHost")),
                                        {screen, QStringLiteral("--click"), QStringLiteral("150,117"),
                                         QStringLiteral("--key"), QStringLiteral("Right"), QStringLiteral("--save"),
                                         saved},
                                        {}, 60000);
    ASSERT_TRUE(run.ok()) << run.out.toStdString() << run.err.toStdString();
    const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(lines.mid(0, 2), (QStringList{"SELECTION qty", "MODIFIED 0"}));
    EXPECT_EQ(lines.mid(2, 2), (QStringList{"SELECTION qty", "MODIFIED 1"}));
    EXPECT_TRUE(lines.contains(QStringLiteral("SAVED ") + saved));

    EXPECT_EQ(ControlAttribute(saved, QStringLiteral("qty"), QStringLiteral("Left")), QStringLiteral("101"));
    EXPECT_EQ(ControlAttribute(saved, QStringLiteral("qty"), QStringLiteral("Top")), QStringLiteral("106"));
    EXPECT_EQ(ControlAttribute(saved, QStringLiteral("price"), QStringLiteral("Left")), QStringLiteral("290"));
}

TEST(SampleDesign, TheFormsMenuSetsGridAndGuideLinesAndAControlTemplatePastesBack)
{
    TestInstall install;
    ASSERT_TRUE(install.isValid());
    ASSERT_TRUE(CopySample(install));
    const QString screen = install.path(QStringLiteral("Form/EditControls.xml"));
    const QString menuAt = QStringLiteral("200,200");
    const QStringList actions = {
        screen,
        // The grid dialog is answered with the steps 10 and 12.
        QStringLiteral("--answer"), QStringLiteral("10,12"), QStringLiteral("--menu"), menuAt,
        QStringLiteral("Grid>Configure..."),
        QStringLiteral("--menu"), menuAt, QStringLiteral("Grid>Show/Hide"),
        QStringLiteral("--menu"), menuAt, QStringLiteral("GuideLines>Insert>New Vertical Center"),
        QStringLiteral("--click"), QStringLiteral("150,117"), QStringLiteral("--shift-click"),
        QStringLiteral("300,117"),
        // "APair" sorts before the sample's template, so the template dialog offers it first.
        QStringLiteral("--save-as"), QStringLiteral("APair.xml"), QStringLiteral("--menu"), menuAt,
        QStringLiteral("Template>Save selected as control template"),
        QStringLiteral("--key"), QStringLiteral("Delete"),
        QStringLiteral("--answer"), QString(), QStringLiteral("--paste-template"),
        QStringLiteral("--menu"), menuAt, QStringLiteral("GuideLines>RemoveAll")};
    const ToolRun run = runExternalTool(ProgramFile(QStringLiteral("DesignHost")), actions, {}, 60000);
    ASSERT_TRUE(run.ok()) << run.out.toStdString() << run.err.toStdString();
    const QString out = QString::fromUtf8(run.out);
    const QStringList grid = out.split(QLatin1Char('\n')).filter(QStringLiteral("GRID "));
    // The sample's default guide lines (4 and -4 on both axes) are there from the start.
    EXPECT_EQ(grid, (QStringList{QStringLiteral("GRID 10,12 SHOWN 0 GUIDELINES 2,2 SHOWN 1"),
                                 QStringLiteral("GRID 10,12 SHOWN 1 GUIDELINES 2,2 SHOWN 1"),
                                 QStringLiteral("GRID 10,12 SHOWN 1 GUIDELINES 3,2 SHOWN 1"),
                                 QStringLiteral("GRID 10,12 SHOWN 1 GUIDELINES 3,2 SHOWN 1"),
                                 QStringLiteral("GRID 10,12 SHOWN 1 GUIDELINES 0,0 SHOWN 1")}))
        << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("ANSWERED Grid Configuration"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("ANSWERED Template Select"))) << out.toStdString();
    // The deleted pair comes back from its template, selected, the price field primary.
    EXPECT_TRUE(out.contains(QStringLiteral("PASTE TEMPLATE 1\nSELECTION qty price\nMODIFIED 1")))
        << out.toStdString();

    // The template lands in the sample's template folder as UTF-16 XML of the two fields.
    QFile file(install.path(QStringLiteral("Data/Template/Controls/APair.xml")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_TRUE(bytes.startsWith("\xFF\xFE"));
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2),
                                            (bytes.size() - 2) / 2);
    EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<UserControl>\n")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("</UserControl>"))) << text.toStdString();
    EXPECT_LT(text.indexOf(QStringLiteral("Name=\"qty\"")), text.indexOf(QStringLiteral("Name=\"price\"")));
    EXPECT_GT(text.indexOf(QStringLiteral("Name=\"qty\"")), 0);
    EXPECT_FALSE(text.contains(QStringLiteral("Name=\"account\"")));
}

TEST(SampleDesign, TabOrderClicksNumberTheControlsFromTheStartNumberGiven)
{
    TestInstall install;
    ASSERT_TRUE(install.isValid());
    ASSERT_TRUE(CopySample(install));
    const QString screen = install.path(QStringLiteral("Form/EditControls.xml"));
    const QString saved = install.path(QStringLiteral("UserData/EditControlsTabs.xml"));
    ASSERT_EQ(ControlAttribute(screen, QStringLiteral("qty"), QStringLiteral("TabOrder")), QStringLiteral("2"));
    const QString menuAt = QStringLiteral("200,200");
    const ToolRun run = runExternalTool(
        ProgramFile(QStringLiteral("DesignHost")),
        {screen, QStringLiteral("--answer"), QStringLiteral("5"), QStringLiteral("--menu"), menuAt,
         QStringLiteral("SetStartTabOrder..."), QStringLiteral("--menu"), menuAt, QStringLiteral("ShowTabOrder"),
         QStringLiteral("--click"), QStringLiteral("300,117"), QStringLiteral("--click"), QStringLiteral("150,117"),
         QStringLiteral("--save"), saved},
        {}, 60000);
    ASSERT_TRUE(run.ok()) << run.out.toStdString() << run.err.toStdString();
    const QString out = QString::fromUtf8(run.out);
    EXPECT_TRUE(out.contains(QStringLiteral("ANSWERED Prompt"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("MENU ShowTabOrder CHOSEN"))) << out.toStdString();
    // The clicks number, they select nothing.
    EXPECT_FALSE(out.contains(QStringLiteral("SELECTION qty"))) << out.toStdString();
    EXPECT_EQ(ControlAttribute(saved, QStringLiteral("price"), QStringLiteral("TabOrder")), QStringLiteral("5"));
    EXPECT_EQ(ControlAttribute(saved, QStringLiteral("qty"), QStringLiteral("TabOrder")), QStringLiteral("6"));
    EXPECT_EQ(ControlAttribute(saved, QStringLiteral("account"), QStringLiteral("TabOrder")),
              ControlAttribute(screen, QStringLiteral("account"), QStringLiteral("TabOrder")));
}

} // namespace
