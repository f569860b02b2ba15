// The script methods of "Application" for files: configured folders, file checksums, the
// menu file a screen writes into the data folder and the old account-bar file.
#include "ApplicationType.h"

#include "AppImpl.h"
#include "ScriptArgs.h"

#include "CommonKit/XMLData.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "PackCodec/ICompress.h"
#include "platform/AtomicFile.h"
#include "platform/CodePage.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// A record of the old account-bar file: the kind (one byte) and 80 bytes of text.
constexpr qint64 kAccountBarRecord = 81;

// A file name below the data folder: relative, and never climbing out with "..".
bool IsDataFileName(const QString& name)
{
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (name.isEmpty() || name.startsWith(u'/') || name.startsWith(u'\\') || drive.match(name).hasMatch())
        return false;
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    for (const QString& part : name.split(separators)) {
        if (part.trimmed() == u"..")
            return false;
    }
    return true;
}

// The old account-bar file the user picks, through the application's file dialog as
// every dialog of the script methods; empty when cancelled.
QString ChooseAccountBarFile(CAppImpl* application)
{
    if (!application)
        return {};
    CAppImpl::SystemDialogRequest request;
    request.kind = CAppImpl::SystemDialogRequest::OpenFile;
    request.folder = ResolvePath(QStringLiteral("C:\\"));
    request.filter = CAppImpl::FileDialogFilter(QStringLiteral("Custom(*.DAT)|*.DAT;*.dat|"));
    const CAppImpl::SystemDialogAnswer answer = application->RunSystemDialog(request);
    return answer.accepted ? answer.files.value(0) : QString();
}

QString TrimRight(QString text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    text.truncate(end);
    return text;
}

} // namespace

int CApplicationType::GetFullPath(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v))
        return 0;
    return SetResultText(CMemoryImpl::GetValue2(QStringLiteral("Directory"), Arg(v, 0), QStringLiteral(".")), result);
}

int CApplicationType::GetFileCrc32(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    ICompress* compress = m_pApplication->GetCompress();
    const QByteArray path = QFile::encodeName(ResolvePath(Arg(v, 0)));
    // A file that cannot be read has the checksum 0, as an empty one.
    const quint32 crc = compress && !Arg(v, 0).isEmpty() ? quint32(compress->GetCRC(path.constData())) : 0;
    return SetResultText(QString::asprintf("%08X", crc), result);
}

int CApplicationType::WriteMenuFile(void* args, const QString& format, void*& result)
{
    SetResultText(QStringLiteral("0"), result);
    QVariantList v;
    if (!Unpack(args, format, v))
        return 0;
    const QString name = Arg(v, 0);
    if (Arg(v, 1).isEmpty())
        return 0;
    if (!IsDataFileName(name)) {
        CLog::SetInfo(__LINE__, kApplicationTypeLogSource, CLog::LOG_WARNING);
        CLog::Log("Application.WriteMenuFile refused: '%s' is not a file name below the data folder.", name);
        return 0;
    }
    CAtomicFile file(ResolvePath(CMemoryImpl::GetDataDir() + u'/' + QString(name).replace(u'\\', u'/')));
    if (!file.open(QIODevice::WriteOnly))
        return 0;
    bool written = CXMLData::StartUniCode(file);
    for (qsizetype i = 1; i <= 10 && written; ++i)
        written = CXMLData::WriteString(file, Arg(v, i), 0);
    if (!written || !file.commit())
        return 0;
    return SetResultText(QStringLiteral("1"), result);
}

int CApplicationType::LoadOldAccntBarData(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v))
        return 0;
    QString name = Arg(v, 0);
    if (name.isEmpty()) {
        // The user id is made one folder name, so it cannot lead the path elsewhere.
        const QString user = CMemoryImpl::SafeFolderName(CMemoryImpl::GetValue(QStringLiteral("Login::USERID")));
        name = QStringLiteral("C:\\Dunmere-Ro(Ver2.0)\\Bin\\Data\\%1_CUSTOM.dat").arg(user);
    }
    QFile file(ResolvePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        QWidget* owner = m_pApplication ? m_pApplication->GetMainWnd() : nullptr;
        const QString chosen = ChooseAccountBarFile(m_pApplication);
        if (chosen.isEmpty()) {
            SetResultText(QStringLiteral("1"), result);
            return 0;
        }
        QString message;
        if (!chosen.contains(QStringLiteral("CUSTOM.dat"))) {
            message = u'[' + chosen + u']' +
                      CMemoryImpl::I18NScreen(QStringLiteral("is not a save filename for the account bar."));
        } else {
            file.setFileName(chosen);
            if (!file.open(QIODevice::ReadOnly))
                message = QStringLiteral("LoadOldAccntBarData [") + chosen + QStringLiteral("] ") +
                          CMemoryImpl::I18NScreen(QStringLiteral("Error reading file."));
        }
        if (!message.isEmpty()) {
            MessageBox(owner, message, QString());
            SetResultText(QStringLiteral("1") + message, result);
            return 0;
        }
    }
    QStringList lines;
    for (;;) {
        const QByteArray record = file.read(kAccountBarRecord);
        if (record.size() < kAccountBarRecord)
            break;
        lines << TrimRight(FromAnsi(record.left(1), GetACP())) + u'\t' + TrimRight(FromAnsi(record.mid(1), GetACP()));
    }
    return SetResultText(QStringLiteral("0") + lines.join(u'\n'), result);
}
