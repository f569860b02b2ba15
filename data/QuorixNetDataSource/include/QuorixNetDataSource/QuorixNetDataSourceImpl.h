#pragma once

#include "FeedSource/DataSourceImpl.h"
#include "QuorixNetDataSource/ParserQuorixNet.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QDate>
#include <QEventLoop>
#include <QPointer>
#include <QSet>
#include <QString>

#include <map>
#include <memory>

class QLabel;
class CBulkSocket;

// The network data source ("DataSource.QuorixNet.1"): the object of a form through which
// a screen, its script or the data hub sends TR requests to the trading servers and hands
// channel commands to the LinkManager. Its small window (shown only in the designer)
// receives the channel's answers as WM_COPYDATA; each is copied and posted to the same
// window as WM_DS_PACKET (WM_DS_FILE_PACKET for file packets), so that all the work runs
// on the user-interface thread.
class KAVRA_EXPORT CQuorixNetDataSourceImpl : public CDataSourceImpl, public IWindowProc {
public:
    static constexpr UINT_PTR kResponseTimer = 100;
    // The time-out that stands for "none": 3 hours.
    static constexpr int kUnlimitedTimeout = 10800;
    // Channel number of the network channel; GetChannelID adds it.
    static constexpr int kChannelBase = 120;

    CQuorixNetDataSourceImpl();
    ~CQuorixNetDataSourceImpl() override;

    // ---- CCtrlBase
    // Keeps the form and its script, zooms the rectangle and creates the window under
    // parent; 0 (logged) when the window cannot be made.
    int Create(HWND parent, IFormCtrl* form, int id) override;
    // Renames the object and its window.
    int setName(const QString& text) override;
    void InitTypeLibrary() override;

    // ---- IDataSource
    // 1 only with a form whose script runs; marks the data source open.
    int Open() override;
    // Tells the form that the query ended and ends its wait cursor; in synchronous mode
    // also ends a wait for the answer. 1.
    int Close() override;
    void SetNextKey(const QString& key) override;
    void SetNextPacket(const char* data, int length) override;
    // The library's shared codec, not this object's own.
    IParser* GetRealtimeParser() override;
    int ConvertStockUpDown(int value, int other) override { return value; }
    int GetChannelID(int n) override { return n + kChannelBase; }
    // The answer's data while custom parsing hands it out.
    const char* GetRecvBuffer(int* length) override;
    // The received sequence number.
    int GetSeqNo() override { return m_nRecvSeqNo; }
    void SetSeqNo(int seqNo) override { m_nSeqNo = seqNo; }

    // ---- IDataSource: the request path
    // Each shows "Loading..." in the form's log when result texts are shown; DoSubmit
    // starts at the first page (no next key, no continuation bytes).
    int DoSubmit(int keep, int clear) override;
    int DoSubmitNext(int keep) override;
    int DoSubmitPrev(int keep) override;
    // Builds the request from the input records and hands it to the LinkManager.
    // Refused (error -9998, OnError) while busy, without the key of the asked page, or
    // without a record definition; an identical request within 100 ms of the last one is
    // refused without OnError unless the requests are orders. Without use sequence, each
    // sent request steps the sequence number 0 .. 128 and round. 1 when handed over (in
    // synchronous mode: and answered).
    int SendAndReceive(int keep, int direction) override;
    // A request without input records whose body ends with the caller's bytes.
    int SendCustomData(const char* data, int length, const QString& nextKey) override;
    // The text in the OEM code page, then SendCustomData.
    int SendCustomUniData(const QString& text, int count, const QString& nextKey) override;
    // Request options by key ("routing", "compress", "encrypt", "usecomhead", "ProcID",
    // "SvcID", "trcode", "server", "busy", "async", "lasterror", "seqno", "customparsing").
    // Texts are handed out as zero-terminated UTF-16 owned by the object (valid until the
    // next call) and taken as such; numbers as pointer-sized values; "seqno" takes the
    // address of an int. Other keys: null, nothing set.
    void* GetDSData(const QString& key) override;
    int SetDSData(const QString& key, void* value) override;

