/*
 * Turns two towns into a smooth route and the timing of a trip along it. GetPathSetting picks the
 * setting for the pair, which lays out a few points and rounds them into a curve; ReInit then
 * measures that curve and derives the durations, the moving curve and the plane's lean. The result
 * lives inside the PathSettingsMap and is rewritten by the next request that uses the same
 * setting, and pairs without a setting of their own share the common one.
 */
#include "meta/travel/travel_path.h"

#include <algorithm>

#include "engine/util/random.h"

namespace morvane::meta {
namespace path {

float Distance(std::span<const Vec2> path) {
  float sum = 0;
  for (size_t i = 1; i < path.size(); ++i) sum += glm::distance(path[i - 1], path[i]);
  return sum;
}

// In degrees from -180 to 180, with 0 pointing along positive x. Two equal points give 0.
float GetAngle(Vec2 start, Vec2 finish) { return Degrees(std::atan2(finish.y - start.y, finish.x - start.x)); }

// Moves the middle of the line sideways, at right angles to it: from (0, 0) to (10, 0), left, with
// a deviation of 2 gives (5, 2). Equal points return early, since a vector of no length cannot be
// normalized.
Vec2 PointCenterOffset(bool isLeft, Vec2 start, Vec2 finish, float deviation) {
  const Vec2 middle = (start + finish) / 2.f;
  const Vec2 chord = finish - start;
  if (glm::length(chord) <= 0) return middle;
  const Vec2 u = glm::normalize(chord);
  return middle + (isLeft ? Vec2(-u.y, u.x) : Vec2(u.y, -u.x)) * deviation;
}

std::vector<Vec2> GetPositions(Vec2 start, Vec2 finish, bool isAddCenter, float deviation, bool isAddStartPosition) {
  std::vector<Vec2> points;
  if (isAddStartPosition) points.push_back(start);
  if (isAddCenter) {
    // The deviation is a share of the distance. Choosing the side by the direction along x makes a
    // positive value bow towards greater y whether the way goes right or left.
    points.push_back(PointCenterOffset(start.x < finish.x, start, finish, glm::distance(start, finish) * deviation));
  }
  points.push_back(finish);
  return points;
}

// Joins the points by cubic curves that pass through each of them. An inner point's handle is a
// fifth of the line between its neighbours, so neighbours 10 apart give a handle of 2; the first
// and last points have none. Fewer than two points give an empty curve.
std::vector<Vec2> TransformToCubicBezierCurve(std::span<const Vec2> p, int numberOfPoints) {
  std::vector<Vec2> curve;
  const size_t n = p.size();
  if (n < 2) return curve;
  // At an inner point the curve runs parallel to the line between its neighbours.
  const auto handle = [&](size_t i) {
    const Vec2 across = p[i + 1] - p[i - 1];
    const float length = glm::length(across);
    return length > 0 ? across / length * (length / 5) : Vec2{};
  };
  // At least two steps, because the share below divides by steps - 1.
  const int steps = std::max(numberOfPoints, 2);
  for (size_t i = 0; i + 1 < n; ++i) {
    const Vec2 a = p[i];
    const Vec2 d = p[i + 1];
    const Vec2 b = i == 0 ? a : a + handle(i);
    const Vec2 c = i + 2 == n ? d : d - handle(i + 1);
    // Each piece includes both its ends, so an inner point appears twice: three points at 10 steps
    // give 20 points. The doubled point adds nothing to the length.
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / (steps - 1);
      const float u = 1 - t;
      curve.push_back(u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d);
    }
  }
  return curve;
}

}  // namespace path

