// The chart saved as a picture file of the user's choice, then shown in the image viewer.
#include "ChartPaint/BasicBlock.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/OutsidePrograms.h"

#include "platform/MessageBox.h"
#include "platform/Paths.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <utility>

namespace {

// The filter in the dialog's own form: "name|pattern|" pairs.
const QString kImageFilter = QStringLiteral("Windows Bitmap(*.bmp)|*.bmp|Gif File(*.gif)|*.gif|Tga File(*.tga)|*.tga|"
                                            "Tiff    File(*.tif)|*.tif|Png File(*.png)|*.png|Jpeg File(*.jpg)|*.jpg||");
constexpr int kJpegQuality = 80;

CBasicBlock::ImageSaveDialog& SaveDialogHook()
{
    static CBasicBlock::ImageSaveDialog hook;
    return hook;
}

CBasicBlock::ImageViewer& ViewerHook()
{
    static CBasicBlock::ImageViewer hook;
    return hook;
}

// "name|pattern|..." as Qt's "name;;name" list (the names carry their patterns).
QString QtFilter(const QString& filter)
{
    const QStringList parts = filter.split(u'|', Qt::SkipEmptyParts);
    QStringList names;
    for (qsizetype i = 0; i < parts.size(); i += 2)
        names << parts.at(i);
    return names.join(QStringLiteral(";;"));
}

// The desktop's save dialog, opened in the initial name's folder; it asks before
// overwriting and adds the default extension to a name without one.
QString AskWithDesktopDialog(const QString& initialName, const QString& filter, const QString& defaultExtension)
{
    const QString folder = QFileInfo(ResolvePath(initialName)).path();
    QFileDialog dialog(nullptr, QString(), folder, QtFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultExtension);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

CBasicBlock::ImageSaveDialog CBasicBlock::SetImageSaveDialog(ImageSaveDialog dialog)
{
    return std::exchange(SaveDialogHook(), std::move(dialog));
}

CBasicBlock::ImageViewer CBasicBlock::SetImageViewer(ImageViewer viewer)
{
    return std::exchange(ViewerHook(), std::move(viewer));
}

QString CBasicBlock::AskSaveFileName(const QString& initialName, const QString& filter, const QString& defaultExtension)
{
    const ImageSaveDialog& ask = SaveDialogHook();
    return ask ? ask(initialName, filter, defaultExtension) : AskWithDesktopDialog(initialName, filter, defaultExtension);
}

int CBasicBlock::SaveChartToImageFile(const QString& source)
{
    const QImage image = QImageReader(ResolvePath(source)).read();
    if (image.isNull())
        return 0;
    const QString initialName = GetPath_Local_Image(m_PathChtUser, m_ChtTRNumber) + QStringLiteral("*.bmp");
    const QString chosen = AskSaveFileName(initialName, kImageFilter, QStringLiteral("bmp"));
    if (chosen.isEmpty())
        return 0;
    if (!SaveImageToFile(image, chosen, kJpegQuality)) {
        AfxMessageBox(QStringLiteral("이미지 저장을 할수 없습니다"));
        return 0;
    }
    ShowImageMSPaint(chosen);
    return 1;
}

void CBasicBlock::ShowImageMSPaint(const QString& path)
{
    // The viewer runs by itself: whether it started is not the pane's concern.
    if (const ImageViewer& view = ViewerHook())
        view(path);
    else
        RunImageFile(path);
}
