#pragma once

// What the task page tests share: chart folders with definition lists encoded by iconv
// (CP949, or UTF-16LE with its mark) and read back by Python's configparser, a chart
// window that is a real widget and records what is added to it, and a control double.

#include "ExternalTool.h"
#include "FakeChartFrame.h"
#include "TaskPage.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

enum class FixtureEncoding { Cp949, Utf16 };

// The text (lines joined with CR LF) as iconv encodes it; UTF-16LE starts with its mark.
inline QByteArray IconvEncode(const QStringList& lines, FixtureEncoding encoding)
{
    QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    if (encoding == FixtureEncoding::Utf16)
        text.prepend(QChar(0xFEFF));
    QProcess iconv;
    iconv.start(QStringLiteral("iconv"), {QStringLiteral("-f"), QStringLiteral("UTF-8"), QStringLiteral("-t"),
                                          encoding == FixtureEncoding::Utf16 ? QStringLiteral("UTF-16LE")
                                                                             : QStringLiteral("CP949")});
    iconv.waitForStarted();
    iconv.write(text.toUtf8());
    iconv.closeWriteChannel();
    iconv.waitForFinished();
    return iconv.exitCode() == 0 ? iconv.readAllStandardOutput() : QByteArray();
}

inline void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

inline void WriteFixture(const QString& path, const QStringList& lines, FixtureEncoding encoding)
{
    const QByteArray bytes = IconvEncode(lines, encoding);
    ASSERT_FALSE(bytes.isEmpty()) << "iconv failed";
    WriteBytes(path, bytes);
}

// Section -> key -> value as configparser reads the file in that encoding.
using ParsedIni = QMap<QString, QMap<QString, QString>>;
inline ParsedIni ReadByConfigparser(const QString& path, FixtureEncoding encoding)
{
    const QString script = QStringLiteral(
        "import configparser, json, sys\n"
        "cp = configparser.ConfigParser(interpolation=None, strict=False)\n"
        "cp.optionxform = str\n"
        "with open(sys.argv[1], encoding=sys.argv[2]) as f:\n"
        "    cp.read_file(f)\n"
        "print(json.dumps({s: dict(cp.items(s)) for s in cp.sections()}))\n");
    const ToolRun run = runExternalTool(
        QStringLiteral(KAVRA_PYTHON3),
        {QStringLiteral("-c"), script, path,
         encoding == FixtureEncoding::Utf16 ? QStringLiteral("utf-16") : QStringLiteral("cp949")});
    ParsedIni parsed;
    const QJsonObject sections = QJsonDocument::fromJson(run.out).object();
    for (auto s = sections.begin(); s != sections.end(); ++s) {
        const QJsonObject keys = s.value().toObject();
        for (auto k = keys.begin(); k != keys.end(); ++k)
            parsed[s.key()][k.key()] = k.value().toString();
    }
    return parsed;
}

// A system and a user chart folder in a temporary folder.
struct ChartFolders {
    QTemporaryDir dir;
    QString sys() const { return dir.path() + QStringLiteral("/sys"); }
    QString user() const { return dir.path() + QStringLiteral("/user"); }
    QString SysFile(const QString& relative) const { return sys() + QLatin1Char('/') + relative; }
    QString UserFile(const QString& relative) const { return user() + QLatin1Char('/') + relative; }
};

// A chart window that is a widget (so that a drop can find it under the mouse); it records
// what is added to it in `calls` ("add <kind> <number> <name> <user>").
class DropChartWindow : public QWidget, public FakeChartWindow {
public:
    DropChartWindow() : FakeChartWindow(nullptr) {}
};

// The chart control as a page sees it.
class FakePageControl : public ITaskPageControl {
public:
    int IsFrameSyncEvent() override { return syncEvent; }
    void AddFMChartObj(ENObjectKindType kind, int number, const QString& name, int user) override
    {
        added.append(QStringLiteral("add %1 %2 %3 %4").arg(kind).arg(number).arg(name).arg(user));
    }
    HWND ControlHwnd() override { return hwnd; }

    int syncEvent = 0;
    HWND hwnd = 0;
    QStringList added;
};