namespace {

constexpr int kKeysPerPhase = 11;

// The smaller two of ds and df, when the way is too short for both: by what they are scaled.
float ShareOfShortWay(float distance, float start, float finish) {
  // With 60 to go and 50 and 70 wanted, the share is 0.5, and the phases shrink to 25 and 35.
  return start + finish > 0 && distance < start + finish ? distance / (start + finish) : 1;
}

float Overlap(float a1, float b1, float a2, float b2) { return std::max(0.f, std::min(b1, b2) - std::max(a1, a2)); }

// Keys of `source`, sampled at tenths, placed onto the spans given.
void CopyAnimationCurve(std::vector<Curve::Key>& keys, Vec2 times, Vec2 values, const Curve& source) {
  for (int k = 0; k < kKeysPerPhase; ++k) {
    const float share = static_cast<float>(k) / (kKeysPerPhase - 1);
    // The source may end at any time, so its own end time is stretched onto the span. The value it
    // gives then runs between the two target values.
    const float sample = source.Evaluate(share * source.EndTime());
    keys.push_back({.time = std::lerp(times.x, times.y, share), .value = std::lerp(values.x, values.y, sample)});
  }
}

// Tangents from the neighbours, so that the vehicle keeps its speed through every key rather than pausing at each.
void SmoothTangents(std::vector<Curve::Key>& keys) {
  for (size_t i = 0; i < keys.size(); ++i) {
    // The first and last keys stand in for their missing neighbour, which gives them a one-sided
    // slope. A span of no time gives slope 0 rather than a division by zero.
    const Curve::Key& before = keys[i == 0 ? 0 : i - 1];
    const Curve::Key& after = keys[std::min(i + 1, keys.size() - 1)];
    const float span = after.time - before.time;
    const float slope = span > 0 ? (after.value - before.value) / span : 0;
    keys[i].inTangent = keys[i].outTangent = slope;
  }
}

const Curve* Find(const std::map<TypeVehicle, Curve>& curves, TypeVehicle type) {
  const auto found = curves.find(type);
  return found == curves.end() ? nullptr : &found->second;
}

}  // namespace

// The speed set for the kind of vehicle wins unless the path overrides it; a kind without an entry
// uses the path's own. A speed of 0 or less gives no duration.
float InfoPath::GetDuration(const PathSettingsMap& map, float distance) const {
  float velocity = Speed();
  if (!isOverrideSpeed) {
    if (const auto found = map.speeds.find(typeVehicle); found != map.speeds.end()) velocity = found->second;
  }
  return velocity > 0 ? distance / velocity : 0;
}

// The order matters: both settings need Distance, and the lean curve needs the phase distances
// that ReInitTransportSetting works out.
void InfoPath::ReInit(std::vector<Vec2> path, const PathSettingsMap& map) {
  AllPath = std::move(path);
  Distance = path::Distance(AllPath);
  AtTimeMoving = 0;
  ReInitTransportSetting(map);
  ReInitMapSetting(map);
  ModelRotateXAnimationCurve = IsActivityXRotate() ? GetModelRotateXAnimationCurve(map) : Curve{};
}

// Splits the way into a start, a centre and a finish. For a way of 100 with phases of 20 each,
// speed 10 and both duration scales at 2, the times are 4, 6 and 4, so Duration is 14. The
// configured distances are left untouched, so the next trip starts from them again.
void InfoPath::ReInitTransportSetting(const PathSettingsMap& map) {
  InfoElementSetting& e = TransportInfoElementSetting();
  const float share = ShareOfShortWay(Distance, e.distanceStartScale, e.distanceFinishScale);
  const float ds = e.distanceStartScale * share;
  const float df = e.distanceFinishScale * share;
  e.ToScale = e.toScale;
  e.StartDistance = ds;
  e.FinishDistance = df;
  e.CenterDistance = std::max(0.f, Distance - (ds + df));
  e.CenterDuration = GetDuration(map, e.CenterDistance);
  e.StartDuration = GetDuration(map, ds) * e.scaleDurationStartScale;
  e.FinishDuration = GetDuration(map, df) * e.scaleDurationFinishScale;
  Duration = e.StartDuration + e.CenterDuration + e.FinishDuration;
  GenerateMovingAnimationCurve(map, ds, df);
}

void InfoPath::ReInitMapSetting(const PathSettingsMap& map) {
  InfoElementSetting& m = MapInfoElementSetting();
  const float share = ShareOfShortWay(Distance, m.distanceStartScale, m.distanceFinishScale);
  const float ds = m.distanceStartScale * share;
  const float df = m.distanceFinishScale * share;
  // A short way zooms the map out only partly.
  m.ToScale = m.defaultScale - share * (m.defaultScale - m.toScale);
  m.StartDistance = ds;
  m.FinishDistance = df;
  m.CenterDistance = std::max(0.f, Distance - (ds + df));
  m.StartDuration = GetDuration(map, ds) * m.scaleDurationStartScale;
  m.FinishDuration = GetDuration(map, df) * m.scaleDurationFinishScale;
}

