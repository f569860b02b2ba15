// The objects page's indicator display over item files of any bytes: the input is an
// indicator's item file (".ind") and a spread's comparison defaults (INI), shown on a real
// page for an indicator made from whatever the file gave and for a spread. A file that cannot
// be read shows nothing and changes nothing (the page's item record and line list stay); a
// shown one leaves the object's record as it was, lists at most 99 characters a row, a row
// per line (and the one-line indicator's "Signal"), and at most ten variable slots; the
// signal row and the line again show without changing the record either.
#include "FuzzPathFiles.h"

#include "ChartDialogs/ConfigSubIndicate.h"
#include "ChartDialogs/ConfigSubIndicateIds.h"
#include "ChartDialogs/ItemFiles.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/DBSubINDICA.h"
#include "ChartWidgets/ReportListCtrl.h"

#include "platform/Archive.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QDir>

#include <memory>

namespace indicator_display_fuzz {

using namespace indicate_page;

QStringList Rows(const CConfigSubIndicate& page)
{
    const auto* list = dynamic_cast<const CReportListCtrl*>(page.GetDlgItem(IDC_LINE_LIST));
    FUZZ_CHECK(list);
    QStringList rows;
    for (int r = 0; r < list->GetItemCount(); ++r)
        rows << list->GetItemText(r, 0);
    return rows;
}

QByteArray Image(const CObject& record)
{
    CArchive ar;
    const_cast<CObject&>(record).Serialize(ar);
    return ar.Data();
}

// The shown definition as its bytes. A password in clear text (as older files hold it) is
// stored as a hash with a new random salt each time: the copy compared leaves it out, and
// whether there is one stands beside it.
QByteArray DefinitionImage(const CDBSubINDICA& definition)
{
    CDBSubINDICA copy;
    copy.CopyDataBase(&definition);
    copy.SetPassword(QString());
    return Image(copy) + (definition.HasPassword() ? "+" : "-");
}

int VisibleSlots(const CConfigSubIndicate& page)
{
    int shown = 0;
    for (const UINT id : IDC_VAR_LABEL)
        shown += page.GetDlgItem(id)->isHidden() ? 0 : 1;
    return shown;
}

// Shows the object and checks what the display leaves.
void Show(CConfigSubIndicate& page, CProperty_YLAYER& pane, int layer, int kind)
{
    CProperty_INDICA& object = pane.m_indicators[0];
    const QByteArray before = Image(object);
    page.DoSelectChartObject(kind, object.m_logicName, layer, 0);
    // What the page shows once the object is chosen: a refused file leaves it so.
    const QByteArray definitionBefore = DefinitionImage(page.GetIndicaDefinition());
    const QStringList rowsBefore = Rows(page);
    const int shown = page.LoadIndicaDB_Ctrl(object.m_logicName, &object);
    FUZZ_CHECK(shown == 0 || shown == 1);
    FUZZ_CHECK(Image(object) == before);
    if (!shown) {
        FUZZ_CHECK(DefinitionImage(page.GetIndicaDefinition()) == definitionBefore);
        FUZZ_CHECK(Rows(page) == rowsBefore);
        return;
    }
    const QStringList rows = Rows(page);
    const bool signalRow = rows.size() == object.m_lines.size() + 1;
    FUZZ_CHECK(rows.size() == object.m_lines.size() || (signalRow && object.m_lines.size() == 1));
    for (const QString& row : rows)
        FUZZ_CHECK(row.size() <= 99);
    FUZZ_CHECK(VisibleSlots(page) <= 10);
    FUZZ_CHECK(page.GetCurLine() == 0);
    page.SelectLogicListNames(1);
    page.SelectLogicListNames(0);
    page.SelectLogicListNames(int(object.m_lines.size()) + 3);
    FUZZ_CHECK(Image(object) == before);
}

} // namespace indicator_display_fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace indicator_display_fuzz;
    FuzzApplication<QApplication>();
    const QByteArray bytes = FuzzBytes(data, size);
    static QTemporaryDir dir;
    FUZZ_CHECK(dir.isValid());
    const QString sys = dir.filePath(QStringLiteral("sys"));
    const QString user = dir.filePath(QStringLiteral("user"));
    static const FuzzInputFile files[] = {FuzzInputFile(GetPath_Logic_Indica(sys) + QStringLiteral("Fuzzed.ind")),
                                          FuzzInputFile(GetPath_Logic_Indica(sys) + QStringLiteral("comp_Spread.ind"))};
    for (const FuzzInputFile& file : files)
        file.Write(bytes);

    // The indicator takes the lines and variables the file gives, when it gives any. The
    // chart record is the page's for the process; each input starts it anew.
    static CProperty_BASE* record = nullptr;
    delete record;
    record = new CProperty_BASE;
    CProperty_BASE& chart = *record;
    CProperty_YLAYER& indicatorPane = chart.m_yLayers.append();
    indicatorPane.m_layerId = 1;
    CProperty_INDICA& indicator = indicatorPane.m_indicators.append();
    indicator.m_logicName = QStringLiteral("Fuzzed");
    indicator.m_listPosition = 0;
    CDBSubINDICA definition;
    if (LoadItemRecord(GetPath_Logic_Indica(sys) + QStringLiteral("Fuzzed.ind"), definition) == ItemFileStatus::Ok) {
        for (const CDBSubINDICA_ELM& line : definition.m_lines) {
            CProperty_INDICA::CProperty_INDICA_SubDB element;
            element.m_lineName = line.m_lineName;
            element.m_drawType = line.m_drawType;
            element.m_style = line.m_lineStyle;
            element.m_weight = line.m_lineThickness;
            indicator.m_lines.append(element);
        }
        for (const CDBSubINDICA_VAR& variable : definition.m_variables)
            indicator.m_params.append({variable.m_name, variable.m_type, variable.m_value});
    } else {
        indicator.m_lines.append(CProperty_INDICA::CProperty_INDICA_SubDB());
    }
    CProperty_YLAYER& spreadPane = chart.m_yLayers.append();
    spreadPane.m_layerId = 2;
    CProperty_INDICA& spread = spreadPane.m_indicators.append();
    spread.m_logicName = QStringLiteral("KOSPI_Spread");
    spread.m_objectKind = 6;
    spread.m_yScaleType = 9;
    spread.m_listPosition = 0;
    for (const char* name : {"Spread(%k%)", "%%", "x%y%z"}) {
        CProperty_INDICA::CProperty_INDICA_SubDB element;
        element.m_lineName = QString::fromLatin1(name);
        spread.m_lines.append(element);
    }

    // The page is made once (its widgets took most of an input's time) and shown the chart
    // of each input.
    // (Kept for the process: widgets must not outlive the application at exit.)
    static QWidget* host = new QWidget;
    static CConfigSubIndicate* page = [&] {
        auto* made = new CConfigSubIndicate(host);
        made->SetPathChtSys(sys);
        made->SetPathChtUser(user);
        made->SetChart(&chart);
        FUZZ_CHECK(made->Create(CConfigSubIndicate::kPageId, host));
        host->show();
        made->show();
        return made;
    }();
    page->SetChart(&chart);
    Show(*page, spreadPane, 2, 6);
    Show(*page, indicatorPane, 1, 2);
    Show(*page, spreadPane, 2, 6);
    return 0;
}
