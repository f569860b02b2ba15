// The ticker's data sources and real-time controls: made by their own libraries as
// children of the bar window, given the ticker as event sink, loaded with screen files,
// and handed back to the libraries that made them.
#include "ScreenShell/TickerBase.h"

#include "ScreenShell/TickerBar.h"
#include "ShellLog.h"

#include "CommonKit/ITypeImpl.h"
#include "CommonKit/XmlParser.h"
#include "FormContainers/FormFileReader.h"
#include "FormControls/CtrlBase.h"
#include "LiveUpdates/LiveUpdatesImpl.h"
#include "RuntimeInterfaces/ControlLibrary.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IDataSource.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/MessageBox.h"


namespace {

const char* const kSourceLibrary = "QuorixNetDataSource.dll";
const char* const kUpdatesLibrary = "LiveUpdates.dll";
const char* const kOrdersLibrary = "LiveOrders.dll";
const char16_t* const kSourceType = u"DataSource.QuorixNet.1";
const char16_t* const kUpdateType = u"LiveUpdates.Update.1";
const char16_t* const kInsertType = u"LiveUpdates.Insert.1";
const char16_t* const kOrderType = u"LiveOrders.Update.1";

void* DataText(const QString& text)
{
    return const_cast<char16_t*>(reinterpret_cast<const char16_t*>(text.utf16()));
}

} // namespace

// Passes a real-time control's record notices on to the ticker's event operations.
class CTickerBase::RealListener : public ILiveUpdatesListener {
public:
    explicit RealListener(CTickerBase* ticker) : m_pTicker(ticker) {}
    void OnBeforeRecord(CLiveUpdatesImpl* control, const QString& type, const QString& key) override
    {
        if (m_pTicker->IsOrderControl(control))
            m_pTicker->OnBeforeRealtimeOrder(control, type, key);
        else
            m_pTicker->OnBeforeRealtimeUpdate(control, type, key);
    }
    void OnAfterRecord(CLiveUpdatesImpl* control, const QString& type, const QString& key) override
    {
        if (m_pTicker->IsOrderControl(control))
            m_pTicker->OnAfterRealtimeOrder(control, type, key);
        else
            m_pTicker->OnAfterRealtimeUpdate(control, type, key);
    }

private:
    CTickerBase* m_pTicker;
};

CTickerBase::CTickerBase() = default;

CTickerBase::~CTickerBase()
{
    UnloadControls();
}

bool CTickerBase::IsOrderControl(ITypeImpl* control) const
{
    return control && (control == m_pOrder1 || control == m_pOrder2 || control == m_pOrder3);
}

ITypeImpl* CTickerBase::MakeControl(HMODULE& module, const char* library, const char16_t* typeId)
{
    if (!module)
        module = LoadLibrary(QString::fromLatin1(library));
    if (!module)
        return nullptr;
    auto create = reinterpret_cast<PFN_CreateFormControl>(GetProcAddress(module, "CreateFormControl"));
    return create ? create(typeId) : nullptr;
}

void CTickerBase::DestroyControl(HMODULE module, const char16_t* typeId, ITypeImpl* control)
{
    if (!module || !control)
        return;
    auto destroy = reinterpret_cast<PFN_DestroyFormControl>(GetProcAddress(module, "DestroyFormControl"));
    if (destroy)
        destroy(typeId, control);
}

IFormCtrl* CTickerBase::HostForm() const
{
    IApplication* app = GetApplication();
    QList<IFormCtrl*>* forms = app ? app->GetForms() : nullptr;
    if (!m_pBar || !forms || forms->isEmpty())
        return nullptr;
    // The controls keep the form and its engine for their whole life: the frame's hidden
    // form lives as long as the bar, while any other form (a notice that opened before the
    // hidden form, a screen) may close under them.
    if (m_pBar->m_pHostForm && forms->contains(m_pBar->m_pHostForm))
        return m_pBar->m_pHostForm;
    return forms->first();
}

int CTickerBase::CreateControlWindow(ITypeImpl* control, int id)
{
    auto* ctrl = dynamic_cast<CCtrlBase*>(control);
    IFormCtrl* host = HostForm();
    if (!ctrl || !host)
        return 0;
    CRect empty;
    ctrl->SetRect(empty);
    // The form's script engine puts the control in run mode: a real-time control connects
    // its key field and registers its keys only then.
    if (IScript* script = host->GetScript())
        ctrl->SetScript(script);
    return ctrl->Create(m_pBar->GetSafeHwnd(), host, id);
}