// Maps the share of time to the share of the way. In a trip of 4, 6 and 4 seconds over 20, 60 and
// 20, the start keys run to time 0.29 and way 0.2, and the finish keys from time 0.71 and way 0.8.
// The centre gets no keys of its own; the curve simply runs across between the two phases.
void InfoPath::GenerateMovingAnimationCurve(const PathSettingsMap& map, float startDistance, float finishDistance) {
  const InfoElementSetting& e = TransportInfoElementSetting();
  const Curve* start = Find(map.startTransportSpeed, typeVehicle);
  const Curve* finish = Find(map.finishTransportSpeed, typeVehicle);
  MovingAnimationCurve = {};
  // A way without length, or without time, simply ends.
  if (Distance <= 0 || Duration <= 0 || !start || !finish) {
    // A straight line, which is an even speed from start to end.
    MovingAnimationCurve.keys = {{.time = 0, .value = 0, .outTangent = 1}, {.time = 1, .value = 1, .inTangent = 1}};
    return;
  }
  std::vector<Curve::Key> keys;
  CopyAnimationCurve(keys, {0, e.StartDuration / Duration}, {0, startDistance / Distance}, *start);
  CopyAnimationCurve(keys, {1 - e.FinishDuration / Duration, 1}, {1 - finishDistance / Distance, 1}, *finish);
  SmoothTangents(keys);
  MovingAnimationCurve.keys = std::move(keys);
}

// Time for the stretch that begins at `walked`, with each part timed by the phase it lies in. With
// phases of 20, 60 and 20, speed 10 and a start scale of 2, a stretch of 30 from 10 has 10 in the
// start and 20 in the centre: 1 * 2 + 2 = 4 seconds.
float InfoPath::GetDurationForModelRotateXAnimationCurve(const PathSettingsMap& map, float walked, float length) {
  const InfoElementSetting& e = TransportInfoElementSetting();
  const float s = e.StartDistance;
  const float c = e.CenterDistance;
  const float f = e.FinishDistance;
  const float end = walked + length;
  return GetDuration(map, Overlap(walked, end, 0, s)) * e.scaleDurationStartScale +
         GetDuration(map, Overlap(walked, end, s, s + c)) +
         GetDuration(map, Overlap(walked, end, s + c, s + c + f)) * e.scaleDurationFinishScale;
}

// Splits the path into runs that keep to one side of a reference direction, from the first point
// to the third. Each run adds a lean that rises from 0 to its peak halfway and falls back to 0.
// Paths of three points or fewer close no run and give an empty curve.
Curve InfoPath::GetModelRotateXAnimationCurve(const PathSettingsMap& map) {
  Curve curve;
  const std::vector<Vec2>& p = AllPath;
  const size_t n = p.size();
  if (n < 2) return curve;
  const float reference = path::GetAngle(p[0], p[2 < n ? 2 : n - 1]);
  bool side = reference <= path::GetAngle(p[0], p[1]);
  // The first two pieces are counted in here, which is why the loop below starts at the fourth
  // point.
  float length = 2 < n ? glm::distance(p[0], p[2]) : 0;
  float walked = 0;
  float time = 0;
  const auto addRun = [&](bool runSide) {
    const float duration = GetDurationForModelRotateXAnimationCurve(map, walked, length);
    float amplitude = runSide ? minMaxXRotate.x : minMaxXRotate.y;
    if (length < distanceXRotate && distanceXRotate > 0) amplitude *= duration / distanceXRotate;
    curve.keys.push_back({.time = time, .value = 0});
    curve.keys.push_back({.time = time + duration * 0.5f, .value = amplitude});
    curve.keys.push_back({.time = time + duration, .value = 0});
    time += duration;
  };
  for (size_t i = 3; i < n; ++i) {
    const bool sideHere = path::GetAngle(p[i - 1], p[i]) <= reference;
    if (sideHere != side || i == n - 1) {
      addRun(side);
      walked += length;
      length = 0;
    }
    length += glm::distance(p[i - 1], p[i]);
    side = sideHere;
  }
  return curve;
}

