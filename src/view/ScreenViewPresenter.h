#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LoadContext.h"
#include "view/ViewPresenter.h"
#include "view/WidgetSlot.h"

namespace pellark {

// Base of the presenters of whole screens (game over, main menu, ...). Each declares its widgets once,
// in a table that drives both binding them from panel data and showing them with the screen; by
// default the screen hides itself when it starts, so it is seen only once a view stack shows it.
//
//   class GameOverViewPresenter : public ScreenViewPresenter {
//   public:
//       ButtonViewPresenter* RestartButton = nullptr;
//       ImageViewPresenter* NewHighScoreImage = nullptr;
//   protected:
//       std::vector<WidgetSlot> Widgets() override {
//           return {PELLARK_WIDGET(RestartButton), PELLARK_WIDGET(NewHighScoreImage, WidgetShow::Hidden)};
//       }
//   };
//
// In the panel a field names the widget's object path below the panel root:
//   {"type": "GameOverViewPresenter", "RestartButton": "Buttons/Restart"}
// A field the data leaves out binds to the first object below the panel named after the field. A
// required widget that neither finds is reported with the panel's file.
class ScreenViewPresenter : public ViewPresenter {
public:
    enum class OnStart { Hide, Show, Leave };

    void Start() override;
    void Show(bool show) override;
    void Read(const engine::Json& j, engine::LoadContext& ctx) override;

protected:
    explicit ScreenViewPresenter(OnStart onStart = OnStart::Hide) : onStart_(onStart) {}

    virtual std::vector<WidgetSlot> Widgets() { return {}; }

    // A list field: an array of object paths.
    template <typename T>
    void BindList(const engine::Json& j, engine::LoadContext& ctx, const char* field, std::vector<T*>& out) {
        ctx.RefList(j, field, out);
    }

private:
    void Bind(const engine::Json& j, engine::LoadContext& ctx, const WidgetSlot& slot);
    // Breadth first, so the nearest object of that name wins.
    static engine::GameObject* FindBelow(engine::GameObject& root, const std::string& name);

    OnStart onStart_;
    std::vector<WidgetSlot> widgets_;
};

}  // namespace pellark