int CTickerBase::CreateDataSource(const QString& name, ITypeImpl*& source, ITypeImpl** update, char kind, int server,
                                  const QString& trCode, const QString& defFile, int id)
{
    // Tickers may load before any screen is open: without a form there is no context for
    // the controls, and the ticker runs without data.
    if (!HostForm()) {
        ShellLogFrom("TickerBar", __LINE__, CLog::LOG_WARNING,
                     "%s: no open form to create the ticker's data source on; the ticker runs without data.",
                     name.toUtf8().constData());
        return 0;
    }
    ITypeImpl* unusedUpdate = nullptr;
    ITypeImpl*& updateRef = update ? *update : unusedUpdate;
    DestroySourcePair(source, updateRef);

    source = MakeControl(m_hSourceDll, kSourceLibrary, kSourceType);
    if (!source) {
        AfxMessageBox(name + QStringLiteral(" - QuorixNetDataSource Module creation failed."));
    } else {
        IDataSource* data = DataSourceOf(source);
        auto* ctrl = dynamic_cast<CCtrlBase*>(source);
        if (data) {
            data->SetDSData(QStringLiteral("server"), reinterpret_cast<void*>(qintptr(server)));
        }
        CreateControlWindow(source, id);
        if (ctrl)
            ctrl->setName(name);
        if (data) {
            data->setShowLogMessage(QStringLiteral("0"));
            if (!trCode.isEmpty()) {
                data->SetDSData(QStringLiteral("ProcID"), DataText(trCode.left(3)));
                data->SetDSData(QStringLiteral("SvcID"), DataText(trCode.right(3)));
            }
            if (!defFile.isEmpty())
                data->setDefFile(defFile);
        }
    }
    if (update) {
        *update = MakeControl(m_hUpdatesDll, kUpdatesLibrary, kind == 'U' ? kUpdateType : kInsertType);
        if (*update && kind != 'U')
            m_insertControls.append(*update);
        if (*update) {
            CreateControlWindow(*update, id + 1);
        } else {
            AfxMessageBox(QStringLiteral("LiveUpdates.dll Module creation failed."));
            DestroySourcePair(source, *update);
            return 0;
        }
    }
    if (!source) {
        DestroySourcePair(source, updateRef);
        return 0;
    }
    return 1;
}

ITypeImpl* CTickerBase::CreateOrderControl(int id)
{
    if (!m_pBar)
        return nullptr;
    ITypeImpl* order = MakeControl(m_hOrdersDll, kOrdersLibrary, kOrderType);
    if (order && !CreateControlWindow(order, id)) {
        DestroyControl(m_hOrdersDll, kOrderType, order);
        return nullptr;
    }
    return order;
}

void CTickerBase::DestroySourcePair(ITypeImpl*& source, ITypeImpl*& update)
{
    // A control goes back as the type it was made as.
    if (update && m_hUpdatesDll)
        DestroyControl(m_hUpdatesDll, m_insertControls.removeAll(update) ? kInsertType : kUpdateType, update);
    update = nullptr;
    if (source && m_hSourceDll) {
        if (IDataSource* data = DataSourceOf(source))
            data->SetEventReal(nullptr);
        DestroyControl(m_hSourceDll, kSourceType, source);
    }
    source = nullptr;
}

void CTickerBase::DestroyOrderPair(ITypeImpl*& source, ITypeImpl*& order)
{
    DestroyOrderControl(order);
    if (source && m_hSourceDll)
        DestroyControl(m_hSourceDll, kSourceType, source);
    source = nullptr;
}

void CTickerBase::DestroyOrderControl(ITypeImpl*& order)
{
    if (order && m_hOrdersDll)
        DestroyControl(m_hOrdersDll, kOrderType, order);
    order = nullptr;
}

void CTickerBase::SinkRealControl(ITypeImpl* control)
{
    auto* real = dynamic_cast<CLiveUpdatesImpl*>(control);
    if (!real)
        return;
    if (!m_pListener)
        m_pListener = std::make_unique<RealListener>(this);
    real->SetListener(m_pListener.get());
}

IDataSource* CTickerBase::DataSourceOf(ITypeImpl* object)
{
    auto* ctrl = dynamic_cast<CCtrlBase*>(object);
    return ctrl ? ctrl->AsDataSource() : nullptr;
}

void CTickerBase::UnloadControls()
{
    if (!m_pSource1 && !m_pSource2 && !m_pUpdate1 && !m_pUpdate2 && !m_pOrder1 && !m_pOrder2 && !m_pOrder3
        && !m_hSourceDll && !m_hUpdatesDll && !m_hOrdersDll)
        return;
    // Each control goes back to the library that made it, so every library must be there.
    if (!m_hSourceDll)
        m_hSourceDll = LoadLibrary(QString::fromLatin1(kSourceLibrary));
    if (!m_hUpdatesDll)
        m_hUpdatesDll = LoadLibrary(QString::fromLatin1(kUpdatesLibrary));
    if (!m_hOrdersDll)
        m_hOrdersDll = LoadLibrary(QString::fromLatin1(kOrdersLibrary));
    DestroySourcePair(m_pSource1, m_pUpdate1);
    DestroySourcePair(m_pSource2, m_pUpdate2);
    ITypeImpl* noSource = nullptr;
    DestroyOrderPair(noSource, m_pOrder1);
    DestroyOrderControl(m_pOrder2);
    DestroyOrderControl(m_pOrder3);
    // The libraries stay loaded: windows of their controls may outlive this call as
    // children of the bar (Qt deletes them with the bar), and their code must still be there.
    m_hSourceDll = nullptr;
    m_hUpdatesDll = nullptr;
    m_hOrdersDll = nullptr;
}

// ---- screen files

int CTickerBase::LoadFormFile(const QString& path, ITypeImpl* control)
{
    if (path.isEmpty())
        return 0;
    // Plain or packed ("kelvaXML" in place of the bzip2 head), read as screens are.
    IApplication* app = GetApplication();
    CXmlParser parser;
    if (formcontainers::ReadFormFile(path, app ? app->GetCompress() : nullptr, parser)
            != formcontainers::FormFileRead::Read
        || !parser.GetRoot() || !control)
        return 0;
    control->LoadXMLChild(parser.GetRoot());
    return 1;
}

int CTickerBase::LoadFormFileAlt(const QString& path, ITypeImpl* control)
{
    return LoadFormFile(path, control);
}
