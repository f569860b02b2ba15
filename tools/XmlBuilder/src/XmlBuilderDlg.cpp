#include "XmlBuilderDlg.h"

#include "BundleMaker/XListBox.h"
#include "Memory/MemoryImpl.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

CXmlBuilderDlg::CXmlBuilderDlg(QWidget* parent)
    : QDialog(parent)
    , m_converter([this](int level, const QString& text) { AddLog(level, text); })
{
    setWindowTitle(QStringLiteral("XML, Header Maker(2017.02.23)"));
    // The program's icon, for the title bar and the task bar.
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    m_input = new QLineEdit(this);
    auto* browse = new QPushButton(QStringLiteral("..."), this);
    auto* convert = new QPushButton(QStringLiteral("Convert"), this);
    convert->setDefault(true);
    auto* exit = new QPushButton(QStringLiteral("Exit"), this);
    m_fieldsOnly = new QCheckBox(QStringLiteral("필드만"), this);
    m_log = new CXListBox(this);
    m_log->setObjectName(QStringLiteral("log"));
    m_messageLog = CMessageListLog(m_log);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Input :"), this), 0, 0);
    layout->addWidget(m_input, 0, 1);
    layout->addWidget(browse, 0, 2);
    layout->addWidget(m_fieldsOnly, 1, 0);
    layout->addWidget(convert, 1, 2);
    layout->addWidget(m_log, 2, 0, 1, 3);
    layout->addWidget(exit, 3, 2);
    resize(560, 360);

    connect(browse, &QPushButton::clicked, this, &CXmlBuilderDlg::OnBrowse);
    connect(convert, &QPushButton::clicked, this, &CXmlBuilderDlg::OnConvert);
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
}

void CXmlBuilderDlg::SetInputPath(const QString& path)
{
    m_input->setText(path);
}

void CXmlBuilderDlg::OnBrowse()
{
    m_requestName.clear();
    const QString start = m_input->text().isEmpty() ? CMemoryImpl::GetValue(QStringLiteral("Directory"), QStringLiteral("Request"))
                                                    : m_input->text();
    const QString chosen = QFileDialog::getSaveFileName(
        this, QStringLiteral("File Open As..."), start,
        QStringLiteral("XML Files(*.xml), HEADER Files(*h, *.txt) (*.xml *.h *.txt);;All Files(*.*) (*)"), nullptr,
        QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty())
        return;
    const QString name = QFileInfo(chosen).fileName();
    m_requestName = name.section(u'.', 0, 0);
    m_input->setText(chosen);
}

void CXmlBuilderDlg::OnConvert()
{
    m_converter.SetRequestName(m_requestName);
    m_converter.SetFieldsOnly(m_fieldsOnly->isChecked());
    m_converter.Convert(m_input->text());
}

void CXmlBuilderDlg::AddLog(int level, const QString& text)
{
    // A long conversion runs on this thread: the log lets the dialog repaint between lines.
    m_messageLog.AddLog(level, text);
}

void CXmlBuilderDlg::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.addAction(QStringLiteral("XmlBuilder 정보(&A)..."), this, &CXmlBuilderDlg::ShowAbout);
    menu.exec(event->globalPos());
}

void CXmlBuilderDlg::ShowAbout()
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("XmlBuilder 정보"), QStringLiteral("XmlBuilder 1.0"),
                    QMessageBox::NoButton, this);
    box.addButton(QStringLiteral("확인"), QMessageBox::AcceptRole);
    box.exec();
}
