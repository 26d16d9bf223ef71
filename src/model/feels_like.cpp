#include "model/feels_like.hpp"

#include <cmath>

namespace skerrow {

// The US National Weather Service's procedure (NWS Technical Attachment SR 90-23 and the
// Weather Prediction Center's heat index page): Steadman's simple form first; where its
// average with the temperature reaches 80 °F, the Rothfusz regression, corrected for very
// dry air between 80 and 112 °F and for very humid air between 80 and 87 °F.
double heatIndexF(double temperatureF, double relativeHumidity) {
    const double t = temperatureF;
    const double rh = relativeHumidity;
    const double simple = 0.5 * (t + 61.0 + (t - 68.0) * 1.2 + rh * 0.094);
    if ((simple + t) / 2.0 < 80.0) {
        return simple;
    }
    double index = -42.379 + 2.04901523 * t + 10.14333127 * rh - 0.22475541 * t * rh -
                   0.00683783 * t * t - 0.05481717 * rh * rh + 0.00122874 * t * t * rh +
                   0.00085282 * t * rh * rh - 0.00000199 * t * t * rh * rh;
    if (rh < 13.0 && t >= 80.0 && t <= 112.0) {
        index -= (13.0 - rh) / 4.0 * std::sqrt((17.0 - std::fabs(t - 95.0)) / 17.0);
    } else if (rh > 85.0 && t >= 80.0 && t <= 87.0) {
        index += (rh - 85.0) / 10.0 * (87.0 - t) / 5.0;
    }
    return index;
}

}  // namespace skerrow
