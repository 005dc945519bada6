#include "FrontEndFixture.h"
#include "engine/core/World.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"
#include "ui/CurrencyBarController.h"
#include "ui/CurrencyBarViewPresenter.h"

namespace pellark::test {
namespace {

class MenuFocusTest : public FrontEndTest {};

// The arrow keys walk the main menu's buttons; the ticket bar, which nothing presses, is never one of
// the places the focus stops.
TEST_F(MenuFocusTest, TheKeyboardsFocusNeverRestsOnTheTicketBar) {
    Start();
    auto* bar = fe()->currencyBar()->GetCurrencyBarViewPresenter();
    ASSERT_NE(bar, nullptr);
    const engine::Selectable* barButton = bar->CurrencyBarButton->gameObject().GetComponent<engine::Selectable>();
    ASSERT_NE(barButton, nullptr);
    const auto& nav = engine::World::Current().GetSystem<engine::UISystem>().navigation();
    for (engine::KeyCode key : {engine::KeyCode::DownArrow, engine::KeyCode::UpArrow, engine::KeyCode::UpArrow,
                                engine::KeyCode::UpArrow, engine::KeyCode::RightArrow, engine::KeyCode::LeftArrow}) {
        world_->input().PressKey(key);
        world_->Step();
        world_->input().ReleaseKey(key);
        world_->Step();
        ASSERT_NE(nav.focused(), nullptr) << "the keys move a focus";
        EXPECT_NE(nav.focused(), barButton);
    }
}

}  // namespace
}  // namespace pellark::test
