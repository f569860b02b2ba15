// ChartGallery [actions]: a small host of the chart kernel's windows (see README.md).
#include "GalleryActions.h"
#include "GalleryWindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList actions = application.arguments().mid(1);
    CGalleryWindow gallery;
    gallery.resize(860, 560);
    gallery.show();
    if (actions.isEmpty())
        return application.exec();
    QApplication::processEvents();
    return RunGalleryActions(gallery, actions) ? 0 : 1;
}
