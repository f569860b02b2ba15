#pragma once

#include "ExternalTool.h"

#include <QString>

// An Ed25519 key pair made by openssl for a test's releases: "<folder>/signing.pem" and
// "<folder>/signing-public.pem". The private key's path.
inline QString MakeSigningKeys(const QString& folder)
{
    const QString key = folder + QStringLiteral("/signing.pem");
    runExternalTool(QStringLiteral("openssl"), {QStringLiteral("genpkey"), QStringLiteral("-algorithm"), QStringLiteral("ed25519"),
                                                QStringLiteral("-out"), key});
    runExternalTool(QStringLiteral("openssl"), {QStringLiteral("pkey"), QStringLiteral("-in"), key, QStringLiteral("-pubout"),
                                                QStringLiteral("-out"), folder + QStringLiteral("/signing-public.pem")});
    return key;
}