    // ---- CDataSourceImpl
    // Also no request in flight (busy, time-out, wait), no transfer, both sequence numbers 0,
    // the codec's received bytes, next key and continuation bytes gone, and every delivered
    // packet not handled yet dropped (its message, when it comes, finds nothing to handle).
    // The properties stay, with the routing a file transfer set. (The terminal makes a
    // screen's data sources anew whenever it opens the screen; the dispatcher's fuzz targets
    // keep one for the process and reset it between inputs.)
    void Reset() override;

    // ---- IWindowProc: the object's window
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- own operations
    // The wide text of a zero-terminated UTF-8 text.
    virtual QString Utf8ToText(const char* bytes);
    // Channel commands to the LinkManager; 1 when sent, 0 (logged) without a LinkManager.
    virtual int SendDisconnect(int server);
    virtual int SendCertInfo(const QString& password, const QString& dn, const QString& privateKey);
    int LoadProxyInfo(int use, const QString& port);
    int SetLogState(int on);
    int SetSecurity(int state);

    // ---- file transfer
    // Chunks of uploads, and of pushed files, are this long.
    static constexpr int kFileChunkSize = 15360;
    // The largest file a server may announce, as the largest frame the channel takes.
    static constexpr qint64 kMaxTransferSize = 256000000;
    // Downloads serverPath into localPath (below the main folder) with GETF; false when the
    // local path is refused (absolute or holding "..") and nothing was sent.
    virtual bool RequestFile(const QString& serverPath, const QString& localPath);
    // Uploads localPath (below the main folder) as serverPath with PUTF, in chunks; 1 when
    // every chunk was handed over, 0 when the file cannot be read or its path is refused.
    int SendFile(const QString& localPath, const QString& serverPath);
    // Enters the transfer the server will push under the id seqNo; false for a refused path.
    bool SetVersionFileMa(const QString& seqNo, const QString& localPath);
    // The transfers in progress, by key (server path or pushed id).
    QStringList TransferKeys() const;
    bool IsBulkRunning() const { return m_pBulkSocket != nullptr; }

    // ---- script properties
    int getAsync(QString& out);
    int setAsync(const QString& text);
    int getProcID(QString& out);
    int setProcID(const QString& text);
    int getSvcID(QString& out);
    int setSvcID(const QString& text);
    int getRouting(QString& out);
    int setRouting(const QString& text);
    int getUseAppHeader(QString& out);
    int setUseAppHeader(const QString& text);
    int getEncrypt(QString& out);
    int setEncrypt(const QString& text);
    int getCompress(QString& out);
    int setCompress(const QString& text);
    int getServer(QString& out);
    int setServer(const QString& text);
    int getNextKey(QString& out);
    int setNextKey(const QString& text);
    int getBeforeKey(QString& out);
    int setBeforeKey(const QString& text);
    int getCustomParsing(QString& out);
    int setCustomParsing(const QString& text);
    int getBusy(QString& out);
    // Also shows (non-zero) or ends the form's wait cursor.
    int setBusy(const QString& text);
    int getAutoRequery(QString& out);
    int setAutoRequery(const QString& text);
    int getUseSeq(QString& out);
    int setUseSeq(const QString& text);
    int getSeqNo(QString& out);
    // Changes the number only while UseSeq is set.
    int setSeqNo(const QString& text);
    int getRecvSeqNo(QString& out);
    int getLog(QString& out);
    int setLog(const QString& text);
    int getBulkFile(QString& out);
    int setBulkFile(const QString& text);
    // 0 while the time-out is the unlimited one.
    int getTimeout(QString& out);
    int setTimeout(const QString& text);
    // Not offered to scripts.
    QString GetDelimiter() const { return m_strDelimiter; }
    void SetDelimiter(const QString& text) { m_strDelimiter = text; }
    int GetUseCommonHeader() const { return m_bUseCommonHeader; }
    void SetUseCommonHeader(int on) { m_bUseCommonHeader = on; }

