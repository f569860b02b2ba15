/*
 * Runs a short Python script over a settings file and rebuilds its JSON output as Qt containers,
 * which gives tests a reading by an independent parser. IniByPython does the parsing; the two
 * lookups work on one section of its result. Keys stay in a list to keep their order, while the
 * QMap sorts the sections by name.
 */
#pragma once

// A settings file as Python's configparser reads it (keys as written, no interpolation), in
// the file's code page: every section with its keys and values in file order.
#include "ExternalTool.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <utility>

using IniKeys = QList<std::pair<QString, QString>>;
using IniSections = QMap<QString, IniKeys>;

// strict=True makes Python stop on a repeated section or key; the failed run is then recorded as a
// test failure and the result is empty.
inline IniSections IniByPython(const QString& path, const char* encoding = "cp949")
{
    const QString script = QStringLiteral(
        "import configparser, json, sys\n"
        "cp = configparser.ConfigParser(interpolation=None, strict=True)\n"
        "cp.optionxform = str\n"
        "with open(sys.argv[1], encoding=sys.argv[2]) as f:\n"
        "    cp.read_file(f)\n"
        "print(json.dumps({s: list(cp.items(s)) for s in cp.sections()}))\n");
    const ToolRun run =
        runExternalTool(QStringLiteral(KAVRA_PYTHON3), {QStringLiteral("-c"), script, path, QLatin1String(encoding)});
    EXPECT_TRUE(run.ok()) << run.err.toStdString();
    IniSections sections;
    const QJsonObject all = QJsonDocument::fromJson(run.out).object();
    for (auto it = all.begin(); it != all.end(); ++it) {
        IniKeys& keys = sections[it.key()];
        for (const QJsonValue& pair : it.value().toArray())
            keys.append({pair.toArray().at(0).toString(), pair.toArray().at(1).toString()});
    }
    return sections;
}

inline QStringList IniKeyNames(const IniKeys& keys)
{
    QStringList names;
    for (const auto& [key, value] : keys)
        names << key;
    return names;
}

// A missing key and an empty value both give an empty string.
inline QString IniValue(const IniKeys& keys, const QString& name)
{
    for (const auto& [key, value] : keys)
        if (key == name)
            return value;
    return QString();
}
