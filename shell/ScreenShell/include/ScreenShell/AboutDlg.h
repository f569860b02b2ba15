#pragma once

#include <QDialog>

class QLabel;

// The program's about box: its name and the version of the installation ("Version.ini" of
// the main folder, as the updater writes it), closed with OK.
class CAboutDlg : public QDialog {
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    // The installation's version text, "0" when the updater has written none.
    static QString InstalledVersion();
    QString GetVersionText() const;

private:
    QLabel* m_pVersion = nullptr;
};
