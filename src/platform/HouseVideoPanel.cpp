/*
 * Builds a full-screen advert panel from JSON data and runs it on unscaled time until the
 * countdown runs out, the close button is pressed or the object is destroyed from outside. Open
 * creates the objects, finds the moving parts by their path names and leaves the animation to
 * Update. The three endings meet in End, which reports through `ended_` a single time, with true
 * only for a countdown that ran out.
 */
#include "platform/HouseVideoPanel.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace platform {

namespace {

using engine::Json;

// Takes its argument by value, so the type is added to a copy and `full` in PanelData can serve
// several nodes.
Json Rect(Json fields) {
    fields["type"] = "RectTransform";
    return fields;
}

Json Node(const char* name, Json components, Json children = Json::array()) {
    return Json{{"name", name}, {"components", std::move(components)}, {"children", std::move(children)}};
}

Json Text(const char* name, Json rect, const char* text, float size, const char* color, bool bold = false) {
    return Node(name, Json::array({Rect(std::move(rect)),
                                   Json{{"type", "Label"}, {"text", text}, {"fontSize", size}, {"color", color},
                                        {"alignment", "center"}, {"bold", bold}}}));
}

// Open finds Countdown, ProgressBack/Progress, Lane/Ball and CloseButton by these names, and a
// part it can't find is skipped without an error. Progress hangs from the left edge with no width,
// so Update can grow it rightwards to the 520 of ProgressBack.
Json PanelData() {
    Json full = {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}};
    Json children = Json::array({
        Node("Backdrop", Json::array({Rect(full), Json{{"type", "Image"}, {"color", "#0b1020ff"}}})),
        Text("AdLabel", {{"anchors", {0.5, 1}}, {"size", {600, 40}}, {"anchoredPosition", {0, -60}}},
             "Advertisement", 26, "#8a93b8ff"),
        Text("Title", {{"anchors", {0.5, 0.5}}, {"size", {600, 90}}, {"anchoredPosition", {0, 250}}}, "PELLARK", 80,
             "#ffd54aff", true),
        Text("Tagline", {{"anchors", {0.5, 0.5}}, {"size", {600, 50}}, {"anchoredPosition", {0, 170}}},
             "Roll it. Drop it. Win tickets.", 32, "#ffffffff"),
        Node("Lane", Json::array({Rect({{"anchors", {0.5, 0.5}}, {"size", {120, 300}}, {"anchoredPosition", {0, -30}}}),
                                  Json{{"type", "Image"}, {"color", "#1d2540ff"}}}),
             Json::array({Node("Ball", Json::array({Rect({{"anchors", {0.5, 0}}, {"size", {70, 70}},
                                                          {"anchoredPosition", {0, 20}}}),
                                                    Json{{"type", "Image"}, {"color", "#e8e8f0ff"},
                                                         {"sprite", "Sprites/Particles/star"}}}))})),
        Node("ProgressBack", Json::array({Rect({{"anchors", {0.5, 0}}, {"size", {520, 16}}, {"anchoredPosition", {0, 250}}}),
                                          Json{{"type", "Image"}, {"color", "#2a3250ff"}}}),
             Json::array({Node("Progress", Json::array({Rect({{"anchorMin", {0, 0}}, {"anchorMax", {0, 1}},
                                                              {"pivot", {0, 0.5}}, {"sizeDelta", {0, 0}}}),
                                                        Json{{"type", "Image"}, {"color", "#2e9e4fff"}}}))})),
        Text("Countdown", {{"anchors", {0.5, 0}}, {"size", {600, 60}}, {"anchoredPosition", {0, 190}}}, "", 34,
             "#ffffffff", true),
        Node("CloseButton",
             Json::array({Rect({{"anchors", {1, 1}}, {"pivot", {1, 1}}, {"size", {90, 90}}, {"anchoredPosition", {-20, -20}}}),
                          Json{{"type", "Image"}, {"color", "#5a6280ff"}, {"sprite", "UI/Classic/Textures/button"},
                               {"sliced", true}, {"border", {26, 26, 26, 26}}},
                          Json{{"type", "Button"}, {"pressedSprite", "UI/Classic/Textures/button_pressed"},
                               {"pressedColor", {0.92, 0.92, 0.92, 1}}}}),
             Json::array({Text("Text", full, "X", 48, "#ffffffff", true)})),
    });
    return Json{{"name", "HouseVideo"},
                {"components", Json::array({Json{{"type", "RectTransform"}},
                                            Json{{"type", "Canvas"}, {"referenceResolution", {640, 960}},
                                                 {"sortingOrder", 500}}})},
                {"children", children}};
}

// Null when the path or the component is missing, so callers test the result before using it.
template <typename T>
T* Part(engine::GameObject& root, const char* path) {
    engine::Transform* t = root.transform().Find(path);
    return t ? t->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace

HouseVideoPanel* HouseVideoPanel::Open(std::function<void(bool)> ended) {
    // Static, so the JSON is built on the first call alone.
    static const engine::Prefab prefab(PanelData(), "house video");
    engine::GameObject* root = engine::GameObject::Instantiate(prefab);
    if (!root) {
        if (ended) ended(false);
        return nullptr;
    }
    auto* panel = root->AddComponent<HouseVideoPanel>();
    // Set before the first Update, because End does nothing while `ended_` is empty.
    panel->ended_ = std::move(ended);
    panel->countdown_ = Part<engine::Label>(*root, "Countdown");
    panel->progress_ = Part<engine::RectTransform>(*root, "ProgressBack/Progress");
    panel->ball_ = Part<engine::RectTransform>(*root, "Lane/Ball");
    if (auto* close = Part<engine::Button>(*root, "CloseButton"))
        close->onClick.Subscribe(panel, 0, [panel](const void*, const engine::EventArgs&) { panel->Close(); });
    // Fills in the countdown at once, as its text in the prefab is empty.
    panel->Update();
    return panel;
}

void HouseVideoPanel::Update() {
    remaining_ -= engine::Time::unscaledDeltaTime();
    if (remaining_ <= 0) {
        End(true);
        return;
    }
    // With 2.5 s left the label rounds up to 3, `done` is 0.5 and the bar is 260 wide.
    float shown = remaining_ > 0 ? remaining_ : 0;
    if (countdown_) countdown_->text = "Reward in " + std::to_string(static_cast<int>(std::ceil(shown))) + " s";
    float done = 1.0f - shown / DURATION;
    if (progress_) progress_->sizeDelta.x = 520.0f * done;
    // One full turn of the sine, made positive, gives two hops: the ball is at 220 when `done` is
    // 0.25 or 0.75, and back at 20 halfway.
    if (ball_) ball_->anchoredPosition.y = 20.0f + 200.0f * std::fabs(std::sin(done * 6.2832f));
}

void HouseVideoPanel::Close() { End(false); }

// Later calls find `ended_` empty and return, so the first ending decides the answer.
void HouseVideoPanel::End(bool watched) {
    if (!ended_) return;
    auto ended = std::move(ended_);
    // A moved-from std::function may still hold a target, so it is emptied by hand, and before
    // Destroy, since OnDestroy calls End again.
    ended_ = nullptr;
    engine::GameObject::Destroy(&gameObject());
    ended(watched);
}

// Reports an unwatched advert when the panel is removed from outside; after Close or a full
// countdown it does nothing.
void HouseVideoPanel::OnDestroy() { End(false); }

}  // namespace platform
