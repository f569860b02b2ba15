#pragma once

#include "OptionMath/OptionMathExport.h"

#include <string>

// A growable series of doubles with a start index: the elements before it are not defined
// yet (the first terms of a moving average). A scalar is a one-element value that answers
// every index. Errors never stop an operation: they are counted and the last text is kept.
// for outside callers: programs that link OptionMath (inside it, the binomial trees)
class OPTIONMATH_EXPORT SOVector {
public:
    explicit SOVector(int n = 0);
    SOVector(const SOVector& other);
    SOVector(double x);
    ~SOVector();

    void Init();
    void InitTemp();
    void Alloc(int n);
    void ReAlloc(int n);
    void Free();
    void SetSize(int n);
    void ClearData();
    void Add(double x);
    void Update(double x, int back);
    void Insert(const SOVector& other);

    int GetSize() const { return m_nSize; }
    int GetStartIndex() const { return m_nStartIndex; }
    void SetStartIndex(int i) { m_nStartIndex = i < 0 ? 0 : i; }
    int GetIndexBound(int i) const;
    bool IsVector() const { return m_bVector != 0; }

    void Error(const std::wstring& text);
    int GetErrorCount() const { return m_nErrors; }
    const std::wstring& GetLastError() const { return m_strLastError; }

    double& operator[](int i);
    const double& operator[](int i) const;

    SOVector& operator=(const SOVector& other);
    SOVector& operator=(double x);
    SOVector operator+() const;
    SOVector operator-() const;
    SOVector& operator*() { return *this; }
    SOVector operator!() const;
    // The series shifted by lag: element i is this series' element i - lag.
    SOVector operator()(int lag) const;

    // The right operand is read through its writable access: an index beyond it is
    // recorded there. Elements this series gains by growing count as 0.
    SOVector& operator+=(SOVector& other);
    SOVector& operator*=(SOVector& other);
    SOVector& operator/=(SOVector& other);
    SOVector& operator%=(SOVector& other);
    SOVector& operator+=(double x);
    SOVector& operator*=(double x);
    SOVector& operator/=(double x);
    SOVector& operator%=(double x);

    int FindPos(double x, int from = 0) const;
    int FindNearPos(double x) const;
    double GetFirstNonZeroValue() const;
    int FindFirstNonZeroIndex(int from = 0) const;
    int FindPrevNonZeroIndex(int from) const;

    double GetMin(int from, int to, int reset = 0);
    double GetMax(int from, int to, int reset = 0);
    int GetMinIndex() const { return m_nMinIndex; }
    int GetMaxIndex() const { return m_nMaxIndex; }

    void CalcHighest(const SOVector& src, int n);
    void CalcLowest(const SOVector& src, int n);
    void CalcSum(const SOVector& src, int n);
    void CalcAvg(const SOVector& src, int n);
    void CalcStdev(const SOVector& src, int n);
    void CalcCumSum(const SOVector& src, int n);
    void CalcCumAvg(const SOVector& src, int n);

    // The element-wise operations share this: the result's size, start index and kind, and
    // the dimension check.
    static SOVector Shaped(const SOVector& a, const SOVector& b);

private:
    template <typename Op>
    SOVector& Compound(SOVector& other, Op op);
    // The windowed statistics' first steps; false when nothing is left to compute.
    bool BeginWindow(const SOVector& src, int n);
    bool BeginCumulative(const SOVector& src, int n);
    // A statistic of this series itself is computed from a copy, since the result replaces
    // the elements it reads; true when it was.
    bool FromCopyOfItself(const SOVector& src, int n, void (SOVector::*calc)(const SOVector&, int));
    void CopyFrom(const SOVector& other);

    double* m_pData = nullptr;
    int m_nCapacity = 0;
    double* m_pScratch = nullptr;
    int m_nErrors = 0;
    double m_dOutOfRange = 0;
    int m_nMinStart = -1;
    int m_nMinEnd = -2;
    int m_nMaxStart = -1;
    int m_nMaxEnd = -2;
    double m_dMin = 1e38;
    double m_dMax = -1e38;
    int m_nMinIndex = -1;
    int m_nMaxIndex = -1;
    int m_nStartIndex = 0;
    int m_nSize = 0;
    std::wstring m_strLastError;
    int m_bVector = 1;
};

OPTIONMATH_EXPORT SOVector operator+(const SOVector& a, const SOVector& b);
OPTIONMATH_EXPORT SOVector operator-(const SOVector& a, const SOVector& b);
OPTIONMATH_EXPORT SOVector operator*(const SOVector& a, const SOVector& b);
OPTIONMATH_EXPORT SOVector operator/(const SOVector& a, const SOVector& b);
OPTIONMATH_EXPORT SOVector operator%(const SOVector& a, const SOVector& b);
OPTIONMATH_EXPORT SOVector operator+(const SOVector& a, double b);
OPTIONMATH_EXPORT SOVector operator-(const SOVector& a, double b);
OPTIONMATH_EXPORT SOVector operator*(const SOVector& a, double b);
OPTIONMATH_EXPORT SOVector operator/(const SOVector& a, double b);
OPTIONMATH_EXPORT SOVector operator%(const SOVector& a, double b);
OPTIONMATH_EXPORT SOVector operator+(double a, const SOVector& b);
OPTIONMATH_EXPORT SOVector operator-(double a, const SOVector& b);
OPTIONMATH_EXPORT SOVector operator*(double a, const SOVector& b);
OPTIONMATH_EXPORT SOVector operator/(double a, const SOVector& b);
OPTIONMATH_EXPORT SOVector operator%(double a, const SOVector& b);
OPTIONMATH_EXPORT SOVector operator<(const SOVector& a, const SOVector& b);
OPTIONMATH_EXPORT SOVector operator<=(const SOVector& a, const SOVector& b);
OPTIONMATH_EXPORT SOVector operator>(const SOVector& a, const SOVector& b);
OPTIONMATH_EXPORT SOVector operator>=(const SOVector& a, const SOVector& b);
OPTIONMATH_EXPORT SOVector operator==(const SOVector& a, const SOVector& b);
OPTIONMATH_EXPORT SOVector operator!=(const SOVector& a, const SOVector& b);
OPTIONMATH_EXPORT SOVector operator&&(const SOVector& a, const SOVector& b);
OPTIONMATH_EXPORT SOVector operator||(const SOVector& a, const SOVector& b);
