/*
 * Measures a clip in one pass over its samples, gathering peak, sums and neighbour steps, then
 * turns the totals into levels and means.
 */
#include "Analysis.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

double ToDb(double amplitude) { return amplitude > 0 ? 20.0 * std::log10(amplitude) : -200.0; }

WaveStats Analyse(const Signal& signal) {
    WaveStats stats;
    const auto& x = signal.samples;
    stats.seconds = signal.Seconds();
    // An empty clip keeps the defaults, as the code below divides by the sample count and reads
    // both ends.
    if (x.empty()) return stats;
    double peak = 0, sumSquares = 0, sum = 0, stepSquares = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        peak = std::max(peak, static_cast<double>(std::fabs(x[i])));
        sumSquares += static_cast<double>(x[i]) * x[i];
        sum += x[i];
        if (i > 0) {
            const double step = std::fabs(static_cast<double>(x[i]) - x[i - 1]);
            stats.largestStep = std::max(stats.largestStep, step);
            stepSquares += step * step;
        }
    }
    const double n = static_cast<double>(x.size());
    stats.peakDb = ToDb(peak);
    stats.rmsDb = ToDb(std::sqrt(sumSquares / n));
    stats.dcOffset = sum / n;
    stats.first = x.front();
    stats.last = x.back();
    stats.typicalStep = x.size() > 1 ? std::sqrt(stepSquares / (n - 1)) : 0;
    stats.seamStep = std::fabs(static_cast<double>(x.front()) - x.back());
    return stats;
}

}  // namespace soundgen
