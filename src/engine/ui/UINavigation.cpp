/*
 * Moves a focus between pressable controls by key or gamepad and clicks the focused one. Each
 * Update reads the input, gathers the candidates afresh if there is anything to do, and checks
 * that the focused control is still among them before it clicks or moves. It also refreshes
 * focusRect_, because DrawTo looks nothing up and draws the ring from that rectangle alone.
 * Rectangles have y pointing up until DrawTo flips them.
 */
#include "engine/ui/UINavigation.h"

#include <cmath>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {
enum Direction { kUp, kDown, kLeft, kRight };
// Indexed by Direction, so the order must match the enum; the key and button tables in
// AskedDirection depend on the same order.
const Vec2 kDirections[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

Vec2 Centre(const Rect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }

// The gap between the two thresholds keeps a stick that trembles around one of them from counting
// as several pushes.
constexpr float kStickPress = 0.6f, kStickRelease = 0.3f;
}  // namespace

std::vector<UINavigation::Candidate> UINavigation::Pressable(UISystem& ui) {
    std::vector<Candidate> out;
    World::Current().ForEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        for (Selectable* s : o.GetComponents<Selectable>()) {
            if (!s->isActiveAndEnabled() || !s->IsInteractable()) continue;
            if (!dynamic_cast<Button*>(s) && !dynamic_cast<Toggle*>(s)) continue;
            Rect r;
            if (!UISystem::ScreenRect(o, r) || r.width <= 0 || r.height <= 0) continue;
            // Asks what a press at the centre would really reach, which drops controls covered
            // there by something else.
            if (ui.PressTargetAt(Centre(r)) != s) continue;
            out.push_back({s, r});
        }
    });
    return out;
}

int UINavigation::AskedDirection() {
    const KeyCode keys[] = {KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow};
    const GamepadButton pads[] = {GamepadButton::DPadUp, GamepadButton::DPadDown, GamepadButton::DPadLeft,
                                  GamepadButton::DPadRight};
    for (int d = kUp; d <= kRight; ++d)
        if (Input::GetKeyDown(keys[d]) || Input::GetGamepadButtonDown(pads[d])) return d;
    // The stick moves the focus once per push.
    float x = Input::GetGamepadAxis(GamepadAxis::LeftX), y = Input::GetGamepadAxis(GamepadAxis::LeftY);
    float strongest = std::max(std::abs(x), std::abs(y));
    if (strongest < kStickRelease) stickArmed_ = true;
    if (!stickArmed_ || strongest < kStickPress) return -1;
    stickArmed_ = false;
    // Only the stronger axis counts; an exact diagonal is taken as vertical.
    if (std::abs(y) >= std::abs(x)) return y > 0 ? kUp : kDown;
    return x > 0 ? kRight : kLeft;
}

void UINavigation::Update(UISystem& ui, bool pointerUsed) {
    // Read before the checks below, so the stick's armed state stays current while navigation is
    // off. A push made then is used up and cannot move the focus later.
    int direction = AskedDirection();
    bool confirm = Input::GetKeyDown(KeyCode::Return) || Input::GetGamepadButtonDown(GamepadButton::A);
    if (!enabled_ || pointerUsed) {
        focus_.Reset();
        return;
    }
    // Idle frames end here, before the walk over the world's objects.
    if (direction < 0 && !confirm && !focus_) return;
    std::vector<Candidate> pressable = Pressable(ui);
    const Candidate* current = nullptr;
    for (const Candidate& c : pressable)
        if (c.selectable == focus_.get()) current = &c;
    // Either nothing was focused or the focused control can no longer be pressed. A confirm in
    // this state only shows the focus and clicks nothing.
    if (!current) {
        focus_.Reset();
        if (direction < 0 && !confirm) return;
        // The first move shows the focus on the top-most, then left-most, control.
        for (const Candidate& c : pressable) {
            Vec2 a = Centre(c.rect);
            Vec2 b = current ? Centre(current->rect) : Vec2{};
            // Centres within one pixel of height count as the same row, where the smaller x wins:
            // (20, 399.5) replaces (50, 400).
            if (!current || a.y > b.y + 1 || (std::abs(a.y - b.y) <= 1 && a.x < b.x)) current = &c;
        }
        if (current) {
            focus_.Reset(current->selectable);
            focusRect_ = current->rect;
        }
        return;
    }
    focusRect_ = current->rect;
    if (confirm) {
        // Only the click handler runs, so the control never shows its pressed look. Nothing may
        // use the candidates after this call, since the handler can change the screen.
        current->selectable->OnPointerClick(PointerEventData{});
        return;
    }
    if (direction < 0) return;
    // The nearest control that way, straying sideways costing twice as much as going ahead.
    Vec2 from = Centre(current->rect), dir = kDirections[direction];
    const Candidate* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Candidate& c : pressable) {
        if (&c == current) continue;
        Vec2 d = Centre(c.rect) - from;
        float ahead = d.x * dir.x + d.y * dir.y;
        float aside = std::abs(d.x * dir.y - d.y * dir.x);
        // A control must lie more than a pixel ahead and within about 68 degrees of the direction,
        // whose tangent is 2.5.
        if (ahead <= 1 || aside > ahead * 2.5f) continue;
        // One 100 ahead and 10 aside scores 120 and beats one 60 ahead and 40 aside, which scores
        // 140.
        float score = ahead + 2 * aside;
        if (score < bestScore) {
            bestScore = score;
            best = &c;
        }
    }
    // With nothing that way the focus stays where it is; it does not wrap round.
    if (best) {
        focus_.Reset(best->selectable);
        focusRect_ = best->rect;
    }
}

void UINavigation::DrawTo(DrawList2D& out) const {
    if (!focus_) return;
    // Draw lists count from the top of the screen; the input counts from the bottom.
    const float t = 4, pad = 3;
    // On a screen 600 high, a control at y 100 with height 50 gets a ring starting at 600 - 100 -
    // 50 - 3 = 447 from the top.
    Rect r{focusRect_.x - pad, static_cast<float>(Screen::height()) - focusRect_.y - focusRect_.height - pad,
           focusRect_.width + 2 * pad, focusRect_.height + 2 * pad};
    const Color ring{1.0f, 0.84f, 0.2f, 1.0f};
    for (Rect edge : {Rect{r.x, r.y, r.width, t}, Rect{r.x, r.y + r.height - t, r.width, t}, Rect{r.x, r.y, t, r.height},
                      Rect{r.x + r.width - t, r.y, t, r.height}}) {
        DrawCommand2D cmd;
        cmd.rect = edge;
        cmd.color = ring;
        out.Add(cmd);
    }
}

}  // namespace engine
