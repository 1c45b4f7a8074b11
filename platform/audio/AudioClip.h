#pragma once
// A sound loaded by resource path, decoded into memory for the mixer.
#include <memory>
#include <string>

namespace eng {

class AudioClip {
  public:
    AudioClip(std::string path, void* chunk, float length);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& path() const { return path_; }
    const std::string& name() const { return name_; }
    // Seconds; 0 when no audio device could decode it.
    float length() const { return length_; }
    // The Mix_Chunk, for the audio module only (null without a device).
    void* chunk() const { return chunk_; }

  private:
    std::string path_, name_;
    void* chunk_;
    float length_;
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace eng
