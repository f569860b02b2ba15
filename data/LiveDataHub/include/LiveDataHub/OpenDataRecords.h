#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

// Plain structures of the hub's fixed-layout records and the decoders that fill them: four
// real-time records (real types "17", "18", "40", "41") and six TR responses. Callers clear
// a structure to zero before decoding into it; texts fill their field without a terminating
// zero. Marks and sides are kept as 16-bit characters.

// Real type "17": a trade record (160 bytes).
struct SISE_17 {
    char code[12];
    char time[8];
    char hightime[8];
    char lowtime[8];
    WCHAR ceilingmark;
    LONG ceiling;
    WCHAR floormark;
    LONG floor;
    char text2a[2];
    LONG refprice;
    WCHAR avgpricemark;
    LONG avgprice;
    WCHAR openmark;
    LONG open;
    WCHAR highmark;
    LONG high;
    WCHAR lowmark;
    LONG low;
    WCHAR lastmark;
    LONG last;
    WCHAR changemark;
    LONG change;
    char text2b[2];
    float rate;
    float turnoverrate;
    WCHAR sidemark;
    LONG matchvol;
    char text3[3];
    ULONG volume;
    ULONG value;
    WCHAR bidmark;
    LONG bid;
    WCHAR offermark;
    LONG offer;
    char text2c[2];
    ULONG bidvol;
    ULONG offervol;
    LONG values[4];
    ULONG forbuyvol;
    ULONG forsellvol;
    ULONG fortotroom;
    ULONG forcurroom;
};

// Real type "40": the trade record of the second market, prices as floats (176 bytes).
struct SISE_40 {
    char code[12];
    char time[8];
    char hightime[8];
    char lowtime[8];
    WCHAR ceilingmark;
    float ceiling;
    WCHAR floormark;
    float floor;
    WCHAR openmark;
    float open;
    WCHAR highmark;
    float high;
    WCHAR lowmark;
    float low;
    WCHAR lastmark;
    float last;
    char text2a[2];
    float change;
    float refprice;
    float avgprice;
    float values[6];
    float rate;
    WCHAR sidemark;
    LONG matchvol;
    char text3[3];
    ULONG volume;
    ULONG value;
    WCHAR bidmark;
    float bid;
    WCHAR offermark;
    float offer;
    char text2b[2];
    ULONG bidvol;
    ULONG offervol;
    LONG values2[4];
    ULONG forbuyvol;
    ULONG forsellvol;
    ULONG fortotroom;
    ULONG forcurroom;
};

// One level of a ten-level quote record.
template <class Price>
struct OpenDataQuoteLevel {
    WCHAR mark1;
    Price price1;
    WCHAR mark2;
    Price price2;
    char text2[2];
    ULONG quantity[4];
};

// The ten-level quote records: "18" (404 bytes) and "41" of the second market (362 bytes).
template <class Price, class LevelPrice>
struct OpenDataQuoteRecord {
    char code[12];
    char time[8];
    WCHAR mark1;
    Price price1;
    WCHAR mark2;
    Price price2;
    char text2[2];
    ULONG quantity1;
    ULONG quantity2;
    OpenDataQuoteLevel<LevelPrice> levels[10];
    LONG values[19];
    WCHAR lastmark;
    Price last;
    WCHAR single;
    char text2end[2];
};

struct SISE_18 : OpenDataQuoteRecord<LONG, LONG> { };
struct SISE_41 : OpenDataQuoteRecord<float, ULONG> { };

// One code's trade data in the lists of TRs 301011 (Number LONG) and 360012 (float).
template <class Number>
struct OpenDataTradeRow {
    char code[13];
    char time[11];
    char hightime[11];
    char lowtime[13];
    WCHAR ceilingmark; // TR 360012 carries none: left as the caller cleared it
    Number ceiling;
    WCHAR floormark;
    Number floor;
    Number refprice;
    WCHAR avgpricemark;
    Number avgprice;
    WCHAR openmark;
    Number open;
    WCHAR highmark;
    Number high;
    WCHAR lowmark;
    Number low;
    WCHAR lastmark;
    Number last;
    WCHAR changemark;
    Number change;
    float rate;
    float turnoverrate;
    ULONG matchvol;
    ULONG volume;
    ULONG value;
    WCHAR bidmark;
    Number bid;
    WCHAR offermark;
    Number offer;
    LONG bidvol;
    LONG offervol;
    ULONG forbuyvol;
    ULONG forsellvol;
    ULONG fortotroom;
    ULONG forcurroom;
};

