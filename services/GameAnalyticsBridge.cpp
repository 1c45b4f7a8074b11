// Hands the foundation's analytics events to the toolkit's facade (the
// foundation cannot include the toolkit, which builds on it). Events sent
// before the bootstrap made the facade are dropped, like every early event.
#include "foundation/GameAnalytics.h"
#include "services/VelaAnalytics.h"

namespace {

const bool installed = [] {
    GameAnalytics::Sink sink;
    sink.logEvent = [](const std::string& name, const std::string& param,
                       const std::string& value) {
        if (VelaAnalytics* a = VelaAnalytics::Instance()) a->LogEvent(name, param, value);
    };
    sink.settingMusic = [](int value) {
        if (VelaAnalytics* a = VelaAnalytics::Instance()) a->SettingMusic(value);
    };
    sink.settingSound = [](int value) {
        if (VelaAnalytics* a = VelaAnalytics::Instance()) a->SettingSound(value);
    };
    sink.rateSubmit = [](int star) {
        if (VelaAnalytics* a = VelaAnalytics::Instance()) a->RateSubmit(star);
    };
    GameAnalytics::SetSink(std::move(sink));
    return true;
}();

}  // namespace
