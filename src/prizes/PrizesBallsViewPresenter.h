#pragma once
#include "prizes/PrizesItemsViewPresenter.h"

namespace pellark {

// The panel type of the balls list; it is the common list panel under its own name.
class PrizesBallsViewPresenter : public PrizesItemsViewPresenter {};

}  // namespace pellark
