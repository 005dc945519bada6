#include "prizes/PrizesBallsViewPresenter.h"


namespace pellark {

}  // namespace pellark
