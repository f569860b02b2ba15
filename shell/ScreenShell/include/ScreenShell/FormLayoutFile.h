#pragma once

#include "ScreenShell/WindowPlacement.h"

#include "CommonKit/XmlNode.h"
#include "platform/AtomicFile.h"

#include <QList>
#include <QString>

#include <functional>

class CXmlParser;
class QIODevice;

// One screen of a layout file (a formscr element).
struct FormLayoutEntry {
    QString trCode;
    int screen = 0;        // virtual screen, -1 for a floating screen without one
    WindowPlacement placement; // MDI-client coordinates
    double zoomX = 1.0;
    double zoomY = 1.0;
    int group = 0;
    int sizeType = 0;
    int collectNo = 0;
    int isFloat = 0;
    int resizeType = 0;
    CXmlNode node;         // the element itself, read back (its controls keep values)
};

// Writes a layout file: UTF-16 with a byte-order mark, the declaration, the layouts root
// and one formscr element per screen with the kept values of its controls. The file
// replaces an older one only when it was written whole.
class CFormLayoutWriter {
public:
    explicit CFormLayoutWriter(const QString& path) : m_file(path) {}
    // False when the file cannot be created.
    bool Begin(bool worldTime);
    // writeControls writes the kept values at depth 3 (may be empty).
    void WriteScreen(const FormLayoutEntry& entry, const std::function<void(QIODevice&)>& writeControls);
    // Closes the root and puts the file in place; false when anything failed.
    bool Finish();

    // The attribute text of a formscr element, line feed included.
    static QString AttributeText(const FormLayoutEntry& entry);

private:
    CAtomicFile m_file;
    bool m_ok = true;
};

// The screens of a parsed layout file, in file order. Attributes missing from an element
// keep the previous element's values (isfloat starts at 0 for each). Reading stops at an
// element without attributes: *complete is then false.
struct FormLayoutContents {
    bool worldTime = false;
    bool complete = true;
    QList<FormLayoutEntry> entries;
};
FormLayoutContents ReadFormLayout(const CXmlParser& parser);

// TR codes of screens a layout never holds.
bool IsLayoutExcludedTrCode(const QString& trCode);
