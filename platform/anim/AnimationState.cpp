/*
 * Keeps one current entry and a queue per track and moves them forward in time. Make validates and
 * builds an entry, Begin puts it on a track, and Finish ends it with its End events. Update
 * advances each current entry, fires Complete for the loops passed and then starts the next queued
 * entry once its delay is reached. Event handlers may call back into this class, so tracks are
 * looked up again after events.
 */
#include "platform/anim/AnimationState.h"

#include <algorithm>
#include <stdexcept>

namespace eng {

float AnimationState::DurationOf(const std::string& name) const {
    auto it = durations_.find(name);
    return it != durations_.end() && it->second > 0 ? it->second : defaultDuration_;
}

bool AnimationState::HasAnimation(const std::string& name) const {
    return known_.empty() || std::find(known_.begin(), known_.end(), name) != known_.end();
}

AnimationState::Track& AnimationState::TrackAt(int track) {
    return tracks_[track];
}

TrackEntryPtr AnimationState::Make(int track, const std::string& name, bool loop) {
    if (track < 0) throw std::invalid_argument("track index must be >= 0");
    if (!HasAnimation(name)) throw std::invalid_argument("Animation not found: " + name);
    auto e = std::make_shared<TrackEntry>();
    e->track_ = track;
    e->name_ = name;
    e->loop_ = loop;
    // The lower bound keeps the division by duration_ in Update away from zero.
    e->duration_ = std::max(0.0001f, DurationOf(name));
    return e;
}

void AnimationState::Finish(TrackEntryPtr e) {
    if (!e || e->ended_) return;
    // Marked before the events fire, so a handler that clears or replaces the track cannot end the
    // same entry twice.
    e->ended_ = true;
    e->End(*e);
    End(*e);
}

void AnimationState::Begin(Track& t, TrackEntryPtr e) {
    TrackEntryPtr old = t.current;
    // Switched before the old entry ends, so its End handlers already see the new one as current.
    t.current = e;
    Finish(old);
    Start(*e);
}

TrackEntryPtr AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    TrackEntryPtr e = Make(track, name, loop);
    Track& t = TrackAt(track);
    auto dropped = std::move(t.queue);
    t.queue.clear();
    for (auto& q : dropped) Finish(q);
    // Looked up afresh, because an End handler of a dropped entry may have cleared the track and
    // erased it from the map.
    Begin(TrackAt(track), e);
    return e;
}

TrackEntryPtr AnimationState::AddAnimation(int track, const std::string& name, bool loop,
                                           float delay) {
    TrackEntryPtr e = Make(track, name, loop);
    Track& t = TrackAt(track);
    if (!t.current && t.queue.empty()) {
        Begin(t, e);
        return e;
    }
    const TrackEntry& before = t.queue.empty() ? *t.current : *t.queue.back();
    // Stored as a time on the preceding entry's clock. After an entry of 2 seconds, a delay of 3
    // gives 3, 0 gives 2, -0.5 gives 1.5 and -5 is held at 0.
    e->delay_ = delay > 0 ? delay : std::max(0.f, before.duration_ + delay);
    t.queue.push_back(e);
    return e;
}

TrackEntryPtr AnimationState::GetCurrent(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : it->second.current;
}

void AnimationState::ClearTrack(int track) {
    auto it = tracks_.find(track);
    if (it == tracks_.end()) return;
    Track t = std::move(it->second);
    tracks_.erase(it);
    for (auto& q : t.queue) Finish(q);
    Finish(t.current);
}

void AnimationState::ClearTracks() {
    std::vector<int> ids;
    for (auto& [id, t] : tracks_) ids.push_back(id);
    for (int id : ids) ClearTrack(id);
}

bool AnimationState::playing() const {
    for (auto& [id, t] : tracks_)
        if (t.current) return true;
    return false;
}

void AnimationState::Update(float dt) {
    if (dt <= 0) return;
    // Handlers may add or erase tracks during the pass, so it walks a copy of the ids.
    std::vector<int> ids;
    for (auto& [id, t] : tracks_) ids.push_back(id);
    for (int id : ids) {
        auto it = tracks_.find(id);
        if (it == tracks_.end() || !it->second.current) continue;
        TrackEntryPtr e = it->second.current;
        float step = dt * timeScale * e->timeScale;
        e->time_ += step;
        // Every loop end fires Complete; a single play fires it once and holds its last pose.
        int ends = int(e->time_ / e->duration_);
        if (!e->loop_) ends = std::min(ends, 1);
        // One long step can pass several ends: with a duration of 0.5, going from 0.4 to 1.2 fires
        // twice. The loop stops early if a handler ends the entry.
        while (e->completions_ < ends && !e->ended_) {
            e->completions_++;
            e->Complete(*e);
            Complete(*e);
        }
        it = tracks_.find(id);
        if (it == tracks_.end() || it->second.current != e || it->second.queue.empty()) continue;
        TrackEntryPtr next = it->second.queue.front();
        if (e->time_ + 1e-6f >= next->delay_) {
            it->second.queue.erase(it->second.queue.begin());
            Begin(it->second, next);
        }
    }
}

}  // namespace eng
