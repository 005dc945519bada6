#pragma once
#include "prizes/PrizesItemsController.h"

namespace pellark {

// The prizes list.
class PrizesPrizesController : public PrizesItemsController {
public:
    PrizesPrizesController();
};

}  // namespace pellark
