// The reporter mode: started by the crash handler with the record it wrote, it asks the
// user whether the operator should be told, then uploads the record or deletes it.
#include "ScreenShell/CrashReport.h"

#include "CrashReportRecord.h"

#include "platform/MessageBox.h"
#include "platform/Profile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>

namespace {

// The user's language chooses the texts; the comparison is exact ("VI" is English).
struct CrashReportTexts {
    // The placeholders differ by text: saveFailed takes the path and then the error number,
    // noServer the path, sendFailed the reason and then the path. A translation must keep these
    // numbers.
    const char* question;
    const char* sent;
    const char* saveFailed;
    const char* noServer;
    const char* sendFailed;
};

// An empty language, as when the record could not be read, also ends in English.
const CrashReportTexts& textsFor(const QString& language)
{
    static const CrashReportTexts vietnamese{
        "Đã phát hiện hệ thống tắt bất thường, bạn có muốn thông báo cho công ty chứng khoán lỗi này không ?",
        "Chúng tôi đã gửi thông tin về việc tắt hệ thống đột ngột.",
        "Không thể lưu tập tin rác vào '%1' (error %2)",
        "Chưa cấu hình máy chủ nhận báo lỗi nên không gửi thông tin nào. Tập tin ghi lỗi vẫn ở '%1'.",
        "Không gửi được thông tin về việc tắt hệ thống đột ngột (%1). Tập tin ghi lỗi vẫn ở '%2'.",
    };
    static const CrashReportTexts korean{
        "시스템의 비정상 종료를 감지했습니다.시스템 안정화를 위하여 비정상 종료 상황을 운영자에게 통지하시겠습니까 ?",
        "비정상 종료 정보를 전달하였습니다.",
        "'%1'로 dump 파일 저장 실패 (error %2)",
        "오류 보고 서버가 설정되어 있지 않아 아무것도 전송하지 않았습니다. 오류 기록은 '%1'에 남아 있습니다.",
        "비정상 종료 정보를 전달하지 못했습니다 (%1). 오류 기록은 '%2'에 남아 있습니다.",
    };
    static const CrashReportTexts english{
        "A abnormal shutdown of the system has been detected. Do you want to notify the operator of an unusual "
        "shutdown to stabilize the system?",
        "We have sent abnormal shutdown information",
        "Failed to save dump file to '%1' (error %2)",
        "No crash-report server is configured, so nothing was sent. The crash record stays in '%1'.",
        "The abnormal shutdown information could not be sent (%1). The crash record stays in '%2'.",
    };
    if (language == QLatin1String("vi"))
        return vietnamese;
    if (language == QLatin1String("ko"))
        return korean;
    return english;
}

// Tests answer the question through the environment; every box is then printed on the
// error output instead of being shown.
void installAnswerHook()
{
    // An unset or empty variable leaves the normal boxes in place.
    const QByteArray answer = qgetenv("KAVRA_CRASHREPORT_ANSWER");
    if (answer.isEmpty())
        return;
    // The answer is captured by value because the hook stays in use after this function returns.
    SetMessageBoxHook([answer](QWidget*, const QString& text, const QString& caption, UINT type) {
        std::fprintf(stderr, "BOX %s|%s\n", caption.toUtf8().constData(), text.toUtf8().constData());
        std::fflush(stderr);
        // Boxes without a yes/no choice are just acknowledged. For the question only the exact
        // text "yes" agrees; any other answer declines.
        if ((type & MB_TYPEMASK) != MB_YESNO)
            return IDOK;
        return answer == "yes" ? IDYES : IDNO;
    });
}

void tell(const QString& caption, const QString& text)
{
    MessageBox(static_cast<QWidget*>(nullptr), text, caption, MB_OK);
}

// The record stores the signal in decimal and the report wants it in hex: "11" becomes "0xB". A
// missing or non-numeric value becomes "0x0".
QString exceptionCode(const QString& signal)
{
    return QStringLiteral("0x") + QString::number(signal.toUInt(), 16).toUpper();
}

} // namespace

// Expects the order the crash handler builds: program, switch, record path and, only if the record
// could not be opened, the error number. Three entries are therefore enough.
bool IsCrashReporterStart(const QStringList& arguments)
{
    return arguments.size() >= 3 && arguments.at(1) == QLatin1String(kCrashReporterSwitch);
}

