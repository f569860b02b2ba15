#include "WatchListFixture.h"

#include "ExternalTool.h"

#include <QFile>
#include "Memory/MemoryImpl.h"

void WatchListFixture::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    const QString db = dir.filePath(QStringLiteral("local.db"));
    const ToolRun made = runExternalTool(
        QStringLiteral("sqlite3"), {db},
        "CREATE TABLE RaziZadiro (StockCode TEXT, NameEng TEXT);"
        "INSERT INTO RaziZadiro VALUES ('AAA', 'Alpha Corp'), ('CCC', '');"
        "CREATE TABLE InterestCategories (grp_no TEXT, grp_nm TEXT, item_code TEXT, item_no TEXT);"
        "INSERT INTO InterestCategories VALUES ('1', 'Banks', NULL, NULL), ('2', 'Tech', NULL, NULL),"
        " ('1', NULL, 'AAA', '1');");
    ASSERT_TRUE(made.ok()) << made.err.toStdString();
    application = std::make_unique<WatchApplication>(db);
    application->fileDialog = &searchDialog;
    // The code search form the control opens.
    CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("FormSystem"), dir.path());
    CMemoryImpl::SetValue(QStringLiteral("CodeCtrl"), QStringLiteral("Grid"), QStringLiteral("CodeGrid.xml"));
    QFile search(dir.filePath(QStringLiteral("CodeGrid.xml")));
    ASSERT_TRUE(search.open(QIODevice::WriteOnly));
    search.write("<form/>");
    search.close();
    form.application = application.get();
    form.script = &script;
    previousHook = SetMessageBoxHook([this](QWidget*, const QString& text, const QString& caption, UINT type) {
        boxes.append({text, caption, type});
        return boxAnswers.isEmpty() ? IDNO : boxAnswers.takeFirst();
    });
    ctrl = MakeControl(frame, link);
}

void WatchListFixture::TearDown()
{
    delete ctrl;
    SetMessageBoxHook(previousHook);
}

CWatchListCtrl* WatchListFixture::MakeControl(WatchFrame& host, RecordingWatchLink& dataLink)
{
    host.resize(610, 360);
    auto* control = new CWatchListCtrl;
    control->SetName(QStringLiteral("wl"));
    control->SetScript(&script);
    control->SetDataLink(&dataLink);
    control->m_rcReal = CRealRect(0, 0, 600, 350);
    EXPECT_EQ(control->Create(host.window, &form, 7), 1);
    host.show();
    control->setIsDesignTime(QStringLiteral("0"));
    QApplication::processEvents();
    return control;
}

int WatchListFixture::Call(const char* method, const QVariantList& args)
{
    CTypeInfo* info = ctrl->GetTypeInfo(QString::fromLatin1(method));
    if (!info)
        return -100;
    QVariantList pack = args;
    void* result = nullptr;
    const int answer = info->doFunction(ctrl, &pack, info->GetFormat(), result);
    value = result ? FakeScript::ValueOf(result) : QVariant();
    return answer;
}

QString WatchListFixture::Property(const char* name)
{
    QString out;
    CTypeInfo* info = ctrl->GetTypeInfo(QString::fromLatin1(name));
    if (info)
        info->getProperty(ctrl, out);
    return out;
}

void WatchListFixture::SetProperty(const char* name, const QString& text)
{
    if (CTypeInfo* info = ctrl->GetTypeInfo(QString::fromLatin1(name)))
        info->setProperty(ctrl, text);
}

void WatchListFixture::Respond(const QString& tr, const QByteArray& bytes)
{
    link.rqTr = tr;
    SendMessage(ctrl->m_hWnd, WM_WATCH_RQ_DATA, WPARAM(bytes.constData()), LPARAM(bytes.size()));
}

void WatchListFixture::Push(const QString& type, const QByteArray& bytes)
{
    link.rtType = type;
    SendMessage(ctrl->m_hWnd, WM_WATCH_REAL_DATA, WPARAM(bytes.constData()), LPARAM(bytes.size()));
}

QString WatchListFixture::Cell(int page, int col, int row) const
{
    return ctrl->GetPage(page)->GetGrid()->QuickGetText(col, row);
}

QStringList WatchListFixture::Events() const
{
    QStringList names;
    for (const auto& call : script.calls) {
        QStringList args;
        for (const QVariant& arg : call.args)
            args << arg.toString();
        names << call.function + QLatin1Char('(') + args.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    return names;
}
