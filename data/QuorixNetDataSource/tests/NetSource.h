#pragma once

#include "QuorixNetDataSource/QuorixNetDataSourceImpl.h"

#include "CommonKit/XmlParser.h"
#include "RuntimeInterfaces/IField.h"

#include <QStringList>

// A network data source with a small request definition (input: code, pw; output: name,
// price), a clock the test sets and a short synchronous wait.
class NetSource : public CQuorixNetDataSourceImpl {
public:
    qint64 tick = 1000;

    explicit NetSource(int waitRounds = 5)
    {
        SetName(QStringLiteral("ds1"));
        m_nWaitRoundLimit = waitRounds;
        CXmlParser parser;
        parser.loadXML(QStringLiteral(R"(<request name="q" descript="">
  <input><record name="In" type="1">
    <field name="code" type="1" size="6"></field>
    <field name="pw" type="1" size="8"></field>
  </record></input>
  <output><record name="Out" type="1">
    <field name="name" type="1" size="8"></field>
    <field name="price" type="2" size="4"></field>
  </record></output>
</request>)"));
        LoadXMLChild(parser.GetRoot());
    }

    void SetInput(const QString& code, const QString& pw = QStringLiteral("pw"))
    {
        Set(QStringLiteral("In.code"), code);
        Set(QStringLiteral("In.pw"), pw);
    }
    void Set(const QString& name, const QString& value)
    {
        IField* field = GetField(name);
        field->RemoveAll();
        field->Add(value);
    }
    QStringList Values(const QString& name)
    {
        QStringList values;
        IField* field = GetField(name);
        for (int row = 0; field && row < field->GetCount(); ++row)
            values << field->GetAtStr(row);
        return values;
    }
    int SeqNo() const { return m_nSeqNo; }
    int Timeout() const { return m_nTimeout; }
    void SetDump(int on) { m_bDumpPacket = on; }
    void SetOrderText(const QString& text) { m_strOrderText = text; }
    // The bytes the transfers in progress hold.
    qint64 HeldTransferBytes() const
    {
        qint64 held = 0;
        for (const auto& [key, transfer] : m_transfers)
            held += transfer.data.size();
        return held;
    }

protected:
    qint64 TickCount() override { return tick; }
};
