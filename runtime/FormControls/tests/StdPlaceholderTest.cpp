/*
 * Tests the ActiveX wrapper's placeholder window and the analog meter's window through their
 * properties, geometry, pixels and saved XML. The fixture gives the wrapper its tag and persist
 * flag, Load then takes it from parsed XML to a window with loaded members, and Saved turns it
 * back into text for comparison. The script object's enabled field switches between designer and
 * run time, and Create reads it.
 */
#include "FormControls/StdActiveXWrap.h"
#include "FormControls/StdAnalogMeter.h"

#include "CommonKit/XmlParser.h"
#include "StdControlFixture.h"

#include <QBuffer>

namespace {

// The buffer holds UTF-16 text as bytes, so its size is halved to get the number of code units: 8
// bytes make 4 characters.
QString PlaceholderWritten(const QBuffer& buffer)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(buffer.data().constData()), buffer.size() / 2);
}

// The ActiveX wrapper as the registry makes it for an entry whose state is persisted.
class ActiveXPlaceholderTest : public StdControlFixture {
protected:
    ActiveXPlaceholderTest()
    {
        wrap.SetTag(QStringLiteral("Vendor.Grid.1"));
        // The first argument turns persisting on; with 0 the saved element has no persist child.
        wrap.SetActiveXInfo(1, 0, QString());
    }
    // Loads the element as the form does for an ActiveX control: window first.
    void Load(CStdActiveXWrap& target, const QString& xml)
    {
        // A failed ASSERT leaves only Load, not the calling test, which then goes on with a
        // wrapper that is not fully loaded.
        ASSERT_TRUE(parser.loadXML(xml));
        target.SetScript(&script);
        target.SetFormCtrl(&form);
        ASSERT_EQ(target.Create(parent.hwnd(), &form, 300), 1);
        // The position arrives after the window exists, so loading has to move the window as well
        // as store the rectangle.
        target.LoadXML(parser.GetRoot());
        target.LoadXMLChild(parser.GetRoot());
    }
    static QString Saved(CStdActiveXWrap& source)
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // EXPECT is needed here, because ASSERT returns without a value and so compiles only in
        // void functions.
        EXPECT_EQ(source.SaveXML(buffer, 0), 1);
        return PlaceholderWritten(buffer);
    }

    CXmlParser parser;
    CStdActiveXWrap wrap;
};

