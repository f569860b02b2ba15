/*
 * Asks where to save a design file, through a chooser set by the host or else a file dialog, and
 * forces the answer into the given folder.
 */
#include "DesignerPanels/DesignFileChooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

DesignFileChooser& Chooser()
{
    // Built on first use, so a chooser can be set even during static initialisation.
    static DesignFileChooser chooser;
    return chooser;
}

QString AskWithDialog(const QString& folder)
{
    QFileDialog dialog(nullptr, QStringLiteral("File Save As..."), folder,
                       QStringLiteral("XML Files(*.xml);;All Files(*.*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("xml"));
    dialog.selectFile(QStringLiteral("NoName"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

void SetDesignFileChooser(DesignFileChooser chooser)
{
    Chooser() = std::move(chooser);
}

QString AskDesignSaveFile(const QString& folder)
{
    const QString answer = Chooser() ? Chooser()(folder) : AskWithDialog(folder);
    // Only the name counts: a template always lands in its own folder.
    const QString name = QFileInfo(answer).fileName();
    // Empty after a cancel, and also for an answer ending in "/", which names no file.
    if (name.isEmpty())
        return {};
    // With folder "T", the answer "/x/a.xml" becomes "T/a.xml".
    return QDir(folder).filePath(name);
}
