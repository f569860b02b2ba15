// Order sounds: the kind of each notice, the user's settings for it read at every notice,
// and the file handed to the player.
#include "ProcWndFixture.h"

namespace {

// An "A" notice of the given length with its order kind (byte 283) and state (byte 152).
QByteArray acceptNotice(char orderKind, char state, int length = 300)
{
    QByteArray record(length, ' ');
    if (length > 283)
        record[283] = orderKind;
    if (length > 152)
        record[152] = state;
    return record;
}

} // namespace

class OrderSound : public ProcWndFixture {
protected:
    void SetUp() override
    {
        ProcWndFixture::SetUp();
        for (const char* key : {"Accept", "Amend", "Cancel", "Match", "Deny"})
            SetAlarm(key, QStringLiteral("1"));
        ASSERT_TRUE(MakeWindow());
    }
    // What one notice plays: the file, or empty.
    QString playedFor(const QString& type, const QByteArray& record)
    {
        played.clear();
        Notice(type, record);
        EXPECT_LE(played.size(), 1);
        return played.value(0);
    }
};

TEST_F(OrderSound, EachNoticePlaysTheBuiltInSoundOfItsKind)
{
    struct Case {
        const char* name;
        const char* type;
        QByteArray record;
        const char* file; // null: nothing plays
    };
    const Case cases[] = {
        {"new order accepted", "A", acceptNotice('0', ' '), "orderreceipt.wav"},
        {"new order rejected", "A", acceptNotice('0', 'X'), "reject.wav"},
        {"amendment 1", "A", acceptNotice('1', ' '), "modifyconfirm.wav"},
        {"amendment 2", "A", acceptNotice('2', 'X'), "modifyconfirm.wav"},
        {"cancellation 3", "A", acceptNotice('3', ' '), "cancelconfirm.wav"},
        {"cancellation 4", "A", acceptNotice('4', ' '), "cancelconfirm.wav"},
        {"other order kind", "A", acceptNotice('7', 'X'), "orderreceipt.wav"},
        // Too short for the order kind: the plain acceptance sound.
        {"short notice", "A", acceptNotice('3', 'X', 283), "orderreceipt.wav"},
        {"empty notice", "A", QByteArray(), "orderreceipt.wav"},
        // Matches and rejections are not read.
        {"match", "M", QByteArray(10, '3'), "execution.wav"},
        {"rejection", "R", acceptNotice('3', ' '), "reject.wav"},
        {"other type", "X", acceptNotice('0', ' '), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(playedFor(QString::fromLatin1(c.type), c.record),
                  c.file ? SoundFile(QStringLiteral("en"), c.file) : QString());
    }
}

TEST_F(OrderSound, SettingsAreReadAgainForEveryNotice)
{
    const QByteArray amendment = acceptNotice('2', ' ');
    const QString own = install.path(QStringLiteral("own/amend.wav"));
    struct Step {
        const char* name;
        const char* key;
        QString value;
        QString file;
    };
    const Step steps[] = {
        {"built-in", "Amend", QStringLiteral("1"), SoundFile(QStringLiteral("en"), "modifyconfirm.wav")},
        {"own file chosen, none named", "AmendVoid", QStringLiteral("1"), QString()},
        {"own file", "AmendWave", own, own},
        {"back to the voice", "AmendVoid", QStringLiteral("0"), SoundFile(QStringLiteral("en"), "modifyconfirm.wav")},
        {"language of the server settings", nullptr, QStringLiteral("vi"),
         SoundFile(QStringLiteral("vi"), "modifyconfirm.wav")},
        {"switched off", "Amend", QStringLiteral("0"), QString()},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.key)
            SetAlarm(step.key, step.value);
        else
            CMemoryImpl::SetConfig(QStringLiteral("IPconfig"), QStringLiteral("SERVER_INFO::Language"), step.value);
        EXPECT_EQ(playedFor(QStringLiteral("A"), amendment), step.file);
    }
}

TEST_F(OrderSound, TheDefaultPlayerStaysSilentWithoutAudioOutput)
{
    // A real file through the notice sound player: it returns at once, with or without an
    // audio output, and a second notice replaces the first one's sound.
    ASSERT_TRUE(install.writeFile(QStringLiteral("Sound/en/orderreceipt.wav"), QByteArray("RIFF")));
    COrderSnd::SetPlayer(nullptr);
    COrderSnd sound;
    sound.PlayOrderSound(QStringLiteral("A"), nullptr, 0);
    sound.PlayOrderSound(QStringLiteral("A"), nullptr, 0);
    EXPECT_TRUE(played.isEmpty());
}
