/*
 * Checks that the type id is compared exactly and that foreign ids are turned down without a log
 * entry.
 */
#include "CodePicker/CodePickerEntry.h"
#include "CodePicker/StockCodeComboImpl.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePickerEntry, OnlyTheExactIdMakesAPickerAndForeignIdsLogNothing)
{
    LogCapture log;
    // The ids differ in letter case, in name, in the last number, or are empty.
    for (const char16_t* id : {u"stockcodecombo.stock.1", u"Extend.BarsCtrl.1", u"StockCodeCombo.Stock.2", u""})
        EXPECT_EQ(CreateFormControl(id), nullptr);
    EXPECT_TRUE(log.Records().isEmpty());

    ITypeImpl* control = CreateFormControl(u"StockCodeCombo.Stock.1");
    ASSERT_NE(dynamic_cast<CStockCodeComboImpl*>(control), nullptr);
    // Destroying null under the right id must do nothing; the next line frees the real picker.
    DestroyFormControl(u"StockCodeCombo.Stock.1", nullptr);
    DestroyFormControl(u"StockCodeCombo.Stock.1", control);
}

} // namespace
