#include "TestSupport.h"

#include "QuorixNetDataSource/ParserQuorixNet.h"
#include "WireProtocol/LinkManagerMessages.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

TEST(CodecRegistration, KeysOfTypes25And37TakeFourBytes)
{
    const HWND window = 0x0A0B0C0D;
    EXPECT_EQ(CParserQuorixNet::BuildRegRealPacket(window, {"37", "37"}, {"005930", "AB"}, 1),
              ReferenceBytes("register-37"));
    EXPECT_EQ(CParserQuorixNet::BuildRegRealPacket(window, {"21", "21"}, {"005930", "000660"}, 0),
              ReferenceBytes("release-21"));
}

TEST(CodecRegistration, TextRealTypesTravelAsTheirOwnNumbers)
{
    const HWND window = 0x0A0B0C0D;
    struct Case {
        QString type;
        int number;
    };
    const Case cases[] = {{"KA", 51}, {"KB", 52}, {"KC", 53}, {"FA", 61}, {"FB", 62}, {"17", 17}, {"40", 40},
                          {"300", 255}, {"XY", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        const QByteArray packet = CParserQuorixNet::BuildRegRealPacket(window, {c.type}, {"KKR4101"}, 1);
        // The body follows the local header, the frame length and the 12-byte header.
        ASSERT_GT(packet.size(), 568 + 4 + 12 + 1);
        EXPECT_EQ(quint8(packet.at(568 + 4 + 12 + 1)), c.number);
        // Apart from the type byte, the packet is the one of a numbered type.
        QByteArray numbered = CParserQuorixNet::BuildRegRealPacket(window, {"17"}, {"KKR4101"}, 1);
        numbered[568 + 4 + 12 + 1] = char(c.number);
        EXPECT_EQ(packet, numbered);
    }
}

TEST(CodecRegistration, SendsThePacketToTheLinkManager)
{
    LinkManagerDouble linkManager;
    CParserQuorixNet codec;
    const HWND window = 0x0A0B0C0D;
    EXPECT_EQ(codec.SendRegRealPacket(window, {"37", "37"}, {"005930", "AB"}, {}, 1), 1);
    ASSERT_EQ(linkManager.packets.size(), 1);
    EXPECT_EQ(linkManager.packets[0].sender, window);
    EXPECT_EQ(linkManager.packets[0].kind, ULONG_PTR(LCD_CHANNEL_PACKET));
    EXPECT_EQ(linkManager.packets[0].bytes, ReferenceBytes("register-37"));
    EXPECT_EQ(codec.m_hLinkManager, linkManager.hwnd());
}

TEST(CodecRegistration, NothingIsSentWithoutKeys)
{
    LinkManagerDouble linkManager;
    CParserQuorixNet codec;
    LogCapture log;
    EXPECT_EQ(codec.SendRegRealPacket(0x22, {"21"}, {}, {}, 1), 1);
    EXPECT_TRUE(linkManager.packets.isEmpty());
    EXPECT_EQ(codec.m_hLinkManager, HWND(0));
    EXPECT_EQ(log.RecordsAt(QStringLiteral("INFO")).size(), 1);
}

TEST(CodecRegistration, ABatchOfSeveralTypesGoesOutAsOnePacketPerType)
{
    LinkManagerDouble linkManager;
    CParserQuorixNet codec;
    const HWND window = 0x0A0B0C0D;
    EXPECT_EQ(codec.SendRegRealPacket(window, {"123", "120", "37", "37"}, {"*", "*", "005930", "AB"}, {}, 1), 1);
    ASSERT_EQ(linkManager.packets.size(), 3);
    EXPECT_EQ(linkManager.packets[0].bytes, CParserQuorixNet::BuildRegRealPacket(window, {"123"}, {"*"}, 1));
    EXPECT_EQ(linkManager.packets[1].bytes, CParserQuorixNet::BuildRegRealPacket(window, {"120"}, {"*"}, 1));
    EXPECT_EQ(linkManager.packets[2].bytes, ReferenceBytes("register-37"));
}
