#pragma once

#include "PaneFixture.h"
#include "TextRecordingWindow.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/DBSubINDICA.h"
#include "platform/Archive.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A pane over a temporary system and user chart folder, each with its logic folders, whose
// messages go to a recording chart window.
class LogicFolderFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sys.isValid() && user.isValid());
        for (const char* kind : {"Indica", "Optimize", "Signal", "Pattern", "Region", "Fill", "Market"}) {
            QDir().mkpath(sys.path() + "/Logic/" + kind);
            QDir().mkpath(user.path() + "/Logic/" + kind);
        }
        f.pane.SetPathChtSys(sys.path());
        f.pane.SetPathChtUser(user.path());
        f.pane.SetParentWnd(window.hwnd);
    }

    // An INI file in UTF-16LE, as the chart's writers keep Korean texts.
    static void WriteIni(const QString& path, const QStringList& lines)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        const QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
        QByteArray bytes("\xFF\xFE", 2);
        bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        file.write(bytes);
    }
    // A definition record written as the logic editors write it.
    static void WriteDefinition(const QString& path, CObject& record)
    {
        ASSERT_TRUE(WriteArchiveFile(path, record)) << path.toStdString();
    }
    // An indicator definition in the system folder: its lines (colour 0x111111, a moving
    // average of the period) and variables.
    void DefineIndicator(const QString& name, const QStringList& lines, const QList<CDBSubINDICA_VAR>& variables)
    {
        CDBSubINDICA definition;
        definition.m_name = name;
        for (const QString& line : lines) {
            CDBSubINDICA_ELM element;
            element.m_lineName = line;
            element.m_color = 0x111111;
            element.m_formula = QStringLiteral("ma(c, Period)");
            definition.m_lines.append(element);
        }
        definition.m_variables = variables;
        WriteDefinition(SysIndica() + name + ".ind", definition);
    }
    QString SysIndica() const { return sys.path() + "/Logic/Indica/"; }
    QString UserIndica() const { return user.path() + "/Logic/Indica/"; }
    QStringList Messages() const { return window.texts; }

    QTemporaryDir sys;
    QTemporaryDir user;
    TextRecordingWindow window;
    PaneFixture f{1};
};
