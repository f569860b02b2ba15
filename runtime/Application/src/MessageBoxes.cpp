// Message boxes made of a form: the standard message-box form and named ones, with the
// options of the box given as "key=value" pairs joined by "|".
#include "AppImpl.h"

#include "FormPaths.h"

#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"

#include <QFileInfo>

#include <optional>

namespace {

const QString kOptionHelp = QStringLiteral(
    "Check option.\r\n\r\n[example]\r\nwidth=100|height=100|timersec=5|timeret=ok|type=ok|title=title|"
    "bodytext=test|bottomtext=Are you exit?");

// The value of one option; a value ends at the next "|".
std::optional<QString> OptionValue(const QString& options, const QString& key)
{
    const QString prefix = key + QLatin1Char('=');
    for (const QString& pair : options.split(QLatin1Char('|'))) {
        if (pair.startsWith(prefix))
            return pair.mid(prefix.size());
    }
    return std::nullopt;
}

} // namespace

int CAppImpl::MessageBoxDlg(const QString& title, const QString& contents, const QString& question,
                            const QString& options)
{
    return RunMessageBox(QString(), title, contents, question, options, false);
}

int CAppImpl::MessageBoxDlgEx(const QString& formFile, const QString& title, const QString& contents,
                              const QString& question, const QString& options)
{
    return RunMessageBox(formFile, title, contents, question, options, true);
}

int CAppImpl::RunMessageBox(const QString& formFile, const QString& title, const QString& contents,
                            const QString& question, const QString& options, bool named)
{
    if (!m_pMainWnd)
        return 0;
    if (!options.isEmpty() && !options.contains(QLatin1Char('='))) {
        MessageBox(MainHandle(), kOptionHelp, QString(), MB_OK);
        return 0;
    }

    const QString folder = CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Form"),
                                                  QStringLiteral("."));
    const QString path = named ? application::FormFileIn(folder, QStringLiteral("\\"), formFile)
                               : folder + QStringLiteral("\\System\\MessageBox.xml");
    if (path.isEmpty() || !QFileInfo(ResolvePath(path)).isFile())
        return -1;

    IComDialog* dialog = CreateFormDialogForFile(path, nullptr);
    if (!dialog)
        return 0;

    QString boxOptions = options;
    if (!OptionValue(options, QStringLiteral("type")))
        boxOptions += QStringLiteral("|type=ok");
    const QString argument = QStringLiteral("title=%1|bodytext=%2|bottomtext=%3").arg(title, contents, question) +
                             QLatin1Char('|') + boxOptions;

    // Named boxes give their sizes as they are; the standard one scales them to the screen.
    const double scale = named ? 1.0 : CMemoryImpl::m_fdpi;
    if (const auto width = OptionValue(options, QStringLiteral("width")))
        dialog->SetValueLong(QStringLiteral("Width"), LONG(width->toInt() * scale));
    if (const auto height = OptionValue(options, QStringLiteral("height")))
        dialog->SetValueLong(QStringLiteral("Height"), LONG(height->toInt() * scale));
    if (named) {
        if (const auto seconds = OptionValue(options, QStringLiteral("timersec")))
            dialog->SetValueLong(QStringLiteral("timersec"), seconds->toInt());
    }
    if (!title.isEmpty())
        dialog->SetValueString(QStringLiteral("Title"), title);
    else if (const auto optionTitle = OptionValue(options, QStringLiteral("title")))
        dialog->SetValueString(QStringLiteral("Title"), *optionTitle);
    dialog->SetValueString(QStringLiteral("Args"), argument);
    dialog->ShowCaptionSystemButton(0);
    const int answer = dialog->DoModalDlg(nullptr);
    DestroyDialogByType(kFormDialogType, dialog, 0);
    return answer == 1 ? 1 : 0;
}
