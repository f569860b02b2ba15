// Arguments and placement of the code search forms.
#include "CodeSearchArgs.h"

QString CodeSearchFilter(int codeDlgType, const QString& codeDlgItem)
{
    if (!codeDlgItem.isEmpty())
        return QStringLiteral("Combinate:") + codeDlgItem;
    return QString::number(codeDlgType);
}

QString CodeSearchPopupArgs(int codeDlgType, const QString& codeDlgItem, const QString& typed, int noSearchOnPopup)
{
    const QString flag = QStringLiteral("%1:%2").arg(QStringLiteral("NoEnableSearch")).arg(noSearchOnPopup);
    return QStringLiteral("%1|%2|%3").arg(CodeSearchFilter(codeDlgType, codeDlgItem), typed, flag);
}

int CodeSearchDialogTop(int anchorTop, int anchorBottom, int mainBottom)
{
    constexpr int kAbove = 150;
    return anchorBottom + kAbove > mainBottom ? anchorTop - kAbove : anchorBottom;
}
