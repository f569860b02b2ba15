#include "FormTestSupport.h"

#include "CommonKit/TypeInfo.h"
#include "CommonKit/XmlParser.h"

#include <QBuffer>

namespace {

const QString kGridForm = QStringLiteral(R"(<form Name="main" Left="0" Top="0" Width="400" Height="300">
  <controls><self>
    <Vendor.Grid.1 Name="grid1" Left="10" Top="20" Width="120" Height="60">
      <persist>0A1B</persist>
    </Vendor.Grid.1>
  </self></controls>
</form>)");

QString SavedText(IFormCtrl* target)
{
    auto* form = dynamic_cast<CStdFormContainer*>(target);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_EQ(form->SaveXML(buffer, 0), 1);
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(buffer.data().constData()), buffer.size() / 2);
}

using ActiveXPlaceholderForm = FormTest;

TEST_F(ActiveXPlaceholderForm, FormHoldingAnActiveXObjectOpensAndSavesBackUnchanged)
{
    ASSERT_TRUE(Load(kGridForm));
    CCtrlBase* grid = Control(QStringLiteral("grid1"));
    ASSERT_NE(grid, nullptr) << "the placeholder stands where the object was";
    EXPECT_EQ(grid->GetTag(), QStringLiteral("Vendor.Grid.1"));
    EXPECT_EQ(grid->GetTypeInfo(QStringLiteral("Font")), nullptr);
    CRect place;
    grid->GetRect(place);
    EXPECT_EQ(place, CRect(10, 20, 130, 80));
    // Scripts reach the common members.
    QString width;
    ASSERT_EQ(grid->GetTypeInfo(QStringLiteral("Width"))->getProperty(grid, width), 1);
    EXPECT_EQ(width, QStringLiteral("120"));

    const QString saved = SavedText(form);
    EXPECT_TRUE(saved.contains(QStringLiteral("<persist>0A1B</persist>"))) << saved.toStdString();

    // What was saved opens in a new form and saves the same.
    IFormCtrl* second = CreateMainForm();
    auto* again = dynamic_cast<CStdFormContainer*>(second);
    ASSERT_TRUE(again);
    CXmlParser parser;
    ASSERT_TRUE(parser.loadXML(saved));
    again->SetTag(parser.GetRoot().GetNodeName());
    again->LoadXML(parser.GetRoot());
    ASSERT_TRUE(again->Create(host->hwnd(), nullptr, CStdFormContainer::NextFormId()));
    again->SetDesignRect(nullptr);
    again->LoadXMLChild(parser.GetRoot());
    EXPECT_EQ(SavedText(second), saved);
    DestroyMainForm(second);
}

} // namespace
