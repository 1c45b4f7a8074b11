#pragma once
// The phone services and SDK stand-ins as a whole: the per-frame step, the
// run mode, and a reset for tests.
namespace eng {

class Services {
  public:
    // Per-frame step of everything here that needs one (HTTP transfers,
    // finished helper processes). The main loop calls it once a frame.
    static void Pump();

    // Clears every stand-in's state (calls, records, scripts, pending results,
    // profile back to defaults) and puts them in test mode. Files already in
    // the data folder stay; they are read again on next use.
    static void ResetAll();

    // Window mode: http(s) GETs that no script answers go to the network, and
    // opening a web address or revealing a shared file starts xdg-open.
    // Headless (the default) nothing leaves the process: an unscripted
    // address answers 200 with an empty body while the profile is online, and
    // processes are only recorded.
    static void SetWindowMode(bool window);
    static bool WindowMode();

    // Test mode: headless behaviour even in window mode.
    static void SetTestMode(bool test);
    static bool TestMode();
};

}  // namespace eng
