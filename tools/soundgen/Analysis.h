#pragma once
// Measurements that stand in for listening: level, loudness, offset and steps between samples.
#include "Signal.h"

namespace soundgen {

struct WaveStats {
    double seconds = 0;
    double peakDb = -200;  // highest |sample|, dBFS
    double rmsDb = -200;   // root mean square, dBFS
    double dcOffset = 0;   // mean sample
    float first = 0, last = 0;
    double largestStep = 0;  // largest |x[i] − x[i−1]| inside the clip
    double typicalStep = 0;  // root mean square of those steps
    double seamStep = 0;     // |x[0] − x[n−1]|: the step heard when the clip loops
};

WaveStats Analyse(const Signal& signal);
double ToDb(double amplitude);

}  // namespace soundgen
