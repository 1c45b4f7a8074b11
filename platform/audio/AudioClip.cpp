/*
 * Owns one decoded mixer chunk and frees it with the clip, first halting the channels that still
 * play it.
 */
#include "platform/audio/AudioClip.h"

#include <SDL2/SDL_mixer.h>

namespace eng {

AudioClip::AudioClip(std::string path, void* chunk, float length)
    : path_(std::move(path)), chunk_(chunk), length_(length) {
    // "Sounds/click" is named "click"; a path without a slash is its own name.
    auto slash = path_.rfind('/');
    name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

AudioClip::~AudioClip() {
    if (chunk_) {
        // A clip still playing is stopped before its samples go.
        if (Mix_QuerySpec(nullptr, nullptr, nullptr)) {
            auto* c = static_cast<Mix_Chunk*>(chunk_);
            // Passing -1 only asks for the channel count.
            int n = Mix_AllocateChannels(-1);
            for (int ch = 0; ch < n; ch++)
                if (Mix_GetChunk(ch) == c && Mix_Playing(ch)) Mix_HaltChannel(ch);
        }
        Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk_));
    }
}

}  // namespace eng
