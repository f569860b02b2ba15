/*
 * Runs an HTTP and an FTP service over one shared ReleaseFolder in a single event loop. Startup
 * checks the folder argument, listens on both ports and then prints one LISTENING line. From then
 * on, lines read from standard input change how files are sent, through that same folder object,
 * or end the loop.
 */
#include "FtpService.h"
#include "HttpService.h"
#include "ReleaseFolder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A loopback HTTP and FTP update server over a release folder."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("The release folder."));
    const QCommandLineOption httpPort(QStringLiteral("http-port"), QStringLiteral("HTTP port (0: any)."), QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption ftpPort(QStringLiteral("ftp-port"), QStringLiteral("FTP port (0: any)."), QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("The only FTP user."), QStringLiteral("user"));
    const QCommandLineOption password(QStringLiteral("password"), QStringLiteral("Its password."), QStringLiteral("password"));
    parser.addOptions({httpPort, ftpPort, user, password});
    parser.process(app);
    if (parser.positionalArguments().size() != 1 || !QDir(parser.positionalArguments().first()).exists()) {
        std::fprintf(stderr, "UpdateServerDouble: give one existing release folder\n");
        return 2;
    }

    // Declared before the services, which are handed its address, so it is destroyed after them.
    ReleaseFolder folder(QDir(parser.positionalArguments().first()).absolutePath());
    HttpService http(&folder);
    FtpService ftp(&folder, parser.value(user), parser.value(password));
    if (!http.Listen(quint16(parser.value(httpPort).toUInt())) || !ftp.Listen(quint16(parser.value(ftpPort).toUInt()))) {
        std::fprintf(stderr, "UpdateServerDouble: cannot listen\n");
        return 1;
    }
    // Printed once both services listen, with the ports asked back from them, since port 0 leaves
    // the choice open.
    ReleaseFolder::Report(QStringLiteral("LISTENING http=%1 ftp=%2").arg(http.Port()).arg(ftp.Port()));

    // Commands on standard input; after its end (a run in the background) the double goes on.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    // Keeps an unfinished line between reads: "stall .z" followed by "ip\n" is run as one command.
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[512];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (count <= 0) {
            // A descriptor at its end stays readable, so an enabled notifier would fire again and
            // again.
            input.setEnabled(false);
            return; // no more commands; run on (a background run has no input)
        }
        pending.append(buffer, count);
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            // Trimming comes before the match, so "stall .zip" sets the suffix ".zip", while
            // "stall " without a suffix shrinks to "stall" and matches no command.
            const QString line = QString::fromUtf8(pending.left(end)).trimmed();
            pending.remove(0, end + 1);
            if (line == QLatin1String("quit"))
                app.quit();
            else if (line.startsWith(QLatin1String("stall ")))
                folder.SetWay(ReleaseFolder::Way::Stall, line.mid(6));
            else if (line.startsWith(QLatin1String("drip ")))
                folder.SetWay(ReleaseFolder::Way::Drip, line.mid(5));
            else if (line.startsWith(QLatin1String("endless ")))
                folder.SetWay(ReleaseFolder::Way::Endless, line.mid(8));
            else if (line == QLatin1String("unstall"))
                folder.ClearWays();
        }
    });
    return app.exec();
}
