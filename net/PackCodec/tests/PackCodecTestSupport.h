#pragma once

#include "PackCodec/CCompressImpl.h"

#include "ExternalTool.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

// Output of the real bzip2 tool for the given arguments and input.
inline QByteArray bzip2Tool(const QStringList& args, const QByteArray& input)
{
    const ToolRun run = runExternalTool(QStringLiteral(PACKCODEC_BZIP2), args, input);
    EXPECT_TRUE(run.ok()) << run.err.toStdString();
    return run.out;
}

inline const BYTE* bytesOf(const QByteArray& a) { return reinterpret_cast<const BYTE*>(a.constData()); }

// A service object and a private folder for the files of one test.
class CodecFileFixture : public ::testing::Test {
protected:
    QByteArray path(const char* name) const { return QFile::encodeName(m_dir.filePath(QString::fromUtf8(name))); }

    void writeFile(const char* name, const QByteArray& bytes) const
    {
        QFile file(QFile::decodeName(path(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QByteArray readFile(const char* name) const
    {
        QFile file(QFile::decodeName(path(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    bool exists(const char* name) const { return QFile::exists(QFile::decodeName(path(name))); }

    QTemporaryDir m_dir;
    CCompressImpl m_codec;
};
