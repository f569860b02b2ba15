#pragma once

// Looks for a secret text where it must never be: every log line written while a
// LogCapture lives (all of the terminal's categories switched on), and every file under a
// folder, in UTF-8 and in UTF-16.

#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStringList>

#include <gtest/gtest.h>

class LogCapture {
public:
    LogCapture()
    {
        Sink() = &m_lines;
        m_previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { Sink()->append(text); });
        QLoggingCategory::setFilterRules(QStringLiteral("kavra.*=true"));
    }
    ~LogCapture() { Stop(); }
    // The lines so far; nothing more is taken.
    const QStringList& Stop()
    {
        if (m_previous) {
            qInstallMessageHandler(std::exchange(m_previous, nullptr));
            QLoggingCategory::setFilterRules(QString());
        }
        return m_lines;
    }

private:
    static QStringList*& Sink()
    {
        static QStringList* sink = nullptr;
        return sink;
    }
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

// Fails for every file under folder and every line that holds the secret; the suffixes of
// the files read (lower case), so that a test can tell its writers ran.
inline QStringList ExpectSecretNowhere(const QString& secret, const QString& folder, const QStringList& lines)
{
    const QByteArray forms[] = {secret.toUtf8(),
                                QByteArray(reinterpret_cast<const char*>(secret.utf16()), secret.size() * 2)};
    QStringList suffixes;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QByteArray bytes = file.readAll();
        suffixes.append(QFileInfo(file).suffix().toLower());
        for (const QByteArray& form : forms)
            EXPECT_FALSE(bytes.contains(form)) << file.fileName().toStdString();
    }
    for (const QString& line : lines)
        EXPECT_FALSE(line.contains(secret)) << line.toStdString();
    return suffixes;
}
