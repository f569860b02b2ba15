#include "platform/Archive.h"
#include "platform/CodePage.h"
#include "platform/Object.h"
#include "platform/PathChecks.h"
#include "platform/Profile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <cfloat>

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

std::string hexOf(const QByteArray& bytes)
{
    return bytes.toHex(' ').toStdString();
}

QByteArray stored(const QString& text)
{
    CArchive ar;
    ar << text;
    return ar.Data();
}

QString loaded(const QByteArray& bytes, CArchive::Status* status = nullptr)
{
    CArchive ar(bytes);
    QString text;
    ar >> text;
    if (status)
        *status = ar.GetStatus();
    return text;
}

} // namespace

TEST(Archive, NumbersAreLittleEndianInTheirOwnSizes)
{
    CArchive ar;
    ar << qint8(-2) << quint8(0xAB) << qint16(-3) << quint16(0x1234) << qint32(7) << quint32(0xDEADBEEF)
       << qint64(-1) << quint64(0x0102030405060708ULL) << 1.5f << DBL_MAX;
    EXPECT_EQ(hexOf(ar.Data()), hexOf(hex("fe ab fdff 3412 07000000 efbeadde ffffffffffffffff 0807060504030201"
                                          "0000c03f ffffffffffffef7f")));

    CArchive in(ar.Data());
    qint8 a;
    quint8 b;
    qint16 c;
    quint16 d;
    qint32 e;
    quint32 f;
    qint64 g;
    quint64 h;
    float i;
    double j;
    in >> a >> b >> c >> d >> e >> f >> g >> h >> i >> j;
    ASSERT_TRUE(in.IsOk());
    EXPECT_EQ(a, -2);
    EXPECT_EQ(b, 0xAB);
    EXPECT_EQ(c, -3);
    EXPECT_EQ(d, 0x1234);
    EXPECT_EQ(e, 7);
    EXPECT_EQ(f, 0xDEADBEEFu);
    EXPECT_EQ(g, -1);
    EXPECT_EQ(h, 0x0102030405060708ULL);
    EXPECT_EQ(i, 1.5f);
    EXPECT_EQ(j, DBL_MAX);
    EXPECT_EQ(in.BytesLeft(), 0);
}

TEST(Archive, WhatIsStoredIsTheBytesWrittenAndAKeptCopyStaysAsItWas)
{
    CArchive ar;
    ar << quint8(1);
    const QByteArray one = ar.Data();
    EXPECT_EQ(hexOf(one), "01");
    // More than the first room, in numbers, texts and raw bytes, after the copy was taken.
    QByteArray expected = hex("01");
    for (int i = 0; i < 300; ++i) {
        ar << qint32(i) << QStringLiteral("ab");
        const char raw[3] = {char(i), 0, char(0xFF)};
        ar.Write(raw, sizeof raw);
        expected += hex("00000000 ff feff 02 61006200 00 00ff");
        qToLittleEndian(qint32(i), expected.data() + expected.size() - 15);
        expected[expected.size() - 3] = char(i);
    }
    EXPECT_EQ(hexOf(one), "01");
    EXPECT_EQ(hexOf(ar.Data()), hexOf(expected));
    EXPECT_EQ(ar.Data().size(), 1 + 300 * 15);

    // A copy of the archive itself, with room left in both, goes on apart from it.
    CArchive first;
    first << qint32(1);
    CArchive second(first);
    first << qint16(2);
    second << qint16(3);
    CArchive third;
    third = second;
    second << quint8(4);
    third << quint8(5);
    EXPECT_EQ(hexOf(first.Data()), "01 00 00 00 02 00");
    EXPECT_EQ(hexOf(second.Data()), "01 00 00 00 03 00 04");
    EXPECT_EQ(hexOf(third.Data()), "01 00 00 00 03 00 05");
}