TEST_F(ActiveXPlaceholderTest, PersistedStateIsKeptAsBytesAndSavedBackUnchanged)
{
    Load(wrap, QStringLiteral(R"(<Vendor.Grid.1 Name="grid1" Left="10" Top="20" Width="120" Height="60">
  <persist>0A1B</persist>
</Vendor.Grid.1>)"));
    EXPECT_EQ(wrap.m_bstrPersist, QStringLiteral("0A1B"));
    EXPECT_EQ(CStdActiveXWrap::DecodePersist(wrap.m_bstrPersist), QByteArray("\x0A\x1B", 2));
    // Hex digits are read in either case. The length 3 is passed because the zero byte would
    // otherwise end the literal after one byte.
    EXPECT_EQ(CStdActiveXWrap::DecodePersist(QStringLiteral("FF00a0")), QByteArray("\xFF\x00\xA0", 3));

    const QString saved = Saved(wrap);
    EXPECT_TRUE(saved.contains(QStringLiteral("<persist>0A1B</persist>"))) << saved.toStdString();
    EXPECT_TRUE(saved.startsWith(QStringLiteral("<Vendor.Grid.1 "))) << "saved under the registry's id";

    // What was saved opens again and saves the same.
    CStdActiveXWrap again;
    again.SetTag(QStringLiteral("Vendor.Grid.1"));
    again.SetActiveXInfo(1, 0, QString());
    CXmlParser second;
    ASSERT_TRUE(second.loadXML(saved));
    again.SetScript(&script);
    again.SetFormCtrl(&form);
    ASSERT_EQ(again.Create(parent.hwnd(), &form, 301), 1);
    // LoadXMLChild is not called this time, so the equal text below shows that LoadXML alone
    // brings the persisted state back.
    again.LoadXML(second.GetRoot());
    EXPECT_EQ(Saved(again), saved);
}

TEST_F(ActiveXPlaceholderTest, CommonMembersWithoutFontOrColoursAndAWindowInPlace)
{
    Load(wrap, QStringLiteral(R"(<Vendor.Grid.1 Name="grid1" Left="10" Top="20" Width="120" Height="60"/>)"));
    // A null type info means the control does not offer that member.
    for (const char* name : {"Font", "ForeColor", "BackColor", "BorderColor", "OnDragDrop"})
        EXPECT_EQ(wrap.GetTypeInfo(QString::fromLatin1(name)), nullptr) << name;
    for (const char* name : {"Left", "Top", "Width", "Height", "Show", "Enable", "Tooltip"})
        EXPECT_NE(wrap.GetTypeInfo(QString::fromLatin1(name)), nullptr) << name;
    QWidget* window = wrap.GetPlaceholderWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->geometry(), QRect(10, 20, 120, 60));
    EXPECT_TRUE(wrap.PlaceholderText().contains(QStringLiteral("Vendor.Grid.1")));

    // Scripts move it and hide it through the common members.
    ASSERT_EQ(wrap.GetTypeInfo(QStringLiteral("Left"))->setPropAsString(&wrap, QStringLiteral("40")), 1);
    // The pointer was fetched before the change, so this also shows that the existing window moves
    // and is not replaced.
    EXPECT_EQ(window->x(), 40);
    ASSERT_EQ(wrap.GetTypeInfo(QStringLiteral("Show"))->setPropAsString(&wrap, QStringLiteral("0")), 1);
    EXPECT_TRUE(window->isHidden());

    // Without a persisted state nothing extra is written.
    wrap.SetActiveXInfo(0, 0, QString());
    EXPECT_FALSE(Saved(wrap).contains(QStringLiteral("persist")));
}

TEST_F(ActiveXPlaceholderTest, TheDesignerShowsAHiddenPlaceholder)
{
    script.enabled = 0;
    wrap.m_bShow = 0;
    wrap.m_rcReal = CRealRect(0, 0, 50, 30);
    ASSERT_EQ(wrap.Create(parent.hwnd(), &form, 300), 1);
    // isHidden tells whether the window itself was hidden, whereas isVisible would also depend on
    // the parent being shown.
    EXPECT_FALSE(wrap.GetPlaceholderWindow()->isHidden());
    script.enabled = 1;
    ASSERT_EQ(wrap.Create(parent.hwnd(), &form, 300), 1);
    EXPECT_TRUE(wrap.GetPlaceholderWindow()->isHidden()) << "at run time Show decides";
}

TEST_F(ActiveXPlaceholderTest, AnalogMeterIsAPlainButtonFaceWindow)
{
    CStdAnalogMeter meter;
    // The rectangle is left, top, right, bottom, so the window is 85 - 5 = 80 wide and 46 - 6 = 40
    // high.
    meter.m_rcReal = CRealRect(5, 6, 85, 46);
    meter.SetScript(&script);
    ASSERT_EQ(meter.Create(parent.hwnd(), &form, 310), 1);
    QWidget* window = meter.GetMeterWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->geometry(), QRect(5, 6, 80, 40));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("ACStatus"));
    const QImage image = window->grab().toImage();
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // Two opposite corners and the middle are sampled; (79, 39) is the last pixel of an 80 by 40
    // window.
    for (const QPoint p : {QPoint(0, 0), QPoint(40, 20), QPoint(79, 39)})
        EXPECT_EQ(RefFromColor(image.pixelColor(p)), face);
    EXPECT_EQ(meter.GetTypeCount(), CStdAnalogMeter().GetTypeCount()) << "no members of its own";
}

} // namespace
