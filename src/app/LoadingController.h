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
};

}  // namespace pellark
