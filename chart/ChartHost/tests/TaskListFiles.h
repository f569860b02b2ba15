#pragma once

// Definition lists and settings files for the task bar's tests, written by Python's codecs
// (code page 949 or UTF-16LE with its mark, CR LF lines) and read back with configparser so
// that a fixture is a file other readers take as well.

#include "ExternalTool.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

// Writes the INI text to path (folders made); fails the test when Python cannot read it back.
inline void WriteTaskListFile(const QString& path, const QString& body, const char* encoding = "cp949")
{
    QDir().mkpath(QFileInfo(path).path());
    const QString script = QStringLiteral(
        "import sys, configparser\n"
        "path, enc, body = sys.argv[1], sys.argv[2], sys.argv[3]\n"
        "data = body.replace('\\n', '\\r\\n').encode(enc)\n"
        "open(path, 'wb').write((b'\\xff\\xfe' if enc == 'utf-16-le' else b'') + data)\n"
        "p = configparser.ConfigParser(interpolation=None, strict=False)\n"
        "p.optionxform = str\n"
        "p.read_string(open(path, 'rb').read().decode('utf-16' if enc == 'utf-16-le' else enc))\n"
        "print(len(p.sections()))\n");
    const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON3), {QStringLiteral("-c"), script, path,
                                                                         QString::fromLatin1(encoding), body});
    ASSERT_TRUE(run.ok()) << run.err.toStdString();
}
