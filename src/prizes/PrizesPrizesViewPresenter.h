#pragma once
#include "prizes/PrizesItemsViewPresenter.h"

namespace pellark {

// The panel type of the prizes list; it is the common list panel under its own name.
class PrizesPrizesViewPresenter : public PrizesItemsViewPresenter {};

}  // namespace pellark