TEST(Archive, RoomMadeAheadStoresTheSameBytesAndLeavesAKeptCopyAsItWas)
{
    const auto fill = [](CArchive& ar, int from) {
        for (int i = from; i < from + 200; ++i)
            ar << qint32(i) << QStringLiteral("ab") << quint8(i);
    };
    CArchive plain;
    plain << quint8(7);
    fill(plain, 0);
    fill(plain, 200);
    const QByteArray expected = plain.Data();
    // Less room than the writes take, as much, more; made on an empty archive, after bytes
    // were stored, after a copy of them was handed out; and nothing on a loading archive.
    for (const qsizetype count : {qsizetype(0), qsizetype(1), expected.size(), 4 * expected.size()}) {
        SCOPED_TRACE(count);
        CArchive ar;
        ar.Reserve(count);
        EXPECT_TRUE(ar.Data().isEmpty());
        ar << quint8(7);
        ar.Reserve(count);
        fill(ar, 0);
        const QByteArray kept = ar.Data();
        ar.Reserve(count);
        fill(ar, 200);
        EXPECT_EQ(ar.Data(), expected);
        EXPECT_EQ(kept, expected.left(kept.size()));
        EXPECT_TRUE(ar.IsOk());

        CArchive loading(expected);
        loading.Reserve(count);
        quint8 first = 0;
        loading >> first;
        EXPECT_EQ(first, 7);
        EXPECT_EQ(loading.BytesLeft(), expected.size() - 1);
    }
}

TEST(Archive, TextsCarryTheWideMarkAndTheirLengthInThreeSizes)
{
    struct Case {
        qsizetype length;
        const char* prefix;
    };
    const Case cases[] = {
        {0, "ff feff 00"},
        {1, "ff feff 01"},
        {254, "ff feff fe"},
        {255, "ff feff ff ff00"},
        {300, "ff feff ff 2c01"},
        {0xFFFD, "ff feff ff fdff"},
        {0xFFFE, "ff feff ff ffff feff0000"},
        {70000, "ff feff ff ffff 70110100"},
    };
    for (const Case& c : cases) {
        const QString text(c.length, QChar(u'\xAC00'));
        const QByteArray bytes = stored(text);
        const QByteArray prefix = hex(c.prefix);
        ASSERT_EQ(bytes.size(), prefix.size() + 2 * c.length) << c.length;
        EXPECT_EQ(hexOf(bytes.left(prefix.size())), hexOf(prefix)) << c.length;
        EXPECT_EQ(hexOf(bytes.mid(prefix.size(), 2)), c.length ? "00 ac" : "") << c.length;
        EXPECT_EQ(loaded(bytes), text) << c.length;
    }
    EXPECT_EQ(hexOf(stored(QStringLiteral("A한"))), "ff fe ff 02 41 00 5c d5");
}

TEST(Archive, EightBitTextsAreReadInTheirCodePage)
{
    const QByteArray korean = ToAnsi(QStringLiteral("시가 Open"), CP_KOREAN);
    ASSERT_EQ(korean.size(), 9);
    EXPECT_EQ(loaded(QByteArray(1, char(korean.size())) + korean), QStringLiteral("시가 Open"));
    // A long 8-bit text: FF and a 16-bit length, no mark.
    const QByteArray longText(300, 'x');
    EXPECT_EQ(loaded(hex("ff 2c01") + longText), QString(300, u'x'));
    EXPECT_EQ(loaded(hex("00")), QString());
    // A text is its length's bytes alone: a lead byte at its end is not paired with the first
    // byte of what follows ("한" is C7 D1), and the next value reads whole after it.
    CArchive followed(hex("02 41c7 d1000000"));
    QString cut;
    qint32 next = 0;
    followed >> cut >> next;
    EXPECT_TRUE(followed.IsOk());
    EXPECT_EQ(cut, QStringLiteral("A\uFFFD"));
    EXPECT_EQ(next, 0xD1);

    CArchive vietnamese(QByteArray(1, 1) + QByteArray(1, char(0xD0)));
    vietnamese.SetNarrowCodePage(CP_VIETNAMESE);
    QString text;
    vietnamese >> text;
    EXPECT_EQ(text, QString(QChar(0x0110)));
}

