#pragma once
#include "ui/RateGameController.h"

namespace pellark {

class FE;

// The rate-the-game screen of the front end, opened from the main menu; closing it returns there.
class RateGameFEController : public RateGameController {
public:
    void Back(const void* sender, const engine::EventArgs& args) override;

    void Awake() override;

private:
    FE* _fe = nullptr;
};

}  // namespace pellark
