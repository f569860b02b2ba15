#pragma once

#include "LogText.h"

#include <QPlainTextEdit>
#include <QStringList>
#include <QTimer>

// One log file in an edit view: the bytes unscrambled (unless raw mode is on), filtered by
// the filter texts while the filter is on, and followed as the file grows (every 100 ms
// from the read position; half a line shows at once and its rest, read later, is filtered
// on its own). Switching raw mode or the filter changes only what is read afterwards.
class CLogBrowserView : public QPlainTextEdit {
public:
    explicit CLogBrowserView(QWidget* parent = nullptr);

    // Loads the file and starts following it; false (the view unchanged and no longer
    // following) when it cannot be read or is too large.
    bool LoadFile(const QString& path);
    // Reads what the file gained since the last read.
    void Tail();
    // The shown text, as it is saved.
    bool SaveFile(const QString& path) const;

    bool RawMode() const { return m_rawMode; }
    void SetRawMode(bool raw) { m_rawMode = raw; }
    bool FilterOn() const { return m_filterOn; }
    void SetFilterOn(bool on) { m_filterOn = on; }
    const QStringList& FilterTexts() const { return m_filters; }
    void SetFilterTexts(const QStringList& filters) { m_filters = filters; }
    QString Path() const { return m_path; }
    quint64 ReadPosition() const { return m_readPosition; } // test seam
    bool IsFollowing() const { return m_tail.isActive(); }

    // Files above this size are refused.
    static constexpr qint64 kMaxFileSize = 0x7FFFFFFE;

protected:
    // The popup "편집": cut, copy, paste and select all.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Append(const QByteArray& bytes);

    bool m_rawMode = false;
    bool m_filterOn = false;
    QStringList m_filters;
    QString m_path;
    quint64 m_readPosition = 0;
    logbrowser::TailText m_shown;
    QTimer m_tail;
};
