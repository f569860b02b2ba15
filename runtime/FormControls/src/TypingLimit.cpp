#include "TypingLimit.h"

#include <QLineEdit>

#include <algorithm>

namespace formcontrols {

namespace {

// The line edit's largest limit, which stands for none.
constexpr int kNoLimit = 32767;

int LimitFor(int limit, qsizetype length)
{
    return limit > 0 ? std::max(limit, int(std::min<qsizetype>(length, kNoLimit))) : kNoLimit;
}

} // namespace

void SetTypingLimit(QLineEdit* edit, int limit)
{
    edit->setMaxLength(LimitFor(limit, edit->text().size()));
}

void SetWholeText(QLineEdit* edit, const QString& text, int limit)
{
    edit->setMaxLength(LimitFor(limit, text.size()));
    edit->setText(text);
    // A shorter text brings the limit back down.
    SetTypingLimit(edit, limit);
}

} // namespace formcontrols
