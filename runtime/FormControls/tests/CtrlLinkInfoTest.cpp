/*
 * Checks how a control stores its link settings, how a published value climbs the chain of parent
 * controls, and how kept properties are written as one line of markup and set back again. Two
 * derived controls help: one records whatever link value reaches it, the other answers for a
 * property by itself. The link tests connect controls with SetParentControl and publish from the
 * innermost one, then look at which recorder was reached. The keep tests register names with
 * AddKeepValue, save through savedText and compare the decoded line.
 */
#include "TestControls.h"

#include "CommonKit/TypeInfo.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QStringDecoder>

namespace {

// A control that records the link values handed to it.
class RecordingCtrl : public CCtrlBase {
public:
    explicit RecordingCtrl(const QString& tag = {}, int extraFlags = 0)
    {
        // The extra flags are added to the type the base constructor set, so a recorder stays the
        // same kind of control apart from them.
        SetTag(tag);
        SetControlType(GetControlType() | extraFlags);
    }
    // Records without calling the base, so a value that arrives here goes no further up. A
    // recorder that was passed over stays empty.
    void BroadLinkInfo(_enum_LINKINFO_SCOPE scope, CCtrlBase* sender, QString& value) override
    {
        received.append({scope, sender, value});
    }
    // The sender is compared by address and is not owned. The defaulted equality lets a test
    // compare the whole list at once.
    struct Received {
        int scope;
        CCtrlBase* sender;
        QString value;
        bool operator==(const Received&) const = default;
    };
    QList<Received> received;
};

// A control with a kept property whose value it supplies itself.
class SelfKeepingCtrl : public CCtrlBase {
public:
    // The value is returned with a bare ampersand, so any escaping seen in the saved line was done
    // by the writer. Other names go to the base. This override would hide the base's other
    // overloads of the same name, hence the using-declaration.
    int OnSaveKeepValue(const QString& property, QString& value, int arg) override
    {
        if (property != QLatin1String("Selection"))
            return CCtrlBase::OnSaveKeepValue(property, value, arg);
        value = QStringLiteral("row 3 & 4");
        return 1;
    }
    using CCtrlBase::OnSaveKeepValue;
};

// Returns the saved bytes decoded as UTF-16LE, which is an empty string when nothing was written.
// The save's own return value goes through result, which must not be null.
QString savedText(CCtrlBase& ctrl, int indent, int* result)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    *result = ctrl.OnSaveKeepValue(buffer, indent, 0);
    return QStringDecoder(QStringDecoder::Utf16LE).decode(buffer.data());
}

} // namespace

TEST(CtrlLinkInfo, ScopeFourIsTheGroupScope)
{
    // Only 4 is mapped, to 3; the 5 comes back unchanged, which shows that the setter does not
    // clamp to the highest scope.
    const struct {
        const char* text;
        int stored;
        const char* read;
    } cases[] = {{"0", 0, "0"}, {"1", 1, "1"}, {"2", 2, "2"}, {"3", 3, "3"}, {"4", 3, "3"}, {"5", 5, "5"}};
    for (const auto& c : cases) {
        CCtrlBase ctrl;
        EXPECT_EQ(setProperty(ctrl, "LinkInfoScope", QString::fromLatin1(c.text)), 1);
        EXPECT_EQ(ctrl.m_nLinkScope, c.stored) << c.text;
        EXPECT_EQ(property(ctrl, "LinkInfoScope"), QString::fromLatin1(c.read)) << c.text;
    }
    // A 4 stored by other means reads as 3 too.
    CCtrlBase ctrl;
    // Assigning the field goes round the setter's mapping, so the getter has to do it as well.
    ctrl.m_nLinkScope = 4;
    EXPECT_EQ(property(ctrl, "LinkInfoScope"), QStringLiteral("3"));
}

