// The sample's edit-controls screen (0203) opened for editing by the design host: a click
// selects the quantity field, the Right key moves it one pixel, and the saved form file
// holds the new place while the rest of the screen stays as it was.
#include "BuildPaths.h"
#include "CommonKit/XmlNode.h"
#include "CommonKit/XmlParser.h"
#include "ExternalTool.h"
#include "SampleRunSupport.h"
#include "TestInstall.h"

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

} // namespace
