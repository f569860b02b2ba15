// A report engine as the form finds it: the three entry points by name, taking narrow
// texts and numbers. It makes no report: it appends every call, one line a call, to the
// file "journal.txt" beside itself, which outlives the engine's unloading. rskPrintReport
// answers the number in the environment variable REPORT_ENGINE_PRINT_ANSWER (1 without).
#include "platform/Export.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string JournalPath()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&JournalPath), &info) || !info.dli_fname)
        return "journal.txt";
    const std::string library = info.dli_fname;
    const size_t slash = library.rfind('/');
    return (slash == std::string::npos ? std::string() : library.substr(0, slash + 1)) + "journal.txt";
}

void Write(const std::string& line)
{
    if (FILE* file = std::fopen(JournalPath().c_str(), "ab")) {
        std::fputs((line + "\n").c_str(), file);
        std::fclose(file);
    }
}

std::string Quoted(const char* text)
{
    return text ? "\"" + std::string(text) + "\"" : std::string("null");
}

} // namespace

KAVRA_EXTERN_C int rskPrintReport(const char* form, const char* reserved1, const char* data, const char* reserved2,
                                  int printType, const char* reportFile)
{
    Write("rskPrintReport " + Quoted(form) + " " + Quoted(reserved1) + " " + Quoted(data) + " " + Quoted(reserved2) +
          " " + std::to_string(printType) + " " + Quoted(reportFile));
    const char* answer = std::getenv("REPORT_ENGINE_PRINT_ANSWER");
    return answer ? std::atoi(answer) : 1;
}

KAVRA_EXTERN_C void rsPrintOutEx(const char* reportFile, int reserved1, int printType, const char* reserved2,
                                 int reserved3)
{
    Write("rsPrintOutEx " + Quoted(reportFile) + " " + std::to_string(reserved1) + " " + std::to_string(printType) +
          " " + Quoted(reserved2) + " " + std::to_string(reserved3));
}

KAVRA_EXTERN_C void rsRequestRpt(const char* address, int port, const char* reportFile, int requestType)
{
    Write("rsRequestRpt " + Quoted(address) + " " + std::to_string(port) + " " + Quoted(reportFile) + " " +
          std::to_string(requestType));
}
