/*
 * Turns window events and injected events into input state that stays fixed for a frame. Both
 * sources append to one queue, which BeginFrame drains in order until an event has to wait for the
 * next frame. Held states persist between frames, while pressed, released, typed text and edits
 * are rebuilt each time. Key queries also consult a mask of taken presses, set by ConsumeKey or by
 * the overlay's taker, which hides a press until it is over.
 */
#include "platform/input/Input.h"

#include <SDL2/SDL.h>

#include <array>
#include <deque>
#include <utility>

#include "platform/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/ui/EventSystem.h"

namespace eng {
namespace {

constexpr int kButtons = 3;
constexpr size_t kKeys = size_t(KeyCode::Count);

// Which fields count depends on the kind: pos for moves, button and down for buttons, key for keys
// and repeats, text for typed text.
struct RawEvent {
    enum Kind { Move, Button, Key, KeyRepeat, Text } kind;
    explicit RawEvent(Kind k) : kind(k) {}
    Vec2 pos{};
    int button = 0;
    bool down = false;
    KeyCode key = KeyCode::None;
    std::string text;
};

// held and keyHeld carry over from frame to frame; pressed, released, keyDown and keyUp mark
// changes within the current one. minimized remembers that a pause was sent, so that it is matched
// by one resume.
struct State {
    std::deque<RawEvent> queue;
    Vec2 mouse{};
    bool moved = false;
    std::array<bool, kButtons> held{}, pressed{}, released{};
    std::array<bool, kKeys> keyHeld{}, keyDown{}, keyUp{};
    std::string typed;
    std::vector<Input::Edit> edits;
    bool pollWindow = false;
    bool minimized = false;
    std::array<bool, kKeys> keyTaken{};  // the press went to something else
};
State& S() {
    static State s;
    return s;
}
Input::KeyTaker& OverlayTaker() {
    static Input::KeyTaker taker;
    return taker;
}

// Only these keys are passed on in the edit list, as presses and as repeats.
bool IsEditKey(KeyCode k) {
    switch (k) {
        case KeyCode::Backspace:
        case KeyCode::Delete:
        case KeyCode::Return:
        case KeyCode::KeypadEnter:
        case KeyCode::Escape:
        case KeyCode::LeftArrow:
        case KeyCode::RightArrow:
        case KeyCode::Home:
        case KeyCode::End:
            return true;
        default:
            return false;
    }
}

KeyCode FromSdl(SDL_Keycode k) {
    // The offsets need letters, digits and function keys to be consecutive and in the same order
    // in KeyCode: SDLK_c lies 2 past SDLK_a, so it gives A + 2.
    if (k >= SDLK_a && k <= SDLK_z) return KeyCode(int(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return KeyCode(int(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return KeyCode(int(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_ESCAPE:
        // Android's back button arrives as AC_BACK and is treated as Escape.
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        default:
            return KeyCode::None;
    }
}

// Values outside the table share slot 0, which keeps array accesses in range.
size_t Index(KeyCode k) {
    return size_t(k) < kKeys ? size_t(k) : 0;
}

// A taken press stays taken through its release frame.
void ReleaseTaken(State& s) {
    // Run before the queue is applied, this sees the previous frame's held state. A key released
    // in that frame has thus kept its mark for the whole frame, hiding its key-up as well.
    for (size_t k = 0; k < kKeys; k++)
        if (!s.keyHeld[k]) s.keyTaken[k] = false;
}
void OfferToOverlay(State& s) {
    const Input::KeyTaker& taker = OverlayTaker();
    if (!taker) return;
    // Only fresh presses are offered, and one already taken is not offered again.
    for (size_t k = 0; k < kKeys; k++)
        if (s.keyDown[k] && !s.keyTaken[k] && taker(KeyCode(k))) s.keyTaken[k] = true;
}

}  // namespace

// The order matters: window events must be queued before BeginFrame applies them, and the event
// system must run after it to see this frame's state.
void Input::Frame() {
    if (S().pollWindow) PollSdlEvents();
    BeginFrame();
    EventSystem::Process();
}

// The window polling switch, the minimized flag and the overlay's taker are kept.
void Input::Reset() {
    auto& s = S();
    s.queue.clear();
    s.mouse = {};
    s.moved = false;
    s.held = s.pressed = s.released = {};
    s.keyHeld = s.keyDown = s.keyUp = s.keyTaken = {};
    s.typed.clear();
    s.edits.clear();
}

bool Input::GetKey(KeyCode k) {
    return S().keyHeld[Index(k)] && !S().keyTaken[Index(k)];
}
bool Input::GetKeyDown(KeyCode k) {
    return S().keyDown[Index(k)] && !S().keyTaken[Index(k)];
}
bool Input::GetKeyUp(KeyCode k) {
    return S().keyUp[Index(k)] && !S().keyTaken[Index(k)];
}
// Mouse button presses count as well as keys; taken key presses do not.
bool Input::anyKeyDown() {
    for (size_t k = 0; k < kKeys; k++)
        if (S().keyDown[k] && !S().keyTaken[k]) return true;
    for (bool b : S().pressed)
        if (b) return true;
    return false;
}

Vec2 Input::mousePosition() {
    return S().mouse;
}
bool Input::GetMouseButton(int b) {
    return b >= 0 && b < kButtons && S().held[size_t(b)];
}
bool Input::GetMouseButtonDown(int b) {
    return b >= 0 && b < kButtons && S().pressed[size_t(b)];
}
bool Input::GetMouseButtonUp(int b) {
    return b >= 0 && b < kButtons && S().released[size_t(b)];
}
bool Input::pointerMovedThisFrame() {
    return S().moved;
}
const std::string& Input::inputString() {
    return S().typed;
}
const std::vector<Input::Edit>& Input::edits() {
    return S().edits;
}
// Marks the key whether or not it is down. If it is not held when the next frame begins, the mark
// is dropped there.
void Input::ConsumeKey(KeyCode k) {
    S().keyTaken[Index(k)] = true;
}

Input::KeyTaker Input::SetOverlayKeyTaker(KeyTaker taker) {
    // The replaced taker is handed back so that the caller can put it in place again later.
    return std::exchange(OverlayTaker(), std::move(taker));
}

// The move goes first so that the pointer is already at the point when the button changes. A press
// and a release injected together take two frames: the first applies move and press and stops at
// the second move, the next applies that move and the release.
void Input::InjectPointer(Vec2 screen, bool down, int button) {
    auto& q = S().queue;
    RawEvent move(RawEvent::Move);
    move.pos = screen;
    q.push_back(move);
    RawEvent e(RawEvent::Button);
    e.pos = screen;
    e.button = button;
    e.down = down;
    q.push_back(e);
}

void Input::InjectPointerMove(Vec2 screen) {
    RawEvent e(RawEvent::Move);
    e.pos = screen;
    S().queue.push_back(e);
}

void Input::InjectKey(KeyCode key, bool down) {
    if (key == KeyCode::None) return;
    RawEvent e(RawEvent::Key);
    e.key = key;
    e.down = down;
    S().queue.push_back(e);
}

void Input::InjectText(std::string utf8) {
    RawEvent e(RawEvent::Text);
    e.text = std::move(utf8);
    S().queue.push_back(e);
}

void Input::BeginFrame() {
    auto& s = S();
    s.moved = false;
    s.pressed = s.released = {};
    // This has to come before the queue is applied; afterwards it would unmask a taken key in the
    // very frame of its release.
    ReleaseTaken(s);
    s.keyDown = s.keyUp = {};
    s.typed.clear();
    s.edits.clear();
    // These limit each button and key to one change per frame, so that a quick tap is not lost by
    // being pressed and released in the same frame.
    std::array<bool, kButtons> buttonChanged{};
    std::array<bool, kKeys> keyChanged{};
    bool anyButton = false;
    while (!s.queue.empty()) {
        RawEvent& e = s.queue.front();
        bool stop = false;
        switch (e.kind) {
            case RawEvent::Move:
                // A move after a press or release belongs to the next frame.
                if (anyButton) {
                    // The event stays at the front of the queue, and everything behind it waits
                    // too, which keeps the order intact.
                    stop = true;
                    break;
                }
                if (!(e.pos == s.mouse)) s.moved = true;
                s.mouse = e.pos;
                break;
            case RawEvent::Button: {
                // An unknown button is discarded: the break leaves stop false, so the event is
                // popped below.
                if (e.button < 0 || e.button >= kButtons) break;
                size_t b = size_t(e.button);
                if (buttonChanged[b]) {
                    stop = true;
                    break;
                }
                // A repeat of the current state, such as a release with no press before it, is
                // dropped without using up the button's one change.
                if (s.held[b] == e.down) break;
                s.held[b] = e.down;
                (e.down ? s.pressed : s.released)[b] = true;
                buttonChanged[b] = true;
                anyButton = true;
                break;
            }
            case RawEvent::Key: {
                size_t k = Index(e.key);
                // For A down, A up, B down, the first frame sees only A's press; the second sees
                // A's release and B's press.
                if (keyChanged[k]) {
                    stop = true;
                    break;
                }
                if (s.keyHeld[k] == e.down) break;
                s.keyHeld[k] = e.down;
                (e.down ? s.keyDown : s.keyUp)[k] = true;
                keyChanged[k] = true;
                if (e.down && IsEditKey(e.key))
                    s.edits.emplace_back(std::in_place_type<EditKey>, e.key);
                break;
            }
            // Auto-repeat feeds text editing only, so holding Backspace keeps deleting while
            // GetKeyDown stays true for just the first frame.
            case RawEvent::KeyRepeat:
                if (IsEditKey(e.key)) s.edits.emplace_back(std::in_place_type<EditKey>, e.key);
                break;
            case RawEvent::Text:
                s.typed += e.text;
                // Text goes into the edit list as well as typed, because only the list keeps its
                // order relative to the edit keys.
                s.edits.push_back(e.text);
                break;
        }
        if (stop) break;
        s.queue.pop_front();
    }
    // Offered after the queue is applied and before the event system runs, so a taken press is
    // already hidden from key queries made there.
    OfferToOverlay(s);
}

void Input::SetPollWindow(bool poll) {
    S().pollWindow = poll;
}

void Input::SetTextInputActive(bool active) {
    // Without SDL video, as in a run with no window, there is no text input to switch.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (active)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

// Pointer, key and text events are only queued here and take effect in BeginFrame; window and quit
// events act on the engine and renderer at once.
void Input::PollSdlEvents() {
    auto& s = S();
    Renderer& r = Renderer::Get();
    Engine& engine = Engine::Get();
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT:
                // Closing the last window yields both a close event and SDL_QUIT, so a quit
                // already requested is not sent again.
                if (!engine.quitRequested()) engine.SendQuit();
                break;
            case SDL_WINDOWEVENT:
                switch (ev.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                        // The flag pairs the notices: focus is lost before the pause, and on
                        // return the pause ends before focus comes back. Repeated events of one
                        // kind send nothing more.
                        if (!s.minimized) {
                            s.minimized = true;
                            engine.SendFocus(false);
                            engine.SendPause(true);
                        }
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    // A minimized window may come back maximized, so this counts as a restore.
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        if (s.minimized) {
                            s.minimized = false;
                            engine.SendPause(false);
                            engine.SendFocus(true);
                        }
                        r.Invalidate();
                        break;
                    // SDL sends this for size changes made by the program as well as by the user.
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        r.OnWindowResized();
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                        r.Invalidate();
                        break;
                    case SDL_WINDOWEVENT_CLOSE:
                        if (!engine.quitRequested()) engine.SendQuit();
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEMOTION: {
                Vec2 p;
                r.WindowToScreen(ev.motion.x, ev.motion.y, p);
                RawEvent e(RawEvent::Move);
                e.pos = p;
                s.queue.push_back(e);
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // The buttons are numbered left 0, right 1, and anything else 2, so extra side
                // buttons act as the middle one.
                int b = ev.button.button == SDL_BUTTON_LEFT    ? 0
                        : ev.button.button == SDL_BUTTON_RIGHT ? 1
                                                               : 2;
                Vec2 p;
                bool inside = r.WindowToScreen(ev.button.x, ev.button.y, p);
                // A press in the letterbox bars is not a touch; a release always ends one.
                if (ev.type == SDL_MOUSEBUTTONDOWN && !inside) break;
                RawEvent move(RawEvent::Move);
                move.pos = p;
                s.queue.push_back(move);
                RawEvent e(RawEvent::Button);
                e.pos = p;
                e.button = b;
                e.down = ev.type == SDL_MOUSEBUTTONDOWN;
                s.queue.push_back(e);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                KeyCode k = FromSdl(ev.key.keysym.sym);
                // Keys without a mapping are dropped here and never reach the slot that Index uses
                // for unknown values.
                if (k == KeyCode::None) break;
                RawEvent e(ev.key.repeat ? RawEvent::KeyRepeat : RawEvent::Key);
                e.key = k;
                e.down = ev.type == SDL_KEYDOWN;
                if (ev.key.repeat && ev.type == SDL_KEYUP) break;
                s.queue.push_back(e);
                break;
            }
            case SDL_TEXTINPUT: {
                RawEvent e(RawEvent::Text);
                // The text is copied, since ev is overwritten by the next poll.
                e.text = ev.text.text;
                s.queue.push_back(e);
                break;
            }
            default:
                break;
        }
    }
}

}  // namespace eng
