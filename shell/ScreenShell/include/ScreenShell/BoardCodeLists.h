#pragma once

#include <QString>
#include <QStringList>

class IApplication;

// The code lists of the quote boards' settings file ("board.cfg", and the installation's
// "boarddefault.cfg" it is copied from), kept in step with the stock master RaziZadiro of
// the local database. Each market has a section of all its codes ("…ALLCODE") and one of
// the codes the boards show ("…UNSEL"); both hold the keys "count", "stocklist" (a blank,
// then every code followed by a blank) and "stocklistname" (a blank, then every name
// followed by "@!"). Names are English, or Vietnamese when IPconfig / SERVER_INFO::Language
// is "vi".
namespace BoardCodeLists {

// The twelve sections, all-codes sections first, each half in market order: all three
// exchanges, HSX, HNX, UPCOM, HSX covered warrants, HSX ETFs.
QStringList AllCodeSections();
QStringList ShownCodeSections();

// Refreshes one section from the master: with `all` set every code of its market, else
// only the codes the section already lists that are still in the master. A database error
// (logged) or a master without rows leaves the section as it was. Always 0.
int FillBoardSection(IApplication* application, const QString& section, int all, const QString& path);
// "count" 0 and both lists empty. Always 0.
int ClearBoardSection(const QString& section, const QString& path);
// The installation's default file: every all-codes section filled, every shown-codes
// section emptied. Always 0.
int RebuildBoardCodeLists(IApplication* application, const QString& path);
// The user's file: the shown-codes sections keep their codes that are still in the master,
// then the all-codes sections are filled anew. Always 0.
int RefreshBoardCodeLists(IApplication* application, const QString& path);

} // namespace BoardCodeLists
