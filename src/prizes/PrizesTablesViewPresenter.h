#pragma once
#include "prizes/PrizesItemsViewPresenter.h"

namespace pellark {

// The panel type of the tables list; it is the common list panel under its own name.
class PrizesTablesViewPresenter : public PrizesItemsViewPresenter {};

}  // namespace pellark
