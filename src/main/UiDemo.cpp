/*
 * Builds a demo panel from two prefabs and wires its widgets together with small handlers.
 * LoadUiDemo makes a canvas in the active scene, looks the widgets up by their path under the
 * panel and subscribes to them; FillCells then stocks the scrolling list. The button, the scroll
 * bar and the list cells report to one status label, while the toggle shows and hides a badge.
 * Widgets that are absent from the panel are skipped. The handlers keep plain pointers to the
 * widgets, so they rely on the panel staying whole.
 */
#include "main/UiDemo.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "view/ButtonViewPresenter.h"
#include "view/ImageViewPresenter.h"
#include "view/LabelViewPresenter.h"
#include "view/NumberFormat.h"
#include "view/ScrollBarViewPresenter.h"
#include "view/ScrollViewPresenter.h"
#include "view/ToggleViewPresenter.h"

namespace pellark {
namespace {
constexpr int kCells = 100;

// Gives null both when the path leads nowhere and when the object there lacks the component, so
// callers need a single test.
template <typename T>
T* WidgetAt(engine::GameObject& root, const char* path) {
    engine::Transform* t = root.transform().Find(path);
    return t ? t->gameObject().GetComponent<T>() : nullptr;
}

// A hundred cells stacked from the top of the list, in alternating shades; a tap on one names it.
// The demo has no controller object, so its handlers use the panel root as their receiver.
void FillCells(engine::GameObject& root, const engine::Prefab& cellPrefab, ScrollViewPresenter& list,
               LabelViewPresenter* status) {
    engine::Transform* content = list.GetContentTransform();
    if (!content) return;
    // Taken from the cells as they are made, so the prefab decides the spacing; it stays 0 if they
    // have no RectTransform.
    float cellHeight = 0;
    for (int i = 0; i < kCells; ++i) {
        engine::GameObject* cell = engine::GameObject::Instantiate(cellPrefab, content);
        if (!cell) return;
        auto* rt = cell->GetComponent<engine::RectTransform>();
        if (rt) {
            cellHeight = rt->rect().height;
            // Y grows upwards, hence the minus: with cells 40 high, the first sits at 0 and the
            // fourth (i = 3) at -120.
            rt->anchoredPosition = {0, -cellHeight * static_cast<float>(i)};
        }
        std::string name = "Cell " + std::to_string(i + 1);
        // Odd indices, which are the cells named 2, 4, 6 and so on, get this colour; the others
        // keep the prefab's.
        if (i % 2 == 1)
            if (auto* image = cell->GetComponent<engine::Image>()) image->color = {0.19f, 0.24f, 0.39f, 1};
        if (auto* label = WidgetAt<LabelViewPresenter>(*cell, "Text")) label->SetText(name);
        // The handler takes its own copy of `name`, as the loop's string is gone by the time of a
        // tap.
        if (auto* button = cell->GetComponent<ButtonViewPresenter>())
            button->Clicked.Subscribe(&root, i, [status, name](const void*, const engine::EventArgs&) {
                if (status) status->SetText(name + " chosen");
            });
    }
    // Cells 40 high give a content height of 4000. The height is set before the position, which is
    // a fraction of the scrolling range and so depends on it.
    list.SetContentHeight(cellHeight * kCells);
    list.SetVerticalNormalizedPosition(1);
}
}  // namespace

bool LoadUiDemo() {
    auto panel = engine::Resources::Load<engine::Prefab>("UI/Classic/Panel_Demo");
    auto cellPrefab = engine::Resources::Load<engine::Prefab>("UI/Classic/Panel_DemoCell");
    // Both prefabs are checked before anything is created, so a missing one leaves the world as it
    // was.
    if (!panel || !cellPrefab) return false;

    engine::World& world = engine::World::Current();
    // Joins the scene that is already active, and makes one only when there is none to hold the
    // canvas.
    engine::Scene* scene = world.scenes().activeScene();
    if (!scene) scene = world.scenes().CreateScene("UiDemo");
    engine::GameObject* canvas = engine::GameObject::Create("Canvas", scene);
    // Over whatever screens the game itself puts up, for drawing and for the pointer.
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 100;
    engine::GameObject* root = engine::GameObject::Instantiate(*panel, &canvas->transform());
    if (!root) return false;

    auto* status = WidgetAt<LabelViewPresenter>(*root, "StatusLabel");
    auto* button = WidgetAt<ButtonViewPresenter>(*root, "PressButton");
    auto* toggle = WidgetAt<ToggleViewPresenter>(*root, "ShowToggle");
    auto* badge = WidgetAt<ImageViewPresenter>(*root, "Badge");
    auto* list = WidgetAt<ScrollViewPresenter>(*root, "ScrollView");
    auto* bar = WidgetAt<ScrollBarViewPresenter>(*root, "Scrollbar");

    // The count must outlive this function, so the handler shares ownership of it, and it is freed
    // along with the handler.
    auto presses = std::make_shared<long>(0);
    if (button)
        button->Clicked.Subscribe(root, 0, [status, presses](const void*, const engine::EventArgs&) {
            // Counts even when there is no label. The first press gives "Pressed 1 time", the
            // second "Pressed 2 times".
            ++*presses;
            if (status) status->SetText("Pressed " + FormatN0(*presses) + (*presses == 1 ? " time" : " times"));
        });
    // Reads the toggle when the event comes. Nothing is applied at the start, so until the first
    // change the badge looks as the prefab has it.
    if (toggle)
        toggle->ValueChanged.Subscribe(root, 0, [toggle, badge](const void*, const engine::EventArgs&) {
            if (badge) badge->Show(toggle->IsOn());
        });
    if (bar)
        bar->ValueChanged.Subscribe(root, 0, [status](const void*, const FloatEventArgs& e) {
            // Adding 0.5 before the cast rounds to the nearest whole percent: 0.256 becomes 25.6 +
            // 0.5 = 26.1 and shows as 26%.
            if (status) status->SetText("List at " + FormatN0(static_cast<int64_t>(e.Value * 100 + 0.5f)) + "%");
        });
    if (list) FillCells(*root, *cellPrefab, *list, status);
    return true;
}

}  // namespace pellark
