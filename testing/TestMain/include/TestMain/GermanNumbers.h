#pragma once

#include <QByteArray>
#include <QDir>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>

#include <clocale>
#include <cstdio>
#include <string>

// Numbers of the C library and of Qt as a German desktop formats them ("1,5"), for the
// length of a test. The locale is compiled into a temporary folder when the machine has
// none installed.
class GermanNumbers {
public:
    GermanNumbers() : m_oldQt(QLocale())
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const char* old = std::setlocale(LC_NUMERIC, nullptr);
        m_oldC = old ? old : "C";
        if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && m_dir.isValid()) {
            const QString target = QDir(m_dir.path()).filePath(QStringLiteral("de_DE.UTF-8"));
            QProcess::execute(QStringLiteral("localedef"), {QStringLiteral("-i"), QStringLiteral("de_DE"),
                                                            QStringLiteral("-f"), QStringLiteral("UTF-8"), target});
            qputenv("LOCPATH", m_dir.path().toLocal8Bit());
            std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
        }
    }
    ~GermanNumbers()
    {
        std::setlocale(LC_NUMERIC, m_oldC.c_str());
        QLocale::setDefault(m_oldQt);
        qunsetenv("LOCPATH");
    }
    GermanNumbers(const GermanNumbers&) = delete;
    GermanNumbers& operator=(const GermanNumbers&) = delete;

    // Whether printf now writes a decimal comma.
    static bool Active()
    {
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", 1.5);
        return QByteArray(text) == "1,5";
    }

private:
    QLocale m_oldQt;
    std::string m_oldC;
    QTemporaryDir m_dir;
};
