#pragma once

#include <QChar>
#include <QStringView>

// The splitting that both text forms of the property bags use: pieces end at a separator;
// a rest shorter than two characters ends the reading; a separator at the very start of
// the rest makes the whole rest one piece, after which the reading goes on behind that
// separator. Kept texts are read this way, so "#a,1##b,2" gives the pieces "a,1", "#b,2"
// and "b,2".
template <class Visit>
void ForEachTextPiece(QStringView rest, QChar separator, Visit visit)
{
    while (rest.size() >= 2) {
        const qsizetype p = rest.indexOf(separator);
        visit(p <= 0 ? rest : rest.left(p));
        if (p < 0)
            return;
        rest = rest.mid(p + 1);
    }
}
