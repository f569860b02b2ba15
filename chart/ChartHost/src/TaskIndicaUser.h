#pragma once

// The user items page: one folder per kind of the user's own formula objects (indicators,
// strategies on the system-trading screens, signals, patterns, regions, fills) listing the
// names of the "User" section of each kind's library. A click or a drop adds the object
// with its folder's kind and the user flag 1.

#include "TaskPage.h"

#include <QList>
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

struct UserPageEntry {
    QString name;
    int number = -1; // the page reads the types of indicators and fills as it fills
};
struct UserPageFolder {
    QString text;
    int kind = 0;
    QList<UserPageEntry> entries; // sorted by name
};

// The item file's class code of a user indicator (".ind") or fill (".fll"): -1 without the
// file, 4 when it cannot be opened, -1 when it is damaged (a damaged indicator is also told
// to the user in a message box).
KAVRA_EXPORT int ReadUserItemType(const QString& sysPath, const QString& userPath, int kind, const QString& name);
// The folders the page shows for a screen and their entries.
KAVRA_EXPORT QList<UserPageFolder> ReadUserPage(const QString& sysPath, const QString& userPath, int trNumber);

class KAVRA_EXPORT CTaskIndicaUser : public CTaskPage {
    KAVRA_TASK_PAGE_MARGINS

public:
    explicit CTaskIndicaUser(QWidget* parent = nullptr);

    void InitTaskPage(bool bFirst);
    void ReloadTaskPage();
    int ReadIndicaType(const QString& name) const;
    int ReadFillType(const QString& name) const;

    QTreeWidget* Tree() const { return m_pTree; }

protected:
    void OnClickItem(QTreeWidgetItem* item) override;
    void OnDropItem(QTreeWidgetItem* item, ChartFrameWindow* target) override;

private:
    QTreeWidget* m_pTree = nullptr;
};
