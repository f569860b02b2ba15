/*
 * Looks up reference byte layouts by name in a map the Python script codec_layouts.py fills once
 * per process, on the first call.
 */
#include "CodecFixture.h"

#include "ExternalTool.h"

#include <gtest/gtest.h>

QByteArray ReferenceBytes(const char* name)
{
    static const QMap<QByteArray, QByteArray> cases = [] {
        QByteArray error;
        const auto map = runReferenceScript(QStringLiteral(KAVRA_TEST_SOURCE_DIR "/codec_layouts.py"), &error);
        EXPECT_FALSE(map.isEmpty()) << error.toStdString();
        return map;
    }();
    EXPECT_TRUE(cases.contains(name)) << name;
    return cases.value(name);
}
