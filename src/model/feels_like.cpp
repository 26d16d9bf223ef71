// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/feels_like.hpp"

#include <cmath>

namespace skerrow {

namespace {

// Chooses between heat index, wind chill and plain air temperature, and calculates the first two.
// The formulas work in °F and mph, so feelsLike converts its metric inputs, picks a model by
// temperature, and converts the result back to °C.
constexpr double kHeatIndexFrom = 80.0;    // °F
constexpr double kWindChillUpTo = 50.0;    // °F
constexpr double kWindChillAbove = 3.0;    // mph
constexpr double kMilesPerHourPerMetrePerSecond = 2.2369362921;

double toFahrenheit(double celsius) { return celsius * 9.0 / 5.0 + 32.0; }
double toCelsius(double fahrenheit) { return (fahrenheit - 32.0) * 5.0 / 9.0; }

}  // namespace

double heatIndexF(double temperatureF, double relativeHumidity) {
    const double t = temperatureF;
    const double rh = relativeHumidity;
    const double simple = 0.5 * (t + 61.0 + (t - 68.0) * 1.2 + rh * 0.094);
    // At 80 °F and 40 % the simple form gives 79.58 and the mean 79.79, so 79.58 is returned; at
    // 50 % the mean is 80.025 and the regression takes over.
    if ((simple + t) / 2.0 < kHeatIndexFrom) {
        return simple;
    }
    double index = -42.379 + 2.04901523 * t + 10.14333127 * rh - 0.22475541 * t * rh -
                   0.00683783 * t * t - 0.05481717 * rh * rh + 0.00122874 * t * t * rh +
                   0.00085282 * t * rh * rh - 0.00000199 * t * t * rh * rh;
    if (rh < 13.0 && t >= 80.0 && t <= 112.0) {
        // The temperature limits keep |t - 95| at 17 or less, so the root never gets a negative
        // argument.
        index -= ((13.0 - rh) / 4.0) * std::sqrt((17.0 - std::fabs(t - 95.0)) / 17.0);
    } else if (rh > 85.0 && t >= 80.0 && t <= 87.0) {
        index += ((rh - 85.0) / 10.0) * ((87.0 - t) / 5.0);
    }
    return index;
}

double windChillF(double temperatureF, double windMph) {
    const double v = std::pow(windMph, 0.16);
    return 35.74 + 0.6215 * temperatureF - 35.75 * v + 0.4275 * temperatureF * v;
}

std::optional<FeelsLike> feelsLike(std::optional<double> celsius, std::optional<double> relativeHumidity,
                                   std::optional<double> windMetresPerSecond) {
    if (!celsius || !std::isfinite(*celsius)) {
        return std::nullopt;
    }
    const double t = toFahrenheit(*celsius);
    const bool humidity = relativeHumidity && *relativeHumidity >= 0 && *relativeHumidity <= 100;
    // NaN already fails the comparison with zero; isfinite is there for infinity.
    const bool wind = windMetresPerSecond && *windMetresPerSecond >= 0 && std::isfinite(*windMetresPerSecond);
    if (t >= kHeatIndexFrom && humidity) {
        return FeelsLike{toCelsius(heatIndexF(t, *relativeHumidity)), FeelsLikeModel::HeatIndex};
    }
    if (t <= kWindChillUpTo && wind) {
        const double mph = *windMetresPerSecond * kMilesPerHourPerMetrePerSecond;
        // A wind of 1.3 m/s is about 2.9 mph and falls through to the air temperature; 1.4 m/s is
        // about 3.1 mph and gets a wind chill.
        if (mph > kWindChillAbove) {
            return FeelsLike{toCelsius(windChillF(t, mph)), FeelsLikeModel::WindChill};
        }
    }
    // Also reached when the humidity or wind a model needs is missing. The input is returned
    // directly, without rounding from a trip through °F.
    return FeelsLike{*celsius, FeelsLikeModel::Air};
}

}  // namespace skerrow
