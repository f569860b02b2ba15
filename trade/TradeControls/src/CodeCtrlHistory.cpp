// The code combo's recent codes and favourite groups in the local database, the list and
// favourite menus, the spin through a group and the request that saves a group.
#include "TradeControls/CodeCtrl.h"

#include "CodeCtrlWindow.h"

#include "CodeCtrlLog.h"
#include "CodeList.h"
#include "CodeSql.h"
#include "LiveDataHub/OpenDataWnd.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "ResourceStore/MenuXP.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/MainWindowMessages.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

namespace {

const QString kCodeHistoryTable = QStringLiteral("HistoryCode");
constexpr int kFavoriteSaveRequest = 1;

QStringList codeColumnValues(const MASTER_RESULT& rows)
{
    QStringList values;
    for (const QStringList& row : rows)
        values << row.value(0);
    return values;
}

} // namespace

void CCodeCtrl::PostMainNotify(WPARAM wParam, LPARAM lParam)
{
    IApplication* app = Application();
    QWidget* main = app ? app->GetMainWnd() : nullptr;
    if (main)
        PostMessage(WindowFromObject(main), WM_MAINFRAME_NOTIFY, wParam, lParam);
}

void CCodeCtrl::AddCodeHistory(const QString& code, const QString& productCode, const QString& name,
                               const QString& nameEng)
{
    if (m_pFormCtrl && m_pFormCtrl->IsLoading())
        return;
    IApplication* app = Application();
    if (!app)
        return;
    if (!RunSql(HistoryProbeSql(), {}, nullptr))
        app->ResetTable(kCodeHistoryTable, CMemoryImpl::GetValue2(QStringLiteral("SQL_TABLE"),
                                                              QStringLiteral("CreateCodeHistory")));
    const CCodeSql q = HistoryInsertSql(productCode, code, name, nameEng);
    RunSql(q.sql, q.values, nullptr);
    if (!m_bApplyingLink)
        PostMainNotify(0, 0);
}

void CCodeCtrl::FillHistoryList()
{
    if (!m_pWindow || !IsRunMode())
        return;
    m_pWindow->clear();
    const CCodeSql q = HistorySelectSql(ProductCodes(), false, false);
    MASTER_RESULT rows;
    if (!SelectRows(q, rows, __LINE__))
        return;
    const QStringList codes = codeColumnValues(rows);
    m_pWindow->addItems(codes);
    if (!codes.isEmpty())
        m_pWindow->addItem(CMemoryImpl::I18N(QStringLiteral("core_CodeCtrl_Delete_List")));
    m_pWindow->setCurrentIndex(-1);
}

QString CCodeCtrl::GetLatestHistoryCode()
{
    const CCodeSql q = HistorySelectSql(ProductCodes(), false, false);
    MASTER_RESULT rows;
    if (!SelectRows(q, rows, __LINE__))
        return {};
    return rows.value(0).value(0);
}

void CCodeCtrl::ClearCodeHistory()
{
    if (!IsRunMode())
        return;
    if (m_pWindow)
        m_pWindow->clear();
    QString error;
    if (!RunSql(HistoryDeleteSql(), {}, nullptr, &error)) {
        LogDbError(__LINE__, error);
        return;
    }
    for (const int lParam : HistoryClearedNotices(m_nCodeDlgType))
        PostMainNotify(2, lParam);
}

int CCodeCtrl::fnGetCodeHistory(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!ParseArgs(args, format, v, kCodeLogSource))
        return 0;
    const CCodeSql q = HistorySelectSql(ProductCodes(), true, v.value(0).toInt() != 0);
    MASTER_RESULT rows;
    QString error;
    if (!SelectRows(q, rows, __LINE__, &error)) {
        SetResultText(error, result);
        return 0;
    }
    if (rows.isEmpty()) {
        SetResultText(QStringLiteral("No result"), result);
        return 0;
    }
    SetResultText(codeColumnValues(rows).join(QLatin1Char('\n')), result);
    return 1;
}

// ---- favourite groups

void CCodeCtrl::ColorMenus()
{
    m_pListMenu->SetBasicMenuColor();
    m_pGroupMenu->SetBasicMenuColor();
}

