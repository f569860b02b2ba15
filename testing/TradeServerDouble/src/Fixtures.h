#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

// The scripted behaviour of the double, read from fixture files (format in docs/fixtures.md).

// The market clock's moment in a frame: "YYYYMMDDhhmmss".
inline constexpr int kClockTextBytes = 14;

// One frame the double sends.
struct FixtureFrame {
    std::optional<int> messageCode; // default: the request's code (pushes: 0x7FF3)
    int flags = 0;                  // 0 plain, 0x40 AES, 0x80 LZO, 0x81 no body
    QByteArray body;
    // A bulk announcement of this server path (the body is made when it goes out).
    std::optional<QString> bulkPath;
    // Offsets in the body where the market clock's moment goes as "YYYYMMDDhhmmss" when the
    // frame goes out (the body holds 14 bytes there).
    QList<int> clockTextAt;
};

// The answer to one TR code.
struct FixtureTr {
    QList<FixtureFrame> replies;
    std::optional<int> sessionKeyOffset; // the request body holds the connection key here
    QStringList pushesAfter;             // pushes sent after the replies
    bool closeAfter = false;             // a forced close after the replies
};

// A big-endian number of a push's bytes that moves by one seeded step on every push.
struct FixtureWalk {
    int offset = 0; // in the bytes the block lists
    int step = 1;
    int width = 4;  // 1 to 8 bytes
};

// A real-time push.
struct FixturePush {
    QString socket = QStringLiteral("realtime");
    FixtureFrame frame;
    int everyMs = 0;      // > 0: repeated while the socket is connected
    bool onConnect = false; // sent once when the socket connects
    // Per-key pushes: the block's bytes are the record, sent once per key registered for
    // this real type.
    std::optional<int> perKeyType;
    std::optional<int> keyOffset; // where the record holds its key field
    int keyWidth = 0;
    QList<FixtureWalk> walks;
};

// A code the double trades: its market is made from these (see MarketBook).
struct FixtureMarket {
    bool derivative = false;
    QString marketType;
    double price = 0;
    double last = 0; // > 0: the first last price, else one within two ticks of the reference
    int moveMs = 0; // > 0: the market moves (a trade and a quote) this often
    QString name;   // the item's name in chart answers (empty: the code)
    QString session; // its chart session: "stock", "futures", "overseas" (empty: by its kind)
};

// An account orders may name, with its password.
struct FixtureAccount {
    QString password;
};

struct Fixtures {
    std::map<QString, FixtureTr> trs;     // by six-digit TR code, or "*"
    std::map<QString, FixtureMarket> markets;   // by code
    std::map<QString, FixtureAccount> accounts; // by account number
    std::map<QString, FixturePush> pushes; // by name
    std::map<QString, QString> files;      // server path of a download: the file that answers it

    // Reads every "*.txt" file of the folder (in name order) or the one file; false with a
    // message naming file and line on the first error.
    bool Load(const QString& path, QString* error);
};
