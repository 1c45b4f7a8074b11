#pragma once
// What every bench sets up the same way: a temporary data folder with its
// preference store, the editor's palettes, and the whole game started
// headless and driven by scenario commands, as the executable runs it.
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

class SeamlessData;

namespace eng {
class HeadlessVideo;
}

namespace bench {

// A temporary folder, removed with everything in it.
class TempDir {
  public:
    explicit TempDir(const std::string& name);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// The game's data folder (store, pictures) in a temporary folder; on the way
// out the scenes go first, then the store.
class DataFolder {
  public:
    explicit DataFolder(const std::string& name);
    ~DataFolder();
    const std::string& path() const { return dir_.path(); }

  private:
    TempDir dir_;
};

// The editor's colour palettes from Data/Palettes, as the start scene sets them.
void LoadPalettes(SeamlessData& s);

// The real game, headless at width x height, started as the executable
// starts it; Run executes scenario commands through the runner.
class Game {
  public:
    Game(const std::string& name, int width = 540, int height = 960);
    ~Game();
    bool ok() const { return video_ != nullptr; }
    // One scenario command; false when it failed.
    bool Run(const std::string& line);
    // The commands of a script; the first failing one in failed.
    bool RunScript(const std::string& path, std::string* failed = nullptr);
    // Home with the daily reward closed by its close button, settled.
    bool ToHome();
    // The editor on the first template, settled: from the start, or from
    // the home menu. The game runs once a process (its run-long objects
    // stay), so a bench goes home first, then on to the editor.
    bool ToEditor();
    bool HomeToEditor();

  private:
    DataFolder folder_;
    std::unique_ptr<eng::HeadlessVideo> video_;
    std::ostringstream out_;
    struct Runner;
    std::unique_ptr<Runner> runner_;
};

// One loop step of the headless frame (1/60 s).
void Step(int frames = 1);

// Runs the registered benchmarks and prints each ratio ours / base against
// its goal (ratio at most goal; none when goal is 0).
struct Ratio {
    std::string label, ours, base;
    double goal;
};
int RunWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios);

}  // namespace bench
