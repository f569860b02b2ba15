#pragma once

#include "CommonKit/XmlNode.h"
#include "platform/Export.h"

#include <QByteArray>
#include <QString>

#include <memory>

// Reads an XML document from a file or a text and hands out its root element. The
// document lives as long as the parser (or until Close), and callers may change node
// texts and write the document back with Save.
//
// Whitespace-only text between elements is dropped, so the children of an element are
// its elements, comments and real texts. A file with a byte-order mark is read in that
// encoding; without one in UTF-8, or in code page 949 when its declaration names a
// Korean encoding. The flag of Open and loadXML is accepted for callers' sake: every
// value parses the same way.
class KAVRA_EXPORT CXmlParser {
public:
    CXmlParser();
    ~CXmlParser();
    CXmlParser(const CXmlParser&) = delete;
    CXmlParser& operator=(const CXmlParser&) = delete;

    // Non-zero when the file was read and parsed. Paths may be in Windows form.
    int Open(const QString& path, int flag = 1);
    // As Open, of the bytes of a file the caller read (the path names it in the error).
    int OpenBytes(const QByteArray& bytes, const QString& path);
    // Non-zero when the text parsed.
    int loadXML(const QString& text, int flag = 1);
    // The document element, or null when nothing is open.
    CXmlNode GetRoot() const;
    // Writes the document to the path (a temporary file replaces the old one only when
    // complete), in the encoding it was read in; a parsed text is written as UTF-16.
    int Save(const QString& path);
    void Close();
    bool IsOpen() const;
    // Why the last Open, loadXML or Save failed (empty after a success).
    QString GetError() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
