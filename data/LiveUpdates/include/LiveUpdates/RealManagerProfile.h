#pragma once

#include "LiveUpdates/RealFrameworkExport.h"
#include "platform/WinTypes.h"

#include <QString>

// What distinguishes one real-time manager from another built on the same source: the
// market manager and the order-notice manager share the window, the type table, the
// subscriptions, the pacing and the dispatch, and differ only in these names, codes and
// packet positions.
struct KAVRA_REAL_EXPORT CRealManagerProfile {
    enum TypeEncoding {
        // A signed type byte, written "%02d" ("17").
        NumberByte,
        // A type letter; notices "C" and "N" are handled as "A".
        OrderLetter,
    };

    QString windowClass;
    QString windowTitle;
    // Names the manager in its log lines ("LiveUpdates").
    QString logName;
    // The copy-data code that asks the LinkManager to deliver to the manager's window.
    ULONG_PTR linkCode = 0;
    // The channel whose "Socket<n>.shm" load-check block the manager holds.
    int loadCheckSocket = 0;
    // How the load check's failure lines name the block.
    QString loadCheckId;
    // Type table: the Memory namespace of its lists and the file in the data folder.
    QString tableNameSpace;
    QString tableFile;
    // The role name the table's "money" attribute replaces by default.
    QString moneyField;
    TypeEncoding typeEncoding = NumberByte;
    int typeOffset = 0;
    // Where the parse of the record starts.
    int recordOffset = 0;
    // Whether new keys are registered with a server through a control's parser.
    bool registersWithServer = true;
    // Whether the key of a record comes from the account field (else the key field).
    bool keyFromAccount = false;
    // Whether every parsed packet sends the application's main window the order pop-up
    // command.
    bool notifiesApplication = false;

    // The market real-time manager's profile.
    static CRealManagerProfile LiveUpdates();
};