using dso_301011OutRec = OpenDataTradeRow<LONG>;
using dso_360012OutRec = OpenDataTradeRow<float>;

// `count` holds the records decoded: the wire count cut to the room of `rec`.
struct dso_301011Output {
    WORD count;
    dso_301011OutRec rec[150];
};

struct dso_360012Output {
    WORD count;
    dso_360012OutRec rec[20];
};

// The numeric rows of TRs 420004 (ten values) and 420001 (twelve).
struct dso_420004OutRec {
    ULONG value1;
    LONG values2to7[6];
    ULONG values8to10[3];
};

struct dso_420001OutRec {
    ULONG value1;
    LONG values2to7[6];
    ULONG values8to10[3];
    LONG value11;
    ULONG value12;
};

struct dso_420001Output {
    WORD count;
    dso_420001OutRec rec[500];
    char single;
    LONG last;
};

struct dso_420004Output {
    ULONG head[3];
    WORD count;
    dso_420004OutRec rec[500];
    char single;
    LONG last;
};

// The rows of the two lists of TRs 301010 and 360010.
struct OpenDataSummaryRowA {
    ULONG value1;
    char text1[12];
    ULONG value2;
    char text2[12];
};

template <class Value>
struct OpenDataSummaryRowB {
    WCHAR mark1;
    Value value1;
    ULONG quantity1;
    ULONG quantity2;
    WCHAR mark2;
    Value value2;
    ULONG quantity3;
    ULONG quantity4;
};

// The large single record of TRs 301010 (Number LONG, list values LONG) and 360010 (float,
// ULONG). The list counts hold the rows decoded: the wire counts cut to the rooms.
template <class Number, class ListValue>
struct OpenDataSummaryRecord {
    char text1[13];
    char text2[101];
    char text3[14];
    WCHAR mark1;
    Number number1;
    WCHAR mark2;
    Number number2;
    Number number3;
    WCHAR mark3;
    Number number4;
    WCHAR mark4;
    Number number5;
    WCHAR mark5;
    Number number6;
    char text4[12];
    WCHAR mark6;
    Number number7;
    char text5[12];
    WCHAR mark7;
    Number number8;
    WCHAR mark8;
    Number number9;
    float float1;
    ULONG quantity1to4[4];
    float float2;
    ULONG quantity5to7[3];
    short shortValue;
    double doubleValue;
    ULONG quantity8to11[4];
    WCHAR mark9;
    Number number10;
    char text6[4];
    ULONG quantity12to13[2];
    WORD countA;
    OpenDataSummaryRowA listA[3];
    WCHAR mark10;
    Number number11;
    WCHAR mark11;
    Number number12;
    WORD countB;
    OpenDataSummaryRowB<ListValue> listB[10];
    LONG values[9];
    char text7[11];
    char text8[101];
    char text9[101];
};

struct dso_301010Output : OpenDataSummaryRecord<LONG, LONG> { };

struct dso_360010Output : OpenDataSummaryRecord<float, ULONG> {
    char text10[11];
    LONG values2[13];
    float floats[6];
    char text11[9];
    char text12[101];
};

// The decoders. Each reads the record of `length` bytes at `record` from its start with a
// reader of its own and never past the end: a record shorter than its layout leaves the
// fields it does not reach as they were and is reported short. Counts above the room of a
// list keep the rows that fit (the others are read and dropped, so that the fields after
// the list stay in place); counted texts longer than their field are cut to it.
class KAVRA_EXPORT COpenDataRecords {
public:
    enum RecordResult { RecordComplete, RecordShort };

    static RecordResult ParsingSISE17(SISE_17* out, const char* record, long length);
    static RecordResult ParsingSISE18(SISE_18* out, const char* record, long length);
    static RecordResult ParsingSISE40(SISE_40* out, const char* record, long length);
    static RecordResult ParsingSISE41(SISE_41* out, const char* record, long length);
    static RecordResult Parsing301010(dso_301010Output* out, const char* record, long length);
    static RecordResult Parsing301011(dso_301011Output* out, const char* record, long length);
    static RecordResult Parsing360010(dso_360010Output* out, const char* record, long length);
    static RecordResult Parsing360012(dso_360012Output* out, const char* record, long length);
    static RecordResult Parsing420001(dso_420001Output* out, const char* record, long length);
    static RecordResult Parsing420004(dso_420004Output* out, const char* record, long length);

    // The float whose IEEE-754 bit pattern is `bits`.
    static float ConvertFloat(LONG bits);
};
