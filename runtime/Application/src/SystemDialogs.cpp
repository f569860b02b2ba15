// The desktop's file, colour and font dialogs as the script methods show them; tests
// answer them through a hook instead.
#include "AppImpl.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>

QString CAppImpl::FileDialogFilter(const QString& pairs)
{
    // "Text (*.txt)|*.txt|All|*.*|": a description, then its patterns separated by ";".
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts.at(i).trimmed();
        const QString patterns = parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        if (description.isEmpty() && patterns.isEmpty())
            continue;
        filters << QStringLiteral("%1 (%2)").arg(description, patterns);
    }
    return filters.join(QStringLiteral(";;"));
}

CAppImpl::SystemDialogAnswer CAppImpl::RunSystemDialog(const SystemDialogRequest& request)
{
    if (m_systemDialogHook)
        return m_systemDialogHook(request);
    SystemDialogAnswer answer;
    switch (request.kind) {
    case SystemDialogRequest::OpenFile:
    case SystemDialogRequest::SaveFile: {
        QFileDialog dialog(m_pMainWnd, QString(), request.folder, request.filter);
        const bool open = request.kind == SystemDialogRequest::OpenFile;
        dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        dialog.setFileMode(!open ? QFileDialog::AnyFile
                                 : request.multiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
        dialog.setOption(QFileDialog::ReadOnly, false);
        dialog.setDefaultSuffix(request.extension);
        if (!request.fileName.isEmpty())
            dialog.selectFile(request.fileName);
        if (dialog.exec() == QDialog::Accepted) {
            answer.accepted = true;
            answer.files = dialog.selectedFiles();
        }
        break;
    }
    case SystemDialogRequest::Color: {
        const QColor color = QColorDialog::getColor(request.color, m_pMainWnd);
        answer.accepted = color.isValid();
        answer.color = color;
        break;
    }
    case SystemDialogRequest::Font: {
        bool ok = false;
        answer.font = QFontDialog::getFont(&ok, request.font, m_pMainWnd);
        answer.accepted = ok;
        break;
    }
    }
    return answer;
}
