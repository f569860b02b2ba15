// Small services of the main frame that other parts call: magnetic snapping of a moving
// screen, the MDI area's background, the font settings of new screens, the machine's
// processor and memory in the Memory store, the main icon and the floating-dialog list.
#include "ScreenShell/DirectoryPath.h"
#include "ScreenShell/MainFrame.h"
#include "ScreenShell/TabClientWnd.h"

#include "Memory/MemoryImpl.h"
#include "ResourceStore/BitmapRes.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "platform/Window.h"

#include <QBitmap>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>
#include <QRegularExpression>

#include <unistd.h>

namespace {

QString servicesScreenConfig(const char* key)
{
    return CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("ScreenConfig"), QLatin1String(key));
}

QString desktopConfig(const char* key)
{
    return CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("Desktop"), QLatin1String(key));
}

// a is near b when b - d <= a <= b + d.
bool withinDistance(int a, int b, int distance)
{
    return b - distance <= a && a <= b + distance;
}

// The span [start, start + length] meets [low, high] (or covers it).
bool spanMeets(int start, int length, int low, int high)
{
    const int end = start + length;
    return (start >= low && start <= high) || (end >= low && end <= high) || (start < low && end > high);
}

// The "model name" of the first processor in /proc/cpuinfo; empty when there is none.
QString processorName()
{
    QFile file(QStringLiteral("/proc/cpuinfo"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // The file reports no size: read it whole rather than testing for its end.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("model name"))) {
            const qsizetype colon = line.indexOf(QLatin1Char(':'));
            if (colon >= 0)
                return line.mid(colon + 1).trimmed().left(128);
        }
    }
    return {};
}

} // namespace

// ---- snapping

int CMainFrame::MagneticDistance()
{
    const QString text = servicesScreenConfig("MagneticVal").trimmed();
    return text.isEmpty() ? 20 : text.toInt();
}

void CMainFrame::SnapWindowRect(QPoint& position, const CRect& reference, const CRect& current, int& vertical,
                                int& horizontal)
{
    const int distance = MagneticDistance();
    const int w = current.Width();
    const int h = current.Height();
    int x = position.x();
    int y = position.y();

    if (spanMeets(x, w, reference.left, reference.right)) {
        // On top of the reference (one pixel over its edge), or below it.
        if (withinDistance(y + h, reference.top, distance)) {
            vertical = 1;
            y = reference.top + 1 - h;
        } else if (withinDistance(y, reference.bottom, distance)) {
            vertical = 1;
            y = reference.bottom - 1;
        }
        // A window stacked on or under another lines up with its left or right edge.
        if (vertical) {
            if (withinDistance(x, reference.left, distance))
                x = reference.left;
            else if (withinDistance(x + w, reference.right, distance))
                x = reference.right - w;
        }
    }

    if (spanMeets(y, h, reference.top, reference.bottom)) {
        if (withinDistance(x, reference.right, distance)) {
            horizontal = 1;
            x = reference.right - 1;
        } else if (withinDistance(x + w, reference.left, distance)) {
            horizontal = 1;
            x = reference.left + 1 - w;
        }
        if (horizontal) {
            if (withinDistance(y + h, reference.bottom, distance))
                y = reference.bottom - h;
            else if (withinDistance(y, reference.top, distance))
                y = reference.top;
        }
    }
    position = QPoint(x, y);
}

// ---- the MDI area's background

CMainFrame::DesktopBackground CMainFrame::ReadDesktopBackground()
{
    DesktopBackground background;
    if (desktopConfig("ImageFileUse") == u"1") {
        background.imageFile = desktopConfig("ImageFile");
        background.position = desktopConfig("Position").toInt();
    }
    if (desktopConfig("BackColorUse") == u"1")
        background.color = desktopConfig("BackColor").remove(QLatin1Char('#')).trimmed().toInt();
    return background;
}

void CMainFrame::LoadDesktopBackground()
{
    m_desktopBackground = ReadDesktopBackground();
    auto* client = dynamic_cast<CMyXTPTabClientWnd*>(m_wndMDIClient);
    if (!client)
        return;
    client->SetBackImage(m_desktopBackground.imageFile);
    client->SetBackColor(m_desktopBackground.color);
    client->SetImagePosition(m_desktopBackground.position);
    client->viewport()->update();
}

// ---- fonts of new screens

void CMainFrame::LoadFontConfig(int mode)
{
    if (mode != 0 && mode != 1)
        return;
    // An unset size (no configuration yet) keeps the default step rather than the smallest.
    bool numeric = false;
    const int size = servicesScreenConfig("FontSize").trimmed().toInt(&numeric);
    if (numeric && size >= 0 && size <= 2)
        m_nFontSizeStep = size + 1;
    m_bBoldOnly = servicesScreenConfig("BoldOnly").toInt();
}

// ---- the machine

void CMainFrame::CollectSystemInfo()
{
    const QString processor = processorName();
    if (!processor.isEmpty())
        CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("CPUName"), processor);
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0) {
        const double gigabytes = double(pages) * double(pageSize) / 1024.0 / 1024.0 / 1024.0;
        CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("Memory"),
                              QString::asprintf("%.0fGB", gigabytes));
    }
}

// ---- the main icon

void CMainFrame::SetMainIcon()
{
    CBitmapRes bitmap;
    if (!bitmap.FromString(QStringLiteral("MainIcon.bmp")) || !bitmap.GetSafeHandle())
        return;
    // The first 16 by 16 image, magenta transparent.
    QPixmap image = bitmap.GetSafeHandle()->copy(0, 0, 16, 16);
    image.setMask(image.createMaskFromColor(QColor(0xFF, 0x00, 0xFF), Qt::MaskInColor));
    m_hMainIcon = QIcon(image);
    setWindowIcon(m_hMainIcon);
}

// ---- floating form dialogs

void CMainFrame::ShowDialogScreens(int showCommand)
{
    // On a copy: a dialog may leave the list while it is hidden or shown.
    const QList<IComDialog*> dialogs = m_arrFloatingDialogs;
    for (IComDialog* dialog : dialogs) {
        if (!IsWindow(dialog->GetHwnd()))
            continue;
        if (QDialog* window = dialog->AsCDialog())
            window->setVisible(showCommand != SW_HIDE);
    }
}

// ---- the tool bars' menu

void CMainFrame::OnCustomize()
{
    // The command bars' customize sheet has no counterpart: the tool bars are shown and
    // hidden from the frame's own tool-bar menu.
    QMenu* menu = createPopupMenu();
    if (!menu)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(QCursor::pos());
}

// ---- folders

bool MakeDirectoryPath(const QString& path)
{
    if (path.isEmpty())
        return false;
    if (QFileInfo::exists(path))
        return true;
    const QStringList pieces = path.split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return false;
    // The first piece is the drive (or the first folder below the root): never created.
    const bool rooted = path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('\\'));
    QString sofar = (rooted ? QStringLiteral("/") : QString()) + pieces.first();
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        sofar += QLatin1Char('/') + pieces.at(i);
        if (QFileInfo(sofar).isDir())
            continue;
        if (!QDir().mkdir(sofar))
            return false;
    }
    return true;
}
