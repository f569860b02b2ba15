// The basic-chart warning that can be silenced for the rest of the day.
#include "ChartHost/MsgChecktoday.h"

#include "TestMain/QtTry.h"

#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Answers the next modal dialog: ticks the box when asked, then presses the button.
void AnswerNextModal(bool tick, const QString& button)
{
    // Has to be armed before DoModal, which blocks the test; the zero timer then fires inside the
    // dialog's own event loop.
    QTimer::singleShot(0, [tick, button] {
        auto* dialog = dynamic_cast<CMsgChecktoday*>(QApplication::activeModalWidget());
        // The dialog may not be up yet, so the function arms itself again until one is active.
        if (!dialog)
            return AnswerNextModal(tick, button);
        dialog->CheckBox()->setChecked(tick);
        for (QPushButton* push : dialog->findChildren<QPushButton*>())
            if (push->text() == button)
                push->click();
    });
}

// Reads the file with Python's configparser instead of the program's own reader, which shows that
// it is a well-formed ini file. A missing file or key prints "none".
QString ReadBack(const QString& path)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import configparser,sys;c=configparser.ConfigParser();c.read(sys.argv[1],encoding='cp949');"
                                 "print(c.get('PLOTWISE','MsgToday',fallback='none'))"),
                  path});
    python.waitForFinished(10000);
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

} // namespace

// The date source captures the fixture, so assigning to today moves the notice's clock without
// waiting.
class BasicChartCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        notice.GetPathChtUser(QDir::toNativeSeparators(dir.path()).replace(QLatin1Char('/'), QLatin1Char('\\')));
        notice.SetTodaySource([this] { return today; });
    }
    QTemporaryDir dir;
    // The last day of a year, so that one step forward changes day, month and year together.
    QDate today{2026, 12, 31};
    CMsgChecktoday notice;
};

TEST_F(BasicChartCommand, ATickedConfirmSilencesTheNoticeUntilMidnight)
{
    EXPECT_EQ(notice.IsCheckOpenTodayOnce(QString()), 0) << "no file yet";
    AnswerNextModal(true, QStringLiteral("확인"));
    EXPECT_EQ(notice.DoModal(), IDOK);
    // The tick is stored as the day's date in yyyyMMdd form, and the next check compares it with
    // today.
    EXPECT_EQ(ReadBack(dir.filePath("MsgChecktoday.ini")), QStringLiteral("20261231"));
    EXPECT_EQ(notice.IsCheckOpenTodayOnce(QString()), 1);
    // Past midnight (a new year too) the notice shows again.
    today = QDate(2027, 1, 1);
    EXPECT_EQ(notice.IsCheckOpenTodayOnce(QString()), 0);
}

TEST_F(BasicChartCommand, CancelOrAnUntickedConfirmWritesNothing)
{
    // Each round has only one of the two conditions: cancel with the box ticked, then confirm with
    // it clear. The folder starts empty, so an existing file would mean that something was
    // written.
    for (const QString& button : {QStringLiteral("취소"), QStringLiteral("확인")}) {
        const bool tick = button == QStringLiteral("취소");
        AnswerNextModal(tick, button);
        EXPECT_EQ(notice.DoModal(), tick ? IDCANCEL : IDOK);
        EXPECT_FALSE(QFile::exists(dir.filePath("MsgChecktoday.ini"))) << button.toStdString();
    }
    // Another day's date or any other text does not silence it.
    for (const char* stored : {"20261230", "today", "2026123"}) {
        // WriteOnly truncates the file, so each text replaces the one before. "2026123" is today's
        // date without its last digit, which a prefix comparison would wrongly accept.
        QFile file(dir.filePath("MsgChecktoday.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("[PLOTWISE]\r\nMsgToday=") + stored + "\r\n");
        file.close();
        EXPECT_EQ(notice.IsCheckOpenTodayOnce(QString()), 0) << stored;
    }
}
