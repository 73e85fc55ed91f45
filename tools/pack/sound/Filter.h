#pragma once

#include <numbers>

namespace hexfront::pack {

/// A two-pole state-variable filter. Unlike a plain biquad it stays calm while its cut-off is swept.
class Filter {
public:
    /// The resonance at which the pass band is flat.
    static constexpr double kFlat = 1 / std::numbers::sqrt2;

    /// The input split three ways; the parts add up to it again.
    struct Bands {
        double low;
        double band;
        double high;
    };

    void Tune(double hertz, double resonance, int rate);
    Bands Pass(double input);

private:
    double m_gain = 0;
    double m_damping = 0;
    double m_band = 0;
    double m_low = 0;
};

}  // namespace hexfront::pack
