/*
 * Points the shared configuration at a temporary installation for as long as an object lives, and
 * lets tests look at a saved file as raw bytes or through Python's XML parser. The constructor
 * reads the old values in its initializer list, before its body overwrites them, and the
 * destructor writes them back. Objects whose lives overlap must therefore go in reverse order of
 * creation.
 */
#include "EnvironmentStoreSupport.h"

#include "ExternalTool.h"
#include "Memory/MemoryImpl.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace {

const QString kDirectory = QStringLiteral("Directory");
const QString kUserData = QStringLiteral("UserData");
const QString kLogin = QStringLiteral("Login");
const QString kUserId = QStringLiteral("USERID");

// Prints ASCII only, so that the answer reads the same under any locale.
constexpr const char* kPythonReader = R"(
import json, sys
import xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
groups = {ns.tag: {key.tag: key.text or "" for key in ns} for ns in root}
print(json.dumps({"root": root.tag, "groups": groups}))
)";

} // namespace

EnvironmentInstall::EnvironmentInstall()
    : m_previousUserData(CMemoryImpl::GetValue2(kDirectory, kUserData)),
      m_previousUserId(CMemoryImpl::GetValue2(kLogin, kUserId))
{
    QDir().mkpath(m_install.path(kUserData));
    CMemoryImpl::SetValue(kDirectory, kUserData, m_install.path(kUserData));
    CMemoryImpl::SetValue(kLogin, kUserId, QString());
}

EnvironmentInstall::~EnvironmentInstall()
{
    CMemoryImpl::SetValue(kDirectory, kUserData, m_previousUserData);
    CMemoryImpl::SetValue(kLogin, kUserId, m_previousUserId);
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty array as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QJsonObject ReadWithPython(const QString& path, QString* error)
{
    // With "-c", what follows the program text starts at sys.argv[1], so the path needs no
    // quoting.
    const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON3), {QStringLiteral("-c"),
                                                                    QString::fromLatin1(kPythonReader), path});
    if (!run.ok()) {
        *error = QString::fromUtf8(run.err);
        return {};
    }
    return QJsonDocument::fromJson(run.out).object();
}
