#pragma once

#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

// The indicator settings targets' installation: a system and a user folder kept for the
// process, and the one indicator they read, "가격이동평균".
struct IndicatorSettingsFolders {
    QTemporaryDir root;
    QString sys = root.filePath(QStringLiteral("sys"));
    QString user = root.filePath(QStringLiteral("user"));
    QString systemFile = sys + QStringLiteral("/Logic/Indica/가격이동평균.ind");
    QString userFile = user + QStringLiteral("/Logic/Indica/New_가격이동평균.ind");

    static IndicatorSettingsFolders& Get()
    {
        static IndicatorSettingsFolders* const folders = [] {
            auto* made = new IndicatorSettingsFolders;
            FUZZ_CHECK(made->root.isValid());
            FUZZ_CHECK(QDir().mkpath(made->sys + QStringLiteral("/Logic/Indica")) &&
                       QDir().mkpath(made->user + QStringLiteral("/Logic/Indica")));
            return made;
        }();
        return *folders;
    }

    // The bytes as the only copy of the indicator's file: the user's or the system's.
    void Write(const std::uint8_t* data, std::size_t size, bool userCopy) const
    {
        QFile::remove(userCopy ? systemFile : userFile);
        QFile file(userCopy ? userFile : systemFile);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    }
};

// The bytes' sum, which picks a target's value scale.
inline unsigned IndicatorSettingsSum(const std::uint8_t* data, std::size_t size)
{
    unsigned sum = 0;
    for (std::size_t i = 0; i < size; ++i)
        sum += data[i];
    return sum;
}
