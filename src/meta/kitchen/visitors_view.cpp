/*
 * Runs the stage on which an order's visitor walks in, talks through a bubble, shows its moods and
 * walks out. The stage's ReInit stores the order, leaves only that order's visitor active and
 * gives both to the bubble, so it has to come before the calls that use the current visitor.
 * Walks, moods and lines are built as tweens; the bubble's talk and the walking step repeat on
 * tweens of their own until they are killed.
 */
#include "meta/kitchen/visitors_view.h"

#include <fmt/format.h>

#include "engine/rig/rig.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/util/clock.h"
#include "engine/util/random.h"
#include "frame/localization/localized.h"
#include "presentation/audio/audio_manager.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::meta {
namespace {

using presentation::AudioManager;
using presentation::SoundType;
using AnimationType = VisitorView::AnimationType;

constexpr float kFadeSeconds = 0.3f;
constexpr float kExtraShowSeconds = 0.8f;
constexpr float kStepSeconds = 0.2f;
constexpr float kStepHeight = 5;
constexpr float kLandSeconds = 0.1f;

constexpr std::string_view kHelloKey = "visitor_hello";
constexpr std::string_view kWaitingMoreThanHourKey = "visitor_waiting_more_than_hour";
constexpr std::string_view kWaitingLessThanHourKey = "visitor_waiting_less_than_hour";
constexpr std::string_view kGoodByeCompletedKey = "visitor_goodbye_order_completed";
constexpr std::string_view kGoodByeNotCompletedKey = "visitor_goodbye_order_not_completed";
constexpr std::string_view kSuggestHelloKey = "visitor_suggest_hello";

// Every visitor's moods use the same clips; the rigs differ in their parts.
const std::array<std::vector<VisitorView::Animation>, 4> kMoods{{
    {{"idle", true}},
    {{"happy", false}, {"idle", true}},
    {{"sad", false}, {"sad_idle", true}},
    {{"happy_finish", false}, {"idle", true}},
}};

// Counts UTF-16 units in UTF-8 text: continuation bytes add nothing, and a four-byte character
// adds two. "é" is two bytes and counts 1; an emoji of four bytes counts 2.
int TextUnits(const std::string& text) {
  int units = 0;
  for (const unsigned char byte : text) {
    if ((byte & 0xC0) != 0x80) units += byte >= 0xF0 ? 2 : 1;
  }
  return units;
}

}  // namespace

// The bubble.

void DialogVisitorView::ReInit(const DailyLevelInfo& info, VisitorView& visitor) {
  _dailyLevelInfo = info;
  _visitorView = &visitor;
  GetNode().SetAlpha(0);
}

// The reading time grows with the text from a floor of MinShowSeconds. At 0.05 seconds per letter,
// 20 letters would give 1 + 1.5 = 2.5 seconds.
float DialogVisitorView::Duration(int count) {
  return remote::Config().MvMessageSecondsPerLetter.Value() * static_cast<float>(count) + MinShowSeconds;
}

// `isFirst` matters only while `progressState` is -1. The moods have no lines of their own here:
// pleased borrows the line for plenty of time, sad the one for little.
std::string_view DialogVisitorView::GetKey(bool isFirst, int progressState) const {
  if (progressState == -1) {
    if (isFirst) return kHelloKey;
    // Exactly 3600 seconds left already counts as less than an hour, as does an order past its
    // end.
    const bool moreThanHour = (_dailyLevelInfo.FinishDateTime - Clock::Now()).TotalSeconds() > HourSeconds;
    return moreThanHour ? kWaitingMoreThanHourKey : kWaitingLessThanHourKey;
  }
  return progressState > 0 ? kWaitingMoreThanHourKey : kWaitingLessThanHourKey;
}

std::string DialogVisitorView::GetLanguageText(std::string_view key) const {
  // The conditional makes a temporary string in both cases, and the reference keeps it alive to
  // the end of the method.
  const std::string& addition = _visitorView ? _visitorView->KeyAddition() : std::string();
  const std::string full = addition.empty() ? std::string(key) : fmt::format("{}_{}", key, addition);
  return frame::Localized::Instance().GetLanguageTextArray(full);
}