// Returns 1 when the record could not be saved, read or sent, otherwise 0, which includes a
// refusal and an unconfigured server. The record is deleted after a refusal or an upload and kept
// in the other cases.
int RunCrashReporter(const QStringList& arguments)
{
    installAnswerHook();
    const QString recordPath = arguments.value(2);
    const QString saveError = arguments.value(3);
    const QString uploadName = QFileInfo(recordPath).fileName();

    // An unreadable file leaves this empty. The values are then empty too, so the fallbacks below
    // apply, and the save-failed branch catches it after the question.
    QByteArray record;
    if (QFile file(recordPath); file.open(QIODevice::ReadOnly))
        record = file.readAll();
    const QMap<QString, QString> values = ReadCrashRecordValues(record);
    // A record that could not be written or read still names the program before its timestamp.
    const qsizetype stamp = uploadName.lastIndexOf(QLatin1Char('_'));
    // The last underscore is the one before the timestamp, so a name with underscores stays whole:
    // "My_App_20240101120000.dmp" gives "My_App". Without a usable underscore the running
    // program's name serves.
    const QString caption = values.value(QStringLiteral("appname"),
                                         stamp > 0 ? uploadName.left(stamp) : QCoreApplication::applicationName());
    const CrashReportTexts& texts = textsFor(values.value(QStringLiteral("language")));

    // Anything but yes, closing the box included, counts as a refusal and discards the record.
    if (MessageBox(static_cast<QWidget*>(nullptr), QString::fromUtf8(texts.question), caption,
                   MB_YESNO | MB_ICONQUESTION)
        != IDYES) {
        QFile::remove(recordPath);
        return 0;
    }
    // This comes after the question, so the user is asked even when there is nothing to send. An
    // empty record without an error number is reported as error 0.
    if (!saveError.isEmpty() || record.isEmpty()) {
        // Both values go in through one arg call, so a "%2" inside the path is not taken for a
        // placeholder.
        tell(caption, QString::fromUtf8(texts.saveFailed).arg(recordPath, saveError.isEmpty() ? QStringLiteral("0") : saveError));
        return 1;
    }
    const QString server = values.value(QStringLiteral("server"));
    // Having no server is a valid setup and not a failure, hence the 0. The record stays on disk,
    // as the message says.
    if (server.isEmpty()) {
        tell(caption, QString::fromUtf8(texts.noServer).arg(recordPath));
        return 0;
    }

    const QString mainFolder = values.value(QStringLiteral("mainfolder"));
    // The list order is the order of the parts in the body. Most values were stored by the crashed
    // program; the version is read now from the installation's Version.ini, with "0" as its
    // default, and cut to 1024 characters.
    const QList<QPair<QString, QString>> parts{
        {QStringLiteral("appname"), caption},
        {QStringLiteral("version"),
         GetPrivateProfileString(QStringLiteral("ZORA"), QStringLiteral("Version"), QStringLiteral("0"),
                                 mainFolder + QStringLiteral("/Version.ini"))
             .left(1024)},
        {QStringLiteral("userid"), values.value(QStringLiteral("userid"))},
        {QStringLiteral("scrno"), QString()},
        {QStringLiteral("ip"), values.value(QStringLiteral("ip"))},
        {QStringLiteral("os"), values.value(QStringLiteral("os"))},
        {QStringLiteral("cpu"), values.value(QStringLiteral("cpu"))},
        {QStringLiteral("memory"), values.value(QStringLiteral("memory"))},
        {QStringLiteral("exception"), exceptionCode(values.value(QStringLiteral("signal")))},
        {QStringLiteral("excepaddr"), values.value(QStringLiteral("address"))},
    };
    // The boundary must not occur in anything sent, so the record, its name and the values are all
    // searched. The values pass through the same one-line conversion as in the body, so the search
    // sees the bytes that go out.
    QList<QByteArray> texts8{record, uploadName.toUtf8()};
    for (const auto& part : parts)
        texts8.append(CrashReportValueLine(part.second).toUtf8());
    const QByteArray boundary = ChooseCrashBoundary(texts8, [] { return QRandomGenerator::system()->generate(); });
    const QByteArray body = BuildCrashReportBody(parts, uploadName, record, boundary);

    CrashUploadTarget target;
    target.host = server;
    target.caFile = values.value(QStringLiteral("cafile"));
    // Normally unset, which leaves the string empty and the connection going to the server itself.
    target.connectTo = qEnvironmentVariable("KAVRA_CRASHREPORT_CONNECT_TO");
    const CrashUploadResult result = PostCrashReport(target, body, boundary);
    // The record survives a failed upload, and the message tells the user the reason and where the
    // file is.
    if (!result.sent) {
        tell(caption, QString::fromUtf8(texts.sendFailed).arg(result.error, recordPath));
        return 1;
    }
    // Whatever the server answered, the report went out once and is not kept.
    QFile::remove(recordPath);
    tell(caption, QString::fromUtf8(texts.sent));
    return 0;
}