// Makes the segments match the number of points: index 0 is the start, the offsets follow from 1,
// and the finish is `last`. Two offsets give 0-1, 1-2 and 2-3. Segments whose ends still match are
// kept, so their deviation is not lost; new ones are straight. A common path has a single segment
// from start to finish.
void PathSetting::UpdatePathBetweenTwoPointsList() {
  const int last = static_cast<int>(pointOffsets.size()) + 1;
  if (infoPath.isCommon) {
    if (pathBetweenTwoPointsList.empty()) pathBetweenTwoPointsList.push_back({});
    pathBetweenTwoPointsList.resize(1);
    pathBetweenTwoPointsList[0].start = 0;
    pathBetweenTwoPointsList[0].finish = last;
    return;
  }
  std::vector<PathBetweenTwoPoints> chain;
  for (int a = 0; a < last; ++a) {
    const auto old = std::ranges::find_if(pathBetweenTwoPointsList,
                                          [a](const auto& s) { return s.start == a && s.finish == a + 1; });
    chain.push_back(old != pathBetweenTwoPointsList.end() ? *old : PathBetweenTwoPoints{a, a + 1, 0});
  }
  pathBetweenTwoPointsList = std::move(chain);
}

std::vector<Vec2> PathSetting::GetLocalPositions(Vec2 start, Vec2 finish) {
  const int last = static_cast<int>(pointOffsets.size()) + 1;
  const auto at = [&](int index) {
    if (index == 0) return start;
    if (index == last) return finish;
    // Offsets count from the start town, not from the point before.
    return start + pointOffsets[index - 1];
  };
  std::vector<Vec2> positions;
  bool first = true;
  for (const PathBetweenTwoPoints& segment : pathBetweenTwoPointsList) {
    const Vec2 s = at(segment.start);
    const Vec2 f = at(segment.finish);
    std::vector<Vec2> piece;
    const float k = segment.coefficientDeviation;
    if (!infoPath.isCommon) {
      // No deviation means no centre point. Only the first segment adds its start, as later ones
      // begin where the one before ended.
      piece = path::GetPositions(s, f, k != 0, k, first);
    } else if (glm::distance(s, f) < infoPath.minDistanceForDivideToParts) {
      piece = path::GetPositions(s, f, true, k, first);
    } else {
      // Far enough for an S: its two halves bow to opposite sides.
      const float side = infoPath.isRandomSide && Random::Shared().Range(0, 2) == 0 ? -k : k;
      const Vec2 middle = (s + f) / 2.f;
      piece = path::GetPositions(s, middle, true, side, first);
      const std::vector<Vec2> rest = path::GetPositions(middle, f, true, -side, false);
      piece.insert(piece.end(), rest.begin(), rest.end());
    }
    positions.insert(positions.end(), piece.begin(), piece.end());
    first = false;
  }
  return positions;
}

void PathSetting::ReGenerateSimplePath(Vec2 start, Vec2 finish) {
  // The segments come first, because GetLocalPositions uses their indices to reach into the
  // offsets.
  UpdatePathBetweenTwoPointsList();
  const std::vector<Vec2> positions = GetLocalPositions(start, finish);
  SimplePath = path::TransformToCubicBezierCurve(positions, NumberOfPoints);
}

InfoPath& PathSettingsMap::GetPathSetting(const std::string& startTown, Vec2 start, const std::string& finishTown,
                                          Vec2 finish) {
  // The key has a direction: a setting for the way there is not used for the way back, which needs
  // its own or falls to the common one.
  const auto found = pathSettings.find(startTown + ":" + finishTown);
  PathSetting& setting = found != pathSettings.end() ? found->second : commonPathSetting;
  setting.ReGenerateSimplePath(start, finish);
  setting.infoPath.ReInit(setting.SimplePath, *this);
  return setting.infoPath;
}

// Rises from 0 to 1 in the first half of each period and falls back in the second: with a period
// of 2, times 0.5, 1 and 1.5 give 0.5, 1 and 0.5. A period of 0 counts as 1 to keep the division
// valid.
float TriangleWave(float period, float time) {
  const float p = period == 0 ? 1 : period;
  const float r = time - p * std::floor(time / p);
  return (r < p / 2 ? r : p - r) / (p / 2);
}

}  // namespace morvane::meta