// The text is set at once, not when the returned tween starts, so a delayed line is already in the
// bubble before it fades in.
Tween DialogVisitorView::ShowAndHideDialog(const std::string& text) {
  bodyText->SetText(text);
  return Timeline(this)
      .Append(tween::Fade(GetNode(), 1, kFadeSeconds))
      .AppendInterval(Duration(TextUnits(text)) + kExtraShowSeconds)
      .Append(tween::Fade(GetNode(), 0, kFadeSeconds));
}

// Repeats by calling itself at the end of its own sequence, after the line has faded out and the
// cooldown has passed. Later rounds pass false and 0, so the hello and the delay come once. The
// key is chosen anew each round, so the waiting line changes when the order drops to its last
// hour.
void DialogVisitorView::Play(bool isFirst, float atPosition, int progressState) {
  const std::string text = GetLanguageText(GetKey(isFirst, progressState));
  _sequence = Timeline(this)
                  .Insert(atPosition, ShowAndHideDialog(text))
                  .AppendInterval(static_cast<float>(remote::Config().MvDailyOrderMessageCoolDown.Value()))
                  .AppendCallback([this, progressState] { Play(false, 0, progressState); });
}

void DialogVisitorView::PlayHello(float atPosition) {
  // One greeting per visitor, in the visitors' order, whatever their own lines are called.
  const std::vector<std::string> lines = frame::Localized::Instance().GetLanguageArray(kSuggestHelloKey);
  // A negative index turns into a huge one here, so it fails the range check below and gives an
  // empty line, like an index past the end.
  const size_t index = static_cast<size_t>(_dailyLevelInfo.IndexVisitor);
  bodyText->SetText(index < lines.size() ? lines[index] : std::string());
  _sequence = Timeline(this).Insert(atPosition, tween::Fade(GetNode(), 1, kFadeSeconds));
}

// The caller gets this tween and it is not kept in `_sequence`, so Stop does not end it.
Tween DialogVisitorView::ShowLastDialog() {
  const bool complete = !_dailyLevelInfo.IsAvailableNextStep();
  return ShowAndHideDialog(GetLanguageText(complete ? kGoodByeCompletedKey : kGoodByeNotCompletedKey));
}

// Killing the sequence also ends the repetition, since the next round starts from its last
// callback. With `isHide` false the bubble stays as opaque as it was at that moment.
void DialogVisitorView::Stop(bool isHide) {
  _sequence.Kill();
  _fade.Kill();
  if (isHide) _fade = tween::Fade(GetNode(), 0, kFadeSeconds);
}

// One visitor.

const std::vector<VisitorView::Animation>& VisitorView::GetAnimationByType(AnimationType animationType) {
  // The enum's order is the order of kMoods, so a new mood needs its row at the same place. A
  // value outside the table gets the idle clips.
  const auto index = static_cast<size_t>(animationType);
  return index < kMoods.size() ? kMoods[index] : kMoods.front();
}

void VisitorView::ReInit(bool isShow, AnimationType animationType) {
  // The step has to end first, or it would go on moving the visitor away from the ground height
  // set next.
  _imitationStepTween.Kill();
  GetNode().SetPosition({isShow ? _showX : kHideForPreShowX, _groundY});
  PlayRandomAnim(animationType);
}

// Plays a single clip of the mood without its voice. For Happy that is either the happy clip once
// or the idle loop, with nothing to follow it.
void VisitorView::PlayRandomAnim(AnimationType animationType) {
  const Animation& animation = Random::Shared().Pick(GetAnimationByType(animationType));
  rig->Play(animation.name, animation.loop ? Rig::Repeat::Loop : Rig::Repeat::Once);
}

SoundType VisitorView::MoodSound(AnimationType animationType) const {
  switch (animationType) {
    case AnimationType::Sad: return _character.sad;
    case AnimationType::Happy: return _character.happy;
    case AnimationType::HappyFinish: return _character.happyFinish;
    case AnimationType::Idle: break;
  }
  return SoundType::Ignore;
}

void VisitorView::SetStateSound(bool state) {
  _isSoundOn = state;
  if (!state) _currentSound.Stop();
}

