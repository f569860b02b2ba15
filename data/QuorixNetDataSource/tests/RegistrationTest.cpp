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