    // ---- script methods
    int fnGetFile(void* args, const QString& format, void*& result);
    int fnSendFile(void* args, const QString& format, void*& result);
    int fnSetVersionFileMa(void* args, const QString& format, void*& result);
    int fnGetErrorCode(void* args, const QString& format, void*& result);
    int fnGetErrorMsg(void* args, const QString& format, void*& result);
    int fnLoadCertInfo(void* args, const QString& format, void*& result);
    int fnLoadProxyInfo(void* args, const QString& format, void*& result);
    int fnSetLogState(void* args, const QString& format, void*& result);
    int fnSetSecurity(void* args, const QString& format, void*& result);
    int fnDisconnectServer(void* args, const QString& format, void*& result);

    // The last result as the script sees it: type letter and code, "%c%05d".
    QString ErrorCode();
    CParserQuorixNet& Parser() { return m_parser; }
    int ResponseTimer() const { return m_nResponseTimer; }
    QString DumpDatePrefix() const { return m_strDumpDatePrefix; }
    QString LastWaitError() const { return m_strLastWaitError; }
    int IsBusy() const { return m_bBusy; }

protected:
    // Sets busy; false (the refusal as error text, logged, OnError) when it was set.
    bool TakeBusy(const QString& refusal);
    // A refused request: error -9998 with the text, logged, OnError when reported; busy
    // cleared. 0.
    int Refuse(const QString& text, bool report);
    // Opens, hands the buffer over and ends the request: a failure is logged and closes;
    // a sent request steps the sequence number when asked. Busy cleared. 1 when sent.
    int HandOver(QByteArray& buffer, bool stepSequence);
    // Hands a request buffer to the LinkManager and arms the response time-out; in
    // synchronous mode waits for the answer. False without a LinkManager or when the
    // wait ran out (m_strLastWaitError says which), or when the object went during the
    // wait (then no member may be touched: *alive is false).
    bool SendToLinkManager(QByteArray& buffer, const std::shared_ptr<bool>& alive);
    // The synchronous wait: rounds of 10 ms handling the thread's messages, except key
    // and mouse input to the form, until the answer signals completion or the round
    // limit passes.
    bool WaitForAnswer(const std::shared_ptr<bool>& alive);
    // Ends a synchronous wait.
    void SignalCompletion();
    // Milliseconds of a monotonic clock (the same-input guard).
    virtual qint64 TickCount();
    // The TR code that result texts name: the data hub's, else the form's.
    QString CurrentTrCode();
    // The request options the codec writes into a request.
    void CopyOptionsToCodec(bool withSequence);
    // The same-input guard's text of the current input.
    QString RequestText();
    // Request bytes (from the frame length on) as the logs and dumps may hold them: the
    // bodies of orders and of requests to the login server are masked.
    QByteArray LoggableFrame(const QByteArray& frame);
    // Writes the bytes after the local header to "<log folder>\<date>_<name><suffix>".
    void DumpToFile(const QByteArray& bytes, const QString& suffix);
    void ShowLoading();

    // A delivered packet posted to the window: n bytes at p, a heap block the handler
    // owns and frees with FreePacket.
    virtual void OnDsPacket(WPARAM n, BYTE* p);
    virtual void OnDsFilePacket(WPARAM n, BYTE* p);
    void FreePacket(BYTE* p);
    // A 7F D2 file packet of a GETF download, and a pushed file's begin, chunk or end; n
    // is where the packet's body ends (DeliveryBuffer::bodyEnd).
    void OnFileBlock(BYTE* p, qsizetype n);
    void OnPushFile(BYTE* p, qsizetype n);
    // A transfer that cannot go on (no memory, or data past its announced size): dropped,
    // error -102 with the text and OnError. Frees the packet.
    void RefuseTransfer(const QString& key, BYTE* p, const QString& text);
    // The end of every file packet: freed, the wait cursor released, a wait ended.
    void EndFilePacket(BYTE* p);
    void DropAllTransfers();
    // Connects to the bulk server: a connected socket, or -1. Overridden where no network
    // may be reached.
    virtual int BulkConnect(const QByteArray& host, int port);
    // Receives the announced bulk file and hands its data on (re-injected as an answer, or
    // written to BulkFile).
    void RunBulkDownload(const QByteArray& host, int port, const QByteArray& path, int receiveBuffer,
                         const QByteArray& savedPrefix);
    // No answer within the time-out: the result 'X' -1 and OnError.
    virtual void OnResponseTimeout();
    // The paths of the dispatcher. Each frees the packet.
    // A TR answer whose records start at dataOffset: decoded into the output records (or
    // handed to the owner with custom parsing), then OnReceived when it answers the last
    // request; otherwise the output is cleared.
    void OnDataPacket(BYTE* p, qsizetype n, qsizetype dataOffset);
    // A message or error of the server (UTF-8): shown unless empty or the retry notice,
    // then the result -1 with the text and OnError.
    void OnServerMessage(BYTE* p, const QByteArray& utf8);
    void EndServerMessage(BYTE* p, const QString& text);
    // The packet cannot be decoded: output cleared, the parse error and OnError.
    void OnParseFailed();
    // The last result in the form's status line, behind the TR code.
    void ShowResult();
    void ReleaseFormWaitCursor();
    // The next page asked for through WM_DS_NEXT_SUBMIT.
    void OnNextSubmit();
    void StopResponseTimer();