TEST(Archive, ShortOrDamagedDataFailsAndEveryLaterReadIsEmpty)
{
    struct Case {
        const char* name;
        const char* bytes;
        CArchive::Status status;
    };
    const Case cases[] = {
        {"no bytes", "", CArchive::endOfFile},
        {"mark only", "ff feff", CArchive::endOfFile},
        {"wide text cut", "ff feff 03 4100 42", CArchive::endOfFile},
        {"narrow text cut", "05 414243", CArchive::endOfFile},
        {"16-bit length cut", "ff fe", CArchive::endOfFile},
        {"huge 32-bit length", "ff feff ff ffff feffff7f 41 00", CArchive::endOfFile},
        {"huge 64-bit length", "ff feff ff ffff ffffffff ffffffffffffff7f", CArchive::endOfFile},
    };
    for (const Case& c : cases) {
        CArchive::Status status = CArchive::ok;
        EXPECT_TRUE(loaded(hex(c.bytes), &status).isEmpty()) << c.name;
        EXPECT_EQ(status, c.status) << c.name;
    }

    CArchive ar(hex("0100 00"));
    qint32 first = 99;
    qint32 second = 99;
    QString text = QStringLiteral("old");
    ar >> first >> text >> second;
    EXPECT_FALSE(ar.IsOk());
    EXPECT_EQ(ar.GetStatus(), CArchive::endOfFile);
    EXPECT_FALSE(ar.ErrorString().isEmpty());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(text.isEmpty());

    // A reader that refuses a value it read fails the archive: the numbers after it are
    // there, yet read as zero.
    CArchive refused(hex("01000000 02000000 0300"));
    qint32 version = 0;
    qint32 next = 99;
    quint16 last = 99;
    refused >> version;
    refused.Fail(CArchive::badFormat, QStringLiteral("unknown version"));
    refused >> next >> last;
    EXPECT_EQ(version, 1);
    EXPECT_EQ(next, 0);
    EXPECT_EQ(last, 0);
    EXPECT_EQ(refused.ErrorString(), QStringLiteral("unknown version"));
}

TEST(Archive, CountsAreCheckedAgainstTheBytesLeft)
{
    CArchive ar(QByteArray(40, '\0'));
    EXPECT_TRUE(ar.CheckCount(0, 13));
    EXPECT_TRUE(ar.CheckCount(3, 13));
    EXPECT_TRUE(ar.IsOk());
    EXPECT_FALSE(ar.CheckCount(4, 13));
    EXPECT_EQ(ar.GetStatus(), CArchive::badFormat);

    CArchive negative(QByteArray(40, '\0'));
    EXPECT_FALSE(negative.CheckCount(-1, 4));
    CArchive huge(QByteArray(40, '\0'));
    EXPECT_FALSE(huge.CheckCount(0x7FFFFFFF, 1));
}

TEST(Archive, WrongDirectionFails)
{
    CArchive out;
    qint32 value = 5;
    out >> value;
    EXPECT_EQ(out.GetStatus(), CArchive::badMode);
    EXPECT_EQ(value, 0);

    CArchive in(hex("01000000"));
    in << qint32(3);
    EXPECT_EQ(in.GetStatus(), CArchive::badMode);
    EXPECT_EQ(hexOf(in.Data()), "01 00 00 00");
}

namespace {

// A serializable object that reads a count and that many texts, and keeps them only when
// the whole object was read.
class Sample : public CObject {
    KAVRA_DECLARE_SERIAL(Sample)
public:
    QStringList m_texts;

    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << qint32(m_texts.size());
            for (const QString& text : m_texts)
                ar << text;
            return;
        }
        qint32 count = 0;
        ar >> count;
        if (!ar.CheckCount(count, 1))
            return;
        QStringList texts;
        for (qint32 i = 0; i < count; ++i) {
            QString text;
            ar >> text;
            texts << text;
        }
        if (ar.IsOk())
            m_texts = texts;
    }
};

KAVRA_IMPLEMENT_SERIAL(Sample, CObject, VERSIONABLE_SCHEMA | 1)

} // namespace

TEST(Archive, RuntimeClassesAreFoundByName)
{
    const CRuntimeClass* sample = CRuntimeClass::FromName("Sample");
    ASSERT_EQ(sample, &Sample::classSample);
    EXPECT_EQ(sample->m_wSchema, VERSIONABLE_SCHEMA | 1);
    std::unique_ptr<CObject> object(sample->CreateObject());
    ASSERT_TRUE(object);
    EXPECT_TRUE(object->IsKindOf(Sample::GetThisClass()));
    EXPECT_TRUE(object->IsKindOf(&CObject::classCObject));
    EXPECT_TRUE(object->IsSerializable());
    EXPECT_EQ(CRuntimeClass::FromName("NoSuchClass"), nullptr);
    EXPECT_EQ(CObject::classCObject.CreateObject(), nullptr);
}

