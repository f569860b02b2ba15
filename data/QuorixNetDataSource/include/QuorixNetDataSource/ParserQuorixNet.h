#pragma once

#include "CommonKit/PacketData.h"
#include "RuntimeInterfaces/IParser.h"
#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QHash>
#include <QString>

class CRecordInfo;
class IField;

// The record codec of the network data source.
//
// A request buffer is the 568-byte local header (offset 560 the marker 52, offset 564
// the server number), the frame length, the 12-byte frame header (ProcID, SvcID, owner
// window, sequence byte, flags, TR-code number), the 2-byte application header when it is
// on and SvcID is not 0, the input records row by row, and the continuation bytes of the
// next page (or a zero-filled continuation record).
//
// Responses fill the output records in order; every value is stored as text. Every read
// is checked against the received length: a record that does not fit is reported and
// makes ParseRecords answer FALSE, never a read past the bytes given.
//
// Every network data source holds one codec; the library holds one more, shared by the
// real-time data sources (SharedRealtimeParser). One thread at a time per codec.
class KAVRA_EXPORT CParserQuorixNet : public IParser {
public:
    CParserQuorixNet();
    ~CParserQuorixNet() override;
    CParserQuorixNet(const CParserQuorixNet&) = delete;
    CParserQuorixNet& operator=(const CParserQuorixNet&) = delete;

    // ---- IParser
    int SendRegRealPacket(HWND window, const QStringList& types, const QStringList& keys, const QStringList& servers,
                          int flag) override;
    CPacketData* MakeRequest(IDataSource* source, int withInput) override;
    BOOL ParseRecords(IDataSource* source, const char* data, int force, int length) override;

    // The registration packet SendRegRealPacket sends; empty without keys.
    static QByteArray BuildRegRealPacket(HWND window, const QStringList& types, const QStringList& keys, int flag);
    // The LinkManager window by its title (Memory "Application::LinkManager"), 0 when
    // none; the window found is kept in m_hLinkManager.
    HWND FindLinkManager();

    // The continuation bytes of the next page: what the last response's continuation
    // record held, or what the data source set.
    void SetNextPacket(const char* data, int length);
    QByteArray GetNextPacket() const;
    // A type-11 value read from a response: "0" ends the paging (empty next key), any
    // other value is the next key. The owner window is told with WM_DS_SET_NEXT_KEY.
    void TakeNextKey(const QString& hexValue);

    // ---- the options a data source copies in before each build
    HWND m_hOwner = 0;           // receives WM_DS_SET_NEXT_KEY while a response is decoded
    int m_bCompress = 0;
    int m_bEncrypt = 0;
    QString m_strTrCode;
    int m_nRecvBytes = 0;        // bytes received since the request (length 0 of ParseRecords)
    QString m_strNextKey;
    int m_nServer = 1;           // socket selector of the local header
    int m_nProcID = 0;
    int m_nSvcID = 0;
    int m_nSeqNo = 0;
    int m_bUseAppHeader = 1;
    QHash<QString, QString> m_mapNamedText; // kept for the data hub; emptied by every build
    CPacketData m_request;
    CPacketData m_nextPacket;
    HWND m_hLinkManager = 0;
};

// The codec every network data source hands out as its real-time parser; it lives as
// long as the library.
KAVRA_EXPORT CParserQuorixNet& SharedRealtimeParser();
