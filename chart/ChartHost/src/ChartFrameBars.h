#pragma once

#include "ChartScrollBar.h"
#include "ChartTitleBar.h"

#include <QPaintEvent>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QWidget>

// A frame's bars: the title bar (CChartTitleBar) and the scroll bar (CChartScrollBar).
