// The script methods of "Application" for the desktop and the system: network identity,
// programs and sounds, the clipboard, the common dialogs, text metrics, the log, folders,
// file checksums and the file of temporary values shared between screens.
#include "ApplicationType.h"

#include "AppImpl.h"
#include "ScriptArgs.h"

#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "ResourceStore/ColorRes.h"
#include "ResourceStore/FontRes.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Profile.h"
#include "platform/Window.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

const QString kTempValueSection = QStringLiteral("USER_DATA");
// Values of LoadToTempFile are read into a buffer of this many characters.
constexpr qsizetype kTempValueLength = 511;
// GetTextWidth never answers less.
constexpr int kMinimumTextWidth = 20;

} // namespace

void CApplicationType::AddSystemMethods()
{
    using T = CApplicationType;
    AddHandler("ShowFileDalog",
                 "(bReadMode[, strInitDir, strFileName, strExt, strFilter, bMultiSelect, strSplitChar])", "i|ssssbs", &T::ShowFileDalog, "Show FileDialog");
    AddHandler("ShowColorDlg", "(strColor)", "s", &T::ShowColorDlg, "Show Color Dialog");
    AddHandler("GetClientIP", "()", nullptr, &T::GetClientIP, "Return IP of client");
    AddHandler("GetMACAddress", "()", nullptr, &T::GetMACAddress, "Return MAC of client");
    AddHandler("GetOsVer", "()", nullptr, &T::GetOsVer, "Return OS of client");
    AddHandler("ShellExecute", "(strFile, strOp, strParam)", "sss", &T::ShellExecute, "Shell Execute");
    AddHandler("Trace", "(strText)", "s", &T::Trace, "Trace");
    AddHandler("GetClipboard", "()", "", &T::GetClipboard, "Get Clipboard data");
    AddHandler("SetClipboard", "(strText)", "s", &T::SetClipboard, "Set text to Clipboard");
    AddHandler("PlayWave", "(strText)", "s", &T::PlayWave, "Play Wave File");
    AddHandler("ShowFontDlg", "(strFont)", "s", &T::ShowFontDlg, "Show Font Dialog");
    AddHandler("GetRealFontSize", "(strFont)", "s", &T::GetRealFontSize, "Get Font Size");
    AddHandler("SaveToTempFile", "(strType, strValue)", "ss", &T::SaveToTempFile,
        "Contents for saving temporary information to a file");
    AddHandler("LoadToTempFile", "(strType, strValue, [bDelete])", "ss|b", &T::LoadToTempFile,
        "Contents for importing temporary information from a file");
    AddHandler("WriteLogMsg", "(strMsg)", "s", &T::WriteLogMsg, "Write Log to Viewer");
    AddHandler("SleepEx", "(nMiliSec)", "i", &T::SleepEx, "Add Sleep and Messagepump functions");
    AddHandler("GetTextWidth", "(strText)", "s", &T::GetTextWidth, "Get text width");
}

int CApplicationType::ShowFileDalog(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    CAppImpl::SystemDialogRequest request;
    request.kind = IntArg(v, 0) ? CAppImpl::SystemDialogRequest::OpenFile : CAppImpl::SystemDialogRequest::SaveFile;
    request.folder = Arg(v, 1).isEmpty() ? QString() : ResolvePath(Arg(v, 1));
    request.fileName = Arg(v, 2);
    request.extension = Arg(v, 3);
    request.filter = CAppImpl::FileDialogFilter(Arg(v, 4));
    request.multiSelect = IntArg(v, 5) != 0;
    QString separator = Arg(v, 6);
    if (separator.isEmpty())
        separator = QStringLiteral(",");
    const CAppImpl::SystemDialogAnswer answer = m_pApplication->RunSystemDialog(request);
    if (!answer.accepted)
        return SetResultText(QString(), result);
    return SetResultText(request.multiSelect ? answer.files.join(separator) : answer.files.value(0), result);
}

int CApplicationType::ShowColorDlg(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    CColorRes initial;
    initial.FromPropertyString(Arg(v, 0));
    const COLORREF color = initial.GetColor();
    CAppImpl::SystemDialogRequest request;
    request.kind = CAppImpl::SystemDialogRequest::Color;
    request.color = QColor(int(color & 0xFF), int(color >> 8 & 0xFF), int(color >> 16 & 0xFF));
    const CAppImpl::SystemDialogAnswer answer = m_pApplication->RunSystemDialog(request);
    if (!answer.accepted || !answer.color.isValid())
        return SetResultText(QString(), result);
    return SetResultText(QString::asprintf("#%02x%02x%02x", answer.color.red(), answer.color.green(),
                                           answer.color.blue()),
                         result);
}

