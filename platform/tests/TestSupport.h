#pragma once

#include "ExternalTool.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace platform_test {

// Sets an environment variable for the lifetime of the guard and restores it afterwards.
class EnvGuard {
public:
    EnvGuard(const char* name, const QString& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value.toLocal8Bit());
    }
    ~EnvGuard()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// Debian's Python, the one the tests compare against.
inline QString pythonProgram()
{
    return QStringLiteral(KAVRA_PYTHON3);
}

// Runs a Python script with arguments, feeding it input; returns its standard output.
// Fails the current test when Python fails or takes too long.
inline QByteArray runPython(const QString& script, const QStringList& arguments = {}, const QByteArray& input = {})
{
    const ToolRun run = runExternalTool(pythonProgram(), QStringList{QStringLiteral("-c"), script} + arguments, input, 30000);
    EXPECT_TRUE(run.ok()) << "python failed: " << run.err.toStdString();
    return run.out;
}

} // namespace platform_test

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
