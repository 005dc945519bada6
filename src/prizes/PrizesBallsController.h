#pragma once
#include "prizes/PrizesItemsController.h"

namespace pellark {

// The balls list.
class PrizesBallsController : public PrizesItemsController {
public:
    PrizesBallsController();
};

}  // namespace pellark