    // ---- state (defaults as set at construction)
    QString m_strDumpDatePrefix;  // "%04d-%02d-%02d_" of m_dumpDate
    QDate m_dumpDate;
    int m_nTimeout = 10;          // seconds; 0 stands for kUnlimitedTimeout at the next send
    int m_nResponseTimer = -1;    // kResponseTimer while it runs
    int m_nAsync = 1;
    int m_nCustomParsing = 0;
    QString m_strRouting;
    QString m_strBulkFile;
    int m_bCompress = 0;
    int m_bEncrypt = 0;
    CParserQuorixNet m_parser;
    QString m_strDelimiter = QStringLiteral("|");
    int m_bUseCommonHeader = 0;
    int m_nServer = 1;
    int m_nSeqNo = 0;
    int m_nRecvSeqNo = 0;
    QString m_strLastRequest;     // the same-input guard's text
    qint64 m_nLastSendTick = 0;
    int m_bBusy = 0;
    int m_bUseSeq = 0;
    int m_bAutoRequery = 0;
    int m_bLog = 0;
    // Ends a synchronous wait for the answer (a manual-reset event: set until reset).
    bool m_bCompletion = false;
    QString m_strLastWaitError;
    const char* m_pCustomData = nullptr;
    int m_nCustomDataLength = 0;
    // Rounds of 10 ms a synchronous wait takes before "Wait Time Out".
    int m_nWaitRoundLimit = 3000;
    // False once the object is gone; a wait that handles messages checks it.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    QEventLoop* m_pWaitLoop = nullptr;
    // What GetDSData hands out as text.
    QString m_strDSDataText;

    // A file transfer in progress: where it goes below the main folder, whether its size was
    // announced, the data so far at its places in the file (it grows as chunks come, never
    // past the announced size, which alone costs nothing), that size, and the bytes the
    // chunks brought.
    struct _tag_file_down_info {
        QString localPath;
        bool started = false;
        QByteArray data;
        qint64 capacity = 0;
        qint64 length = 0;
    };
    std::map<QString, _tag_file_down_info> m_transfers;
    CBulkSocket* m_pBulkSocket = nullptr;
    // Time-outs of the bulk connection: to connect, and between two received pieces.
    int m_nBulkConnectTimeoutMs = 10000;
    int m_nBulkReceiveTimeoutMs = 30000;

private:
    // Sends one channel command: kind, the value the LinkManager reads from the byte count,
    // and the channel number as data.
    int SendChannelCommand(DWORD kind, long long value, const char* command);
    HWND FindLinkManagerFor(const char* command);
    // Unpacks a method's arguments; logs the text and answers false when they do not fit.
    bool UnpackArgs(void* args, const QString& format, QVariantList& values, const QString& errorText);
    int ReturnToScript(int value, void*& result);

    QPointer<QLabel> m_pWindow;
    // Packets posted to the window and not handled yet; freed with the object.
    QSet<BYTE*> m_pendingPackets;
    // Packets a reset dropped while their messages were queued: each is freed, unread, when
    // its message is handled, and stays allocated while queued, so that no new packet takes
    // a queued one's address.
    QSet<BYTE*> m_droppedPackets;
    // True (and the packet freed) for a packet a reset dropped.
    bool FreeDropped(BYTE* p);
};
