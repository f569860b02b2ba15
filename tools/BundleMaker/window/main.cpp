// BundleMaker: the release builder's window; the program ends when the window closes.
#include "BundleMakerDlg.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    CBundleMakerDlg dialog;
    dialog.exec();
    return 0;
}
