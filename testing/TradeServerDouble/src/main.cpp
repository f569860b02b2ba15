// TradeServerDouble: a loopback trading server that speaks the channel's wire protocol,
// for tests and for running the terminal with no server configured. See README.md.
#include "Fixtures.h"
#include "TradeServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QSocketNotifier>

#include <unistd.h>

// Turns the command line into a TradeServer::Settings, loads the fixtures, opens the ports and
// runs the event loop, in which lines from standard input become server commands. Fixtures and
// option values are checked before the server is built, so unusable input ends the process with
// code 2 after one ERROR line, while a failure to listen ends it with 1. LISTENING is printed
// after Listen has succeeded, so a program that waits for that line can connect at once. A command
// for which the server returns false ends the loop with BYE.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("TradeServerDouble"));
    // The default key file and fixtures lie beside the executable, so they are found whatever the
    // working directory is. applicationDirPath needs the application object made above.
    const QString home = QCoreApplication::applicationDirPath() + QStringLiteral("/TradeServerDoubleData");

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A loopback trading server for the terminal's tests."));
    parser.addHelpOption();
    const QCommandLineOption host(QStringLiteral("host"), QStringLiteral("Address to listen on."), QStringLiteral("address"),
                                  QStringLiteral("127.0.0.1"));
    const QCommandLineOption loginPort(QStringLiteral("login-port"), QStringLiteral("Login port (0: any free)."),
                                       QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption requestPort(QStringLiteral("request-port"), QStringLiteral("Request port."),
                                         QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption realTimePort(QStringLiteral("realtime-port"), QStringLiteral("Real-time port."),
                                          QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption bulkPort(QStringLiteral("bulk-port"), QStringLiteral("Bulk download port."),
                                      QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption fixtures(QStringLiteral("fixtures"), QStringLiteral("Fixture folder or file (repeatable)."),
                                      QStringLiteral("path"));
    const QCommandLineOption privateKey(QStringLiteral("private-key"), QStringLiteral("The server's RSA private key."),
                                        QStringLiteral("file"), home + QStringLiteral("/keys/test-private.pem"));
    const QCommandLineOption sessionKeys(QStringLiteral("session-keys"),
                                         QStringLiteral("The 96-character connection key block."), QStringLiteral("text"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed of the walking pushes' steps, the markets and the chart bars."),
                                  QStringLiteral("number"), QStringLiteral("1"));
    const QCommandLineOption echoRaw(QStringLiteral("echo-frames"), QStringLiteral("Print every received frame."));
    const QCommandLineOption spareBytes(QStringLiteral("spare-bytes"),
                                        QStringLiteral("Zero bytes after every market record (0 to 16)."),
                                        QStringLiteral("count"), QString::number(LivePushes::kSpareBytes));
    const QCommandLineOption crossFills(QStringLiteral("cross-fills"),
                                        QStringLiteral("Resting orders fill when the market's walk reaches their price."));
    const QCommandLineOption pushRate(QStringLiteral("push-rate"),
                                      QStringLiteral("A busy market: records a second over the traded codes."),
                                      QStringLiteral("records"), QStringLiteral("0"));
    const QCommandLineOption marketClock(
        QStringLiteral("market-clock"),
        QStringLiteral("The session day and time the chart bars and trades follow: wall, open, closing or YYYYMMDD-HHMMSS."),
        QStringLiteral("moment"), QStringLiteral("wall"));
    parser.addOptions({host, loginPort, requestPort, realTimePort, bulkPort, fixtures, privateKey, sessionKeys, seed, echoRaw,
                       spareBytes, crossFills, pushRate, marketClock});
    // process() ends the program by itself on --help and on an unknown option, so the code below
    // sees known options only.
    parser.process(app);

    Fixtures scripts;
    // The option has no default value, so an empty list means it was not given and the folder
    // beside the executable is used. With one or more paths given, that folder is not loaded.
    QStringList fixturePaths = parser.values(fixtures);
    if (fixturePaths.isEmpty())
        fixturePaths << home + QStringLiteral("/fixtures");
    for (const QString& path : fixturePaths) {
        QString error;
        if (!scripts.Load(path, &error)) {
            Emit(QStringLiteral("ERROR %1").arg(error));
            return 2;
        }
    }

    TradeServer::Settings settings;
    settings.host = parser.value(host);
    settings.ports[TradeServer::Login] = quint16(parser.value(loginPort).toUInt());
    settings.ports[TradeServer::Request] = quint16(parser.value(requestPort).toUInt());
    settings.ports[TradeServer::RealTime] = quint16(parser.value(realTimePort).toUInt());
    settings.bulkPort = quint16(parser.value(bulkPort).toUInt());
    settings.privateKeyFile = parser.value(privateKey);
    settings.sessionKeys = parser.value(sessionKeys).toLatin1();
    settings.echoRaw = parser.isSet(echoRaw);
    settings.seed = parser.value(seed).toUInt();
    // toInt gives 0 for text that is no number, and 0 is a valid count here. The flag is what
    // tells "abc" from "0".
    bool spareOk = false;
    settings.spareBytes = parser.value(spareBytes).toInt(&spareOk);
    settings.crossFills = parser.isSet(crossFills);
    if (!spareOk || settings.spareBytes < 0 || settings.spareBytes > 16) {
        Emit(QStringLiteral("ERROR --spare-bytes takes 0 to 16"));
        return 2;
    }
    bool rateOk = false;
    settings.pushRate = parser.value(pushRate).toInt(&rateOk);
    if (!rateOk || settings.pushRate < 0) {
        Emit(QStringLiteral("ERROR --push-rate takes a number of records a second"));
        return 2;
    }
    settings.marketClock = parser.value(marketClock);
    // A temporary clock tries the word, so the check follows the same rules as the clock's own
    // Set. The settings carry the text on, not this clock.
    if (!SessionClock().Set(settings.marketClock)) {
        Emit(QStringLiteral("ERROR --market-clock takes wall, open, closing or YYYYMMDD-HHMMSS"));
        return 2;
    }
    // Left out, the block is empty and passes; given, it must be exactly 96 long.
    if (!settings.sessionKeys.isEmpty() && settings.sessionKeys.size() != 96) {
        Emit(QStringLiteral("ERROR --session-keys takes 96 characters"));
        return 2;
    }

    // The fixtures are moved into the server, so scripts must not be read after this line.
    TradeServer server(settings, std::move(scripts));
    QString error;
    if (!server.Listen(&error)) {
        Emit(QStringLiteral("ERROR %1").arg(error));
        return 1;
    }
    // The ports are asked of the server, not of the settings: for a port given as 0 the settings
    // still hold 0.
    Emit(QStringLiteral("LISTENING login=%1 request=%2 realtime=%3 bulk=%4")
             .arg(server.Port(TradeServer::Login))
             .arg(server.Port(TradeServer::Request))
             .arg(server.Port(TradeServer::RealTime))
             .arg(server.BulkPort()));

    // Commands on standard input, one a line; its end leaves the server running.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    // Bytes read but not yet ended by a newline, since a read may stop in the middle of a line.
    // The handler holds it by reference, which works because main does not return before exec
    // does.
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[4096];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        // At the end of input the descriptor stays readable, so without switching the notifier off
        // the handler would be called again and again. An unfinished last line is not run.
        if (got <= 0) {
            input.setEnabled(false);
            return;
        }
        pending.append(buffer, got);
        qsizetype end;
        // One read may bring several lines: "a\nb\nc" runs a and b and keeps c. Decoding waits for
        // the whole line, so a UTF-8 character split between two reads stays intact.
        while ((end = pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            if (!server.Command(line)) {
                Emit(QStringLiteral("BYE"));
                QCoreApplication::quit();
                // Lines still waiting in pending after the one that ended the run are not carried
                // out.
                return;
            }
        }
    });
    return app.exec();
}
