/*
 * Moves the application between the front end and the table, each load running as a routine over
 * several frames behind the loading screen. LoadFE and LoadGame share a pattern: refuse when
 * isLoading is set, set it through BeginLoad, unload the old side, free unused assets, load the
 * new side, raise the notifications, then set the game state and clear the flag. The icon loads
 * swap one set of front end icons for another under the same flag.
 */
#include "app/LoadManager.h"

#include "app/FrontEnd.h"
#include "app/GameAssets.h"
#include "app/LoadingController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"

namespace pellark {

namespace {
void ShowLoading(bool show) {
    if (LoadingController::instance) LoadingController::instance->ShowLoading(show);
}
}  // namespace

void LoadManager::Awake() { instance = this; }

void LoadManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void LoadManager::BeginLoad() {
    isLoading = true;
    ShowLoading(true);
    GameStateManager::SetGameState(GAME_STATE::LOAD);
}

void LoadManager::EndLoad() {
    ShowLoading(false);
    isLoading = false;
}

void LoadManager::LoadFE(GAME_STATE gameState) {
    // A request made during a load is dropped, not queued, and the caller gets no sign of it.
    if (isLoading) return;
    BeginLoad();
    StartRoutine(LoadFERoutine(gameState));
}

void LoadManager::LoadGame() {
    if (isLoading) return;
    BeginLoad();
    StartRoutine(LoadGameRoutine());
}

void LoadManager::ReloadGame2() { LoadGame(); }

engine::Routine LoadManager::UnloadScene(std::string sceneName) {
    auto& scenes = engine::World::Current().scenes();
    if (!scenes.IsLoaded(sceneName)) co_return;
    co_await scenes.UnloadSceneAsync(sceneName);
}

engine::Routine LoadManager::LoadFERoutine(GAME_STATE gameState) {
    co_await engine::NextFrame();
    co_await UnloadScene("Game");
    // The assets go before their scene does, because the component can no longer be found once
    // GameAssets is unloaded.
    if (auto* gameAssets = engine::GameObject::FindComponent<GameAssets>("GameAssets")) gameAssets->UnloadAssets();
    co_await UnloadScene("GameAssets");
    co_await engine::Resources::UnloadUnusedAssetsAsync();
    // With an FE object already present nothing is loaded and no menu is shown, so PRIZES opens
    // the prizes only on a fresh load.
    if (!engine::GameObject::Find("FE")) {
        co_await engine::World::Current().scenes().LoadSceneAdditiveAsync("FE");
        if (FrontEnd* fe = engine::GameObject::FindComponent<FrontEnd>("FE")) {
            co_await fe->LoadAssets();
            co_await engine::NextFrame();
            fe->ShowMainMenu();
            if (gameState == GAME_STATE::PRIZES) fe->ShowPrizes();
        }
    }
    // isLoading is still set here, so a listener that calls LoadFE or LoadGame is ignored.
    FELoaded.Raise(this);
    ShowLoading(false);
    // These three do not become the game state: LoadFE(PRIZES) ends in FE.
    bool prizeLike = gameState == GAME_STATE::PRIZES || gameState == GAME_STATE::RESERVED_8 ||
                     gameState == GAME_STATE::RESERVED_9;
    GameStateManager::SetGameState(prizeLike ? GAME_STATE::FE : gameState);
    isLoading = false;
}

engine::Routine LoadManager::LoadGameRoutine() {
    co_await engine::NextFrame();
    if (FrontEnd* fe = engine::GameObject::FindComponent<FrontEnd>("FE")) {
        fe->UnloadBallsIcons();
        fe->UnloadTablesIcons();
        fe->UnloadPrizesIcons();
        fe->UnloadAssets();
    }
    co_await UnloadScene("FE");
    co_await UnloadScene("Game");
    co_await engine::Resources::UnloadUnusedAssetsAsync();
    auto& scenes = engine::World::Current().scenes();
    // GameAssets stays loaded from one game to the next, so a restart reloads only the Game scene.
    if (!engine::GameObject::Find("GameAssets")) {
        co_await scenes.LoadSceneAdditiveAsync("GameAssets");
        if (auto* gameAssets = engine::GameObject::FindComponent<GameAssets>("GameAssets")) co_await gameAssets->LoadAssets();
    }
    co_await scenes.LoadSceneAdditiveAsync("Game");
    GameSceneLoaded.Raise(this);
    MainGameLoaded.Raise(this);
    GameStateManager::SetGameState(GAME_STATE::GAME);
    EndLoad();
}

engine::Routine LoadManager::LoadPrizesBalls() { return LoadIconSet(IconSet::Balls); }
engine::Routine LoadManager::LoadPrizesTables() { return LoadIconSet(IconSet::Tables); }
engine::Routine LoadManager::LoadPrizesPrizes() { return LoadIconSet(IconSet::Prizes); }

engine::Routine LoadManager::LoadIconSet(IconSet set) {
    BeginLoad();
    FrontEnd* fe = engine::GameObject::FindComponent<FrontEnd>("FE");
    if (fe) {
        // Only the other two sets are dropped: for Tables, the ball and prize icons go and the
        // table icons stay.
        if (set != IconSet::Balls) fe->UnloadBallsIcons();
        if (set != IconSet::Tables) fe->UnloadTablesIcons();
        if (set != IconSet::Prizes) fe->UnloadPrizesIcons();
    }
    co_await engine::Resources::UnloadUnusedAssetsAsync();
    // FE is looked up afresh after each wait, since it may have been unloaded while the routine
    // was suspended.
    fe = engine::GameObject::FindComponent<FrontEnd>("FE");
    if (fe) {
        switch (set) {
            case IconSet::Balls: co_await fe->LoadBallsIcons(); break;
            case IconSet::Tables: co_await fe->LoadTablesIcons(); break;
            case IconSet::Prizes: co_await fe->LoadPrizesIcons(); break;
        }
    }
    EndLoad();
    GameStateManager::SetGameState(GAME_STATE::FE);
    fe = engine::GameObject::FindComponent<FrontEnd>("FE");
    if (!fe) co_return;
    switch (set) {
        case IconSet::Balls: fe->ShowPrizesBalls(); break;
        case IconSet::Tables: fe->ShowPrizesTables(); break;
        case IconSet::Prizes: fe->ShowPrizesPrizes(); break;
    }
}

}  // namespace pellark
