#pragma once

#include "platform/WinTypes.h"

#include <QList>
#include <QString>

class CMenuGroup;

// An entry of the screen menu: a folder (no screen number) or an item that opens a
// screen, a dialog, a program or a command.
class IMenuItemData {
public:
    // Item types as the menu file and the rights dialog number them.
    enum Type { TypeNone = 0, TypeForm, TypeDll, TypeSeparator, TypeExec, TypeShell, TypeWForm, TypeFormDlg };
    // Kinds the shell distinguishes.
    enum Kind { KindNone = 0, KindScreen = 1, KindConfigPage = 4, KindCommand = 5, KindProgram = 6,
                KindModalDialog = 8, KindConfigScreen = 9 };

    // Screen number (the screen id); empty for a folder.
    virtual QString GetScreenNo() const = 0;
    virtual QString GetTrCode() const = 0;
    virtual void SetTrCode(const QString& trCode) = 0;
    // The menu name (title).
    virtual QString GetName() const = 0;
    virtual QString GetTitle() const = 0;
    virtual void SetName(const QString& name) = 0;
    // "[screen number] title" for a screen, the title for a folder.
    virtual QString GetDisplayName() const = 0;
    virtual void GetDisplayName(QString& text) const = 0;
    virtual QString GetDisplayText() const = 0;
    // The form file below the form folder (or the program or command text).
    virtual QString GetFormFile() const = 0;
    virtual QString GetFileName() const = 0;
    virtual void SetFormFile(const QString& file) = 0;
    virtual int GetType() const = 0;
    virtual void SetType(int type) = 0;
    virtual int GetKind() const = 0;
    virtual void SetKind(int kind) = 0;
    // True for an entry that opens as a screen (form types with a screen number).
    virtual bool IsScreen() const = 0;
    virtual int GetReuseFlag() const = 0;
    virtual void SetReuseFlag(int flag) = 0;
    virtual int GetMultiFlag() const = 0;
    virtual void SetMultiFlag(int flag) = 0;
    virtual int GetDisplayFlag() const = 0;
    virtual void SetDisplayFlag(int flag) = 0;
    virtual int GetTabGroup() const = 0;
    virtual void SetTabGroup(int group) = 0;
    // The tab group the entry belongs to, or null.
    virtual CMenuGroup* GetGroup() const = 0;
    // Menu command id of the entry (0 for a folder).
    virtual int GetCommandId() const = 0;
    virtual IMenuItemData* GetParent() const = 0;
    virtual const QList<IMenuItemData*>& GetChildren() const = 0;
    // Rights byte of a role: bits 0x80 (right 1) to 0x04 (right 6); the two low bits are
    // kept as they are set.
    virtual BYTE GetRights(int role) const = 0;
    virtual void SetRights(int role, BYTE rights) = 0;
    virtual QList<int> GetRightRoles() const = 0;
    // Switched off by a script (EnableMenu): the menus show the entry grayed. On when the
    // menu loads.
    virtual bool IsEnabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    // The mark a menu tree with check boxes shows for the entry (the rights dialog's
    // choice); kept while the process runs, off when the menu loads.
    virtual bool IsMarked() const = 0;
    virtual void SetMarked(bool marked) = 0;

protected:
    ~IMenuItemData() = default;
};
