#pragma once
#include "engine/core/Component.h"

namespace pellark {

class LoadingViewPresenter;

// The loading screen of the start-up scene, with its dot animation in real time, so it keeps going
// while the game is frozen.
class LoadingController : public engine::Component {
public:
    static inline LoadingController* instance = nullptr;

    float cycleTime = 0.3f;

    void ShowLoading(bool show);
    // Keeps the screen of the load that is under way off for `seconds` of real time: a load done by
    // then never puts it up, where it would only flash. Nothing happens when no load is showing.
    void HoldBack(float seconds);
    // A load is under way with its screen held back: nothing of the load is on screen.
    bool HeldBack() const { return _showAt >= 0; }
    int index() const { return _index; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Read(const engine::Json& j, engine::LoadContext& ctx) override;

private:
    void SetDotsAlpha(float alpha);

    LoadingViewPresenter* _loadingViewPresenter = nullptr;
    float _time = 0;
    int _index = 0;
    bool _showing = false;
    // Real time at which a held-back screen goes up; negative when none is held back.
    float _showAt = -1;
};

}  // namespace pellark
