#pragma once

#include "DataKeeper/MenuItemData.h"

#include <QMap>

// The store's menu entry.
class CMenuItem final : public IMenuItemData {
public:
    QString GetScreenNo() const override { return m_screenNo; }
    QString GetTrCode() const override { return m_trCode; }
    void SetTrCode(const QString& trCode) override { m_trCode = trCode; }
    QString GetName() const override { return m_name; }
    QString GetTitle() const override { return m_name; }
    void SetName(const QString& name) override { m_name = name; }
    QString GetDisplayName() const override
    {
        return m_screenNo.isEmpty() ? m_name : QStringLiteral("[%1] %2").arg(m_screenNo, m_name);
    }
    void GetDisplayName(QString& text) const override { text = GetDisplayName(); }
    QString GetDisplayText() const override { return GetDisplayName(); }
    QString GetFormFile() const override { return m_formFile; }
    QString GetFileName() const override { return m_formFile; }
    void SetFormFile(const QString& file) override { m_formFile = file; }
    int GetType() const override { return m_type; }
    void SetType(int type) override { m_type = type; }
    int GetKind() const override { return m_kind >= 0 ? m_kind : KindForType(m_type); }
    void SetKind(int kind) override { m_kind = kind; }
    bool IsScreen() const override
    {
        return !m_screenNo.isEmpty() && (m_type == TypeForm || m_type == TypeWForm || m_type == TypeFormDlg);
    }
    int GetReuseFlag() const override { return m_reuse; }
    void SetReuseFlag(int flag) override { m_reuse = flag; }
    int GetMultiFlag() const override { return m_multi; }
    void SetMultiFlag(int flag) override { m_multi = flag; }
    int GetDisplayFlag() const override { return m_display; }
    void SetDisplayFlag(int flag) override { m_display = flag; }
    int GetTabGroup() const override { return m_tabGroup; }
    void SetTabGroup(int group) override { m_tabGroup = group; }
    CMenuGroup* GetGroup() const override { return m_group; }
    int GetCommandId() const override { return m_commandId; }
    IMenuItemData* GetParent() const override { return m_parent; }
    const QList<IMenuItemData*>& GetChildren() const override { return m_children; }
    BYTE GetRights(int role) const override { return m_rights.value(role, 0); }
    // The whole byte is kept: the two low bits have no right of their own here, but what
    // a menu file or an editor puts there is read and written back as it is.
    void SetRights(int role, BYTE rights) override { m_rights.insert(role, rights); }
    QList<int> GetRightRoles() const override { return m_rights.keys(); }
    bool IsEnabled() const override { return m_enabled; }
    void SetEnabled(bool enabled) override { m_enabled = enabled; }
    bool IsMarked() const override { return m_marked; }
    void SetMarked(bool marked) override { m_marked = marked; }

    // The kind an entry of that type has when the file names none.
    static int KindForType(int type)
    {
        switch (type) {
        case TypeForm:
        case TypeWForm:
            return KindScreen;
        case TypeFormDlg:
            return KindModalDialog;
        case TypeDll:
            return KindCommand;
        case TypeExec:
        case TypeShell:
            return KindProgram;
        default:
            return KindNone;
        }
    }

    QString m_screenNo;
    QString m_trCode;
    QString m_name;
    QString m_formFile;
    int m_type = TypeNone;
    int m_kind = -1; // -1: from the type
    int m_reuse = 0;
    int m_multi = 0;
    int m_display = 1;
    int m_tabGroup = 0;
    int m_commandId = 0;
    bool m_enabled = true;
    bool m_marked = false;
    CMenuGroup* m_group = nullptr;
    IMenuItemData* m_parent = nullptr;
    QList<IMenuItemData*> m_children;
    QMap<int, BYTE> m_rights;
};
