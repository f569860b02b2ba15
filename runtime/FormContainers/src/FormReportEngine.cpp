// The link to the outside report engine: "PrintReport" has it make and print a report from
// a report form and data, "PrintReportServer" asks a report server through it. The engine
// is a library of its own, loaded from the program folder's "ReportShop52" folder; it
// takes narrow texts in buffers of fixed sizes.
#include "FormContainers/StdFormContainer.h"

#include "ContainerLog.h"

#include "CommonKit/UtilFunc.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IScript.h"
#include "platform/CodePage.h"
#include "platform/MessageBox.h"

#include <QByteArray>
#include <QHash>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The engine's entry points, by name.
using PFN_rskPrintReport = int (*)(const char* form, const char* reserved1, const char* data, const char* reserved2,
                                   int printType, const char* reportFile);
using PFN_rsPrintOutEx = void (*)(const char* reportFile, int reserved1, int printType, const char* reserved2,
                                  int reserved3);
using PFN_rsRequestRpt = void (*)(const char* address, int port, const char* reportFile, int requestType);

// The sizes of the buffers the engine reads its texts from, terminating zero included.
constexpr size_t kNameBufferSize = 100;
constexpr size_t kDataBufferSize = 20000;
// The print type and the request type when the script gives none.
constexpr int kDefaultPrintType = 3;
constexpr int kDefaultRequestType = 12;

// One load of the engine library and the number of its users.
struct EngineLoad {
    HMODULE module = nullptr;
    int users = 0;
};

// The platform's handles of one library share one load: freeing any of them unloads the
// library for all. The forms therefore share one handle of the engine and count its users,
// so that a report one form prints does not unload the engine another form keeps.
QHash<QString, EngineLoad>& EngineLoads()
{
    static QHash<QString, EngineLoad> loads;
    return loads;
}

// The engine from the installation's program folder, for one more user; null when it
// cannot be loaded.
HMODULE AcquireReportEngine()
{
    const QString bin = CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Bin"));
    const QString path = QStringLiteral("%1\\ReportShop52\\rsManager.dll").arg(bin);
    EngineLoad& load = EngineLoads()[path];
    if (!load.module)
        load.module = LoadLibrary(path);
    if (!load.module) {
        EngineLoads().remove(path);
        return nullptr;
    }
    ++load.users;
    return load.module;
}

// One user less; the last one unloads the engine.
void ReleaseReportEngine(HMODULE module)
{
    QHash<QString, EngineLoad>& loads = EngineLoads();
    for (auto it = loads.begin(); it != loads.end(); ++it) {
        if (it->module != module)
            continue;
        if (--it->users == 0) {
            FreeLibrary(it->module);
            loads.erase(it);
        }
        return;
    }
}

// A text for the engine: in the system's multibyte code page, zero-terminated, in a buffer
// of the engine's size. A text that does not fit is refused rather than cut, which would
// hand the engine a different report or server.
class CEngineText {
public:
    CEngineText(const char* what, const QString& text, size_t bufferSize) : m_buffer(bufferSize, '\0')
    {
        const QByteArray bytes = ToAnsi(text, CP_ACP);
        if (size_t(bytes.size()) >= bufferSize) {
            CLog::SetInfo(__LINE__, kFormLogSource, CLog::LOG_WARNING);
            CLog::Log("Report engine: the %s takes %d bytes, more than its %d-byte buffer holds; not sent", what,
                      int(bytes.size()) + 1, int(bufferSize));
            m_fits = false;
            return;
        }
        std::memcpy(m_buffer.data(), bytes.constData(), size_t(bytes.size()));
    }
    bool Fits() const { return m_fits; }
    char* Data() { return m_buffer.data(); }

private:
    std::vector<char> m_buffer;
    bool m_fits = true;
};

int EngineType(const QString& text, int otherwise)
{
    return text.isEmpty() ? otherwise : CUtilFunc::ToInt(text);
}

