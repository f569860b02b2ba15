#pragma once

#include "ChartDialogs/ConfigSubScreen.h"
#include "config/screen/ChartSkinFiles.h"

// The values of the skin keys that "현재설정" restores.
struct CConfigSubScreen::SkinSnapshot : screen_page::ChartSkin {};
