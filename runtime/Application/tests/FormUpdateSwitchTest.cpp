// The form-update check is switched by the user's login settings ("LOGININFO::UpdateScreen"
// of "IPconfig"); a terminal that has not read them yet reads the settings file as the
// network channel does, keeping the values set before.
#include "ApplicationFixture.h"

#include "Application/Application.h"
#include "LogCapture.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"

namespace {

class FormUpdateSwitch : public ApplicationFixture {};

TEST_F(FormUpdateSwitch, TheLoginSettingsFileTurnsTheCheckOff)
{
    ASSERT_TRUE(install.writeFile(QStringLiteral("UserData/qvxlogin.xml"),
                                  "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<IPconfig>"
                                  "<SERVER_INFO><CONNECT>10.9.8.7</CONNECT></SERVER_INFO>"
                                  "<LOGININFO><UpdateScreen>N</UpdateScreen></LOGININFO></IPconfig>"));
    CMemoryImpl::SetConfig(QStringLiteral("IPconfig"), QStringLiteral("SERVER_INFO::CONNECTPORT"),
                           QStringLiteral("8123"));
    IApplication* app = CreateApplication(u"config.xml");
    ASSERT_TRUE(app);
    {
        LogCapture log;
        // No updater is asked: a form missing here still goes to its opener.
        EXPECT_EQ(app->CheckFormUpdate(0, install.path(QStringLiteral("Form/Missing.xml"))), 1);
        EXPECT_TRUE(log.Records().isEmpty()) << log.Records().first().text.toStdString();
    }
    EXPECT_EQ(CMemoryImpl::GetConfig(QStringLiteral("IPconfig"), QStringLiteral("SERVER_INFO::CONNECT")),
              QStringLiteral("10.9.8.7"));
    EXPECT_EQ(CMemoryImpl::GetConfig(QStringLiteral("IPconfig"), QStringLiteral("SERVER_INFO::CONNECTPORT")),
              QStringLiteral("8123"));
    DestroyApplication(app);
}

} // namespace