// An empty value of the script's replaced by the configuration's, "Application" namespace.
QString ValueOrConfigured(const QString& value, const char* key)
{
    return value.isEmpty() ? CMemoryImpl::GetValue2(QStringLiteral("Application"), QString::fromLatin1(key)) : value;
}

} // namespace

CStdFormContainer::CReportEngineModule::~CReportEngineModule()
{
    if (hModule)
        ReleaseReportEngine(hModule);
}

int CStdFormContainer::fnPrintReport(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, kFormLogSource, CLog::LOG_WARNING))
        return 0;
    const QString form = values.value(0).toString();
    CEngineText formName("report form name", form, kNameBufferSize);
    CEngineText data("report data", values.value(1).toString(), kDataBufferSize);
    CEngineText reportFile("report file name", form + QStringLiteral(".rpt"), kNameBufferSize);
    if (!formName.Fits() || !data.Fits() || !reportFile.Fits())
        return GetScript()->SetBool(0, result);
    const int printType = EngineType(values.value(2).toString(), kDefaultPrintType);

    HMODULE engine = AcquireReportEngine();
    auto printReport = reinterpret_cast<PFN_rskPrintReport>(GetProcAddress(engine, "rskPrintReport"));
    auto printOut = reinterpret_cast<PFN_rsPrintOutEx>(GetProcAddress(engine, "rsPrintOutEx"));
    bool done = false;
    if (printReport && printOut) {
        char none[] = "";
        if (printReport(formName.Data(), none, data.Data(), none, printType, reportFile.Data()) >= 1)
            printOut(reportFile.Data(), 0, printType, none, 0);
        done = true;
    }
    if (engine)
        ReleaseReportEngine(engine);
    return GetScript()->SetBool(done, result);
}

int CStdFormContainer::fnPrintReportServer(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, kFormLogSource, CLog::LOG_WARNING))
        return 0;
    const QString report = values.value(0).toString();
    if (report.isEmpty()) {
        AfxMessageBox(QStringLiteral("Enter report name"), MB_OK);
        return GetScript()->SetBool(0, result);
    }
    const QString address = ValueOrConfigured(values.value(2).toString(), "ReportIp");
    if (address.isEmpty()) {
        AfxMessageBox(QStringLiteral("Enter Report Server Ip"), MB_OK);
        return GetScript()->SetBool(0, result);
    }
    const QString port = ValueOrConfigured(values.value(3).toString(), "ReportPort");
    if (port.isEmpty()) {
        AfxMessageBox(QStringLiteral("Enter Report Server Port"), MB_OK);
        return GetScript()->SetBool(0, result);
    }
    CEngineText reportFile("report file name", report + QStringLiteral(".rpt"), kNameBufferSize);
    CEngineText serverAddress("report server address", address, kNameBufferSize);
    CEngineText portText("report server port", port, kNameBufferSize);
    if (!reportFile.Fits() || !serverAddress.Fits() || !portText.Fits())
        return GetScript()->SetBool(0, result);

    // The engine and its entry point stay with the form for the next report.
    if (!m_ReportEngine.hModule)
        m_ReportEngine.hModule = AcquireReportEngine();
    if (!m_ReportEngine.hModule)
        return GetScript()->SetBool(0, result);
    if (!m_ReportEngine.pfnRequestRpt)
        m_ReportEngine.pfnRequestRpt = GetProcAddress(m_ReportEngine.hModule, "rsRequestRpt");
    if (!m_ReportEngine.pfnRequestRpt)
        return GetScript()->SetBool(0, result);
    const int requestType = EngineType(values.value(1).toString(), kDefaultRequestType);
    reinterpret_cast<PFN_rsRequestRpt>(m_ReportEngine.pfnRequestRpt)(serverAddress.Data(),
                                                                      std::atoi(portText.Data()),
                                                                      reportFile.Data(), requestType);
    return GetScript()->SetBool(1, result);
}
