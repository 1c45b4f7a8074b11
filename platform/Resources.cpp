#include "platform/Resources.h"

#include <SDL2/SDL.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "platform/JsonParse.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/render/PngEncoder.h"

namespace eng {
namespace {
// std::less<> lets find() take a string_view without building a string.
std::map<std::string, std::shared_ptr<const Json>, std::less<>> g_json;
std::map<std::string, SpritePtr, std::less<>> g_sprites;

bool IsFile(const std::string& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
// Resource paths are relative and never climb out of the content folders.
bool SafePath(std::string_view path) {
    if (path.empty() || path[0] == '/') return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        std::string_view seg = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (seg == "..") return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}
// A sprite file read and decoded, off the main thread or on it: pixels,
// sidecar, or why there are none. No sprite object is made here.
struct Decoded {
    SDL_Surface* surface = nullptr;
    std::string error;  // "refused: ...", or why it could not be read
    bool haveMeta = false;
    std::string metaError;
    Vec2 size;
    Rect trim;
    std::array<float, 4> border{0, 0, 0, 0};
    Decoded() = default;
    Decoded(Decoded&& o) noexcept { *this = std::move(o); }
    Decoded& operator=(Decoded&& o) noexcept {
        std::swap(surface, o.surface);
        error = std::move(o.error);
        haveMeta = o.haveMeta;
        metaError = std::move(o.metaError);
        size = o.size;
        trim = o.trim;
        border = o.border;
        return *this;
    }
    ~Decoded() {
        if (surface) SDL_FreeSurface(surface);
    }
};

Decoded DecodeSprite(const std::string& file) {
    Decoded d;
    std::string bytes, why;
    if (!ReadFile(file, bytes)) {
        d.error = "could not be read";
        return d;
    }
    const bool ok = DecodePng(
        reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
        [&](int w, int h, size_t& stride) -> uint8_t* {
            d.surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
            if (!d.surface) return nullptr;
            stride = size_t(d.surface->pitch);
            return static_cast<uint8_t*>(d.surface->pixels);
        },
        &why);
    if (!ok) {
        if (d.surface) SDL_FreeSurface(d.surface);
        d.surface = nullptr;
        d.error = why;
        return d;
    }
    // The sidecar beside the same PNG gives the logical rect and trim.
    std::string meta = file.substr(0, file.size() - 4) + ".meta.json", text;
    if (IsFile(meta) && ReadFile(meta, text)) {
        try {
            Json m = json::ParseBounded<Json>(text, &why);
            if (m.is_discarded()) throw std::runtime_error(why);
            const float w = m.value("w", float(d.surface->w)), h = m.value("h", float(d.surface->h));
            d.size = {w, h};
            d.trim = {m.value("x", 0.f), m.value("y", 0.f), m.value("tw", w), m.value("th", h)};
            if (m.contains("border") && m["border"].is_array() && m["border"].size() == 4)
                for (int i = 0; i < 4; i++) d.border[size_t(i)] = m["border"][size_t(i)].get<float>();
            d.haveMeta = true;
        } catch (const std::exception& e) {
            d.metaError = "Sprite sidecar " + meta + " is damaged: " + e.what();
        }
    }
    return d;
}

// Decodes sprites ahead of need on worker threads. Workers see only file
// names and their own results; sprites and the object tree stay on the main
// thread, which takes a result when the sprite is first asked for.
class Preloader {
  public:
    ~Preloader() { Stop(); }

    void Add(const std::string& path, const std::string& file) {
        std::lock_guard lock(mutex_);
        if (jobs_.count(path)) return;
        jobs_[path].file = file;
        queue_.push_back(path);
        if (workers_.empty()) {
            const unsigned n = std::clamp(std::thread::hardware_concurrency() / 4, 1u, 2u);
            for (unsigned i = 0; i < n; i++) workers_.emplace_back([this] { Work(); });
        }
        wake_.notify_one();
    }

    // The decoded sprite of path, if it was asked for ahead: waits while a
    // worker decodes it, decodes it here when none has started.
    bool Take(std::string_view path, Decoded& out) {
        std::unique_lock lock(mutex_);
        auto it = jobs_.find(path);
        if (it == jobs_.end()) return false;
        if (it->second.state == State::Queued) {
            const std::string file = it->second.file;
            std::erase(queue_, it->first);
            jobs_.erase(it);
            lock.unlock();
            out = DecodeSprite(file);
            return true;
        }
        done_.wait(lock, [&] { return it->second.state == State::Done; });
        out = std::move(it->second.result);
        jobs_.erase(it);
        return true;
    }

    void Finish() {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] {
            return queue_.empty() && std::all_of(jobs_.begin(), jobs_.end(), [](const auto& j) {
                       return j.second.state == State::Done;
                   });
        });
    }

