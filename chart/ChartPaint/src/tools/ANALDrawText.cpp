// A tool's text box measurement and the Elliott-wave path operations.
#include "ChartPaint/ANALDraw.h"

#include "platform/GdiText.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <vector>

CRect CANALDraw::GetTextRect(QPainter* dc, const QString& text)
{
    QStringList lines;
    if (!text.isEmpty()) {
        lines = text.split(QLatin1Char('\n'));
        // A line ended by CR-LF is measured without its carriage return.
        for (int i = 0; i + 1 < lines.size(); ++i) {
            if (lines[i].endsWith(QLatin1Char('\r')))
                lines[i].chop(1);
        }
    }
    int widest = 1;
    int tallest = 1;
    for (const QString& line : lines) {
        const CSize size = ::GetTextExtent(dc, line);
        widest = std::max(widest, int(size.cx));
        tallest = std::max(tallest, int(size.cy));
    }
    const CSize sample = ::GetTextExtent(dc, QStringLiteral("한"));
    const int n = int(lines.size());
    return CRect(2, 2, widest + sample.cx + 3, std::max(n * tallest + 2, int(sample.cy) + 2) + 2);
}

int CANALDraw::GetCycleDirect(const QString& path)
{
    static const int signs[9] = {1, -1, 1, -1, 1, 1, -1, 1, 0};
    if (path.isEmpty())
        return 0;
    int direction = 1;
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        const int digit = path[i].digitValue();
        direction *= digit >= 0 && digit <= 8 ? signs[digit] : 0;
    }
    return direction;
}

double CANALDraw::GetCycleRatio(const QString& path) const
{
    if (path.isEmpty())
        return -1.0;
    double ratio = 1.0;
    for (const QChar c : path) {
        const int digit = c.digitValue();
        if (digit < 0 || digit >= ANAL_LINE_COUNT_MAX)
            return -1.0;
        ratio *= m_elements[digit].dRatio;
    }
    return ratio;
}

QString CANALDraw::GetCyclePhase(const QString& path) const
{
    if (path.isEmpty())
        return QString();
    const qsizetype n = path.size();
    std::vector<int> d(size_t(n) + 1, 0);
    for (qsizetype i = 0; i < n; ++i)
        d[size_t(i)] = std::max(0, path[n - 1 - i].digitValue());
    std::vector<long long> c(size_t(n) + 1, 0);
    c[0] = 1;
    for (size_t i = 0; i < size_t(n); ++i) {
        if (d[i] == 4) {
            if (d[i + 1] == 4 || d[i + 1] == 7) {
                ++c[i + 1];
                c[i] = 0;
            } else {
                if (c[i] == 1)
                    ++c[i + 1];
                c[i] += 4;
            }
        } else if (d[i] == 7) {
            if (c[i] == 1) {
                ++c[i + 1];
                c[i] = 0;
            } else {
                c[i] = 7;
            }
        } else {
            c[i] += d[i];
        }
    }
    QString digits;
    for (size_t i = size_t(n) + 1; i-- > 0;)
        digits += QString::number(c[i]);
    // Read back as a number: leading zeros vanish (the text can be longer than an integer).
    const qsizetype first = digits.indexOf(QRegularExpression(QStringLiteral("[^0]")));
    return first < 0 ? QStringLiteral("0") : digits.mid(first);
}
