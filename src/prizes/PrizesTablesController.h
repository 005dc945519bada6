#pragma once
#include "prizes/PrizesItemsController.h"

namespace pellark {

// The tables list.
class PrizesTablesController : public PrizesItemsController {
public:
    PrizesTablesController();
};

}  // namespace pellark
