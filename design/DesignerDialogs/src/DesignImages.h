#pragma once

#include <QList>
#include <QPixmap>

// The small images of the design lists (16 by 16): 0 a closed folder, 1 an open folder
// (a record), 2 a page (a field), 3 a key, 4 a blank. Drawn once per process.
const QList<QPixmap>& DesignListImages();
