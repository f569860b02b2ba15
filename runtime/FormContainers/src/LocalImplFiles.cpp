// The environment store's files: loading a group with its references, and saving it.
#include "FormContainers/LocalImpl.h"

#include "LocalImplFiles.h"

#include "CommonKit/XmlNode.h"
#include "CommonKit/XmlParser.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QFileInfo>


using formcontainers::EnvironmentPath;

namespace {

const QString kUserIdMark = QStringLiteral("[UserId]");

// The characters that end a reference "$namespace::key" in a loaded value.
bool endsReference(QChar c)
{
    switch (c.unicode()) {
    case u'\\':
    case u'/':
    case u'\n':
    case u'\t':
    case u' ':
    case u'(':
    case u',':
    case u'.':
        return true;
    default:
        return false;
    }
}

// The user's id as one folder name for "[UserId]", or the fallback before a login.
QString userIdForPath(const QString& fallback)
{
    const QString id = CMemoryImpl::GetValue2(QStringLiteral("Login"), QStringLiteral("USERID"));
    const QString safe = id.isNull() ? QString() : CMemoryImpl::SafeFolderName(id);
    return safe.isEmpty() ? fallback : safe;
}

void logRefusedPath(int line, const QString& name, const QString& folder)
{
    CLog::SetInfo(line, kLocalImplLogSource, CLog::LOG_ERROR);
    CLog::Log("The file name '%s' does not stay inside '%s': it is refused.", name, folder);
}

} // namespace

QString CLocalImpl::ExpandReferences(const QString& value) const
{
    // Each reference is replaced where it stands, in one pass over the text as read: one
    // that begins like a longer one does not eat into it, and a value put in is not read
    // again for references, so that no reference is left half replaced.
    QString expanded;
    qsizetype from = 0;
    qsizetype at = 0;
    while ((at = value.indexOf(QLatin1Char('$'), from)) >= 0) {
        qsizetype end = at + 1;
        while (end < value.size() && !endsReference(value.at(end)))
            ++end;
        expanded += QStringView(value).mid(from, at - from);
        expanded += GetLocalValue(value.mid(at + 1, end - at - 1));
        from = end;
    }
    expanded += QStringView(value).mid(from);
    return expanded;
}

int CLocalImpl::LoadGroupFile(const QString& cfgKey, const QString& file)
{
    QString name = file.isEmpty() ? CMemoryImpl::GetValue(cfgKey).trimmed() : file;
    if (name.isEmpty())
        return 0;
    name.replace(kUserIdMark, userIdForPath(QStringLiteral(".")));
    // A file the script names is the one SaveGroupFile writes, in the user's data folder;
    // until the user saved one, the installation's copy is read. A configured name is a
    // path below the installation, for loading and saving alike.
    QString folder = InstallRoot();
    QString path;
    if (!file.isEmpty()) {
        const QString userFolder = CMemoryImpl::GetUserDataDir();
        path = EnvironmentPath(userFolder, name);
        if (path.isEmpty()) {
            logRefusedPath(__LINE__, name, userFolder);
            return 0;
        }
    }
    if (path.isEmpty() || !QFileInfo::exists(path))
        path = EnvironmentPath(folder, name);
    if (path.isEmpty()) {
        logRefusedPath(__LINE__, name, folder);
        return 0;
    }

    CXmlParser parser;
    if (!parser.Open(path))
        return 0;
    // Only elements: a text or a comment beside them names nothing.
    for (const CXmlNode& nsNode : parser.GetRoot().GetChildNodes()) {
        if (!nsNode.IsElement())
            continue;
        CNameSpace* ns = CreateNamespace(nsNode.GetNodeName(), cfgKey);
        for (const CXmlNode& keyNode : nsNode.GetChildNodes()) {
            if (keyNode.IsElement())
                ns->SetAt(keyNode.GetNodeName(), ExpandReferences(keyNode.GetText()));
        }
    }
    return 1;
}

int CLocalImpl::SaveGroupFile(const QString& cfgKey, const QString& file)
{
    QString name = file;
    QString folder = CMemoryImpl::GetUserDataDir();
    if (name.isEmpty()) {
        name = CMemoryImpl::GetValue2(QStringLiteral("File"), cfgKey).trimmed();
        if (name.isEmpty()) {
            CLog::SetInfo(__LINE__, kLocalImplLogSource, CLog::LOG_ERROR);
            CLog::Log("The environment key (%s) is not defined. Check config.xml.", cfgKey);
            return 0;
        }
        name.replace(kUserIdMark, userIdForPath(QString()));
        folder = InstallRoot();
    }
    const QString path = EnvironmentPath(folder, name);
    if (path.isEmpty()) {
        logRefusedPath(__LINE__, name, folder);
        return 0;
    }

    const CGroup* group = FindGroup(cfgKey);
    if (!group) {
        CLog::SetInfo(__LINE__, kLocalImplLogSource, CLog::LOG_WARNING);
        CLog::Log("No environment information set. The xml without content is saved.");
    }
    // Through a temporary file: a failed or interrupted write leaves the old file whole.
    if (!WriteFileAtomically(path, formcontainers::NamespaceFileBytes(group))) {
        CLog::SetInfo(__LINE__, kLocalImplLogSource, CLog::LOG_ERROR);
        CLog::Log("Unable to create '%s'.", path);
        return 0;
    }
    return 1;
}
