#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/tween/ease.h"

// The rules of a trip between two towns of the map: the way it takes, how long each part of it lasts, and how the
// vehicle speeds up, cruises, slows down and leans. Everything here is plain data in the map's own units.
namespace morvane::meta {

enum class TypeVehicle { Bus, Car, Plane, Ship, Locomotive, Train, CarRed };

namespace path {

// The sum of the steps' lengths; 0 for fewer than two points.
float Distance(std::span<const Vec2> path);
// Degrees, counter-clockwise from the x axis.
float GetAngle(Vec2 start, Vec2 finish);
// The middle of the chord moved sideways by `deviation`: a quarter turn left of the way when `isLeft`, else right.
Vec2 PointCenterOffset(bool isLeft, Vec2 start, Vec2 finish, float deviation);
// One piece of a way: [start,] [bow point,] finish. The bow lies the chord's length times `deviation` off its middle,
// above a level chord for a positive deviation whichever way the chord runs.
std::vector<Vec2> GetPositions(Vec2 start, Vec2 finish, bool isAddCenter, float deviation, bool isAddStartPosition);
// A smooth curve through the points, `numberOfPoints` to each piece between two of them, joints repeated.
std::vector<Vec2> TransformToCubicBezierCurve(std::span<const Vec2> positions, int numberOfPoints);

}  // namespace path

// How the vehicle's size, or the map's zoom, changes at the start and the end of a trip.
struct InfoElementSetting {
  float defaultScale = 1;
  float toScale = 1;
  float distanceStartScale = 0;
  float scaleDurationStartScale = 1;
  float distanceFinishScale = 0;
  float scaleDurationFinishScale = 1;

  // Worked out for each trip.
  float ToScale = 1;
  float StartDuration = 0;
  float CenterDuration = 0;
  float FinishDuration = 0;
  float StartDistance = 0;
  float CenterDistance = 0;
  float FinishDistance = 0;
};

struct PathSettingsMap;

// A way between two towns with its timing. The first block is authored; the second is worked out by ReInit.
struct InfoPath {
  bool isCommon = false;
  TypeVehicle typeVehicle = TypeVehicle::Plane;
  bool isShowSkip = true;
  bool isOverrideSpeed = false;
  float speed = 100;
  float speedMoreOrEqualMinDistance = 100;
  InfoElementSetting transportInfoElementSetting;
  InfoElementSetting mapInfoElementSetting;
  float minDistanceForOverrideInfoSetting = 1e9f;
  InfoElementSetting transportMoreOrEqualMinDistanceInfoElementSetting;
  InfoElementSetting mapMoreOrEqualMinDistanceInfoElementSetting;
  float stepTimeSimulateMotion = 1;
  bool isZSimulateMotion = false;
  float stepZSimulateMotion = 0;
  bool isYSimulateMotion = false;
  float stepYSimulateMotion = 0;
  float minDistanceForDivideToParts = 1e9f;
  bool isRandomSide = false;
  Vec2 minMaxXRotate{};
  float distanceXRotate = 0;

  std::vector<Vec2> AllPath;
  float Distance = 0;
  float Duration = 0;
  Curve ModelRotateXAnimationCurve;
  Curve MovingAnimationCurve;
  float AtTimeMoving = 0;

  // A long common way has settings of its own.
  bool IsOverrideInfoSetting() const { return isCommon && Distance >= minDistanceForOverrideInfoSetting; }
  float Speed() const { return IsOverrideInfoSetting() ? speedMoreOrEqualMinDistance : speed; }
  InfoElementSetting& TransportInfoElementSetting() {
    return IsOverrideInfoSetting() ? transportMoreOrEqualMinDistanceInfoElementSetting : transportInfoElementSetting;
  }
  InfoElementSetting& MapInfoElementSetting() {
    return IsOverrideInfoSetting() ? mapMoreOrEqualMinDistanceInfoElementSetting : mapInfoElementSetting;
  }
  bool IsSimulationMotionActivity() const {
    return isZSimulateMotion || isYSimulateMotion || typeVehicle == TypeVehicle::Plane;
  }
  bool IsActivityXRotate() const { return typeVehicle == TypeVehicle::Plane; }

  // Takes the way and works out everything else.
  void ReInit(std::vector<Vec2> path, const PathSettingsMap& map);
  // Seconds for this much of the way.
  float GetDuration(const PathSettingsMap& map, float distance) const;

 private:
  void ReInitTransportSetting(const PathSettingsMap& map);
  void ReInitMapSetting(const PathSettingsMap& map);
  void GenerateMovingAnimationCurve(const PathSettingsMap& map, float startDistance, float finishDistance);
  Curve GetModelRotateXAnimationCurve(const PathSettingsMap& map);
  float GetDurationForModelRotateXAnimationCurve(const PathSettingsMap& map, float walked, float length);
};

// One piece of an authored way. Ends are indices into the chain [start, way points..., finish].
struct PathBetweenTwoPoints {
  int start = 0;
  int finish = 0;
  float coefficientDeviation = 0;
};

// A way that the map's authors laid out between two towns, or the common one for every other pair.
struct PathSetting {
  // Offsets of the way points from the start town.
  std::vector<Vec2> pointOffsets;
  std::vector<PathBetweenTwoPoints> pathBetweenTwoPointsList;
  InfoPath infoPath;
  std::vector<Vec2> SimplePath;

  static constexpr int NumberOfPoints = 20;

  void ReGenerateSimplePath(Vec2 start, Vec2 finish);

 private:
  void UpdatePathBetweenTwoPointsList();
  std::vector<Vec2> GetLocalPositions(Vec2 start, Vec2 finish);
};

// Every way of the map, and the tables by vehicle that they share.
struct PathSettingsMap {
  // Keyed "<start town>:<finish town>".
  std::map<std::string, PathSetting> pathSettings;
  PathSetting commonPathSetting;
  std::map<TypeVehicle, float> speeds;
  std::map<TypeVehicle, Curve> startTransportSpeed;
  std::map<TypeVehicle, Curve> finishTransportSpeed;
  std::map<TypeVehicle, Curve> startTransportScale;
  std::map<TypeVehicle, Curve> finishTransportScale;
  Curve mapStartScale;
  Curve mapFinishScale;

  // The way from one town to another, worked out anew. It stays valid until the next call.
  InfoPath& GetPathSetting(const std::string& startTown, Vec2 start, const std::string& finishTown, Vec2 finish);
};

// The share of a period that bobbing has reached: 0, up to 1 at half the period, and back to 0.
float TriangleWave(float period, float time);

}  // namespace morvane::meta
