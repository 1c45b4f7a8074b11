#pragma once
// Per-frame input state: keys, the pointer (mouse as touch) and typed text.
//
// Events come from the window (PollSdlEvents, run by the input phase of the
// main loop when a window is open) or are injected by tests and the scenario
// runner. They are queued and applied at the start of a frame, at most one
// press or release of a button or key per frame, so a press and a release
// injected back to back are seen on two frames, as a finger would make them.
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Math.h"
#include "platform/input/KeyCode.h"

namespace eng {

class Input {
  public:
    // The loop's input phase: window events (when polled), queued events,
    // then routing to the event system.
    static void Frame();
    // Clears every state and queued event (between tests).
    static void Reset();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();

    // Pointer in screen pixels, y up.
    static Vec2 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool pointerMovedThisFrame();
    // Text typed this frame (UTF-8).
    static const std::string& inputString();

    // Injection (tests, the scenario runner). Screen coordinates, y up.
    static void InjectPointer(Vec2 screen, bool down, int button = 0);
    static void InjectPointerMove(Vec2 screen);
    static void InjectKey(KeyCode key, bool down);
    static void InjectText(std::string utf8);

    // Reads the window's events: mouse as touch, Escape / AC Back as the back
    // key, minimise and restore as pause and focus, close as quit, resizes to
    // the renderer, text input to the focused input field.
    static void PollSdlEvents();
    // When set, the input phase polls the window's events itself.
    static void SetPollWindow(bool poll);
    // Asks the window for text input (an input field got or lost focus).
    static void SetTextInputActive(bool active);

    // What changed an input field this frame, in order: typed text and edit keys.
    struct EditKey {
        KeyCode key;
    };
    using Edit = std::variant<std::string, EditKey>;
    static const std::vector<Edit>& edits();
    // Hides the rest of this press of a key from the game: its down, held and
    // up states read false until it is released (a focused input field takes
    // Escape the way the phone's keyboard takes the back key).
    static void ConsumeKey(KeyCode key);
    // A window drawn above the game (a full-screen ad) sees each key press
    // first, in the input phase; when it answers true the game and its input
    // fields see nothing of that press. Kept across Reset; returns the one
    // it replaces.
    using KeyTaker = std::function<bool(KeyCode)>;
    static KeyTaker SetOverlayKeyTaker(KeyTaker taker);

    // Applies queued events for a new frame (the input phase does this).
    static void BeginFrame();
};

}  // namespace eng
