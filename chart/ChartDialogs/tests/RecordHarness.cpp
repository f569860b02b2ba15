/*
 * Supplies the record tests with reference images and a fixed day. The images come from scripts
 * run on first use and are then served from one shared map by case name, while a global test
 * environment sets the data records' clock before the tests and clears it afterwards.
 */
#include "RecordHarness.h"

#include "BuildPaths.h"
#include "ExternalTool.h"

#include "ChartDialogs/PropertyDATA.h"

#include <QMap>
#include <QRegularExpression>

namespace record_tests {

namespace {

const QMap<QByteArray, QByteArray>& images()
{
    // The static's initialiser runs once, at the first lookup, so a script failure is reported in
    // whichever test asks first and is not retried.
    static const QMap<QByteArray, QByteArray> cases = [] {
        QMap<QByteArray, QByteArray> map;
        // The records' own images, and the charts and workspaces made of them.
        for (const char* script : {"property_images.py", "chart_images.py"}) {
            QByteArray error;
            const auto written = runReferenceScript(SourceFile(QString::fromLatin1(script)), &error);
            EXPECT_FALSE(written.isEmpty()) << script << ": " << error.toStdString();
            map.insert(written);
        }
        return map;
    }();
    return cases;
}

// The reference images were written on 5 March 2024: every data record of the tests is
// made on that day.
QDate referenceDay()
{
    return QDate(2024, 3, 5);
}

class ReferenceDay : public ::testing::Environment {
public:
    void SetUp() override { UseReferenceDay(); }
    void TearDown() override { CProperty_DATA::SetClock(nullptr); }
};

// Initialising this variable registers the environment before main runs. GoogleTest takes
// ownership of the object, so nothing here deletes it.
[[maybe_unused]] const auto* const referenceDayEnvironment = ::testing::AddGlobalTestEnvironment(new ReferenceDay);

} // namespace

void UseReferenceDay()
{
    CProperty_DATA::SetClock(referenceDay);
}

QByteArray Image(const char* name)
{
    const auto found = images().constFind(QByteArray(name));
    if (found == images().constEnd()) {
        ADD_FAILURE() << "no reference image " << name;
        return {};
    }
    return *found;
}

QStringList ImageNames(const char* prefix)
{
    // The underscore keeps a prefix from matching a longer record name: "data" finds
    // "data_default" but not "database_default".
    const QByteArray start = QByteArray(prefix) + '_';
    QStringList names;
    for (auto it = images().constBegin(); it != images().constEnd(); ++it) {
        if (it.key().startsWith(start))
            names << QString::fromUtf8(it.key());
    }
    return names;
}

bool StoresBackUnchanged(const QString& name)
{
    // The pattern is anchored at the end: "data_v3" and "data_narrow" match, "data_default" does
    // not.
    static const QRegularExpression older(QStringLiteral("_(v[0-9]+|narrow)$"));
    return !older.match(name).hasMatch();
}

bool LeafOf(const QString& leaf, const QString& field)
{
    if (!leaf.startsWith(field))
        return false;
    // What follows the field name decides: for "notice lines", the leaf "notice lines[0]/level"
    // leaves "[0]/level" and belongs, while "notice lines colour" leaves " colour" and does not.
    const QStringView rest = QStringView(leaf).mid(field.size());
    return rest.isEmpty() || rest == QLatin1String(" count") || rest.startsWith(QLatin1Char('[')) ||
           rest.startsWith(QLatin1Char('/'));
}

} // namespace record_tests
