#pragma once
// The play state of a skeletal-animation stand-in: named animations on
// tracks, looping or once, queued ones, and the completion events of the
// real player (Complete at the end of every loop, End when replaced).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Event.h"

namespace eng {

class TrackEntry {
  public:
    int trackIndex() const { return track_; }
    const std::string& animationName() const { return name_; }
    bool loop() const { return loop_; }
    void SetLoop(bool on) { loop_ = on; }
    float trackTime() const { return time_; }
    float duration() const { return duration_; }
    float timeScale = 1;
    // Fired at the end of each loop (once for a non-looping animation).
    Event<TrackEntry&> Complete;
    // Fired when the entry stops: replaced, cleared or its owner gone.
    Event<TrackEntry&> End;

  private:
    friend class AnimationState;
    int track_ = 0;
    std::string name_;
    bool loop_ = false;
    float time_ = 0, duration_ = 1, delay_ = 0;
    int completions_ = 0;
    bool ended_ = false;
};
using TrackEntryPtr = std::shared_ptr<TrackEntry>;

class AnimationState {
  public:
    // Seconds an animation lasts (known names; others last the default).
    void SetDuration(const std::string& name, float seconds) { durations_[name] = seconds; }
    void SetDefaultDuration(float seconds) { defaultDuration_ = seconds; }
    float DurationOf(const std::string& name) const;
    // When set, only these names can play; another name throws std::invalid_argument.
    void SetKnownAnimations(std::vector<std::string> names) { known_ = std::move(names); }
    bool HasAnimation(const std::string& name) const;

    TrackEntryPtr SetAnimation(int track, const std::string& name, bool loop);
    // Plays after the current one: delay seconds after it started, or when
    // delay <= 0, delay seconds before it ends.
    TrackEntryPtr AddAnimation(int track, const std::string& name, bool loop, float delay);
    TrackEntryPtr GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();

    void Update(float dt);
    bool playing() const;

    float timeScale = 1;
    Event<TrackEntry&> Start;
    Event<TrackEntry&> Complete;
    Event<TrackEntry&> End;

  private:
    struct Track {
        TrackEntryPtr current;
        std::vector<TrackEntryPtr> queue;
    };
    TrackEntryPtr Make(int track, const std::string& name, bool loop);
    void Begin(Track& t, TrackEntryPtr e);
    void Finish(TrackEntryPtr e);
    Track& TrackAt(int track);

    std::map<int, Track> tracks_;
    std::map<std::string, float> durations_;
    std::vector<std::string> known_;
    float defaultDuration_ = 1;
};

}  // namespace eng
