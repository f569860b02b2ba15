// The hub's life cycle: its hidden window and the three data sources it makes from their
// libraries, links to itself and hands back to those libraries.
#include "LiveDataHub/OpenDataWnd.h"

#include "CommonKit/ITypeImpl.h"
#include "CommonKit/XmlNode.h"
#include "CommonKit/XmlParser.h"
#include "LiveUpdates/LiveUpdatesImpl.h"
#include "Memory/MemoryImpl.h"
#include "QuorixNetDataSource/QuorixNetDataSourceImpl.h"
#include "RuntimeInterfaces/ControlLibrary.h"
#include "platform/MessageBox.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <dlfcn.h>

namespace {

const char* const kQueryLibrary = "QuorixNetDataSource";
const char* const kRealLibrary = "LiveUpdates";
const char* const kOrdersLibrary = "LiveOrders";
const char16_t* const kQueryTypeId = u"DataSource.QuorixNet.1";
const char16_t* const kRealTypeId = u"LiveUpdates.Update.1";
const char16_t* const kOrdersTypeId = u"LiveOrders.Update.1";

// The hub's requests carry only the callers' bytes, but a data source builds no request
// without a definition: the query source gets an empty one.
void GiveEmptyDefinition(CQuorixNetDataSourceImpl* source)
{
    if (source->GetParseInfo())
        return;
    CXmlParser parser;
    if (parser.loadXML(QStringLiteral("<request name=\"\" descript=\"\"/>")))
        source->LoadXMLChild(parser.GetRoot());
}

// Any function of this library: its address tells the loader which file holds the library.
void HubModuleAnchor() {}

} // namespace

COpenDataWnd::COpenDataWnd() = default;

COpenDataWnd::~COpenDataWnd()
{
    ClearAll();
    ReleaseDataSources();
    if (m_pWindow) {
        DetachWindow();
        delete m_pWindow.data();
    }
}

QString COpenDataWnd::GetModuleFolder() const
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&HubModuleAnchor), &info) || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

int COpenDataWnd::Create(HWND parent, IFormCtrl* form, int)
{
    // Made once per hub; a second creation starts from new data sources.
    ReleaseDataSources();
    if (m_pWindow) {
        DetachWindow();
        delete m_pWindow.data();
    }
    // A child window that is never shown: it gives the hub a handle and holds the data
    // sources' own windows.
    QWidget* holder = WidgetOf(parent);
    auto* window = holder ? new QWidget(holder) : nullptr;
    const HWND handle = window ? AttachWindow(window, this) : 0;
    if (!handle) {
        delete window;
        AfxMessageBox(CMemoryImpl::I18NScreen(QStringLiteral("Failed to create default window object.")));
        return 0;
    }
    window->setGeometry(0, 0, 0, 0);
    window->hide();
    m_pWindow = window;
    OnCreate();

    const QString folder = GetModuleFolder();
    auto* bindable = static_cast<IBindable*>(this);

    m_pQueryDataCtrl = MakeDataSource<CQuorixNetDataSourceImpl>(folder, kQueryLibrary, kQueryTypeId, m_hQueryModule);
    if (m_pQueryDataCtrl) {
        m_pQueryDataCtrl->Create(m_hWnd, nullptr, 0);
        GiveEmptyDefinition(m_pQueryDataCtrl);
    }

    m_pRealDataCtrl = MakeDataSource<CLiveUpdatesImpl>(folder, kRealLibrary, kRealTypeId, m_hRealModule);
    if (m_pRealDataCtrl)
        m_pRealDataCtrl->Create(m_hWnd, nullptr, 0);

    if (m_pQueryDataCtrl && m_pRealDataCtrl) {
        m_pQueryDataCtrl->SetUpdateFuncPtr(bindable);
        m_pRealDataCtrl->SetRealSource(m_pQueryDataCtrl, bindable);
        m_pQueryDataCtrl->SetFormCtrl(form);
        m_pRealDataCtrl->SetFormCtrl(form);
    }

    m_pLiveOrdersCtrl = MakeDataSource<CLiveUpdatesImpl>(folder, kOrdersLibrary, kOrdersTypeId, m_hOrdersModule);
    if (m_pLiveOrdersCtrl) {
        m_pLiveOrdersCtrl->Create(m_hWnd, nullptr, 0);
        m_pLiveOrdersCtrl->SetRealSource(m_pQueryDataCtrl, bindable);
        m_pLiveOrdersCtrl->SetFormCtrl(form);
    }
    return 1;
}

template <class Object>
Object* COpenDataWnd::MakeDataSource(const QString& folder, const char* library, const char16_t* typeId,
                                     HMODULE& module)
{
    ITypeImpl* made = CreateDataSource(folder, library, typeId, module);
    auto* object = dynamic_cast<Object*>(made);
    // An object of another class than the hub expects is of no use to it.
    if (made && !object)
        DestroyDataSource(typeId, made, module);
    if (!object)
        AfxMessageBox(QString::fromLatin1(library) + QStringLiteral(".dll Module creation failed."));
    return object;
}

ITypeImpl* COpenDataWnd::CreateDataSource(const QString& folder, const char* library, const char16_t* typeId,
                                          HMODULE& module)
{
    const QString fileName = QString::fromLatin1(library) + QStringLiteral(".dll");
    // Only the hub's own folder counts: a library found elsewhere is not this hub's.
    const QString path = ResolveModulePath(folder + QLatin1Char('/') + fileName);
    if (!path.isEmpty() && QFileInfo(path).absoluteDir() == QDir(folder))
        module = LoadLibrary(path);
    ITypeImpl* object = nullptr;
    if (module) {
        auto create = reinterpret_cast<PFN_CreateFormControl>(GetProcAddress(module, "CreateFormControl"));
        if (create) {
            object = create(typeId);
        } else {
            FreeLibrary(module);
            module = nullptr;
        }
    }
    return object;
}

void COpenDataWnd::ReleaseDataSources()
{
    DestroyDataSource(kRealTypeId, m_pRealDataCtrl, m_hRealModule);
    m_pRealDataCtrl = nullptr;
    DestroyDataSource(kOrdersTypeId, m_pLiveOrdersCtrl, m_hOrdersModule);
    m_pLiveOrdersCtrl = nullptr;
    DestroyDataSource(kQueryTypeId, m_pQueryDataCtrl, m_hQueryModule);
    m_pQueryDataCtrl = nullptr;
}

void COpenDataWnd::DestroyDataSource(const char16_t* typeId, ITypeImpl* object, HMODULE& module)
{
    if (!module)
        return;
    if (object) {
        auto destroy = reinterpret_cast<PFN_DestroyFormControl>(GetProcAddress(module, "DestroyFormControl"));
        if (destroy)
            destroy(typeId, object);
    }
    FreeLibrary(module);
    module = nullptr;
}

LRESULT COpenDataWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        return OnCreate();
    case WM_DESTROY:
        OnDestroy();
        break;
    default:
        break;
    }
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

int COpenDataWnd::OnCreate()
{
    return 0;
}

void COpenDataWnd::OnDestroy()
{
    ClearAll();
}

void COpenDataWnd::ClearAll()
{
    qDeleteAll(m_mapRealHandle);
    m_mapRealHandle.clear();
    for (char* body : std::as_const(m_arrQueueData))
        delete[] body;
    m_arrQueueName.clear();
    m_arrQueueData.clear();
    m_arrQueueLength.clear();
    m_mapRQTrCode.clear();
    m_mapRQWnd.clear();
    m_mapRealProcType.clear();
    m_mapLatest.clear();
}
