// Readings of the system's own tables: the default gateway of a network interface from the
// kernel's routing table, and the kernel's version.
#include "AppImpl.h"

#include <QRegularExpression>

QString CAppImpl::DefaultGatewayIn(const QByteArray& routeTable, const QString& interfaceName)
{
    // Lines "Iface Destination Gateway Flags ...", addresses as hexadecimal numbers in the
    // machine's byte order; the first line is the heading.
    const QList<QByteArray> lines = routeTable.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines.at(i).simplified().split(' ');
        if (fields.size() < 3 || QString::fromLatin1(fields.at(0)) != interfaceName)
            continue;
        bool destinationOk = false;
        bool gatewayOk = false;
        const quint32 destination = fields.at(1).toUInt(&destinationOk, 16);
        const quint32 gateway = fields.at(2).toUInt(&gatewayOk, 16);
        if (!destinationOk || !gatewayOk || destination != 0)
            continue;
        // The lowest byte of the number is the address's first (little-endian machines).
        return QStringLiteral("%1.%2.%3.%4")
            .arg(gateway & 0xFFu)
            .arg(gateway >> 8 & 0xFFu)
            .arg(gateway >> 16 & 0xFFu)
            .arg(gateway >> 24 & 0xFFu);
    }
    return QStringLiteral("0.0.0.0");
}

QString CAppImpl::KernelVersionText(const QByteArray& release)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)\\.(\\d+)"));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(release));
    if (!match.hasMatch())
        return {};
    return QStringLiteral("%1.%2").arg(match.captured(1).toInt()).arg(match.captured(2).toInt());
}