int CApplicationType::ShowFontDlg(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    CFontRes initial;
    initial.FromPropertyString(Arg(v, 0));
    CAppImpl::SystemDialogRequest request;
    request.kind = CAppImpl::SystemDialogRequest::Font;
    request.font = initial.GetFont();
    const CAppImpl::SystemDialogAnswer answer = m_pApplication->RunSystemDialog(request);
    if (!answer.accepted)
        return SetResultText(QString(), result);
    CFontRes chosen;
    chosen.FromLogFont(answer.font);
    return SetResultText(chosen.ToPropertyString(), result);
}

int CApplicationType::GetClientIP(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v))
        return 0;
    return SetResultText(CAppImpl::ClientIPAddress(), result);
}

int CApplicationType::GetMACAddress(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v))
        return 0;
    return SetResultText(CAppImpl::ClientMACAddress(), result);
}

int CApplicationType::GetOsVer(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v))
        return 0;
    const QString name = CAppImpl::OsVersionName();
    return name.isEmpty() ? 0 : SetResultText(name, result);
}

int CApplicationType::ShellExecute(void* args, const QString& format, void*&)
{
    QVariantList v;
    if (!Unpack(args, format, v))
        return 0;
    if (CAppImpl::ShellExecuteFile(Arg(v, 0), Arg(v, 1), Arg(v, 2)))
        return 1;
    ::MessageBox(static_cast<QWidget*>(nullptr), QStringLiteral("The specified file can not run."), QString(),
                 MB_OK);
    return 0;
}

int CApplicationType::Trace(void* args, const QString& format, void*&)
{
    QVariantList v;
    if (!Unpack(args, format, v))
        return 0;
    CLog::SetInfo(-1, "ScriptTrace", CLog::LOG_TRACE);
    CLog::Write(Arg(v, 0));
    return 1;
}

int CApplicationType::GetClipboard(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v))
        return 0;
    QString text;
    if (!CAppImpl::GetClipboardText(text))
        return 1;
    return SetResultText(text, result);
}

int CApplicationType::SetClipboard(void* args, const QString& format, void*&)
{
    QVariantList v;
    if (!Unpack(args, format, v))
        return 0;
    CAppImpl::SetClipboardText(Arg(v, 0));
    return 1;
}

int CApplicationType::PlayWave(void* args, const QString& format, void*&)
{
    QVariantList v;
    if (!Unpack(args, format, v))
        return 0;
    CAppImpl::PlayWaveFile(Arg(v, 0));
    return 1;
}

int CApplicationType::GetRealFontSize(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v))
        return 0;
    const int height = Arg(v, 0).trimmed().toInt();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    // Rounded half away from zero, as the system's multiply-divide does.
    const long points = dpi > 0 ? std::lround(double(height) * 72.0 / dpi) : 0;
    return SetResultText(QString::number(-points), result);
}

int CApplicationType::GetTextWidth(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v))
        return 0;
    const QString text = Arg(v, 0).trimmed();
    if (text.isEmpty())
        return ReturnInt(0, result);
    QWidget* main = m_pApplication ? m_pApplication->GetMainWnd() : nullptr;
    const QFontMetrics metrics(main ? main->font() : QApplication::font());
    return ReturnInt(std::max(metrics.horizontalAdvance(text), kMinimumTextWidth), result);
}

int CApplicationType::SaveToTempFile(void* args, const QString& format, void*&)
{
    QVariantList v;
    if (!Unpack(args, format, v))
        return 0;
    const QString type = Arg(v, 0);
    QString value = Arg(v, 1);
    // Identities are a handle and a process id, never an address of this process.
    if (type == QLatin1String("Application")) {
        value = QString::number(QCoreApplication::applicationPid());
    } else if (type == QLatin1String("MainCWnd")) {
        QWidget* main = m_pApplication ? m_pApplication->GetMainWnd() : nullptr;
        value = QString::number(main ? WindowFromObject(main) : HWND(0));
    }
    WritePrivateProfileString(kTempValueSection, type, value, CAppImpl::TempValueFile());
    return 1;
}

int CApplicationType::LoadToTempFile(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v)) {
        SetResultText(QString(), result);
        return 0;
    }
    const QString type = Arg(v, 0);
    const QString file = CAppImpl::TempValueFile();
    QString value = GetPrivateProfileString(kTempValueSection, type, QString(), file).left(kTempValueLength);
    while (value.endsWith(QLatin1Char(' ')))
        value.chop(1);
    if (IntArg(v, 2))
        WritePrivateProfileString(kTempValueSection, type, QStringLiteral(""), file);
    return SetResultText(value, result);
}

int CApplicationType::WriteLogMsg(void* args, const QString& format, void*&)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    m_pApplication->OutputDebugText(Arg(v, 0));
    return 1;
}

int CApplicationType::SleepEx(void* args, const QString& format, void*&)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    m_pApplication->SleepWithMessages(DWORD(std::max(IntArg(v, 0), 0)));
    return 1;
}
