/*
 * Points the static Directory settings of CMemoryImpl at a temporary folder before a test and puts
 * the old values back after it. SetUp saves the old values in the order of its name list and
 * TearDown hands them out by position, so both lists must name the same keys in the same order.
 * The helpers write and read files by full path, or let Python or xmllint judge a file from
 * outside.
 */
#pragma once

#include "Memory/MemoryImpl.h"

#include "ExternalTool.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A throw-away installation: the data, user data, language and image folders of Memory
// point into a temporary folder for the test's life.
class SetupFilesFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        for (const char* name : {"Data", "UserData", "I18N", "Image"}) {
            const QString key = QString::fromLatin1(name);
            m_previous.append(CMemoryImpl::GetValue2(QStringLiteral("Directory"), key));
            ASSERT_TRUE(QDir().mkpath(Folder(key)));
            CMemoryImpl::SetValue(QStringLiteral("Directory"), key, Folder(key));
        }
    }
    void TearDown() override
    {
        int i = 0;
        for (const char* name : {"Data", "UserData", "I18N", "Image"})
            CMemoryImpl::SetValue(QStringLiteral("Directory"), QString::fromLatin1(name), m_previous.value(i++));
    }

    QString Folder(const QString& name) const { return m_root.path() + QLatin1Char('/') + name; }
    QString Write(const QString& path, const QByteArray& bytes) const
    {
        // QFile does not create parent folders, so the part before the last slash is made first;
        // the path must contain a slash.
        QDir().mkpath(path.left(path.lastIndexOf(QLatin1Char('/'))));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }
    QString ReadText(const QString& path) const
    {
        QFile file(path);
        // A file that cannot be opened reads as empty text, without a test failure.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // Python's answer to a script that reads the file (argv[1]); empty when it failed.
    static QString Python(const QString& script, const QString& path)
    {
        const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON3), {QStringLiteral("-c"), script, path});
        EXPECT_TRUE(run.ok()) << run.err.toStdString();
        // Trimming drops the newline that print adds.
        return QString::fromUtf8(run.out).trimmed();
    }
    static bool XmlLintAccepts(const QString& path)
    {
        const ToolRun run = runExternalTool(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path});
        // A rejected file also fails the test here, so this does not suit a file that is meant to
        // be malformed.
        EXPECT_TRUE(run.ok()) << run.err.toStdString();
        return run.ok();
    }

    QTemporaryDir m_root;
    QStringList m_previous;
};
