#pragma once

// The objects page's indicator display for the targets of an indicator's item file
// (IndicatorDisplay, ".ind") and of a spread's comparison defaults (IndicatorSpreadDisplay,
// an INI): a real page (made once for the process) shown the chart record of each input, an
// indicator made from whatever the item file gave and a spread. A file that cannot be read
// shows nothing and changes nothing (the page's item record and line list stay); a shown one
// leaves the object's record as it was, lists at most 99 characters a row, a row per line
// (and the one-line indicator's "Signal"), and at most ten variable slots; the signal row and
// the line again show without changing the record either. The definition shown, stored and
// read again, stores to the same bytes (without its password, stored as a salted hash).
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
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <memory>

namespace indicator_display_fuzz {

using namespace indicate_page;


using namespace indicate_page;

inline QStringList Rows(const CConfigSubIndicate& page)
{
    const auto* list = dynamic_cast<const CReportListCtrl*>(page.GetDlgItem(IDC_LINE_LIST));
    FUZZ_CHECK(list);
    QStringList rows;
    for (int r = 0; r < list->GetItemCount(); ++r)
        rows << list->GetItemText(r, 0);
    return rows;
}

inline QByteArray Image(const CObject& record)
{
    CArchive ar;
    const_cast<CObject&>(record).Serialize(ar);
    return ar.Data();
}

// The shown definition as its bytes. A password in clear text (as older files hold it) is
// stored as a hash with a new random salt each time: the copy compared leaves it out, and
// whether there is one stands beside it.
inline QByteArray DefinitionImage(const CDBSubINDICA& definition)
{
    CDBSubINDICA copy;
    copy.CopyDataBase(&definition);
    copy.SetPassword(QString());
    return Image(copy) + (definition.HasPassword() ? "+" : "-");
}

inline int VisibleSlots(const CConfigSubIndicate& page)
{
    int shown = 0;
    for (const UINT id : IDC_VAR_LABEL)
        shown += page.GetDlgItem(id)->isHidden() ? 0 : 1;
    return shown;
}

// Shows the object and checks what the display leaves.
inline void Show(CConfigSubIndicate& page, CProperty_YLAYER& pane, int layer, int kind)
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
    // The definition the page read, stored as the formula manager stores an item and read
    // again, is the same definition and stores to the same bytes (its password, kept as a
    // hash with a new salt at each store, left out).
    {
        CDBSubINDICA stored;
        stored.CopyDataBase(&page.GetIndicaDefinition());
        stored.SetPassword(QString());
        const QByteArray first = Image(stored);
        CDBSubINDICA reread;
        CArchive in(first);
        reread.Serialize(in);
        FUZZ_CHECK(in.IsOk() && in.BytesLeft() == 0);
        FUZZ_CHECK(Image(reread) == first);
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


// The object whose file an input is.
enum class Object { Indicator, Spread };

struct ShownChart {
    CConfigSubIndicate& page;
    CProperty_YLAYER& indicatorPane;
    CProperty_YLAYER& spreadPane;
};

// Writes the bytes as the object's file, makes the input's chart record (the indicator takes
// the lines and variables its item file gives, when it gives any) and hands it to the page.
inline ShownChart PrepareChart(const QByteArray& bytes, Object object)
{
    FuzzApplication<QApplication>();
    // Most item files are refused, each with a notice of the reader's as both the chart and
    // the page read it, and comparison defaults cut in a UTF-16 character say so: nobody
    // reads those notices.
    static const bool quiet = [] {
        QLoggingCategory::setFilterRules(
            QStringLiteral("kavra.chart.dialogs.itemfiles.warning=false\nkavra.platform.profile.warning=false"));
        return true;
    }();
    (void)quiet;
    static QTemporaryDir dir;
    FUZZ_CHECK(dir.isValid());
    const QString sys = dir.filePath(QStringLiteral("sys"));
    const QString user = dir.filePath(QStringLiteral("user"));
    // The input is the file of its target's object; the other object's file is not there.
    static const FuzzInputFile files[] = {FuzzInputFile(GetPath_Logic_Indica(sys) + QStringLiteral("Fuzzed.ind")),
                                          FuzzInputFile(GetPath_Logic_Indica(sys) + QStringLiteral("comp_Spread.ind"))};
    static const bool removed = QFile::remove(ResolvePath(GetPath_Logic_Indica(sys) + QStringLiteral("comp_Spread.ind"))) &&
                                QFile::remove(ResolvePath(GetPath_Logic_Indica(sys) + QStringLiteral("Fuzzed.ind")));
    FUZZ_CHECK(removed);
    files[int(object)].Write(bytes);

    // The indicator takes the lines and variables the file gives, when it gives any (only an
    // input of the indicator's target is its file: for the spread's there is none to read, and
    // looking for it was a twentieth of an input's time). The chart record is the page's for
    // the process; each input starts it anew.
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
    if (object == Object::Indicator
        && LoadItemRecord(GetPath_Logic_Indica(sys) + QStringLiteral("Fuzzed.ind"), definition) == ItemFileStatus::Ok) {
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
    return {*page, indicatorPane, spreadPane};
}

// Shows the input's object; every other input (as the size picks it) after the other object,
// whose display the object's must then replace.
inline void ShowInput(const QByteArray& bytes, Object object)
{
    const ShownChart shown = PrepareChart(bytes, object);
    const auto showIndicator = [&shown] { Show(shown.page, shown.indicatorPane, 1, 2); };
    const auto showSpread = [&shown] { Show(shown.page, shown.spreadPane, 2, 6); };
    if (bytes.size() % 2 == 1)
        object == Object::Indicator ? showSpread() : showIndicator();
    object == Object::Indicator ? showIndicator() : showSpread();
    // The events the shows posted (the variable slots shown, the lists laid out, objects to
    // delete) are handled, as the page's event loop would: left, they piled up, about 1.3 KB
    // an input.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace indicator_display_fuzz
