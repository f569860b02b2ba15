// The dialog: Convert runs the converter on the typed path with the fields-only switch, and
// the log shows each line in its level's colour, emptied when it is full.
#include "XmlBuilderDlg.h"
#include "BundleMaker/XListBox.h"

#include "BuildPaths.h"

#include <gtest/gtest.h>

#include "Memory/MemoryImpl.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

QPushButton* Button(QWidget& dialog, const QString& text)
{
    for (auto* button : dialog.findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

TEST(XmlBuilderDlg, ConvertLogsInColourAndTheLogIsEmptiedWhenFull)
{
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("pyramid.h"));
    ASSERT_TRUE(QFile::copy(SourceFile(QStringLiteral("golden/pyramid.h")), input));
    CXmlBuilderDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("XML, Header Maker(2017.02.23)"));
    dialog.Converter().SetClock([] { return QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)); });
    dialog.SetInputPath(input);
    dialog.findChild<QCheckBox*>()->setChecked(true);
    ASSERT_NE(Button(dialog, QStringLiteral("Convert")), nullptr);
    EXPECT_TRUE(Button(dialog, QStringLiteral("Convert"))->isDefault());
    Button(dialog, QStringLiteral("Convert"))->click();
    dialog.SetInputPath(dir.filePath(QStringLiteral("layout.doc")));
    Button(dialog, QStringLiteral("Convert"))->click();

    CXListBox* log = dialog.LogList();
    const QString output = dir.filePath(QStringLiteral("pyramid_20240102030405.xml"));
    const struct {
        QString text;
        QColor colour;
    } lines[] = {
        {"Start Convert [" + input + "]", Qt::black},
        {"Complete [" + output + "]", Qt::blue},
        {"Start Convert [" + dir.filePath(QStringLiteral("layout.doc")) + "]", Qt::black},
        {"화일 확장자를 에러 [" + dir.filePath(QStringLiteral("layout.doc")) + "]", Qt::red},
    };
    ASSERT_EQ(log->count(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(log->item(i)->text(), lines[i].text);
        EXPECT_EQ(CXListBox::LevelColor(log->LevelOf(i)), lines[i].colour);
    }
    QFile written(output);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Fields only: the switch reached the converter.
    const QByteArray bytes = written.readAll().mid(2);
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    EXPECT_TRUE(text.contains(QLatin1String("<field name=\"code\"")));
    EXPECT_FALSE(text.contains(QLatin1String("<record")));

    // Filled up to the limit directly: each logged line lets the dialog repaint.
    for (int i = log->count(); i < 4999; ++i) {
        log->SetNextLevel(0);
        log->AddLine(QStringLiteral("line %1").arg(i));
    }
    dialog.AddLog(0, QStringLiteral("line 4999"));
    EXPECT_EQ(log->count(), 5000);
    dialog.AddLog(4, QStringLiteral("after"));
    ASSERT_EQ(log->count(), 1);
    EXPECT_EQ(CXListBox::LevelColor(log->LevelOf(0)), QColor(Qt::magenta));
}

// Answers the next file dialog: notes the folder it opened in, then takes `name` typed
// into its name box, or cancels when `name` is empty.
void AnswerNextFileDialog(const QString& name, QString* openedIn)
{
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, name, openedIn] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* files = qobject_cast<QFileDialog*>(window);
            if (!files || !files->isVisible())
                continue;
            *openedIn = files->directory().absolutePath();
            if (name.isEmpty()) {
                QMetaObject::invokeMethod(files, "reject");
            } else {
                files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
                QMetaObject::invokeMethod(files, "accept");
            }
            timer->deleteLater();
        }
    });
    timer->start(20);
}

// The text of a UTF-16 file with its byte-order mark.
QString Utf16File(const QString& path)
{
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll().mid(2) : QByteArray();
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
}

// "..." opens in the request folder while no path is given and names the request after the
// chosen file up to its first "."; every browse starts without a name, so a cancelled one
// leaves the request unnamed.
TEST(XmlBuilderDlg, BrowseNamesTheRequestAfterTheChosenFile)
{
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("Req.Layout.h"));
    ASSERT_TRUE(QFile::copy(SourceFile(QStringLiteral("golden/pyramid.h")), input));
    const QString oldFolder = CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Request"));
    CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Request"), dir.path());

    CXmlBuilderDlg dialog;
    EXPECT_FALSE(dialog.windowIcon().isNull());
    dialog.Converter().SetClock([] { return QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)); });
    const QString output = dir.filePath(QStringLiteral("req.layout_20240102030405.xml"));
    QString openedIn;
    AnswerNextFileDialog(QStringLiteral("Req.Layout.h"), &openedIn);
    Button(dialog, QStringLiteral("..."))->click();
    CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Request"), oldFolder);
    EXPECT_EQ(openedIn, QDir(dir.path()).absolutePath());
    EXPECT_EQ(dialog.findChild<QLineEdit*>()->text(), input);
    Button(dialog, QStringLiteral("Convert"))->click();
    EXPECT_TRUE(Utf16File(output).contains(QLatin1String("<request name=\"Req\" descript=\"\"")))
        << Utf16File(output).left(300).toStdString();

    // Cancelled: the path stays, the name is gone.
    AnswerNextFileDialog(QString(), &openedIn);
    Button(dialog, QStringLiteral("..."))->click();
    EXPECT_EQ(dialog.findChild<QLineEdit*>()->text(), input);
    Button(dialog, QStringLiteral("Convert"))->click();
    EXPECT_TRUE(Utf16File(output).contains(QLatin1String("<request name=\"\" descript=\"\"")));
}

} // namespace
