/*
 * Runs a list of texts through the sheet's analysis engine one at a time, each good answer
 * starting the next check. The state shared by the steps sits in a Checking record that the
 * pending callback holds by shared_ptr, so it outlives the CheckFormulas call.
 */
#include "FormulaCheck.h"

#include "ChartBox/ScriptText.h"
#include "ChartBox/SheetAnalysis.h"
#include "ChartBox/SheetObjects.h"

#include <memory>

QString PrepareFormula(const QString& text, const long* args, int count)
{
    return chartbox::PrepareScriptText(text, args, count);
}

namespace {

struct Checking {
    chartbox::CSheetAnalysis* analysis = nullptr;
    const void* owner = nullptr;
    QStringList texts;
    std::function<bool()> alive;
    std::function<void(int)> done;
};

void CheckFrom(const std::shared_ptr<Checking>& run, int index)
{
    // Blank texts are passed over but still counted, so a failure is reported at its position in
    // the caller's list.
    while (index < run->texts.size() && run->texts[index].trimmed().isEmpty())
        ++index;
    if (index >= run->texts.size())
        return run->done(-1);
    run->analysis->Check(run->owner, run->texts[index], [run, index](const chartbox::SheetAnswer& answer) {
        // Asked before anything else, since done may reach into a dialog that is gone.
        if (!run->alive())
            return;
        if (!answer.ok)
            return run->done(index);
        CheckFrom(run, index + 1);
    });
}

} // namespace

void CheckFormulas(CSheet* sheet, const void* owner, const QStringList& texts, std::function<bool()> alive,
                   std::function<void(int failed)> done)
{
    chartbox::CSheetAnalysis* analysis = sheet ? sheet->GetScriptAnal() : nullptr;
    if (!analysis)
        return done(texts.isEmpty() ? -1 : 0);
    CheckFrom(std::make_shared<Checking>(Checking{analysis, owner, texts, std::move(alive), std::move(done)}), 0);
}
