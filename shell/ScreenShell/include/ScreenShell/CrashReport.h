#pragma once

#include <QString>
#include <QStringList>

// The crash report: a handler of the fatal signals writes a crash record of the faulting
// process, then starts this program again in its reporter mode, which asks the user
// whether the operator should be told and uploads the record to the crash-report server.

// Installs the handler of SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGABRT for the whole
// process. The application name names the record ("<name>_<timestamp>.dmp") and captions
// the reporter's boxes; the record is written into the dump folder; the main folder holds
// "Version.ini". The language becomes "en". The crash-report server and its trust anchors
// are read here from the configuration ("CrashReport::Server", "CrashReport::CAFile").
void InstallCrashReport(const QString& appName, const QString& dumpFolder, const QString& mainFolder);

// The values a report carries; each is empty until it is set. Line breaks become blanks.
void SetCrashReportLanguage(const QString& language);
void SetCrashReportUserId(const QString& userId);
void SetCrashReportIp(const QString& ip);
void SetCrashReportOs(const QString& os);
void SetCrashReportCpu(const QString& cpu);
void SetCrashReportMemory(const QString& memory);

// Calls the six setters with the language of the configuration, the login's user id, IP
// address and OS version, the processor name and the total memory ("%.0fGB").
void SetCrashReportValuesFromLogin();

// The reporter mode: "<program> -crashreport <record> [<error>]" (the switch first; the
// error number when the record could not be written).
bool IsCrashReporterStart(const QStringList& arguments);
// Asks the user about the record and uploads or deletes it; the process's exit code.
int RunCrashReporter(const QStringList& arguments);
