#pragma once

#include "PageTestSupport.h"

#include "ChartDialogs/ConfigSubIndicate.h"
#include "ChartDialogs/ConfigSubIndicateIds.h"
#include "ChartDialogs/PreviewChart.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartKernel/DBSubINDICA.h"
#include "ChartOverlay/ChartOverlay.h"

#include "platform/Archive.h"
#include "platform/Sound.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <string>

// What the objects page tests share: system and user chart folders with the item files the
// chart library's preview needs to add an indicator, the page over a chart inside a shown
// host, and the tree read back as text.
namespace objects_tests {

// One tree item as "label:data", the children of a pane after it in brackets.
inline QString TreeText(const QTreeWidget& tree)
{
    QStringList panes;
    for (int r = 0; r < tree.topLevelItemCount(); ++r) {
        const QTreeWidgetItem* root = tree.topLevelItem(r);
        QStringList children;
        for (int c = 0; c < root->childCount(); ++c)
            children << QStringLiteral("%1:%2").arg(root->child(c)->text(0)).arg(CConfigSubIndicate::ItemData(root->child(c)));
        panes << QStringLiteral("%1:%2[%3]")
                     .arg(root->text(0))
                     .arg(CConfigSubIndicate::ItemData(root))
                     .arg(children.join(QLatin1Char(',')));
    }
    return panes.join(QLatin1Char(' '));
}

// The names of the chart's objects by pane, as the record holds them: "name@position".
inline QString ChartText(CProperty_BASE& chart)
{
    QStringList panes;
    for (int i = 0; i < chart.GetYLayerSize(); ++i) {
        const CProperty_YLAYER* pane = chart.GetYLayer(i);
        if (!pane)
            break;
        QStringList objects;
        if (pane == &chart.m_price)
            objects << QStringLiteral("가격차트");
        if (pane->m_hasVolume && pane->m_volume)
            objects << QStringLiteral("거래량@%1").arg(pane->m_volume->m_volumeOption13);
        for (qsizetype j = 0; j < pane->m_indicators.size(); ++j)
            objects << QStringLiteral("%1@%2").arg(pane->m_indicators[j].m_logicName).arg(pane->m_indicators[j].m_listPosition);
        panes << QStringLiteral("[%1]").arg(objects.join(QLatin1Char(',')));
    }
    return panes.join(QLatin1Char(' '));
}

// A pane of the next id after the panes the chart has.
inline CProperty_YLAYER& AddPane(CProperty_BASE& chart)
{
    CProperty_YLAYER& pane = chart.m_yLayers.append();
    pane.m_layerId = int(chart.m_yLayers.size());
    return pane;
}

inline CProperty_INDICA& AddIndicator(CProperty_YLAYER& pane, const QString& name, int position, int kind = 2)
{
    CProperty_INDICA& object = pane.m_indicators.append();
    object.m_logicName = name;
    object.m_listPosition = position;
    object.m_objectKind = kind;
    return object;
}

// The pane becomes the volume pane.
inline CProperty_VOLUME& AddVolume(CProperty_YLAYER& pane, int position)
{
    pane.m_hasVolume = 1;
    pane.m_paneKind = 1;
    CProperty_VOLUME& volume = pane.m_volume.make();
    volume.m_volumeOption13 = position;
    return volume;
}

class ObjectsPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallChartOverlay();
        m_chart.m_price.m_layerId = 0;
        ASSERT_TRUE(m_sys.isValid() && m_user.isValid());
        QDir().mkpath(m_sys.path() + QStringLiteral("/Logic/Indica"));
        for (const char* name : {"가격이동평균", "MACD", "RSI", "OBV", "Stochastic", "거래량이동평균"})
            DefineIndicator(QString::fromUtf8(name));
    }

    // An indicator item of one line, the close.
    void DefineIndicator(const QString& name)
    {
        CDBSubINDICA definition;
        definition.m_lines.resize(1);
        definition.m_lines[0].m_lineName = name;
        definition.m_lines[0].m_formula = QStringLiteral("C");
        ASSERT_TRUE(WriteArchiveFile(m_sys.path() + QStringLiteral("/Logic/Indica/") + name + QStringLiteral(".ind"),
                                     definition));
    }

    // The page over chart in the host, set up by configure before its window is made.
    CConfigSubIndicate& MakePage(CProperty_BASE& chart,
                                 const std::function<void(CConfigSubIndicate&)>& configure = {})
    {
        m_page = std::make_unique<CConfigSubIndicate>(&m_host);
        m_page->SetPathChtSys(m_sys.path());
        m_page->SetPathChtUser(m_user.path());
        m_page->SetChtTRNumber(QStringLiteral("0101"));
        if (configure)
            configure(*m_page);
        m_page->SetChart(&chart);
        EXPECT_TRUE(m_page->Create(CConfigSubIndicate::kPageId, &m_host));
        m_page->show();
        return *m_page;
    }

    // The page over a chart of the default objects: the price with its moving average, and
    // the volume in a pane of its own.
    CConfigSubIndicate& MakeDefaultPage(const std::function<void(CConfigSubIndicate&)>& configure = {})
    {
        CConfigSubIndicate& page = MakePage(m_chart, configure);
        page.ReloadIndicatePage(1);
        page.SetPropertyAfterEvent(enPropertyAfterNone);
        return page;
    }

    QTreeWidget& Tree() const { return *m_page->GetObjectTree(); }
    QTreeWidgetItem* Root(int r) const { return Tree().topLevelItem(r); }
    QTreeWidgetItem* Child(int r, int c) const { return Root(r) ? Root(r)->child(c) : nullptr; }
    // The tree and the chart as text (readable in a failure).
    std::string Shown() const { return TreeText(Tree()).toStdString(); }
    std::string Chart() { return ChartText(m_chart).toStdString(); }
    void Select(QTreeWidgetItem* item) const { Tree().setCurrentItem(item); }
    int Pending() const { return int(m_page->GetPropertyAfterEvent()); }

    dialog_tests::MessageLog m_boxes;
    CSoundRecorder m_sounds;
    QTemporaryDir m_sys;
    QTemporaryDir m_user;
    CProperty_BASE m_chart;
    dialog_tests::PageHost m_host;
    std::unique_ptr<CConfigSubIndicate> m_page;
};

} // namespace objects_tests