    // Drops everything asked for and not taken; workers end.
    void Stop() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
            queue_.clear();
        }
        wake_.notify_all();
        for (auto& w : workers_) w.join();
        workers_.clear();
        std::lock_guard lock(mutex_);
        jobs_.clear();
        stop_ = false;
    }

  private:
    enum class State { Queued, Decoding, Done };
    struct Job {
        std::string file;
        State state = State::Queued;
        Decoded result;
    };

    void Work() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
            if (stop_) return;
            const std::string path = queue_.front();
            queue_.pop_front();
            Job& job = jobs_.at(path);  // map nodes stay put
            job.state = State::Decoding;
            const std::string file = job.file;
            lock.unlock();
            Decoded d = DecodeSprite(file);
            lock.lock();
            job.result = std::move(d);
            job.state = State::Done;
            done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::map<std::string, Job, std::less<>> jobs_;
    std::deque<std::string> queue_;
    std::vector<std::thread> workers_;
    bool stop_ = false;
};

Preloader& Ahead() {
    static Preloader p;
    return p;
}

}  // namespace

Sprite::~Sprite() {
    if (surface_) SDL_FreeSurface(static_cast<SDL_Surface*>(surface_));
}
int Sprite::pixelWidth() const { return surface_ ? static_cast<SDL_Surface*>(surface_)->w : 0; }
int Sprite::pixelHeight() const { return surface_ ? static_cast<SDL_Surface*>(surface_)->h : 0; }

// The caller must not touch the surface afterwards: it is either kept or freed once converted. A
// null surface, or a failed conversion, gives a sprite without pixels and with zero size.
std::shared_ptr<Sprite> Sprite::FromSurface(void* surface, std::string name) {
    auto s = std::make_shared<Sprite>();
    auto* surf = static_cast<SDL_Surface*>(surface);
    if (surf && surf->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* conv = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surf);
        surf = conv;
    }
    s->surface_ = surf;
    s->name_ = s->path_ = std::move(name);
    if (surf) {
        s->size_ = {float(surf->w), float(surf->h)};
        s->trim_ = {0, 0, float(surf->w), float(surf->h)};
    }
    return s;
}

std::string Resources::Locate(std::string_view path, std::string_view ext) {
    if (!SafePath(path)) return {};
    // Folder order is priority: a file in an earlier folder hides one of the same path in a later
    // folder.
    for (const auto& dir : Paths::ContentDirs()) {
        std::string p = dir + "/" + std::string(path) + std::string(ext);
        if (IsFile(p)) return p;
    }
    return {};
}

std::shared_ptr<const Json> Resources::LoadJson(std::string_view path) {
    if (auto it = g_json.find(path); it != g_json.end()) return it->second;
    std::shared_ptr<const Json> out;
    std::string file = Locate(path, ".json");
    if (!file.empty()) {
        std::string text;
        if (ReadFile(file, text)) {
            std::string why;
            Json j = json::ParseBounded<Json>(text, &why);
            if (j.is_discarded())
                Log::Error("Resource " + std::string(path) + " is not valid JSON: " + why);
            else
                out = std::make_shared<const Json>(std::move(j));
        }
    }
    // Null is stored too, so a file that was missing or malformed is not tried again until
    // ClearCache.
    g_json.emplace(std::string(path), out);
    return out;
}

SpritePtr Resources::LoadSprite(std::string_view path) {
    if (path.empty()) return nullptr;
    if (auto it = g_sprites.find(path); it != g_sprites.end()) return it->second;
    SpritePtr result;
    Decoded d;
    bool found = Ahead().Take(path, d);
    if (!found) {
        const std::string file = Locate(path, ".png");
        if (!file.empty()) {
            d = DecodeSprite(file);
            found = true;
        }
    }
    if (found && !d.surface) {
        Log::Error("Sprite " + std::string(path) + " is refused: " + d.error);
    } else if (found) {
        std::string name(path);
        if (auto slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
        auto s = Sprite::FromSurface(std::exchange(d.surface, nullptr), name);
        s->path_ = std::string(path);
        if (d.haveMeta) {
            s->size_ = d.size;
            s->trim_ = d.trim;
            s->border_ = d.border;
        }
        if (!d.metaError.empty()) Log::Error(d.metaError);
        result = s;
    }
    g_sprites.emplace(std::string(path), result);
    return result;
}

void Resources::Preload(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        if (g_sprites.count(path)) continue;
        if (std::string file = Locate(path, ".png"); !file.empty()) Ahead().Add(path, file);
    }
}

void Resources::FinishPreloads() {
    Ahead().Finish();
}

std::vector<std::string> Resources::SpritesIn(std::string_view folder) {
    std::vector<std::string> out;
    if (!SafePath(folder)) return out;
    std::set<std::string> seen;
    for (const auto& dir : Paths::ContentDirs()) {
        const std::filesystem::path root = dir + "/" + std::string(folder);
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file() || it->path().extension() != ".png") continue;
            std::string rel = std::filesystem::path(it->path()).lexically_relative(dir).string();
            rel.resize(rel.size() - 4);
            if (seen.insert(rel).second) out.push_back(rel);
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

void Resources::ClearCache() {
    Ahead().Stop();
    g_json.clear();
    g_sprites.clear();
}

}  // namespace eng