int CCodeCtrl::AppendGroups()
{
    MASTER_RESULT rows;
    if (!SelectRows({FavoriteGroupNamesSql(), {}}, rows, __LINE__))
        return -1;
    int i = 0;
    for (const QString& group : codeColumnValues(rows))
        m_pGroupMenu->AppendMenuX(MF_STRING, kFirstGroupCommand + i++, group);
    if (i > 0)
        m_pListMenu->AppendMenuX(MF_POPUP, reinterpret_cast<UINT_PTR>(static_cast<QMenu*>(m_pGroupMenu.get())),
                                 CMemoryImpl::I18N(QStringLiteral("core_CodeCtrl_Favorite_Group")));
    return i;
}

void CCodeCtrl::BuildFavoriteGroupMenu()
{
    if (!IsRunMode())
        return;
    if (m_pGroupMenu->GetMenuItemID(1) != UINT(kFirstGroupCommand + 1))
        AppendGroups();
    ColorMenus();
}

void CCodeCtrl::RebuildFavoriteGroupMenu()
{
    if (!IsRunMode())
        return;
    m_pGroupMenu->Clear(false);
    // The list menu keeps its first entry, the recent codes; the group popup goes.
    while (m_pListMenu->GetMenuItemCount() > 1)
        m_pListMenu->RemoveMenu(1, MF_BYPOSITION);
    AppendGroups();
    ColorMenus();
}

int CCodeCtrl::fnUserGroupReload(void*, const QString&, void*&)
{
    BuildFavoriteGroupMenu();
    return 1;
}

bool CCodeCtrl::GetFavoriteGroupCodes(const QString& group, QString& slotText, int& count)
{
    slotText.clear();
    count = 0;
    if (group.isEmpty())
        return false;
    const CCodeSql q = FavoriteGroupCodesSql(group);
    MASTER_RESULT rows;
    if (!SelectRows(q, rows, __LINE__))
        return false;
    if (rows.isEmpty())
        return false;
    slotText = JoinCodeSlots(codeColumnValues(rows));
    count = int(rows.size());
    return true;
}

QString CCodeCtrl::GetFavoriteGroupNo(const QString& group)
{
    if (group.isEmpty())
        return {};
    const CCodeSql q = FavoriteGroupNoSql(group);
    MASTER_RESULT rows;
    if (!SelectRows(q, rows, __LINE__))
        return {};
    return rows.value(0).value(0);
}

bool CCodeCtrl::AddFavoriteCode(const QString& groupName, const QString& codeText)
{
    const QString group = groupName.trimmed();
    const QString code = codeText.trimmed();
    if (group.isEmpty() || code.isEmpty())
        return false;
    const QString groupNo = GetFavoriteGroupNo(group);
    if (groupNo.isEmpty())
        return false;
    QString slotText;
    int count = 0;
    GetFavoriteGroupCodes(group, slotText, count);
    const CCodeSql q = FavoriteInsertSql(groupNo, group, count, code);
    QString error;
    if (!RunSql(q.sql, q.values, nullptr, &error)) {
        LogDbError(__LINE__, error);
        return false;
    }
    Fire("OnFavoriteCodeAdded", "ss", {m_strCode, m_codeRecord.Name});
    m_mapFavorite.insert(count + 1, code);
    MessageBox(m_pWindow.data(),
               QStringLiteral("%1 %2 %3").arg(CMemoryImpl::I18N(QStringLiteral("codectrl_stock")), code,
                                              CMemoryImpl::I18N(QStringLiteral("codectrl_is_add"))),
               CMemoryImpl::I18N(QStringLiteral("codectrl_information")), MB_OK);
    slotText += PadCodeSlot(code);
    const QByteArray body =
        FavoriteSaveRequest(CMemoryImpl::GetValue2(QStringLiteral("Login"), QStringLiteral("USERID")), groupNo, group,
                            count + 1, slotText);
    if (m_pDataWnd)
        m_pDataWnd->DoRequest(m_hWnd, kFavoriteSaveRequest, "100011", body.constData(), int(body.size()), nullptr,
                              nullptr);
    if (IApplication* app = Application())
        app->BroadLinkInfo(nullptr, 4, QString(), QStringLiteral("MainConfig\tID_5000\n"));
    return true;
}

int CCodeCtrl::ShowMenuUnder(CMenuXP* menu, const QRect& button)
{
    if (!m_pWindow)
        return 0;
    const QPoint at = m_pWindow->mapToGlobal(button.bottomLeft() + QPoint(0, 1));
    return menu->TrackPopupMenu(TPM_RETURNCMD, at.x(), at.y(), m_hWnd);
}

