// The dialog: Convert runs the converter on the typed path with the fields-only switch, and
// the log shows each line in its level's colour, emptied when it is full.
#include "XmlBuilderDlg.h"
#include "BundleMaker/XListBox.h"

#include "BuildPaths.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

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

} // namespace
