#pragma once
// Static access to the engine's running Android activity.
#include <optional>
#include <string>
#include <utility>

// The running activity, as far as the game uses it: the telephony system
// service and its two country codes.
class AndroidActivity {
  public:
    class Service {
      public:
        // Calls a method of the service that returns text ("getSimCountryIso",
        // "getNetworkCountryIso" of "phone"). Throws std::runtime_error when
        // the call fails.
        std::string CallString(const std::string& method) const;
        const std::string& name() const { return name_; }

      private:
        friend class AndroidActivity;
        explicit Service(std::string name) : name_(std::move(name)) {}
        std::string name_;
    };

    // Activity.getSystemService(name); throws std::runtime_error for a
    // service the device does not offer.
    Service GetSystemService(const std::string& name) const;
};

class AndroidUtil {
  public:
    // The activity, read on first use and cached. Throws std::runtime_error
    // when the engine has no Android activity (any other platform).
    static const AndroidActivity& Activity();

    static inline std::optional<AndroidActivity> activity;
};
