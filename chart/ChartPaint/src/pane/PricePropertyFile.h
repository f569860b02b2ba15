#pragma once

#include <QString>

#include <memory>

class CBasicBlock;
class CProfileFileReader;
class CProfileFileWriter;

// One section of "PriceProperty.inf", by the profile rules the chart dialogs read it with:
// integers are their leading digits, numbers their leading decimal text (at most 29
// characters read). A section without a name (the price kinds beyond the table) reads every
// default and writes nothing. The file keeps its encoding (code page 949 or UTF-16LE).
// The file is read once for the keys read one after another, and the keys written one
// after another are written in one write when the section (and every copy of it) ends or a
// key is read again: a kind's few dozen keys cost one read or one write of the file.
class PricePropertyFile {
public:
    PricePropertyFile(QString path, QString section);

    int Int(const char* key, int defaultValue) const;
    int PeriodInt(const char* key, int period, int defaultValue) const;
    // The value's text, or the default text, cut to the reader's 29 characters.
    QString Text(const QString& key, const QString& defaultText) const;
    double Number(const QString& key, const QString& defaultText) const;
    // The key is there with a text.
    bool Has(const QString& key) const { return !Text(key, QString()).isEmpty(); }

    void WriteInt(const char* key, int value) const;
    void WritePeriodInt(const char* key, int period, int value) const;
    // A value with a fixed number of decimals ("%.4f").
    void WriteNumber(const QString& key, double value, int decimals) const;
    // A value written so that it reads back as the same double.
    void WriteExactNumber(const char* key, double value) const;

private:
    bool Writable() const { return !m_section.isEmpty(); }
    void Write(const QString& key, const QString& value) const;
    const CProfileFileReader& Reader() const;

    QString m_path;
    QString m_section;
    // The file as read, or the keys written since; shared by the copies of the section.
    struct Access {
        std::unique_ptr<CProfileFileReader> reader;
        std::unique_ptr<CProfileFileWriter> writer;
        ~Access();
    };
    std::shared_ptr<Access> m_access;
};

// The kind's section of the pane's file (the market kinds' by market and type code); an
// empty base type code of the pane becomes "-1" first, and stays so.
PricePropertyFile OpenPricePropertySection(CBasicBlock& pane, int kind);
PricePropertyFile OpenPricePropertySection(CBasicBlock& pane, const QString& section);
// The reversal ratio a calculated kind reads when its file has none: the period's entry,
// below a day doubled for a domestic option of type 1 and times the period's count (not for
// seconds).
QString DefaultCalcRatioText(const CBasicBlock& pane);
// The close of the pane's first bar that holds one (the automatic point-and-figure box is
// taken from it); DBL_MAX without data.
double FirstClose(const CBasicBlock& pane);
// The compact chart (frame type 3) takes its own table; otherwise the file's "CalcRatio_%d",
// a ratio of 0 giving the default.
double ReadCalcRatio(const CBasicBlock& pane, const PricePropertyFile& file, const QString& defaultText);
