#pragma once

#include "platform/Export.h"

#include <QHash>
#include <QString>
#include <QStringList>

// The user's board configuration "board.cfg" (an INI file for every quote board): per board
// type the codes the board shows (filter section), the codes pinned to its top (pinned
// section) and the visible columns (board section).

// The three section names of a board type; all empty for an unknown type.
struct BoardSections {
    QString board;
    QString pinned;
    QString filter;
};
KAVRA_EXPORT BoardSections BoardSectionsOf(int boardType);

// The column mask used when "colsetting" is shorter than 30 characters.
inline constexpr const char* kDefaultColumnMask = "11111111111111111111111000011111001111";

// Codes of a list text: blanks and "@" separate, empty pieces are dropped.
KAVRA_EXPORT QStringList SplitBoardCodes(const QString& text);

// What LoadBoardConfig reads.
struct BoardConfig {
    QStringList filter;
    QHash<QString, QString> filterMap;
    QStringList pinned;
    QString columnMask = QString::fromLatin1(kDefaultColumnMask);
    // The font resource of "COMPLEXBOARD"; 0 when the board reads none.
    int fontSetting = 0;
    // False when the file could not be made from the default (the lists stay empty).
    bool loaded = false;
};

// The user id as the board files use it: trimmed; empty for a guest.
KAVRA_EXPORT QString BoardUserId();
// <user data>/<user folder>/board.cfg; the folder of an empty id is "Guest".
KAVRA_EXPORT QString BoardConfigPath(const QString& userId);
// <data>/boarddefault.cfg.
KAVRA_EXPORT QString BoardDefaultConfigPath();

// Reads the sections of the board type from the file at path, first copying the default
// file there when the user has none (a failed copy is logged and leaves the lists empty).
KAVRA_EXPORT BoardConfig ReadBoardConfig(int boardType, const QString& path, const QString& defaultPath);
// Writes the pinned section: "COUNT" and "Stocklist", each code followed by one blank.
KAVRA_EXPORT bool WritePinnedCodes(int boardType, const QString& path, const QStringList& pinned);
