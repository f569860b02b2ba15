// The spreadsheet server's readers of outside text: the topics a spreadsheet names and the
// value lists the link sends by copy-data. A topic splits into parts that join back to its
// text without quotes; a value list reaches only topics the server holds, and the refresh
// array has one column per topic with the converted value of its last text. The first
// input byte sets how many bytes cbData claims fewer than given (the transport delivers
// exactly cbData bytes, a sender may claim fewer); the rest is the UTF-16 text, used both
// as a topic and as a value list.
#include "FuzzSupport.h"

#include "KavraRTD.h"
#include "RtdText.h"

#include "platform/MessageBox.h"

#include <QHash>
#include <QTemporaryDir>

namespace {

// Windows of this process only: no terminal of the user is ever sent a topic.
void PrivateWindows()
{
    static QTemporaryDir runtime;
    static const bool set = [] {
        qputenv("KAVRA_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        SetMessageBoxHook([](QWidget*, const QString&, const QString&, UINT) { return IDOK; });
        return true;
    }();
    (void)set;
}

// The text without its quotes starts with the joined parts; at most one separator is left
// over, the one an empty last part leaves behind.
void CheckSplit(const QString& text, QChar separator)
{
    const QStringList parts = rtd::SplitQuoted(text, separator);
    const QString joined = parts.join(separator);
    QString plain = text;
    plain.remove(u'\'');
    FUZZ_CHECK(plain.startsWith(joined));
    const QString left = plain.mid(joined.size());
    FUZZ_CHECK(left.isEmpty() || left == QString(separator));
    FUZZ_CHECK(rtd::SplitQuoted(text, separator) == parts);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    FuzzApplication();
    PrivateWindows();
    QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const DWORD claimed = DWORD(bytes.size()) - std::min<DWORD>(data[0], DWORD(bytes.size()));
    const auto* chars = reinterpret_cast<const char16_t*>(bytes.constData());
    qsizetype length = 0;
    while (length < qsizetype(claimed / 2) && chars[length])
        ++length;
    const QString text = QString::fromUtf16(chars, length);

    CheckSplit(text, u'.');
    CheckSplit(text, u';');
    const QString three = rtd::ThreePartTopic(text);
    FUZZ_CHECK(three.isEmpty() || three.count(u'.') >= 2);

    // Every key of the list (and the whole text) becomes a topic; then the list arrives.
    CKavraRTD server;
    struct Updates : IRTDUpdateEvent {
        void UpdateNotify() override {}
    } updates;
    long result = 0;
    FUZZ_CHECK(server.ServerStart(&updates, &result) == S_OK && result == 1);
    const auto pairs = rtd::ParseValueList(text);
    QStringList keys{text};
    for (const auto& pair : pairs)
        keys << pair.first;
    QHash<QString, QString> expected;
    long id = 0;
    for (const QString& key : keys) {
        const QStringList strings{key};
        bool getNew = false;
        QVariant value;
        FUZZ_CHECK(server.ConnectData(++id, &strings, &getNew, &value) == S_OK);
        FUZZ_CHECK(value.toString() == QStringLiteral("Waiting..."));
        expected.insert(key, value.toString());
    }
    for (const auto& pair : pairs)
        expected.insert(pair.first, pair.second);
    COPYDATASTRUCT cds{1, claimed, bytes.isEmpty() ? nullptr : bytes.data()};
    FUZZ_CHECK(SendMessage(server.Window().GetSafeHwnd(), WM_COPYDATA, 0, LPARAM(&cds)) == 1);

    long count = -1;
    QVariantList array;
    FUZZ_CHECK(server.RefreshData(&count, &array) == S_OK);
    FUZZ_CHECK(count == server.TopicCount() && count == expected.size());
    FUZZ_CHECK(array.size() == 2 && array[0].toList().size() == count && array[1].toList().size() == count);
    QStringList sorted = expected.keys();
    sorted.sort();
    QVariantList wanted;
    for (const QString& key : sorted)
        wanted << rtd::ValueOfText(expected.value(key));
    FUZZ_CHECK(array[1].toList() == wanted);

    FUZZ_CHECK(server.ServerTerminate() == S_OK);
    FUZZ_CHECK(server.TopicCount() == 0);
    return 0;
}
