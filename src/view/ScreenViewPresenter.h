#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LoadContext.h"
#include "view/ViewPresenter.h"

namespace pellark {

// Base of the presenters of whole screens (game over, main menu, ...). It binds the widget fields
// from panel data and, by default, hides the screen when it starts, so a screen is seen only once a
// view stack shows it.
//
//   class GameOverViewPresenter : public ScreenViewPresenter {
//   public:
//       ButtonViewPresenter* RestartButton = nullptr;
//       void Read(const engine::Json& j, engine::LoadContext& ctx) override { Bind(j, ctx, "RestartButton", RestartButton); }
//       void Show(bool show) override { ViewPresenter::Show(show); ShowWidgets(show, RestartButton); }
//   };
//
// In the panel a field names the widget's object path below the panel root:
//   {"type": "GameOverViewPresenter", "RestartButton": "Buttons/Restart"}
// A field the data leaves out binds to the first object below the panel named after the field.
class ScreenViewPresenter : public ViewPresenter {
public:
    enum class OnStart { Hide, Show, Leave };

    void Start() override;

protected:
    explicit ScreenViewPresenter(OnStart onStart = OnStart::Hide) : onStart_(onStart) {}

    template <typename T>
    void Bind(const engine::Json& j, engine::LoadContext& ctx, const char* field, T*& out) {
        if (j.is_object() && j.contains(field)) {
            ctx.Ref(j, field, out);
            return;
        }
        std::string name = field;
        ctx.Defer([this, name, &out] {
            if (engine::GameObject* o = FindBelow(gameObject(), name)) out = Pick<T>(*o);
        });
    }
    // A list field: an array of object paths.
    template <typename T>
    void BindList(const engine::Json& j, engine::LoadContext& ctx, const char* field, std::vector<T*>& out) {
        ctx.RefList(j, field, out);
    }

    // Show(show) on every widget given, skipping absent (optional) ones.
    template <typename... W>
    static void ShowWidgets(bool show, W*... widgets) {
        (ShowOne(widgets, show), ...);
    }

private:
    template <typename W>
    static void ShowOne(W* w, bool show) {
        if (w) w->Show(show);
    }
    template <typename T>
    static T* Pick(engine::GameObject& o) {
        if constexpr (std::is_same_v<T, engine::GameObject>) return &o;
        else if constexpr (std::is_same_v<T, engine::Transform>) return &o.transform();
        else return o.GetComponent<T>();
    }
    // Breadth first, so the nearest object of that name wins.
    static engine::GameObject* FindBelow(engine::GameObject& root, const std::string& name);

    OnStart onStart_;
};

}  // namespace pellark
