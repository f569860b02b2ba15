/*
 * Gives the record layout and request tests a data source filled from an XML text, without any
 * file. Load parses the text and hands its root to the base class, which builds the parse info;
 * Input, Output and the tests read the records from there, so Load has to run first. The printer
 * makes failed string comparisons readable.
 */
#pragma once

#include "CommonKit/XmlParser.h"
#include "FeedSource/DataSourceImpl.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/RecordInfo.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <ostream>

// GoogleTest finds this by argument-dependent lookup, so it must stay in the global namespace,
// where QString lives.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// A real data source named "ds" holding a small request definition: input records in0
// (code, qty) and in1 (count), output record out0 (name, price, volume).
class RecordLayoutSource : public CDataSourceImpl {
public:
    RecordLayoutSource() { SetName(QStringLiteral("ds")); }

    // The ASSERT_ macros need a void function, and a failure leaves only this one: the caller goes
    // on.
    void Load(const char* definition = kDefinition)
    {
        CXmlParser parser;
        ASSERT_TRUE(parser.loadXML(QString::fromUtf8(definition)));
        LoadXMLChild(parser.GetRoot());
        ASSERT_NE(GetParseInfo(), nullptr);
    }
    // An index outside the list gives null.
    CRecordInfo* Input(int i) { return GetParseInfo()->m_arrInput.value(i); }
    CRecordInfo* Output(int i) { return GetParseInfo()->m_arrOutput.value(i); }

    static QStringList FieldNames(const CRecordInfo* record)
    {
        QStringList names;
        for (IField* field : record->m_arrFields)
            names.append(field ? field->GetFieldName() : QStringLiteral("<null>"));
        return names;
    }

    static constexpr const char* kDefinition = R"xml(<request name="t" descript="">
  <input>
    <record name="in0" type="1" size="0" sizetype="0">
      <field name="code" type="1" size="6" bindname="edCode"></field>
      <field name="qty" type="2" size="4"></field>
    </record>
    <record name="in1" type="0" size="120" sizetype="2">
      <field name="count" type="4" size="2"></field>
    </record>
  </input>
  <output>
    <record name="out0" type="0" sizetype="0">
      <field name="name" type="1" size="20" format="RPAD( %)"></field>
      <field name="price" type="7" size="8"></field>
      <field name="volume" type="3" size="4"></field>
    </record>
  </output>
</request>)xml";
};
