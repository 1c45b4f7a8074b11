/*
 * The chaining front of a sequence: each builder call forwards to the SequenceCore behind the
 * handle and returns the same object. A refused call is logged and leaves the chain usable. When
 * the handle has no core, the builder calls do nothing and log nothing.
 */
#include "platform/tween/Sequence.h"

#include "platform/Log.h"
#include "platform/tween/SequenceCore.h"

namespace eng {
namespace {

// The cast is unchecked, so a Sequence must only be built on a core that really is a SequenceCore.
tween_detail::SequenceCore* Seq(const std::shared_ptr<tween_detail::TweenCore>& c) {
    return static_cast<tween_detail::SequenceCore*>(c.get());
}

void Refused(const char* what) {
    Log::Warning(
        std::string("tween sequence: ") + what +
        " refused (the sequence already started, or the tween is running, nested or killed)");
}

}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    // The local shared pointer keeps the core alive for the length of the call.
    if (auto c = core())
        if (!Seq(c)->Append(tween.core())) Refused("Append");
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto c = core())
        if (!Seq(c)->Join(tween.core())) Refused("Join");
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    if (auto c = core())
        if (!Seq(c)->Insert(at, tween.core())) Refused("Insert");
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto c = core())
        if (!Seq(c)->AppendInterval(seconds)) Refused("AppendInterval");
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (auto c = core())
        if (!Seq(c)->AppendCallback(std::move(fn))) Refused("AppendCallback");
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    if (auto c = core())
        if (!Seq(c)->InsertCallback(at, std::move(fn))) Refused("InsertCallback");
    return *this;
}

float Sequence::Duration() const {
    auto c = core();
    return c ? c->duration : 0;
}

}  // namespace eng
