// A screen that talks to the server, end to end: the trading-server double on loopback
// ports, the LinkManager program hosting the network channel, and in this process the real
// application object, form, edit controls, network data source and Python engine. A click
// submits the form's TR; the answer shows in the bound edit and runs the script's receive
// handler.
#include "ScreenTestSupport.h"
#include "BuildPaths.h"
#include "TestInstall.h"

#include "Application/Application.h"
#include "CommonKit/TypeInfo.h"
#include "CommonKit/XmlNode.h"
#include "CtrlRegistry/CtrlFactory.h"
#include "FormControls/CtrlBase.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "WireProtocol/LinkManagerMessages.h"
#include "platform/Process.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <cstring>
#include <functional>
#include <memory>
#include <optional>

namespace {

// The CtrlRegistry and ChannelPlugIn entries name, relative to the install folder, the two files
// the test writes under Data. A name changed here has to change in the matching writeFile call as
// well.
const QByteArray kConfig = R"(<?xml version="1.0" encoding="utf-8"?>
<config>
  <File>
    <CtrlRegistry>Data\CtrlRegistry.xml</CtrlRegistry>
    <SkinPainterDLL>SkinPainter.dll</SkinPainterDLL>
    <ChannelPlugIn>Data\ChannelPlugIn.xml</ChannelPlugIn>
  </File>
  <Script_Python>
    <ScriptDLL>PyEngine.dll</ScriptDLL>
    <ScriptLanguage>Python</ScriptLanguage>
  </Script_Python>
</config>)";

// The element names of the controls in kForm are these ProgIDs, so each of the four kinds the form
// uses has its entry and module here.
const QByteArray kRegistry = R"(<?xml version="1.0" encoding="utf-8"?>
<CtrlRegistry>
  <Standard>
    <Standard.EditCtrl.1 ProgID="Standard.EditCtrl.1" ModuleDLL="FormControls.dll"/>
    <Standard.LabelCtrl.1 ProgID="Standard.LabelCtrl.1" ModuleDLL="FormControls.dll"/>
    <Standard.ButtonCtrl.1 ProgID="Standard.ButtonCtrl.1" ModuleDLL="FormControls.dll"/>
  </Standard>
  <DataSource>
    <DataSource.QuorixNet.1 ProgID="DataSource.QuorixNet.1" ModuleDLL="QuorixNetDataSource.dll"/>
  </DataSource>
</CtrlRegistry>)";

const QByteArray kChannels = R"(<?xml version="1.0" encoding="utf-8"?>
<ChannelPlugIns><Channels>
  <PlugIn ProgID="Channel.QuorixNet.1" Channel="120" ModuleDLL="QuorixNetChannel.dll"/>
</Channels></ChannelPlugIns>)";

// TR 100200 answers with its three lead bytes (the third not a message or error kind),
// then the output record: a name of 8 bytes and a price as a 4-byte number (71000).
const QByteArray kFixtures = R"([tr 100200]
reply
hex 00 00 01
text Samsung\x00
hex 00 01 15 58

# TR 100201 answers with a server error: lead bytes, kind 5, the text's length, the text.
[tr 100201]
reply
hex 00 00 05 00 00 00 0F
text Market closed.\x20
)";

