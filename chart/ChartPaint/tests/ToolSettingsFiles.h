#pragma once

// Settings files for the drawing-tool tests: the user's in code page 949 (made by iconv,
// as the installation's files are) and the system's in UTF-16LE with its mark.
#include "ChartPaint/ToolSettings.h"

#include "ExternalTool.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

class ToolSettingsFolders {
public:
    ToolSettingsFolders()
    {
        QDir(m_root.path()).mkpath(QStringLiteral("user"));
        QDir(m_root.path()).mkpath(QStringLiteral("system"));
    }

    ANALToolEnvironment Environment(int baseMarket = 0, int oneTick = 0) const
    {
        ANALToolEnvironment environment;
        environment.userFolder = m_root.filePath(QStringLiteral("user"));
        environment.systemFolder = m_root.filePath(QStringLiteral("system"));
        environment.baseMarket = baseMarket;
        environment.oneTickBSImpType = oneTick;
        return environment;
    }

    // The user's file in code page 949.
    void WriteUser(const QString& text) const
    {
        const ToolRun ansi = runExternalTool(
            QStringLiteral("iconv"),
            {QStringLiteral("-f"), QStringLiteral("UTF-8"), QStringLiteral("-t"), QStringLiteral("CP949")},
            text.toUtf8());
        ASSERT_TRUE(ansi.ok()) << ansi.err.toStdString();
        write(QStringLiteral("user"), ansi.out);
    }

    // The system's file in UTF-16LE.
    void WriteSystem(const QString& text) const
    {
        QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
        write(QStringLiteral("system"), QByteArray(encoder(text)));
    }

private:
    void write(const QString& folder, const QByteArray& bytes) const
    {
        QFile file(m_root.filePath(folder + QLatin1Char('/') + QLatin1String(ANAL_TOOL_SETTINGS_FILE)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    QTemporaryDir m_root;
};