// A path holding a NUL (a name taken from a file's own bytes) names no file: the system's
// calls end a path at the NUL, and each reader read, and the resolution found, the file its
// first part names.
TEST(Archive, APathHoldingANulNamesNoFileForTheReadersAndWriters)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString record = dir.filePath(QStringLiteral("sample.dat"));
    const QString settings = dir.filePath(QStringLiteral("settings.ini"));
    const auto withNul = [](const QString& path) { return path + QChar(u'\0') + QStringLiteral(".x"); };
    Sample written;
    written.m_texts = {QStringLiteral("kept")};
    ASSERT_TRUE(WriteArchiveFile(record, written));
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("1"), settings));
    const auto bytesOf = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray recordBytes = bytesOf(record);
    const QByteArray settingsBytes = bytesOf(settings);

    EXPECT_FALSE(ResolvedPathIsFile(withNul(record)));
    EXPECT_FALSE(ResolvedPathExists(withNul(record)));
    Sample read;
    QString error;
    EXPECT_FALSE(ReadArchiveFile(withNul(record), read, &error));
    EXPECT_TRUE(read.m_texts.isEmpty());
    EXPECT_EQ(GetPrivateProfileInt(QStringLiteral("S"), QStringLiteral("K"), -1, withNul(settings)), -1);

    Sample other;
    other.m_texts = {QStringLiteral("other")};
    EXPECT_FALSE(WriteArchiveFile(withNul(record), other, &error));
    // Where no file has the first part's name, the write made one of it.
    EXPECT_FALSE(WriteArchiveFile(withNul(dir.filePath(QStringLiteral("fresh.dat"))), other, &error));
    EXPECT_FALSE(WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("2"),
                                           withNul(settings)));
    EXPECT_EQ(bytesOf(record), recordBytes);
    EXPECT_EQ(bytesOf(settings), settingsBytes);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{QStringLiteral("sample.dat"), QStringLiteral("settings.ini")}));
}

TEST(Archive, FilesHoldOneObjectAndAFailedReadChangesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("sample.dat"));

    Sample written;
    written.m_texts = {QStringLiteral("가"), QString()};
    QString error;
    ASSERT_TRUE(WriteArchiveFile(path, written, &error)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    EXPECT_EQ(hexOf(bytes), "02 00 00 00 ff fe ff 01 00 ac ff fe ff 00");

    Sample read;
    bool bytesRead = false;
    ASSERT_TRUE(ReadArchiveFile(path, read, &error, &bytesRead)) << error.toStdString();
    EXPECT_EQ(read.m_texts, written.m_texts);
    EXPECT_TRUE(bytesRead);

    // Every shorter file fails with a reason and leaves the object as it was; its bytes were
    // read all the same (the file is there, damaged).
    for (qsizetype size = 0; size < bytes.size(); ++size) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.left(size));
        file.close();
        Sample target;
        target.m_texts = {QStringLiteral("kept")};
        error.clear();
        bytesRead = false;
        EXPECT_FALSE(ReadArchiveFile(path, target, &error, &bytesRead)) << size;
        EXPECT_TRUE(bytesRead) << size;
        EXPECT_TRUE(error.contains(path)) << error.toStdString();
        EXPECT_EQ(target.m_texts, QStringList{QStringLiteral("kept")}) << size;
    }

    // A missing file and a folder fail with a reason too, no bytes read.
    for (const QString& name : {QStringLiteral("missing.dat"), QStringLiteral("folder.dat")}) {
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("folder.dat")));
        error.clear();
        bytesRead = true;
        EXPECT_FALSE(ReadArchiveFile(dir.filePath(name), read, &error, &bytesRead)) << name.toStdString();
        EXPECT_FALSE(bytesRead) << name.toStdString();
        EXPECT_TRUE(error.contains(dir.filePath(name))) << error.toStdString();
        EXPECT_EQ(read.m_texts, written.m_texts);
    }
    EXPECT_FALSE(WriteArchiveFile(dir.filePath(QStringLiteral("no/such/folder/x.dat")), written, &error));
}
