#pragma once

namespace morvane::frame {
class Town;
}

namespace morvane::puzzle {

// What the way from a won level to the next needs to know. Most of it is no longer true once the progress has moved on.
struct LevelResult {
  // Takes what there is to know about the town's current level, before it is passed.
  LevelResult(frame::Town& town, int countWords);

  // Takes the rest, after it was passed. When the grand tour moves on, this draws its next town.
  void NoteNextTown();

  int idCountry;
  int currentLocalLevel;
  int countLevel;
  int countWords;
  bool isLastLevel;
  bool isLastTownInCountry;
  bool isGrandCruise;
  bool firstGameTown;
  // Whether a flight follows, and between which towns of the game countries.
  bool isFlyAir;
  frame::Town* lastTown;
  frame::Town* nextTown = nullptr;
  bool isNextGrandCruise = false;
  bool isChangeTownInGrandTour = false;
};

}  // namespace morvane::puzzle
