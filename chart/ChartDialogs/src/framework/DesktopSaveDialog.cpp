#include "framework/DesktopSaveDialog.h"

#include "platform/Paths.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace chart_dialogs {

QString AskDesktopSavePath(const QString& proposed, const QString& filter, const QString& extension)
{
    // The filter's names stand at the even places of "name|pattern|...".
    const QStringList parts = filter.split(u'|', Qt::SkipEmptyParts);
    QStringList names;
    for (qsizetype i = 0; i < parts.size(); i += 2)
        names << parts.at(i);
    const QString real = ResolvePath(proposed);
    QFileDialog dialog(nullptr, QString(), QFileInfo(real).path(), names.join(QStringLiteral(";;")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(extension);
    dialog.selectFile(QFileInfo(real).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace chart_dialogs