void CCodeCtrl::OnListButton()
{
    if (!IsRunMode() || (m_pFormCtrl && m_pFormCtrl->IsLoading()) || !m_bUseHistoryBtn)
        return;
    RebuildFavoriteGroupMenu();
    const int command = ShowMenuUnder(m_pListMenu.get(), m_rcArea[AreaList]);
    if (command > 0)
        SelectListCommand(command);
}

void CCodeCtrl::SelectListCommand(int command)
{
    m_mapFavorite.clear();
    m_nSelectedListEntry = command;
    m_nFavoritePos = -1;
    m_pListMenu->CheckMenuItem(kRecentCommand, MF_BYCOMMAND | MF_UNCHECKED);
    for (int i = 0; i < m_pGroupMenu->GetMenuItemCount(); ++i)
        m_pGroupMenu->CheckMenuItem(UINT(i), MF_BYPOSITION | MF_UNCHECKED);
    if (command == kRecentCommand) {
        m_pListMenu->CheckMenuItem(kRecentCommand, MF_BYCOMMAND | MF_CHECKED);
        m_bSpinMode = 0;
    } else {
        m_bSpinMode = 1;
        m_pGroupMenu->CheckMenuItem(UINT(command), MF_BYCOMMAND | MF_CHECKED);
        const QString group = m_pGroupMenu->GetStringX(UINT(command));
        QString slotText;
        int count = 0;
        if (!group.isEmpty() && GetFavoriteGroupCodes(group, slotText, count)) {
            const QStringList codes = SplitCodeSlots(slotText);
            for (int i = 0; i < codes.size(); ++i)
                m_mapFavorite.insert(i + 1, codes[i]);
            m_nFavoritePos = 1;
            m_bSetByProgram = 1;
            SetCode(m_mapFavorite.value(1));
        }
    }
    Layout();
    if (m_pWindow)
        m_pWindow->update();
}

void CCodeCtrl::OnFavoriteButton()
{
    if (!IsRunMode() || (m_pFormCtrl && m_pFormCtrl->IsLoading()) || !m_pEdit)
        return;
    const QString code = EditText();
    if (!LookupCode(code)) {
        MessageBox(nullptr, CMemoryImpl::I18N(QStringLiteral("core_CodeCtrl_Invalid_Code")), QString(),
                   MB_OK | MB_ICONINFORMATION | MB_APPLMODAL);
        return;
    }
    RebuildFavoriteGroupMenu();
    const int command = ShowMenuUnder(m_pGroupMenu.get(), m_rcArea[AreaFavorite]);
    if (command <= 0)
        return;
    const QString group = m_pGroupMenu->GetStringX(UINT(command));
    QString slotText;
    int count = 0;
    GetFavoriteGroupCodes(group, slotText, count);
    if (CodeSlotsContain(slotText, code)) {
        const QString notice = CMemoryImpl::I18N(QStringLiteral("codectrl_code_already_exists_in_the_selected_group"));
        MessageBox(m_pWindow.data(), notice, CMemoryImpl::I18N(QStringLiteral("Notice")), MB_OK);
        return;
    }
    AddFavoriteCode(group, code);
}

void CCodeCtrl::StepFavorite(bool up)
{
    if (m_mapFavorite.isEmpty())
        return;
    m_nFavoritePos += up ? -1 : 1;
    const int last = int(m_mapFavorite.size());
    if (m_nFavoritePos < 1) {
        MessageBox(nullptr, QStringLiteral("First item in the favorite group!"), QString(), MB_OK | MB_APPLMODAL);
        m_nFavoritePos = 1;
    } else if (m_nFavoritePos > last) {
        MessageBox(nullptr, QStringLiteral("Last item in the favorite group!"), QString(), MB_OK | MB_APPLMODAL);
        m_nFavoritePos = last;
    } else if (m_mapFavorite.contains(m_nFavoritePos)) {
        m_bSetByProgram = 1;
        SetCode(m_mapFavorite.value(m_nFavoritePos));
    } else {
        CLog::SetInfo(__LINE__, kCodeLogSource, CLog::LOG_WARNING);
        CLog::Log("Code Map Error");
    }
}
