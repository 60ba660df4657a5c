/*
 * Builds the table of travel tuning from a handful of constants and the journey's legs.
 * MakePathSettingsMap first fills the speeds and curves kept by vehicle, then the map's zoom
 * curves, the common way and one way for each leg. PathOf gives both kinds of way their base,
 * which Common then adjusts for free trips and long distances. Distances, durations and points are
 * left at their defaults here, since they depend on the actual trip and InfoPath::ReInit works
 * them out.
 */
#include "meta/travel/travel_settings.h"

#include "meta/map/map_data.h"

namespace morvane::meta {
namespace {

// Map units a second. A plane crosses an ocean in a few seconds; a car takes its time over a short drive.
constexpr std::pair<TypeVehicle, float> kSpeeds[] = {
    {TypeVehicle::Bus, 70},         {TypeVehicle::Car, 80},    {TypeVehicle::Plane, 430}, {TypeVehicle::Ship, 90},
    {TypeVehicle::Locomotive, 120}, {TypeVehicle::Train, 130}, {TypeVehicle::CarRed, 85},
};

// The map at rest is zoomed in on the towns; during a long trip it pulls back to show the way.
constexpr float kMapAtRest = 3;
constexpr float kMapOnTheWay = 0.55f;
constexpr float kMapOnALongWay = 0.32f;
constexpr float kLongWay = 2200;

// Samples the ease at 17 evenly spaced keys. Tangents come in a second pass because each needs the
// key after it. An inner key takes the slope between its neighbours: for InQuad at 0.5 that is
// (0.3164 - 0.1914) / 0.125 = 1. The end keys use their single neighbour, so the time difference
// is never zero.
Curve EaseCurve(Ease ease) {
  Curve curve;
  constexpr int kSamples = 16;
  for (int i = 0; i <= kSamples; ++i) {
    const float t = static_cast<float>(i) / kSamples;
    curve.keys.push_back({.time = t, .value = Evaluate(ease, t)});
  }
  for (size_t i = 0; i < curve.keys.size(); ++i) {
    const auto& before = curve.keys[i == 0 ? 0 : i - 1];
    const auto& after = curve.keys[std::min(i + 1, curve.keys.size() - 1)];
    curve.keys[i].inTangent = curve.keys[i].outTangent = (after.value - before.value) / (after.time - before.time);
  }
  return curve;
}

// Speeding up over a quadratic and taking twice the time of cruising: the speed at the end of the start is the
// cruising speed, so the vehicle never jerks.
InfoElementSetting Transport(float size, float phase) {
  return {.defaultScale = 0,
          .toScale = size,
          .distanceStartScale = phase,
          .scaleDurationStartScale = 2,
          .distanceFinishScale = phase,
          .scaleDurationFinishScale = 2};
}

InfoElementSetting Map(float onTheWay, float phase) {
  return {.defaultScale = kMapAtRest,
          .toScale = onTheWay,
          .distanceStartScale = phase,
          .scaleDurationStartScale = 1.2f,
          .distanceFinishScale = phase,
          .scaleDurationFinishScale = 1.2f};
}

InfoPath PathOf(TypeVehicle vehicle) {
  const bool flies = vehicle == TypeVehicle::Plane;
  // Designated initializers must follow the order of InfoPath's fields; whatever is not named
  // keeps its default.
  InfoPath info{.typeVehicle = vehicle,
                .transportInfoElementSetting = Transport(flies ? 1.15f : 1, flies ? 260 : 40),
                .mapInfoElementSetting = Map(kMapOnTheWay, flies ? 500 : 120),
                .stepTimeSimulateMotion = flies                          ? 1.6f
                                          : vehicle == TypeVehicle::Ship ? 1.2f
                                                                         : 0.35f,
                .isYSimulateMotion = true,
                .stepYSimulateMotion = vehicle == TypeVehicle::Ship ? 0.08f : 0.05f,
                .minMaxXRotate = {32, -32},
                .distanceXRotate = 1.5f};
  return info;
}

PathSetting Common() {
  PathSetting setting;
  setting.infoPath = PathOf(TypeVehicle::Plane);
  // Without this flag IsOverrideInfoSetting is false at any distance, and the long-way values
  // below go unused.
  setting.infoPath.isCommon = true;
  setting.infoPath.speedMoreOrEqualMinDistance = 600;
  setting.infoPath.speed = 430;
  // The bound is inclusive: a way of exactly 2200 units already takes the long settings.
  setting.infoPath.minDistanceForOverrideInfoSetting = kLongWay;
  setting.infoPath.transportMoreOrEqualMinDistanceInfoElementSetting = Transport(1.25f, 400);
  setting.infoPath.mapMoreOrEqualMinDistanceInfoElementSetting = Map(kMapOnALongWay, 800);
  setting.infoPath.minDistanceForDivideToParts = 1600;
  setting.infoPath.isRandomSide = true;
  // A chord of 1000 units bows 140 off its middle.
  setting.pathBetweenTwoPointsList = {{.coefficientDeviation = 0.14f}};
  return setting;
}

}  // namespace

PathSettingsMap MakePathSettingsMap(const MapData& data) {
  PathSettingsMap map;
  // A new vehicle type needs a row in kSpeeds, or it gets neither a speed nor curves.
  for (const auto& [vehicle, speed] : kSpeeds) {
    map.speeds[vehicle] = speed;
    map.startTransportSpeed[vehicle] = EaseCurve(Ease::InQuad);
    map.finishTransportSpeed[vehicle] = EaseCurve(Ease::OutQuad);
    map.startTransportScale[vehicle] = EaseCurve(Ease::OutBack);
    map.finishTransportScale[vehicle] = EaseCurve(Ease::InBack);
  }
  map.mapStartScale = EaseCurve(Ease::InOutSine);
  map.mapFinishScale = EaseCurve(Ease::InOutSine);
  map.commonPathSetting = Common();
  for (const Leg& leg : data.legs) {
    // The key has a direction, so the way back needs a leg of its own. If two legs join the same
    // towns in the same order, the later one wins.
    PathSetting& setting = map.pathSettings[leg.from + ":" + leg.to];
    setting.infoPath = PathOf(leg.vehicle);
    // With no way points the chain is just the two towns, hence indices 0 and 1.
    setting.pathBetweenTwoPointsList = {{.start = 0, .finish = 1, .coefficientDeviation = leg.deviation}};
  }
  return map;
}

}  // namespace morvane::meta
