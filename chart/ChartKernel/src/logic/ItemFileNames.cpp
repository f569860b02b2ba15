/*
 * Maps numeric item kinds and value-scale numbers to fixed file and section names held in constant
 * tables. Kinds are searched for by value, while scales index their tables directly, so the order
 * of those entries matters. A number outside a table gives nullptr or a null QString, not an
 * error.
 */
#include "ChartKernel/ItemFileNames.h"

#include "ChartKernel/ChartPaths.h"

#include <array>

namespace {

const std::array<ItemKindFiles, 6> kKinds = {{
    {2, &GetPath_Logic_Indica, "New_indica.dat", ".ind"},
    {8, &GetPath_Logic_Optimize, "New_Optimize.dat", ".opt"},
    {9, &GetPath_Logic_Signal, "New_Signal.dat", ".sgl"},
    {10, &GetPath_Logic_Pattern, "New_Pattern.dat", ".ptn"},
    {11, &GetPath_Logic_Region, "New_Region.dat", ".rgn"},
    {12, &GetPath_Logic_Fill, "New_Fill.dat", ".fll"},
}};

// The position is the scale number: 0 gives PRICE_YSCALE, 9 SPREAD_YSCALE and 15 CROSSRATE_YSCALE.
const std::array<const char*, 16> kYScaleSections = {
    "PRICE_YSCALE",     "VOLUME_YSCALE",     "LOGIC_YSCALE", "INDUSTRY_YSCALE", "COMPARE_YSCALE", "DERIVE_YSCALE",
    "FINANCIAL_YSCALE", "NEWSNOTICE_YSCALE", "ISSUE_YSCALE", "SPREAD_YSCALE",   "CORCOEF_YSCALE", "COVAR_YSCALE",
    "R2_YSCALE",        "BETA_YSCALE",       "MID_YSCALE",   "CROSSRATE_YSCALE",
};

// From value scale 9 on.
constexpr int kFirstCompScale = 9;
const std::array<const char*, 7> kCompSuffixes = {"_Spread", "_CorCoef", "_CoVar",    "_R2Coef",
                                                  "_BetaCoef", "_Mid",   "_CrossRate"};

} // namespace

// The pointer leads into the constant table, so callers neither free nor change it.
const ItemKindFiles* FindItemKindFiles(int kind)
{
    for (const ItemKindFiles& files : kKinds)
        if (files.kind == kind)
            return &files;
    return nullptr;
}

QString GetYScaleSectionName(int yScale)
{
    return yScale >= 0 && yScale < int(kYScaleSections.size()) ? QString::fromLatin1(kYScaleSections[yScale])
                                                                 : QString();
}

QString GetCompFileSuffix(int yScale)
{
    // Scale 9 becomes index 0, "_Spread"; scale 8 becomes -1 and gets no suffix.
    const int index = yScale - kFirstCompScale;
    return index >= 0 && index < int(kCompSuffixes.size()) ? QString::fromLatin1(kCompSuffixes[index]) : QString();
}
