// A report engine as the form finds it: the three entry points by name, taking narrow
// texts and numbers. It makes no report: it writes every call into a journal, one line a
// call, which the tests read through StandInJournal.
#include "platform/Export.h"

#include <string>

namespace {

std::string g_journal;
int g_printAnswer = 1;

std::string Quoted(const char* text)
{
    return text ? "\"" + std::string(text) + "\"" : std::string("null");
}

} // namespace

KAVRA_EXTERN_C int rskPrintReport(const char* form, const char* reserved1, const char* data, const char* reserved2,
                                  int printType, const char* reportFile)
{
    g_journal += "rskPrintReport " + Quoted(form) + " " + Quoted(reserved1) + " " + Quoted(data) + " " +
                 Quoted(reserved2) + " " + std::to_string(printType) + " " + Quoted(reportFile) + "\n";
    return g_printAnswer;
}

KAVRA_EXTERN_C void rsPrintOutEx(const char* reportFile, int reserved1, int printType, const char* reserved2,
                                 int reserved3)
{
    g_journal += "rsPrintOutEx " + Quoted(reportFile) + " " + std::to_string(reserved1) + " " +
                 std::to_string(printType) + " " + Quoted(reserved2) + " " + std::to_string(reserved3) + "\n";
}

KAVRA_EXTERN_C void rsRequestRpt(const char* address, int port, const char* reportFile, int requestType)
{
    g_journal += "rsRequestRpt " + Quoted(address) + " " + std::to_string(port) + " " + Quoted(reportFile) + " " +
                 std::to_string(requestType) + "\n";
}

// The calls so far.
KAVRA_EXTERN_C const char* StandInJournal()
{
    return g_journal.c_str();
}

// Forgets the calls; rskPrintReport answers `printAnswer` from now on.
KAVRA_EXTERN_C void StandInReset(int printAnswer)
{
    g_journal.clear();
    g_printAnswer = printAnswer;
}
