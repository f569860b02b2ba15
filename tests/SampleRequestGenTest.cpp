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

} // namespace
