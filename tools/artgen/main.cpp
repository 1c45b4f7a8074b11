// dollivo_artgen: draws the game's sprites and sounds into the generated
// content folder, deterministically (same input, same bytes), and writes
// review sheets. With --write-data it writes the data assets instead.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tools/artgen/Art.h"
#include "tools/artgen/Data.h"
#include "tools/artgen/MysteryBox.h"
#include "tools/artgen/FreeBattle.h"
#include "tools/artgen/ItemIcons.h"
#include "tools/artgen/Rank.h"
#include "tools/artgen/Sheet.h"
#include "tools/artgen/TabIcons.h"

namespace fs = std::filesystem;
using namespace artgen;

namespace {

void Usage() {
    std::fprintf(stderr,
                 "usage: dollivo_artgen --out DIR [--content DIR] [--threads N] [--no-review]\n"
                 "                      [--compare REFERENCE_DIR] [--try-on TEMPLATE]\n"
                 "       dollivo_artgen --write-data CONTENT_DIR\n");
}

// Queues one job per item sprite of each template and slot, plus tint and overlay versions where
// the slot has such a list. Nothing is drawn here; main renders the jobs later, in parallel.
void AddPartJobs(std::vector<SpriteJob>& jobs) {
    for (int t = 0; t < kTemplates; ++t) {
        for (int slot = 0; slot < kSlots; ++slot) {
            // A shared slot looks the same for all templates, so it is queued once, under template
            // 0.
            if (kSlotDefs[slot].shared && t > 0) continue;
            int w, h;
            auto add = [&](const std::string& path, int item, Variant v) {
                // An empty path means there is no sprite to write for this item.
                if (path.empty()) return;
                PartSize(slot, item, w, h);
                SpriteJob j;
                j.path = path;
                j.w = w;
                j.h = h;
                // Full resolution: a 1080-wide window shows the frame at about its size.
                // Small face parts and earrings fill a whole item button, so they
                // carry three pixels a unit to stay sharp there.
                bool native = slot == 28 || slot == 33;
                bool background = slot >= 29 && slot <= 32;
                bool small = (slot >= 3 && slot <= 6) || slot == 8 || slot == 19;
                j.scale = small ? 3.0 : 1.0;
                // Slots 28 to 33 keep their full frame; the others are trimmed.
                j.trim = !native && !background;
                // Captured by value, because the job runs long after these loop variables have
                // gone.
                j.draw = [t, slot, item, v](cairo_t* cr) { DrawPart(cr, t, slot, item, v); };
                jobs.push_back(std::move(j));
            };
            // Plain sprites cover the full count, while tint and overlay sprites cover only the
            // smaller, normal one.
            int all = ItemCount(t, slot, true), normal = ItemCount(t, slot, false);
            for (int i = 0; i < all; ++i) add(SpritePath(t, slot, i), i, Variant::Plain);
            // A negative list number means the slot has no such variant. The sprite is drawn from
            // this slot but filed under the tint list's number.
            if (int tint = TintListOf(slot); tint >= 0)
                for (int i = 0; i < normal; ++i) add(SpritePath(t, tint, i), i, Variant::Tint);
            if (int ov = OverlayListOf(slot); ov >= 0)
                for (int i = 0; i < normal; ++i) add(SpritePath(t, ov, i), i, Variant::Overlay);
        }
    }
}

// Byte-compares every generated file with a reference run; returns the
// number of differences.
size_t CompareTrees(const std::string& a, const std::string& b) {
    // Paths are kept relative to the root so the two trees can be matched by name, and the set
    // gives a stable report order. A missing subfolder counts as empty, so its files show up as
    // present on one side only.
    auto files = [](const std::string& root) {
        std::set<std::string> s;
        for (const char* sub : {"Sprites", "Sounds", "contact"}) {
            fs::path p = fs::path(root) / sub;
            if (!fs::exists(p)) continue;
            for (const auto& e : fs::recursive_directory_iterator(p))
                if (e.is_regular_file()) s.insert(fs::relative(e.path(), root).string());
        }
        return s;
    };
    auto read = [](const fs::path& p) {
        // Binary mode avoids newline translation, which would hide byte differences on some
        // platforms.
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    std::set<std::string> fa = files(a), fb = files(b);
    size_t diff = 0;
    // This pass finds files missing from b and files whose bytes differ; the next finds those
    // missing from a. With x and y in a, y and z in b, and y changed, the result is 3.
    for (const std::string& f : fa) {
        if (!fb.count(f)) {
            std::fprintf(stderr, "artgen: %s only in %s\n", f.c_str(), a.c_str());
            ++diff;
        } else if (read(fs::path(a) / f) != read(fs::path(b) / f)) {
            std::fprintf(stderr, "artgen: %s differs\n", f.c_str());
            ++diff;
        }
    }
    for (const std::string& f : fb)
        if (!fa.count(f)) {
            std::fprintf(stderr, "artgen: %s only in %s\n", f.c_str(), b.c_str());
            ++diff;
        }
    std::printf("artgen: compared %zu files with %s: %zu differences\n", fa.size(), b.c_str(),
                diff);
    return diff;
}

}  // namespace

// Returns 0 on success, 1 when any output failed or a comparison found differences, and 2 for bad
// arguments.
int main(int argc, char** argv) {
    std::string out, content, dataDir, compare;
    int tryOn = -1;
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of one.
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    bool review = true;
    for (int i = 1; i < argc; ++i) {
        // Takes the following argument as the option's value. At the end of the list it returns
        // false, so an option without its value falls through to Usage.
        auto next = [&](std::string& v) {
            if (i + 1 >= argc) return false;
            v = argv[++i];
            return true;
        };
        std::string a = argv[i], v;
        if (a == "--out" && next(out)) continue;
        if (a == "--content" && next(content)) continue;
        if (a == "--write-data" && next(dataDir)) continue;
        if (a == "--compare" && next(compare)) continue;
        if (a == "--threads" && next(v)) {
            // atoi gives 0 for text that is not a number, which becomes one thread.
            threads = unsigned(std::max(1, std::atoi(v.c_str())));
            continue;
        }
        if (a == "--try-on" && next(v)) {
            tryOn = std::atoi(v.c_str());
            continue;
        }
        if (a == "--no-review") {
            review = false;
            continue;
        }
        Usage();
        return 2;
    }
    // Data assets are written before anything else, and giving --out as well carries on into the
    // normal run.
    if (!dataDir.empty()) {
        if (!WriteDataAssets(dataDir)) return 1;
        std::printf("artgen: data assets written to %s\n", dataDir.c_str());
        if (out.empty()) return 0;
    }
    if (out.empty()) {
        Usage();
        return 2;
    }
    // Leaves before the cleanup below, so a try-on run keeps the sprites already in the output
    // folder. A negative template number leaves this mode off.
    if (tryOn >= 0) return WriteTryOnSheet(content, out, tryOn) ? 0 : 1;
    auto start = std::chrono::steady_clock::now();
    // Start from a clean slate so removed sprites do not linger.
    for (const char* sub : {"Sprites", "Sounds", "contact"}) {
        // With an error code, a failed removal, or a folder that is not there, does not throw and
        // the run goes on. Only these three subfolders are cleared, so a --compare reference must
        // live in another folder to be worth comparing.
        std::error_code ec;
        fs::remove_all(fs::path(out) / sub, ec);
    }

    std::vector<SpriteJob> jobs;
    AddPartJobs(jobs);
    for (auto& j : ItemIconJobs()) jobs.push_back(std::move(j));
    for (auto& j : UiJobs()) jobs.push_back(std::move(j));
    for (auto& j : PostcardJobs()) jobs.push_back(std::move(j));
    for (auto& j : MysteryBoxJobs()) jobs.push_back(std::move(j));
    for (auto& j : RankJobs()) jobs.push_back(std::move(j));
    for (auto& j : RewardScreenJobs()) jobs.push_back(std::move(j));
    for (auto& j : BattleStoryJobs()) jobs.push_back(std::move(j));
    for (auto& j : BattleResultJobs()) jobs.push_back(std::move(j));
    for (auto& j : FreeBattleJobs()) jobs.push_back(std::move(j));
    for (auto& j : FreeBattleKeyJobs()) jobs.push_back(std::move(j));

    // Many sprites share a folder, so the set reduces them to one creation each. All folders exist
    // before the workers start.
    std::set<std::string> dirs;
    for (const SpriteJob& j : jobs)
        dirs.insert(fs::path(out + "/" + j.path).parent_path().string());
    dirs.insert(out + "/Sounds");
    dirs.insert(out + "/contact");
    for (const std::string& d : dirs) fs::create_directories(d);

    // char rather than bool, because vector<bool> packs several flags into one byte and threads
    // writing neighbouring flags would race.
    std::vector<char> ok(jobs.size(), 0);
    // Each worker writes only its own element, so no lock is needed. The count below relies on all
    // jobs being finished when this returns.
    ParallelFor(jobs.size(), threads,
                [&](size_t i) { ok[i] = RenderSprite(out, jobs[i]) ? 1 : 0; });
    size_t failed = 0;
    for (char c : ok) failed += c ? 0 : 1;
    // Portraits are composed from the part sprites written above.
    if (!content.empty() && !WriteBoxPortraits(content, out)) ++failed;
    // Without --content the portraits are skipped and not counted as failures; otherwise each
    // writer that fails adds one, however many images it covers.
    if (!content.empty() && !WriteShopPortraits(content, out)) ++failed;
    if (!content.empty() && !WriteRankPortraits(content, out)) ++failed;

    std::vector<SoundJob> sounds = SoundJobs();
    std::vector<char> sok(sounds.size(), 0);
    ParallelFor(sounds.size(), threads, [&](size_t i) {
        // The samples are made inside the worker too, so synthesis is spread over the threads
        // along with the writing.
        sok[i] =
            WriteWav(out + "/Sounds/" + sounds[i].name + ".wav", sounds[i].make(), kSampleRate);
    });
    for (char c : sok) failed += c ? 0 : 1;

    // The tab strip needs no content folder, unlike the review sheets after it.
    if (review && !WriteTabStripSheet(out)) ++failed;
    if (review && !content.empty() && !WriteReviewSheets(content, out, threads)) {
        std::fprintf(stderr, "artgen: review sheets incomplete\n");
        ++failed;
    }
    // Comes last so that everything this run writes is included. Differences add to the failures,
    // which makes the exit code usable as a regression check.
    if (!compare.empty()) failed += CompareTrees(out, compare);
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The totals are jobs queued, including any that failed, and the time also covers the
    // comparison.
    std::printf("artgen: %zu sprites, %zu sounds in %.1f s (%u threads)%s\n", jobs.size(),
                sounds.size(), secs, threads, failed ? ", with failures" : "");
    return failed ? 1 : 0;
}
