#include "BundleMaker/EnvironmentFile.h"

#include "BundleMaker/PasswordCipher.h"

#include "CommonKit/XMLData.h"
#include "CommonKit/XmlNode.h"
#include "CommonKit/XmlParser.h"

#include <QBuffer>
#include <QDir>
#include <QSaveFile>

namespace {

QString Attribute(const CXmlNode& element, const char* name)
{
    return element.GetAttribute(QLatin1String(name), {}, Qt::CaseInsensitive);
}

bool Named(const CXmlNode& element, const char* name)
{
    return element.GetNodeName().compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

CSvrInfoSftp ServerOf(const CXmlNode& element, CPasswordCipher& cipher)
{
    return {Attribute(element, "SVR"), Attribute(element, "PATH"), Attribute(element, "ID"),
            cipher.ReadPassword(Attribute(element, "PASSWD"))};
}

void ReadElements(const CXmlNode& parent, CBundleEnvironment& environment, CPasswordCipher& cipher)
{
    for (const CXmlNode& child : parent.GetChildNodes()) {
        if (!child.IsElement())
            continue;
        if (Named(child, "WORKDIR"))
            environment.workFolder = child.GetText().trimmed();
        else if (Named(child, "DOWN"))
            environment.download = ServerOf(child, cipher);
        else if (Named(child, "VERDATE"))
            environment.version.major = child.GetText().trimmed();
        else if (Named(child, "VERNUM"))
            environment.version.minor = child.GetText().trimmed();
        else if (Named(child, "UP"))
            environment.uploads.append(ServerOf(child, cipher));
        ReadElements(child, environment, cipher);
    }
}

bool WriteTextElement(QIODevice& out, const char* tag, const QString& text)
{
    return CXMLData::WriteAttrStr(out, QLatin1String(tag), CXMLData::Escape(text), 1);
}

bool WriteServer(QIODevice& out, const char* tag, const CSvrInfoSftp& server, const QString& enciphered)
{
    const QString name = QLatin1String(tag);
    return CXMLData::WriteHeader(out, 1, 0, name,
                                 {QStringLiteral("SVR"), CXMLData::Escape(server.address), QStringLiteral("PATH"),
                                  CXMLData::Escape(server.path), QStringLiteral("ID"), CXMLData::Escape(server.user),
                                  QStringLiteral("PASSWD"), CXMLData::Escape(enciphered)})
           && CXMLData::WriteNodeEnd(out, 0, name);
}

} // namespace

QString EnvironmentFileSuffix()
{
    return QStringLiteral("BundleMakerEnv.xml");
}

QStringList ListEnvironmentFiles(const QString& folder)
{
    QStringList names;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        if (dir.filePath(name).indexOf(EnvironmentFileSuffix()) > 0)
            names.append(name.left(200));
    }
    return names;
}

std::optional<CBundleEnvironment> ReadEnvironmentFile(const QString& path, CPasswordCipher& cipher, QString* error)
{
    CXmlParser parser;
    if (!parser.Open(path)) {
        if (error)
            *error = parser.GetError();
        return std::nullopt;
    }
    CBundleEnvironment environment;
    ReadElements(parser.GetRoot(), environment, cipher);
    return environment;
}

bool WriteEnvironmentFile(const QString& path, const CBundleEnvironment& environment, CPasswordCipher& cipher,
                          QString* error)
{
    const auto enciphered = [&](const CSvrInfoSftp& server, QString* text) {
        *text = cipher.WritePassword(server.password);
        if (!text->isEmpty())
            return true;
        if (error)
            *error = cipher.Error();
        return false;
    };
    const QString root = QStringLiteral("BUNDLEMAKER");
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    bool ok = CXMLData::StartUniCode(buffer)
              && CXMLData::WriteString(buffer, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n"), 0)
              && CXMLData::WriteNodeStart(buffer, 0, root) && WriteTextElement(buffer, "WORKDIR", environment.workFolder);
    QString password;
    if (ok && environment.download)
        ok = enciphered(*environment.download, &password) && WriteServer(buffer, "DOWN", *environment.download, password);
    ok = ok && WriteTextElement(buffer, "VERDATE", environment.version.major)
         && WriteTextElement(buffer, "VERNUM", environment.version.minor);
    for (const CSvrInfoSftp& server : environment.uploads) {
        if (!ok)
            break;
        ok = enciphered(server, &password) && WriteServer(buffer, "UP", server, password);
    }
    ok = ok && CXMLData::WriteNodeEnd(buffer, 0, root);
    if (!ok)
        return false;

    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(buffer.data()) == buffer.size() && file.commit())
        return true;
    if (error)
        *error = file.errorString().left(255);
    return false;
}
