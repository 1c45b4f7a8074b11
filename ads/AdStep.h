#pragma once
// One step in the life of an ad, as a network adapter reports it to the
// mediator. The record's action word comes from the kind and the step.
#include "ads/SupportedAdTypes.h"

enum class AdStep {
    CallLoad,
    Request,
    Loaded,
    LoadFailed,
    CallShow,
    Shown,
    Open,
    Receive,
    Closed,
    ShowFailed,
    Clicked,
    Paid
};

// The action word a record of that step carries ("call_load", and for
// banners "load", "create" and "opened").
inline const char* AdStepWord(SupportedAdTypes type, AdStep step) {
    const bool banner = type == SupportedAdTypes::Banner;
    switch (step) {
        case AdStep::CallLoad:
            return banner ? "load" : "call_load";
        case AdStep::Request:
            return banner ? "create" : "request";
        case AdStep::Loaded:
            return "loaded";
        case AdStep::LoadFailed:
            return "load_failed";
        case AdStep::CallShow:
            return "call_show";
        case AdStep::Shown:
            return "show";
        case AdStep::Open:
            return banner ? "opened" : "open";
        case AdStep::Receive:
            return "receive";
        case AdStep::Closed:
            return "closed";
        case AdStep::ShowFailed:
            return "show_failed";
        case AdStep::Clicked:
            return "clicked";
        case AdStep::Paid:
            return "paid";
    }
    return "";
}
