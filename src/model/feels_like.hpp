// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace skerrow {

// How warm or cold the air feels, by the US National Weather Service's published models.

// NWS heat index in °F (Rothfusz regression with its two adjustments; the simple form below 80 °F).
// The simple form 0.5 · (T + 61 + (T − 68) · 1.2 + RH · 0.094) is taken first; when its mean
// with T reaches 80 °F the regression is used instead, less ((13 − RH) / 4) · √((17 − |T − 95|) / 17)
// when RH < 13 % and 80 ≤ T ≤ 112 °F, plus ((RH − 85) / 10) · ((87 − T) / 5) when RH > 85 %
// and 80 ≤ T ≤ 87 °F. Relative humidity in percent (0 to 100).
double heatIndexF(double temperatureF, double relativeHumidity);

// NWS / Environment Canada wind chill (2001) in °F:
// 35.74 + 0.6215 T − 35.75 V^0.16 + 0.4275 T V^0.16, T in °F, V the wind at 10 m in mph.
// Defined for T ≤ 50 °F and V > 3 mph; the formula is applied as given outside that range.
double windChillF(double temperatureF, double windMph);

// Which model the feels-like figure comes from.
enum class FeelsLikeModel { Air, HeatIndex, WindChill };

struct FeelsLike {
    double celsius = 0;
    FeelsLikeModel model = FeelsLikeModel::Air;
};

// The apparent temperature of an observation: the heat index from 80 °F up (needs the
// humidity), the wind chill from 50 °F down with more than 3 mph of wind (needs the wind),
// otherwise the air temperature itself. Inputs in °C, percent and m/s; nullopt without a
// temperature. A humidity outside 0...100 or a negative wind counts as missing.
std::optional<FeelsLike> feelsLike(std::optional<double> celsius, std::optional<double> relativeHumidity,
                                   std::optional<double> windMetresPerSecond);

}  // namespace skerrow
