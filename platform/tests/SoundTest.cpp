/*
 * Checks MessageBeep and PlaySound in two settings: with a recorder in scope, which captures the
 * requests for inspection, and with none, where the return values are all there is to check. A
 * tiny wave file written to a temporary folder gives the calls something real to name. A recorder
 * works by its lifetime: a test constructs it, makes its calls and then reads the list back, and
 * of two nested recorders the inner one receives the requests.
 */
#include "platform/MessageBox.h"
#include "platform/Sound.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <cstring>

namespace {

// A short silent wave file (8 kHz, 8 bits, mono, 80 samples).
bool WriteWave(const QString& path)
{
    // Samples of 8 bits are unsigned in a wave file, so silence is the midpoint 0x80 and not zero.
    QByteArray samples(80, char(0x80));
    QByteArray file("RIFF");
    // Wave files store numbers low byte first; shifting the bytes out gives that order on any
    // host: 8000 (0x1F40) becomes 40 1F 00 00.
    const auto put32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            file.append(char((v >> (8 * i)) & 0xFF));
    };
    const auto put16 = [&](quint16 v) {
        file.append(char(v & 0xFF));
        file.append(char(v >> 8));
    };
    // This size leaves out the first 8 bytes of the file: 36 bytes of header still to come plus 80
    // samples make 116, in a file of 124.
    put32(36 + quint32(samples.size()));
    file.append("WAVEfmt ");
    put32(16);
    put16(1);
    put16(1);
    put32(8000);
    put32(8000);
    put16(1);
    put16(8);
    file.append("data");
    put32(quint32(samples.size()));
    file.append(samples);
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(file) == file.size();
}

} // namespace

TEST(Sound, ARecorderKeepsEveryRequestInOrder)
{
    QTemporaryDir dir;
    const QString wave = dir.filePath(QStringLiteral("notice.wav"));
    ASSERT_TRUE(WriteWave(wave));
    const QString missing = dir.filePath(QStringLiteral("missing.wav"));

    CSoundRecorder recorder;
    const struct {
        const char* name;
        BOOL (*call)(const QString& wave, const QString& missing);
        BOOL result;
    } cases[] = {
        {"beep", [](const QString&, const QString&) { return MessageBeep(MB_ICONHAND); }, TRUE},
        {"file", [](const QString& w, const QString&) { return PlaySound(w, nullptr, SND_ASYNC | SND_FILENAME); }, TRUE},
        {"missing file", [](const QString&, const QString& m) { return PlaySound(m, nullptr, SND_ASYNC); }, FALSE},
        {"alias", [](const QString&, const QString&) { return PlaySound("SystemAsterisk", nullptr, SND_ALIAS); }, TRUE},
        {"unknown alias", [](const QString&, const QString&) { return PlaySound("Nope", nullptr, SND_ALIAS | SND_NODEFAULT); }, FALSE},
        {"memory", [](const QString& w, const QString&) { return PlaySound(w, nullptr, SND_MEMORY); }, FALSE},
        {"stop", [](const QString&, const QString&) { return PlaySound(QString(), nullptr, 0); }, TRUE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.call(wave, missing), c.result) << c.name;

    const QList<SoundRequest> requests = recorder.Requests();
    // Refused requests are recorded too, so the three FALSE rows count as well. A wrong size ends
    // the test here, before the indexing below.
    ASSERT_EQ(requests.size(), int(std::size(cases)));
    EXPECT_EQ(requests[0].kind, SoundRequest::Beep);
    EXPECT_EQ(requests[0].beepType, MB_ICONHAND);
    EXPECT_EQ(requests[1].kind, SoundRequest::Play);
    EXPECT_EQ(requests[1].sound, wave);
    EXPECT_EQ(requests[1].flags, SND_ASYNC | SND_FILENAME);
    EXPECT_EQ(recorder.BeepCount(), 1);
    // The beep is not among the played sounds, so the list starts with the wave; the missing file
    // follows although its call failed.
    EXPECT_EQ(recorder.PlayedSounds().mid(0, 2), (QStringList{wave, missing}));
    recorder.Clear();
    EXPECT_TRUE(recorder.Requests().isEmpty());
}

TEST(Sound, RecordersNestAndSeeOtherThreads)
{
    CSoundRecorder outer;
    {
        CSoundRecorder inner;
        MessageBeep(0xFFFFFFFF);
        QThread* worker = QThread::create([] { MessageBeep(MB_ICONEXCLAMATION); });
        worker->start();
        // The worker's beep has to be recorded before the count is read, and the thread must have
        // ended before its object is deleted.
        ASSERT_TRUE(worker->wait(30000));
        delete worker;
        EXPECT_EQ(inner.BeepCount(), 2);
        EXPECT_EQ(inner.Requests().value(1).beepType, MB_ICONEXCLAMATION);
    }
    MessageBeep(MB_OK);
    EXPECT_EQ(outer.BeepCount(), 1);
}

TEST(Sound, WithoutARecorderSoundsAnswerAsTheyPlay)
{
    // Played for real where audio exists, silently elsewhere; the answers are the same.
    QTemporaryDir dir;
    const QString wave = dir.filePath(QStringLiteral("notice.wav"));
    ASSERT_TRUE(WriteWave(wave));
    EXPECT_TRUE(MessageBeep(MB_OK));
    EXPECT_TRUE(PlaySound(wave, nullptr, SND_ASYNC | SND_FILENAME));
    EXPECT_TRUE(PlaySound(QString(), nullptr, SND_PURGE));
    EXPECT_FALSE(PlaySound(dir.filePath(QStringLiteral("none.wav")), nullptr, SND_ASYNC | SND_NODEFAULT));
}