Tween VisitorView::PlayAnimSequence(AnimationType animationType) {
  Timeline timeline(this);
  // The voice comes with the mood's first clip, and cuts off whatever the visitor said before.
  if (const SoundType voice = MoodSound(animationType); voice != SoundType::Ignore) {
    timeline.AppendCallback([this, voice] {
      // Checked when the callback runs, so switching the sound off also silences a sequence that
      // was built earlier.
      if (!_isSoundOn) return;
      _currentSound.Stop();
      _currentSound = AudioManager::PlaySound(voice, false);
    });
  }
  for (const Animation& animation : GetAnimationByType(animationType)) {
    timeline.AppendCallback(
        [this, animation] { rig->Play(animation.name, animation.loop ? Rig::Repeat::Loop : Rig::Repeat::Once); });
    // Holds each clip for its length before the next starts. Happy thus plays "happy", then
    // "idle", and the tween ends after one length of "idle" while the rig keeps looping it.
    timeline.AppendInterval(rig->ClipLength(animation.name));
  }
  return timeline;
}

// Walking speed is the same both ways, so the time follows the distance. From the usual -136,
// coming in covers 584 units in about 1.58 seconds and leaving covers 856 in about 2.31.
float VisitorView::Duration(bool isToCenter) const {
  const float from = isToCenter ? kHideForPreShowX : _showX;
  const float to = isToCenter ? _showX : kHideForLeaveX;
  return kDurationMove * std::abs(from - to);
}

Tween VisitorView::Show() { return Walk({_showX, _groundY}, true); }

Tween VisitorView::Hide() { return Walk({kHideForLeaveX, _groundY}, false); }

// The timeline moves only x; the bobbing in y runs beside it on its own tween, started here and
// killed on arrival.
Tween VisitorView::Walk(Vec2 target, bool isToCenter) {
  return Timeline(this)
      .AppendCallback([this] { ImitationStep(); })
      .Append(tween::MoveX(GetNode(), target.x, Duration(isToCenter)).SetEase(Ease::Linear))
      .AppendCallback([this, target, isToCenter] {
        _imitationStepTween.Kill();
        // The step may be cut off in mid-air, so the feet are brought back to the ground height.
        // This short move is not part of the walk's timeline, which does not wait for it.
        tween::MoveY(GetNode(), target.y, kLandSeconds);
        if (isToCenter) AudioManager::Play(SoundType::MvSfxCharacterMove);
      });
}

void VisitorView::ImitationStep() {
  _imitationStepTween.Kill();
  // Each round goes 5 up, 5 below and back to this same height, so the endless loop does not
  // drift. One round takes 0.6 seconds, with the footstep heard at its lowest point.
  const float y = GetNode().Position().y;
  _imitationStepTween = Timeline(this)
                            .Append(tween::MoveY(GetNode(), y + kStepHeight, kStepSeconds))
                            .Append(tween::MoveY(GetNode(), y - kStepHeight, kStepSeconds))
                            .AppendCallback([] { AudioManager::Play(SoundType::MvSfxCharacterMove); })
                            .Append(tween::MoveY(GetNode(), y, kStepSeconds))
                            .SetLoops(kForever);
}

// The step loops forever and the voice plays outside the tweens, so both are ended here.
void VisitorView::OnDisable() {
  _imitationStepTween.Kill();
  _currentSound.Stop();
}

// The name has to match the group that OnCreate adds, because the result is dereferenced without a
// check.
Node& VisitorView::PointForStartGift() const { return *GetNode().Find("GiftPoint"); }

// The stage.

void VisitorsView::ReInit(const DailyLevelInfo& info) {
  // Stored first, because CurrentVisitor below picks the visitor by this copy's index.
  _dailyLevelInfo = info;
  for (int i = 0; i < static_cast<int>(visitorViews.size()); ++i) {
    visitorViews[i]->GetNode().SetActive(i == info.IndexVisitor);
  }
  VisitorView& visitor = CurrentVisitor();
  // The bubble goes down with the sunken visitor: at a sink of 100, a height of 440 becomes 340.
  dialogVisitorView->GetNode().SetPosition(visitor.AnchoredPositionDialog() - Vec2(0, _sink));
  dialogVisitorView->ReInit(info, visitor);
}

void VisitorsView::ReInit(const DailyLevelInfo& info, bool isShow, VisitorView::AnimationType animationType) {
  ReInit(info);
  CurrentVisitor().ReInit(isShow, animationType);
}

void VisitorsView::SetOverrideSortCanvas(bool isOverride) { GetNode().SetClipsChildren(!isOverride); }

// An index outside the array throws from `at` instead of reading past its end.
VisitorView& VisitorsView::CurrentVisitor() const { return *visitorViews.at(_dailyLevelInfo.IndexVisitor); }

}  // namespace morvane::meta
