// XmlBuilder: one modal dialog that converts request layouts between their header form and
// the request layout XML; the program ends when the dialog closes.
#include "XmlBuilderDlg.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    CXmlBuilderDlg dialog;
    dialog.exec();
    return 0;
}
