/*
 * Tries the layer checker on a small fixture tree, then holds the project's own tree to the same
 * rules. The table kUses lists uses in the fixture tree that must be found, with their layers, and
 * uses that must not. The first test compares table and findings in both directions, the second
 * fixes the wording of the messages, and the last two scan the sources below RootFile. The table
 * and the fixture files belong together: a change to one usually needs a change to the other.
 */
#include "BuildPaths.h"
#include "LayerCheck.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <iterator>

namespace {

QList<LayerFinding> FixtureFindings()
{
    return FindLayerViolations(SourceFile(QStringLiteral("fixtures/tree")));
}

// A use in the fixture tree, by its file and what it includes or links; the layers are
// those of the finding it makes, or empty for a use the layers allow.
struct Use {
    const char* name;
    const char* file;
    // Spelled exactly as in the fixture file, since a finding keeps that text.
    // "../../../data/Delta/src/DeltaParts.h" and "DeltaParts.h" lead to the same header but need a
    // row each.
    const char* used;
    const char* userLayer;
    const char* usedLayer;
};

const Use kUses[] = {
    {"upward include", "support/Gamma/src/Gamma.cpp", "Delta/Delta.h", "support", "data"},
    {"upward include by a relative path", "support/Gamma/src/Gamma.cpp", "../../../data/Delta/src/DeltaParts.h",
     "support", "data"},
    {"upward include through the other's src", "support/Gamma/src/Gamma.cpp", "DeltaParts.h", "support", "data"},
    {"upward link", "support/Gamma/CMakeLists.txt", "Delta", "support", "data"},
    {"sideways include", "net/Alpha/src/Alpha.cpp", "Beta/Beta.h", "net", "chart"},
    {"sideways link", "net/Alpha/CMakeLists.txt", "Beta", "net", "chart"},
    {"interfaces including the runtime above them", "runtime/RuntimeInterfaces/include/RuntimeInterfaces/IForm.h",
     "Forms/Form.h", "runtime/RuntimeInterfaces", "runtime"},
    {"product including test support", "data/Delta/src/Delta.cpp", "FakeThing.h", "data", "testing"},
    {"product linking test support", "data/Delta/CMakeLists.txt", "KavraFakes", "data", "testing"},
    {"downward include", "data/Delta/src/Delta.cpp", "Gamma/Gamma.h", "", ""},
    {"downward link", "data/Delta/CMakeLists.txt", "Gamma", "", ""},
    {"runtime including its interfaces", "runtime/Forms/include/Forms/Form.h", "RuntimeInterfaces/IForm.h", "", ""},
    {"runtime linking its interfaces", "runtime/Forms/CMakeLists.txt", "RuntimeInterfaces", "", ""},
    {"chart including support", "chart/Beta/src/Beta.cpp", "Gamma/Gamma.h", "", ""},
    {"own private header", "data/Delta/src/Delta.cpp", "DeltaParts.h", "", ""},
    {"system header", "support/Gamma/src/Gamma.cpp", "QString", "", ""},
    {"tests include anything", "support/Gamma/tests/GammaTest.cpp", "Delta/Delta.h", "", ""},
    {"tests link anything", "support/Gamma/tests/CMakeLists.txt", "Delta", "", ""},
};

} // namespace

TEST(Checker, ReportsEveryUseAgainstTheLayersAndNoOther)
{
    const QList<LayerFinding> findings = FixtureFindings();
    for (const Use& use : kUses) {
        // A list rather than a yes or no, so that a use reported twice fails just like one that is
        // not reported.
        QStringList layers;
        for (const LayerFinding& f : findings)
            if (f.file == QLatin1String(use.file) && f.used == QLatin1String(use.used))
                layers << f.userLayer + QStringLiteral(" -> ") + f.usedLayer;
        const QStringList expected =
            *use.userLayer ? QStringList{QStringLiteral("%1 -> %2").arg(use.userLayer, use.usedLayer)} : QStringList{};
        EXPECT_EQ(layers, expected) << use.name;
    }
    // The other direction: a finding that no row names fails, so a new forbidden use in the
    // fixture tree needs its own row.
    for (const LayerFinding& f : findings) {
        const bool listed = std::any_of(std::begin(kUses), std::end(kUses), [&](const Use& use) {
            return f.file == QLatin1String(use.file) && f.used == QLatin1String(use.used);
        });
        EXPECT_TRUE(listed) << "unexpected: " << f.Text().toStdString();
    }
}

TEST(Checker, MessageNamesTheFileLineUseAndBothLayers)
{
    QStringList texts;
    for (const LayerFinding& f : FixtureFindings())
        texts << f.Text();
    // The 3 here and the 4 below are line numbers in the fixture files; a line added above the use
    // there changes the expected text.
    EXPECT_TRUE(texts.contains(QStringLiteral(
        "support/Gamma/src/Gamma.cpp:3: includes \"Delta/Delta.h\" of data/Delta, but support may not use data")))
        << texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(texts.contains(
        QStringLiteral("support/Gamma/CMakeLists.txt:4: links Delta of data/Delta, but support may not use data")))
        << texts.join(QLatin1Char('\n')).toStdString();
}

TEST(Tree, IncludesAndLinksFollowTheLayers)
{
    // All messages are gathered before the check, so one failing run shows the whole list.
    QStringList texts;
    for (const LayerFinding& f : FindLayerViolations(RootFile(QString())))
        texts << f.Text();
    EXPECT_TRUE(texts.isEmpty()) << texts.join(QLatin1Char('\n')).toStdString();
}

// Qt's waiting checks report to QTest's log, which never runs under GoogleTest: a test
// source that waits with QTRY_ takes the versions that report to GoogleTest.
TEST(Tree, QtWaitingChecksReportToGoogleTest)
{
    const QDir root(RootFile(QString()));
    QStringList silent;
    QDirIterator it(root.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = root.relativeFilePath(path);
        // Tests the path relative to the root, so the location of the checkout plays no part. The
        // prefix covers build/ as well as a name like build-debug/, but only at the top of the
        // tree.
        if (relative.startsWith(QLatin1String("build")) || relative.startsWith(QLatin1String("testing/TestMain/"))
            || relative.startsWith(QLatin1Char('.')))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = file.readAll();
        // Searches plain text, comments and strings included. This file does not match itself,
        // because a bracket follows QTRY_ in the pattern; a full macro call with its parenthesis
        // written in a comment here would match and make the test name this file.
        static const QRegularExpression use(QStringLiteral("QTRY_[A-Z_]+\\("));
        if (QString::fromUtf8(text).contains(use) && !text.contains("#include \"TestMain/QtTry.h\""))
            silent << relative;
    }
    EXPECT_TRUE(silent.isEmpty()) << silent.join(QLatin1Char('\n')).toStdString();
}
