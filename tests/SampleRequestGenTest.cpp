// A sample request layout file edited through the design host's request generator: a
// field is inserted into its first record, named and saved, and the file read back by a
// data source holds the new field after the ones it had.
#include "BuildPaths.h"
#include "ExternalTool.h"
#include "SampleRunSupport.h"
#include "TestInstall.h"

#include "FeedSource/DataSourceImpl.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/RecordInfo.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

QStringList FirstRecordFields(const QString& requestFolder, const QString& file)
{
    const QString old = CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Request"));
    CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Request"), requestFolder);
    CDataSourceImpl source;
    QStringList names;
    if (source.setDefFile(file) && source.GetParseInfo()) {
        const QList<CRecordInfo*>& input = source.GetParseInfo()->m_arrInput;
        const CRecordInfo* record = !input.isEmpty() ? input.first() : source.GetParseInfo()->m_arrOutput.value(0);
        for (IField* field : record ? record->m_arrFields : QList<IField*>())
            names.append(field->GetFieldName());
    }
    CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Request"), old);
    return names;
}

TEST(SampleRequestGen, TheDesignHostInsertsAFieldAndSavesTheRequestFile)
{
    TestInstall install;
    ASSERT_TRUE(install.isValid());
    ASSERT_TRUE(CopySample(install));
    const QString folder = install.path(QStringLiteral("Data/Request"));
    const QString file = QStringLiteral("\\gen\\380013.xml");
    const QStringList before = FirstRecordFields(folder, file);
    ASSERT_FALSE(before.isEmpty());

    const ToolRun run = runExternalTool(ProgramFile(QStringLiteral("DesignHost")),
                                        {install.path(QStringLiteral("Form/EditControls.xml")),
                                         QStringLiteral("--request-gen"), file + QStringLiteral(",addedby")},
                                        {}, 60000);
    ASSERT_TRUE(run.ok()) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(QString::fromUtf8(run.out).contains(QStringLiteral("REQUEST GEN 1"))) << run.out.toStdString();

    SCOPED_TRACE(run.out.toStdString() + run.err.toStdString());
    QFile saved(install.path(QStringLiteral("Data/Request/gen/380013.xml")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.read(2) == QByteArray("\xFF\xFE", 2));
    EXPECT_EQ(FirstRecordFields(folder, file), before + QStringList{QStringLiteral("addedby")});
}

// The first record of a request file as a data source reads it back: its length mode,
// its fixed length and its size-field name.
struct RecordLength {
    int mode = -1;
    int fixed = -1;
    QString sizeField;
};

RecordLength FirstRecordLength(const QString& requestFolder, const QString& file)
{
    const QString old = CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Request"));
    CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Request"), requestFolder);
    CDataSourceImpl source;
    RecordLength length;
    if (source.setDefFile(file) && source.GetParseInfo() && !source.GetParseInfo()->m_arrInput.isEmpty()) {
        const CRecordInfo* record = source.GetParseInfo()->m_arrInput.first();
        length = {record->m_nLengthMode, record->m_nFixedLength, record->m_strSizeFieldName};
    }
    CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Request"), old);
    return length;
}

// A double click on a record row of the request generator opens its record dialog; the
// length chosen there shows in the row and is in the file after Save.
TEST(SampleRequestGen, TheRecordDialogSetsARecordsLengthInTheRowAndTheFile)
{
    struct Case {
        QString mode;
        QString length;
        QString row;
        RecordLength saved;
    };
    const Case cases[] = {
        // The length is read as far as it is a number.
        {QStringLiteral("Fixed"), QStringLiteral("12abc"), QStringLiteral("Inbound0|Single|Fixed|12"), {2, 12, QString()}},
        // "..." chooses the record's first field in the field dialog: its record and name.
        {QStringLiteral("Field"), QStringLiteral("..."), QStringLiteral("Inbound0|Single|Field|Inbound0.codelist"),
         {1, -1, QStringLiteral("Inbound0.codelist")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode.toStdString());
        TestInstall install;
        ASSERT_TRUE(install.isValid());
        ASSERT_TRUE(CopySample(install));
        const QString folder = install.path(QStringLiteral("Data/Request"));
        const QString file = QStringLiteral("\\gen\\380013.xml");
        ASSERT_EQ(FirstRecordLength(folder, file).mode, 0) << "the sample's record has no length yet";
        const ToolRun run = runExternalTool(ProgramFile(QStringLiteral("DesignHost")),
                                            {install.path(QStringLiteral("Form/EditControls.xml")),
                                             QStringLiteral("--record-length"),
                                             QStringList{file, c.mode, c.length}.join(QLatin1Char(','))},
                                            {}, 60000);
        ASSERT_TRUE(run.ok()) << run.out.toStdString() << run.err.toStdString();
        const QString output = QString::fromUtf8(run.out);
        EXPECT_TRUE(output.contains(QStringLiteral("RECORD ") + c.row)) << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("RECORD LENGTH 1"))) << output.toStdString();
        const RecordLength saved = FirstRecordLength(folder, file);
        EXPECT_EQ(saved.mode, c.saved.mode);
        if (c.saved.fixed >= 0) {
            EXPECT_EQ(saved.fixed, c.saved.fixed);
        }
        EXPECT_EQ(saved.sizeField, c.saved.sizeField);
    }
}

// The type code of the first field of the first input record, as a data source reads the
// file back; -1 without one.
int FirstFieldType(const QString& requestFolder, const QString& file)
{
    const QString old = CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Request"));
    CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Request"), requestFolder);
    CDataSourceImpl source;
    int type = -1;
    if (source.setDefFile(file) && source.GetParseInfo() && !source.GetParseInfo()->m_arrInput.isEmpty()) {
        const CRecordInfo* record = source.GetParseInfo()->m_arrInput.first();
        if (IField* field = record->GetField(0))
            type = field->GetType();
    }
    CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Request"), old);
    return type;
}

// Enter on a field's type cell opens the type list over it; the type chosen there shows
// in the row and is the field's type in the file after Save.
TEST(SampleRequestGen, TheTypeListOfAFieldSetsItsTypeInTheRowAndTheFile)
{
    struct Case {
        QString type;
        int code;
    };
    const Case cases[] = {{QStringLiteral("Double"), 7}, {QStringLiteral("Const Long"), 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        TestInstall install;
        ASSERT_TRUE(install.isValid());
        ASSERT_TRUE(CopySample(install));
        const QString folder = install.path(QStringLiteral("Data/Request"));
        const QString file = QStringLiteral("\\gen\\380013.xml");
        ASSERT_EQ(FirstFieldType(folder, file), 1) << "the sample's first field is a String";
        const ToolRun run = runExternalTool(ProgramFile(QStringLiteral("DesignHost")),
                                            {install.path(QStringLiteral("Form/EditControls.xml")),
                                             QStringLiteral("--field-type"), file + QLatin1Char(',') + c.type},
                                            {}, 60000);
        ASSERT_TRUE(run.ok()) << run.out.toStdString() << run.err.toStdString();
        const QString output = QString::fromUtf8(run.out);
        EXPECT_TRUE(output.contains(QStringLiteral("FIELD TYPE ") + c.type + QLatin1Char('\n'))) << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("FIELD TYPE RESULT 1"))) << output.toStdString();
        EXPECT_EQ(FirstFieldType(folder, file), c.code);
    }
}

} // namespace
