#pragma once

namespace skerrow {

// NWS heat index in °F (Rothfusz regression with its two adjustments; the simple form below 80 °F).
double heatIndexF(double temperatureF, double relativeHumidity);

}  // namespace skerrow
