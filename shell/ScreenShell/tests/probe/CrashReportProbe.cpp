// The faulting process of the crash-report tests, and its reporter.
// Usage:
//   CrashReportProbe crash <signal> <dump folder> <main folder> [<name>=<value>]...
//       installs the crash report (the server from the installation's configuration), sets
//       "language", "userid", "ip", "os", "cpu" and "memory", then faults with the signal
//       (SIGSEGV by writing to address 0x10)
//   CrashReportProbe -crashreport <record> [<error>]
//       the reporter mode, as the terminal program runs it
#include "ScreenShell/CrashReport.h"

#include <QApplication>

#include <csignal>
#include <cstdlib>

namespace {

int crash(const QStringList& arguments)
{
    if (arguments.size() < 5)
        return 2;
    QMap<QString, QString> values;
    for (const QString& argument : arguments.mid(5))
        values.insert(argument.section(QLatin1Char('='), 0, 0), argument.section(QLatin1Char('='), 1));
    InstallCrashReport(QStringLiteral("ScreenShell"), arguments.at(3), arguments.at(4));
    const QMap<QString, void (*)(const QString&)> setters{
        {QStringLiteral("language"), SetCrashReportLanguage}, {QStringLiteral("userid"), SetCrashReportUserId},
        {QStringLiteral("ip"), SetCrashReportIp},             {QStringLiteral("os"), SetCrashReportOs},
        {QStringLiteral("cpu"), SetCrashReportCpu},           {QStringLiteral("memory"), SetCrashReportMemory},
    };
    for (auto it = setters.begin(); it != setters.end(); ++it) {
        if (values.contains(it.key()))
            it.value()(values.value(it.key()));
    }

    const int signal = arguments.at(2).toInt();
    if (signal == SIGSEGV)
        *reinterpret_cast<volatile int*>(0x10) = 1;
    if (signal == SIGABRT)
        std::abort();
    std::raise(signal);
    return 3;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    // The probe takes none of Qt's own options, so Qt's list is the command line.
    const QStringList arguments = QCoreApplication::arguments();
    if (IsCrashReporterStart(arguments))
        return RunCrashReporter(arguments);
    if (arguments.value(1) == QLatin1String("crash"))
        return crash(arguments);
    return 2;
}
