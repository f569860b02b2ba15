#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A button of the tool-bar catalogue: what it opens and the command it sends.
class KAVRA_EXPORT CToolbarItem {
public:
    // Kinds of buttons the shell carries out.
    enum Kind { KindScreen = 0, KindProgram = 2, KindModalDialog = 3 };

    int GetKind() const { return m_kind; }
    // A screen number (screens and modal dialogs), or the program, document or address to open.
    const QString& GetTarget() const { return m_target; }
    const QString& GetCaption() const { return m_caption; }
    // The theme bitmap of the button; -1 for none.
    int GetImage() const { return m_image; }
    int GetCommandId() const { return m_commandId; }

private:
    friend class CToolbarCatalogue;
    int m_kind = KindScreen;
    QString m_target;
    QString m_caption;
    int m_image = -1;
    int m_commandId = 0;
};

// The tool-bar catalogue: the buttons of the terminal's tool bars and the command id each
// sends. Command ids run from 3000 in file order, so the main frame's tool-bar commands
// (3000 to 4000) find their button; buttons past 4000 are dropped.
//
// File "ToolBar.xml" of the Data folder (UTF-8 XML):
//   <ToolBar>
//     <Item kind="0" target="0101" caption="Quote" image="12"/>
//     <Item kind="2" target="https://example.org/help" caption="Help"/>
//   </ToolBar>
// kind 0 opens the screen numbered by target, 2 runs the program or opens the document or
// address of target, 3 shows the screen as a modal form dialog; items of another kind or
// without a target are skipped and take no command id.
class KAVRA_EXPORT CToolbarCatalogue {
public:
    static constexpr int kFirstCommandId = 3000;
    static constexpr int kLastCommandId = 4000;

    // Replaces the catalogue with the file's; FALSE (and the catalogue unchanged) when the
    // file is missing or broken (logged).
    BOOL Load(const QString& path);
    BOOL LoadFromText(const QByteArray& xml);
    // Writes the catalogue (UTF-8 XML) through a temporary file; FALSE when it cannot.
    BOOL Save(const QString& path) const;
    QByteArray SaveToText() const;
    void Clear() { m_items.clear(); }

    // Appends a button with the next command id; FALSE when it is not a button the shell
    // carries out or no command id is left.
    BOOL Add(int kind, const QString& target, const QString& caption, int image = -1);
    const QList<CToolbarItem>& GetItems() const { return m_items; }
    // The button of a command id, or null.
    const CToolbarItem* FindByCommandId(int commandId) const;

private:
    QList<CToolbarItem> m_items;
};