TEST(CtrlLinkInfo, KeysAreCaseSensitiveAndAccumulate)
{
    CCtrlBase ctrl;
    // The text is split at the comma into two keys, so the unsplit "CODE,ACCT" is not a key
    // itself.
    EXPECT_EQ(setProperty(ctrl, "LinkInfoKey", QStringLiteral("CODE,ACCT")), 1);
    EXPECT_EQ(ctrl.CheckLinkInfoKey(QStringLiteral("ACCT")), 1);
    EXPECT_EQ(ctrl.CheckLinkInfoKey(QStringLiteral("CODE")), 1);
    EXPECT_EQ(ctrl.CheckLinkInfoKey(QStringLiteral("acct")), 0);
    EXPECT_EQ(ctrl.CheckLinkInfoKey(QStringLiteral("CODE,ACCT")), 0);

    // A second assignment adds to the key map but replaces the stored text: CODE still matches,
    // while the property reads back only NAME.
    setProperty(ctrl, "LinkInfoKey", QStringLiteral("NAME"));
    EXPECT_EQ(ctrl.CheckLinkInfoKey(QStringLiteral("CODE")), 1) << "earlier keys stay";
    EXPECT_EQ(ctrl.CheckLinkInfoKey(QStringLiteral("NAME")), 1);
    EXPECT_EQ(ctrl.GetLinkKey(), QStringLiteral("NAME"));
    EXPECT_EQ(property(ctrl, "LinkInfoKey"), QStringLiteral("NAME"));
    // The map stores the character '1', not the number 1.
    EXPECT_EQ(ctrl.m_mapLinkKey.value(QStringLiteral("CODE")), '1');

    setProperty(ctrl, "LinkIOType", QStringLiteral("3"));
    EXPECT_EQ(ctrl.m_nLinkIOType, LINKIO_BOTH);
}

TEST(CtrlLinkInfo, PublishedValuesGoToTheNearestContainer)
{
    // BroadLinkInfo takes a non-const reference, so the value has to be a named variable.
    QString value = QStringLiteral("005930");
    CCtrlBase someoneElse;

    // Straight under a container: handed over with the control itself as the sender.
    {
        RecordingCtrl container(QStringLiteral("panel"), CTL_TYPE_CONTAINER);
        CCtrlBase edit;
        edit.SetParentControl(&container);
        // Another control is passed as the sender to show that the publishing control puts itself
        // in that place.
        edit.BroadLinkInfo(LINKINFO_SCOPE_FORM, &someoneElse, value);
        EXPECT_EQ(container.received,
                  (QList<RecordingCtrl::Received>{{LINKINFO_SCOPE_FORM, &edit, QStringLiteral("005930")}}));
    }

    // Past plain controls up to a sub-form or composite screen, whatever their flags.
    for (const char* tag : {"subform", "compositeScr"}) {
        // No container flag is given here: the tag alone makes the host a receiver.
        RecordingCtrl host{QString::fromLatin1(tag)};
        RecordingCtrl middle(QStringLiteral("Standard.LabelCtrl.1"));
        middle.SetParentControl(&host);
        CCtrlBase edit;
        edit.SetParentControl(&middle);
        edit.BroadLinkInfo(LINKINFO_SCOPE_COMPOSITEFORM, nullptr, value);
        EXPECT_TRUE(middle.received.isEmpty()) << tag;
        ASSERT_EQ(host.received.size(), 1) << tag;
        EXPECT_EQ(host.received[0].sender, &edit);
    }

    // A "window" before any container: wider scopes stop there, the form scope ends.
    const struct {
        _enum_LINKINFO_SCOPE scope;
        int toWindow;
        int toContainer;
    } cases[] = {
        {LINKINFO_SCOPE_FORM, 0, 0},
        {LINKINFO_SCOPE_COMPOSITEFORM, 1, 0},
        {LINKINFO_SCOPE_GROUP, 1, 0},
    };
    for (const auto& c : cases) {
        RecordingCtrl container(QStringLiteral("panel"), CTL_TYPE_CONTAINER);
        RecordingCtrl window(QStringLiteral("window"));
        window.SetParentControl(&container);
        CCtrlBase edit;
        edit.SetParentControl(&window);
        edit.BroadLinkInfo(c.scope, nullptr, value);
        EXPECT_EQ(window.received.size(), c.toWindow) << "scope " << c.scope;
        EXPECT_EQ(container.received.size(), c.toContainer) << "scope " << c.scope;
    }

    // Nothing to publish, nowhere to publish to.
    RecordingCtrl container(QStringLiteral("panel"), CTL_TYPE_CONTAINER);
    // The container is the direct parent, so only the empty value and the scope NONE can keep
    // these two calls from reaching it.
    CCtrlBase edit;
    edit.SetParentControl(&container);
    QString empty;
    edit.BroadLinkInfo(LINKINFO_SCOPE_GROUP, nullptr, empty);
    edit.BroadLinkInfo(LINKINFO_SCOPE_NONE, nullptr, value);
    EXPECT_TRUE(container.received.isEmpty());
    RecordingCtrl plain(QStringLiteral("Standard.LabelCtrl.1"));
    CCtrlBase orphan;
    orphan.SetParentControl(&plain);
    orphan.BroadLinkInfo(LINKINFO_SCOPE_GROUP, nullptr, value);
    EXPECT_TRUE(plain.received.isEmpty()) << "a chain without a container ends nowhere";
}