// ProcID and SvcID together give the TR number: 100 and 200 make 100200, and once button2_OnClick
// has set SvcID to 201 the same DoSubmit sends 100201. Nothing sets SvcID back, so button1 has to
// be clicked first. The Out record is 8 + 4 = 12 bytes, the length of the fixture's name and
// price. The price is bound to no control, so only the name can be checked on the screen. label1
// starts as "-" so that a change shows a handler has run.
const QString kForm = QStringLiteral(R"(<?xml version="1.0" encoding="UTF-16"?>
<form Name="main" Left="0" Top="0" Width="300" Height="200" ScriptLanguage="0">
  <controls>
    <self>
      <DataSource.QuorixNet.1 Name="ds1" Left="200" Top="10" Width="60" Height="20" ProcID="100" SvcID="200">
        <request name="quote" descript="">
          <input><record name="In" type="1"><field name="code" type="1" size="6"></field></record></input>
          <output><record name="Out" type="1">
            <field name="name" type="1" size="8"></field>
            <field name="price" type="2" size="4"></field>
          </record></output>
        </request>
      </DataSource.QuorixNet.1>
      <Standard.EditCtrl.1 Name="code1" Left="10" Top="10" Width="150" Height="22" Text="005930">
        <binds><bind key="TextField" value="ds1.In.code" /></binds>
      </Standard.EditCtrl.1>
      <Standard.EditCtrl.1 Name="name1" Left="10" Top="40" Width="150" Height="22">
        <binds><bind key="TextField" value="ds1.Out.name" /></binds>
      </Standard.EditCtrl.1>
      <Standard.LabelCtrl.1 Name="label1" Left="10" Top="70" Width="150" Height="22" Text="-"/>
      <Standard.ButtonCtrl.1 Name="button1" Left="10" Top="100" Width="80" Height="24" Text="Query"/>
      <Standard.ButtonCtrl.1 Name="button2" Left="100" Top="100" Width="80" Height="24" Text="Closed"/>
    </self>
  </controls>
  <script><![CDATA[import Kavra

def button1_OnClick(self):
    ds1.DoSubmit(0, 1)

def button2_OnClick(self):
    ds1.SvcID = 201
    ds1.DoSubmit(0, 1)

def ds1_OnReceived(self):
    label1.Text = "received " + name1.Text.strip()

def ds1_OnError(self, nErrCode, strErrMsg):
    label1.Text = "error %d %s" % (nErrCode, strErrMsg)
]]></script>
</form>
)");

