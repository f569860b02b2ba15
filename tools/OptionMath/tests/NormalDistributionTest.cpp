// The normal distribution against the C library's erfc, the density, and the bivariate
// distribution against SciPy.
#include "OptionMath/OptionMath.h"

#include "ExternalTool.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>

namespace {

TEST(NormalDistribution, TheApproximationFollowsErfcAndEndsAtSix)
{
    for (double x = -5.9; x < 6; x += 0.37)
        EXPECT_NEAR(N(x), 0.5 * std::erfc(-x / std::sqrt(2.0)), 1e-7) << x;
    EXPECT_EQ(N(7), 1.0);
    EXPECT_EQ(N(-7), 0.0);
    EXPECT_NEAR(N(0), 0.5, 1e-7);
    EXPECT_NEAR(n(0), 1 / std::sqrt(2 * M_PI), 1e-15);
    EXPECT_NEAR(n(1.3), std::exp(-0.845) / std::sqrt(2 * M_PI), 1e-15);
    // With a mean and deviation: the standard density moved and scaled.
    EXPECT_NEAR(n(7, 5, 2), n(1) / 2, 1e-15);
}

TEST(NormalDistribution, TheBivariateDistributionMatchesSciPy)
{
    QStringList points;
    QStringList cases;
    for (double a : {-2.0, -0.5, 0.0, 0.7, 1.9}) {
        for (double b : {-1.2, 0.0, 0.4, 2.5}) {
            for (double rho : {-0.8, -0.3, 0.0, 0.5, 0.9}) {
                points << QStringLiteral("(%1,%2,%3)").arg(a).arg(b).arg(rho);
                cases << QString::number(N(a, b, rho), 'g', 17);
            }
        }
    }
    const QString script = QStringLiteral(
                               "from scipy.stats import multivariate_normal\n"
                               "for a, b, r in [%1]:\n"
                               "    print(repr(float(multivariate_normal(mean=[0, 0], cov=[[1, r], [r, 1]]).cdf([a, b]))))\n")
                               .arg(points.join(u','));
    const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON3), {QStringLiteral("-c"), script});
    ASSERT_TRUE(run.ok()) << "python3 with scipy is needed: " << run.err.toStdString();
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), cases.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        EXPECT_NEAR(cases[i].toDouble(), lines[i].toDouble(), 2e-5) << points[i].toStdString();
    // A not-a-number argument is a case none of the rules covers.
    EXPECT_EQ(N(std::nan(""), 0.5, 0.2), -99.9);
}

} // namespace