TEST(CtrlKeepValue, OneLineWithEveryKeptPropertyInOrder)
{
    CCtrlBase ctrl;
    ctrl.SetName(QStringLiteral("edtCode"));
    ctrl.m_strTooltip = QStringLiteral("<Code> & \"Name\"");
    ctrl.m_nCtrlGap = 12;
    // Attributes follow the order of these calls. Names that keep nothing are skipped without
    // failing the save, so only ControlGap and Tooltip appear.
    ctrl.AddKeepValue(QStringLiteral("ControlGap"));
    ctrl.AddKeepValue(QStringLiteral("NoSuchProperty"));
    ctrl.AddKeepValue(QStringLiteral("Update")); // a method keeps nothing
    ctrl.AddKeepValue(QStringLiteral("Tooltip"));
    int result = 0;
    // The indent of 2 becomes two tabs, the name comes first, and the line ends with a newline.
    EXPECT_EQ(savedText(ctrl, 2, &result),
              QStringLiteral("\t\t<control Name=\"edtCode\" ControlGap=\"12\" "
                             "Tooltip=\"&lt;Code&gt; &amp; &quot;Name&quot;\"></control>\n"));
    EXPECT_EQ(result, 1);

    // A control may supply the value of a property itself.
    SelfKeepingCtrl grid;
    grid.SetName(QStringLiteral("grid"));
    // Equal names are not merged, so the value is asked for and written twice.
    grid.AddKeepValue(QStringLiteral("Selection"));
    grid.AddKeepValue(QStringLiteral("Selection"));
    EXPECT_EQ(savedText(grid, 0, &result),
              QStringLiteral("<control Name=\"grid\" Selection=\"row 3 &amp; 4\" Selection=\"row 3 &amp; 4\">"
                             "</control>\n"));
    // The name is escaped too: a quote in it would end the attribute and lose the line.
    grid.SetName(QStringLiteral("grid \"B\""));
    EXPECT_TRUE(savedText(grid, 0, &result).startsWith(QStringLiteral("<control Name=\"grid &quot;B&quot;\" ")));
}

TEST(CtrlKeepValue, NothingIsWrittenWithoutKeptNamesOrWithKeepValueOff)
{
    CCtrlBase ctrl;
    ctrl.SetName(QStringLiteral("edtCode"));
    int result = 0;
    EXPECT_EQ(savedText(ctrl, 1, &result), QString());
    EXPECT_EQ(result, 1) << "nothing to keep is no failure";

    ctrl.AddKeepValue(QStringLiteral("ControlGap"));
    // Switching KeepValue off answers 0 even though a name is registered, which sets it apart from
    // the empty list above, where the answer is 1.
    setProperty(ctrl, "KeepValue", QStringLiteral("0"));
    EXPECT_EQ(savedText(ctrl, 1, &result), QString());
    EXPECT_EQ(result, 0);
}

TEST(CtrlKeepValue, LoadingSetsThePropertyBack)
{
    CCtrlBase ctrl;
    // The text "9" is converted to the property's own type, here an integer.
    EXPECT_EQ(ctrl.OnLoadKeepValue(QStringLiteral("ControlGap"), QStringLiteral("9"), 0), 1);
    EXPECT_EQ(ctrl.m_nCtrlGap, 9);
    // Loading stores the text as given, so it expects a value whose escapes have already been
    // resolved.
    EXPECT_EQ(ctrl.OnLoadKeepValue(QStringLiteral("Tooltip"), QStringLiteral("a & b"), 0), 1);
    EXPECT_EQ(ctrl.m_strTooltip, QStringLiteral("a & b"));
    // An unknown name is ignored and still answers 1, just as a read-only one does.
    EXPECT_EQ(ctrl.OnLoadKeepValue(QStringLiteral("NoSuchProperty"), QStringLiteral("1"), 0), 1);
    EXPECT_EQ(ctrl.OnLoadKeepValue(QStringLiteral("Rect"), QStringLiteral("(1, 2, 3, 4)"), 0), 1)
        << "a read-only property is left alone";
    EXPECT_EQ(ctrl.m_rcDesign, CRect());

    // With keeping off, loading answers 0 and the gap stays at 9.
    ctrl.m_bKeepValue = 0;
    EXPECT_EQ(ctrl.OnLoadKeepValue(QStringLiteral("ControlGap"), QStringLiteral("3"), 0), 0);
    EXPECT_EQ(ctrl.m_nCtrlGap, 9);
}
