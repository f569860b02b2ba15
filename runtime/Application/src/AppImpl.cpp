#include "AppImpl.h"

#include "AppLog.h"
#include "DialogHandle.h"
#include "LocalStore/LocalStore.h"

#include "platform/Window.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDeadlineTimer>
#include <QThread>
#include <QWidget>

#include <utility>

namespace {

// The library's process-wide pointer; what it means is the main program's business.
void* g_sharedPointer = nullptr;

} // namespace

CAppImpl::CAppImpl()
{
    // The private database lives in memory for the life of the object.
    const int rc = sqlite3_open(":memory:", &m_db);
    if (rc != SQLITE_OK) {
        AppLog(__LINE__, CLog::LOG_ERROR, "SQLite DB Open Failed: '%S'", sqlite3_errstr(rc));
        // SQLite may hand out a connection even when opening failed; it is of no use.
        sqlite3_close(m_db);
        m_db = nullptr;
    }
    m_dataManager.codeTables.SetLoader(
        [this](const QString& kind, QList<CCodeTableCache::Row>& rows) { return LoadCodeTableRows(kind, rows); });
}

CAppImpl::~CAppImpl()
{
    ReleaseLoaded();
    if (m_db)
        sqlite3_close(m_db);
    m_db = nullptr;
}

void CAppImpl::ReleaseLoaded()
{
    // The form-download dialog goes first, while its library is still loaded.
    if (IComDialog* dialog = m_pFormDownloadDlg) {
        m_pFormDownloadDlg = nullptr;
        dialog->SetValueString(QStringLiteral("Clear"), QString());
        DestroyDialogByType(kFormDownloadDialog, dialog, 0);
    }
    // Modeless dialogs still there (open, or closed with their delete still pending, such
    // as a code search popup) go now: a deferred delete would run after this application
    // and their library are gone.
    const QList<IComDialog*> modeless = std::exchange(m_modelessDialogs, {});
    for (IComDialog* dialog : modeless)
        delete dynamic_cast<QWidget*>(dialog);
    qDeleteAll(m_dialogLibraries);
    m_dialogLibraries.clear();
    if (m_designLibrary) {
        FreeLibrary(m_designLibrary);
        m_designLibrary = nullptr;
        m_designForms = {};
        m_designFormsLoaded = false;
    }
    ReleaseScriptEngines();
}

CMenuStore* CAppImpl::GetMenu()
{
    return &m_dataManager.menu;
}

void* CAppImpl::GetDataObjectA()
{
    // The favourites store, which the favourites dialog notifies of changes.
    return &m_dataManager.favorites;
}

CFavoriteStore* CAppImpl::GetMenu2()
{
    return &m_dataManager.favorites;
}

void* CAppImpl::GetDataObjectB()
{
    // The linked-form store: the user's form links.
    return &m_dataManager.formLinks;
}

void* CAppImpl::GetDataObjectC()
{
    return nullptr;
}

CHotKeyStore* CAppImpl::GetMenu3()
{
    return &m_dataManager.hotKeys;
}

CToolbarCatalogue* CAppImpl::GetToolbarCatalogue()
{
    return &m_dataManager.toolbar;
}

CUserFormLinks* CAppImpl::GetUserFormLinks()
{
    return &m_dataManager.formLinks;
}

ICrypt* CAppImpl::GetCrypt(int id)
{
    return m_ciphers.GetCrypt(id);
}

ICrypt2* CAppImpl::GetCrypt2(int id)
{
    return m_ciphers.GetCrypt2(id);
}

ICompress* CAppImpl::GetCompress()
{
    return &m_compress;
}

QList<IFormCtrl*>* CAppImpl::GetForms()
{
    return &m_forms;
}

void* CAppImpl::GetSharedPointer()
{
    return g_sharedPointer;
}

void CAppImpl::SetSharedPointer(void* pointer)
{
    g_sharedPointer = pointer;
}

int CAppImpl::LoadCodeTable(const QString& name)
{
    return m_dataManager.codeTables.LoadCodeTable(name);
}

int CAppImpl::GetCodeTable(const QString& name, QStringList* codes, QStringList* names, QStringList* extra)
{
    return m_dataManager.codeTables.GetCodeTable(name, codes, names, extra);
}

void CAppImpl::AddModelessDialog(IComDialog* dialog)
{
    m_modelessDialogs.append(dialog);
}

int CAppImpl::RemoveModelessDialog(IComDialog* dialog)
{
    if (dialog == m_pActiveDialog)
        SetActiveDialog(nullptr, nullptr);
    return m_modelessDialogs.removeOne(dialog) ? 1 : 0;
}

void CAppImpl::SetActiveDialog(IComDialog* dialog, IFormCtrl* form)
{
    m_pActiveDialog = dialog;
    m_pActiveDialogForm = form;
}

int CAppImpl::GetReadyState()
{
    return 1;
}

void CAppImpl::OutputDebugText(const QString& text)
{
    qDebug().noquote() << text;
}

void CAppImpl::SleepWithMessages(DWORD milliseconds)
{
    // Messages of this thread, from its own queue and from other processes, keep flowing.
    QDeadlineTimer deadline(qint64(milliseconds), Qt::PreciseTimer);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(qMax<qint64>(1, deadline.remainingTime())));
        ProcessSentMessages();
        QThread::msleep(1);
    }
}

void CAppImpl::SetReservedValue(int value)
{
    m_reservedValue = value;
}

QWidget* CAppImpl::GetMainWnd()
{
    return m_pMainWnd;
}

void CAppImpl::SetNumberPair(int first, int second)
{
    m_numberFirst = first;
    m_numberSecond = second;
}

int CAppImpl::GetNumberPair(int* second)
{
    if (second && *second != 0)
        *second = m_numberSecond;
    return m_numberFirst;
}

void CAppImpl::SetUserValue(int value)
{
    m_userValue = value;
}

int CAppImpl::GetUserValue()
{
    return m_userValue;
}