// The setup follows what each step needs: the files, then the server that picks the ports, then
// the login file holding one of them, then the LinkManager, the application and at last the form.
// The first click proves the way of a good answer, the second that of an error, over the same form
// and connection.
TEST(NetworkScreen, AnswerFillsTheBoundEditAndRunsTheReceiveHandler)
{
    // Declared first, so it is destroyed last: the server and LinkManager objects that come later
    // end before the install folder's object does.
    TestInstall install;
    ASSERT_TRUE(install.isValid());
    ASSERT_TRUE(install.writeFile(QStringLiteral("Data/config.xml"), kConfig));
    ASSERT_TRUE(install.writeFile(QStringLiteral("Data/CtrlRegistry.xml"), kRegistry));
    ASSERT_TRUE(install.writeFile(QStringLiteral("Data/ChannelPlugIn.xml"), kChannels));
    ASSERT_TRUE(install.writeFile(QStringLiteral("Data/fixtures.txt"), kFixtures));
    // The form declares UTF-16 in its XML header and is converted to match, while the other files
    // are written as the bytes they hold.
    ASSERT_TRUE(install.writeFile(QStringLiteral("Form/Quote.xml"), Utf16File(kForm)));

    // The trading-server double on free loopback ports.
    Child server(ProgramFile(QStringLiteral("TradeServerDouble")),
                 {QStringLiteral("--fixtures"), install.path(QStringLiteral("Data/fixtures.txt"))}, "quit\n");
    // The server prints its ports as name=number words. A line such as "LISTENING login=5001
    // request=5002" loses its first word through mid(1) and leaves login as 5001 and request as
    // 5002 in the map. A name the line lacks would read as 0 from ports.value.
    const std::optional<QString> listening = server.WaitForLine(QStringLiteral("LISTENING"));
    ASSERT_TRUE(listening);
    QMap<QString, int> ports;
    for (const QString& word : listening->split(QLatin1Char(' ')).mid(1))
        ports.insert(word.section(QLatin1Char('='), 0, 0), word.section(QLatin1Char('='), 1).toInt());
    // Written only now because the login port is not known before the server has reported it.
    ASSERT_TRUE(install.writeFile(QStringLiteral("UserData/qvxlogin.xml"),
                                  QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<IPconfig><SERVER_INFO>"
                                                 "<CONNECT>127.0.0.1</CONNECT><CONNECTPORT>%1</CONNECTPORT>"
                                                 "</SERVER_INFO></IPconfig>\n")
                                      .arg(ports.value(QStringLiteral("login")))
                                      .toUtf8()));

    // The LinkManager under the title the application looks for.
    LinkManagerProcess linkManager;
    const HWND manager = linkManager.WaitForWindow();
    ASSERT_NE(manager, 0u);

    ASSERT_TRUE(PrepareInstallation());
    IApplication* app = CreateApplication(u"config.xml");
    ASSERT_TRUE(app);
    {
        // The terminal's part of the start: a client window, then the request socket.
        CMessageWindow client([](UINT, WPARAM, LPARAM) { return LRESULT(0); });
        SendMessage(manager, WM_LM_REGISTER_CLIENT, 0, LPARAM(client.GetSafeHwnd()));
        // Only the request port is given; the other member carries PORT_UNCHANGED. The struct
        // travels as raw bytes in the WM_COPYDATA block, whose length is taken from the same
        // buffer, and the buffer lives past the SendMessage call that reads it.
        const PortChange change{ports.value(QStringLiteral("request")), PORT_UNCHANGED};
        QByteArray portBytes(sizeof change, '\0');
        std::memcpy(portBytes.data(), &change, sizeof change);
        COPYDATASTRUCT copy{DEF_PORTINFO_CHANGE, DWORD(portBytes.size()), portBytes.data()};
        ASSERT_EQ(SendMessage(manager, WM_COPYDATA, WPARAM(client.GetSafeHwnd()), LPARAM(&copy)), 1);
        // Waiting for the server to report the connection keeps the click below from racing the
        // request socket.
        ASSERT_TRUE(server.WaitForLine(QStringLiteral("CONNECTED request")));

        // The host and the client window live in this inner block, so both are gone before
        // DestroyApplication runs.
        ScreenHost host;
        IFormCtrl* form = OpenLoadedScreen(app, host, install.path(QStringLiteral("Form/Quote.xml")));
        ASSERT_TRUE(form);
        CCtrlBase* name = form->FindControl(QStringLiteral("name1"));
        CCtrlBase* label = form->FindControl(QStringLiteral("label1"));
        CCtrlBase* button = form->FindControl(QStringLiteral("button1"));
        CCtrlBase* closedButton = form->FindControl(QStringLiteral("button2"));
        ASSERT_TRUE(name && label && button && closedButton);
        ASSERT_TRUE(form->FindControl(QStringLiteral("ds1")));

        QWidget* buttonWindow = button->GetCtrlWindow();
        ASSERT_TRUE(buttonWindow);
        QTest::mouseClick(buttonWindow, Qt::LeftButton, {}, buttonWindow->rect().center());

        // The server saw the TR with the edit's code, sent by the data source's window.
        const std::optional<QString> request = server.WaitForLine(QStringLiteral("REQUEST request tr=100200"));
        ASSERT_TRUE(request);
        // The server prints the body in hex, so "005930" has to appear as 303035393330. As the
        // line must end there, the check also fails if anything follows the six bytes of the code
        // field.
        EXPECT_TRUE(request->endsWith(QStringLiteral("body=") + QString::fromLatin1(QByteArray("005930").toHex())))
            << request->toStdString();
        // The label is written last, by the receive handler, which reads name1 to do so. Once it
        // has changed, the edit can be checked without another wait, and the label's text shows
        // that the edit was filled before the handler ran.
        EXPECT_TRUE(WaitUntil([&] { return TextOf(label) != QStringLiteral("-"); }))
            << "no answer reached the screen";
        EXPECT_EQ(TextOf(name), QStringLiteral("Samsung"));
        EXPECT_EQ(TextOf(label), QStringLiteral("received Samsung"));

        // A server error reaches the script's error handler.
        QTest::qWait(150); // the same input again is no double click
        QWidget* closedWindow = closedButton->GetCtrlWindow();
        ASSERT_TRUE(closedWindow);
        QTest::mouseClick(closedWindow, Qt::LeftButton, {}, closedWindow->rect().center());
        ASSERT_TRUE(server.WaitForLine(QStringLiteral("REQUEST request tr=100201")));
        // The label still holds "received Samsung" from the first answer, so the wait looks for
        // the new prefix and not for a change from "-".
        EXPECT_TRUE(WaitUntil([&] { return TextOf(label).startsWith(QStringLiteral("error")); }))
            << "no error reached the screen";
        // The handler gets -1 as the code, not the kind 5 of the reply. The fixture's text is 15
        // bytes (0F) with its closing space, and the space is gone by the time the label shows it.
        EXPECT_EQ(TextOf(label), QStringLiteral("error -1 Market closed."));

        // The form is closed while its host window and the application still exist.
        app->CloseForm(form);
    }
    DestroyApplication(app);
    ReleaseInstallation();
    // The application closed the LinkManager; the destructors end whatever is left.
    EXPECT_TRUE(WaitUntil([&] { return !linkManager.Running(); }, 10000));
}

} // namespace
