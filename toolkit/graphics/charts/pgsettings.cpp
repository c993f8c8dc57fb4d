// The setters of titles and axes: each corrects or ignores a value out of its range, silently.
#include <algorithm>

#include "toolkit/graphics/charts/pgstate.h"

namespace {

// Stores the settings of titles and axes in PgState and draws nothing, so a setting counts for
// what is drawn afterwards. Positions are held within 0..1, and sizes and gaps at 0 or above. The
// x and y forms of a setter mostly share a helper and differ in the axis number or array they
// pass.
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

void axisValue(vl::Array1<PgAxisPosition, 2>& positions, int side, std::optional<float> value) {
    // Any other side would index outside the two entries.
    if (side != 1 && side != 2) return;
    positions(side) = value ? PgAxisPosition{true, *value} : PgAxisPosition{};
}

void tickValues(int axis, std::optional<std::span<const float>> values, int count) {
    PgStateType& p = PgState;
    // The count is stored even without values, so a positive count alone puts the values stored
    // earlier back in use.
    p.explicitCount(axis) = count;
    if (count <= 0 || !values) return;
    // Only what the caller passed is copied: a count above it keeps the smaller array, and the
    // scales use the values stored.
    std::vector<float>& v = p.tickValues(axis);
    v.assign(values->begin(), values->begin() + std::min<std::size_t>(values->size(), static_cast<std::size_t>(count)));
    // Sorted here because the state promises ascending tick values; the caller may pass any order.
    std::sort(v.begin(), v.end());
}

void numberAngle(int axis, float tickAngle, float textAngle) {
    // The tick angle is kept in radians, the text angle in degrees.
    PgState.tickAngle(axis) = tickAngle * 0.01745329f;
    PgState.numberAngle(axis) = textAngle;
}

}  // namespace

void IPgTitlePos(float position) { PgState.titlePos = clamp01(position); }
void IPgXTitlePos(float position) { PgState.xTitlePos = clamp01(position); }
void IPgYTitlePos(float position) { PgState.yTitlePos = clamp01(position); }

void IPgXAxisValue(int side, std::optional<float> value) { axisValue(PgState.xAxisAt, side, value); }
void IPgYAxisValue(int side, std::optional<float> value) { axisValue(PgState.yAxisAt, side, value); }

void IPgXTickSize(float size) { PgState.tickSize(1) = std::max(size, 0.0f); }
void IPgYTickSize(float size) { PgState.tickSize(2) = std::max(size, 0.0f); }

// Only the upper end is limited; a negative value passes and means automatic decimals.
void IPgAxisDecimals(int decimals) { PgState.decimals = std::min(decimals, 9); }

void IPgXTickValues(std::optional<std::span<const float>> values, int count) { tickValues(1, values, count); }
void IPgYTickValues(std::optional<std::span<const float>> values, int count) { tickValues(2, values, count); }

void IPgXNumberAngle(float tickAngle, float textAngle) { numberAngle(1, tickAngle, textAngle); }
void IPgYNumberAngle(float tickAngle, float textAngle) { numberAngle(2, tickAngle, textAngle); }

void IPgXNumberPos(float fraction) { PgState.xNumberPos = clamp01(fraction); }
void IPgYNumberGap(float gap) { PgState.yNumberGap = std::max(gap, 0.0f); }
