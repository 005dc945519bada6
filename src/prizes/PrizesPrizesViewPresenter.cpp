#include "prizes/PrizesPrizesViewPresenter.h"


namespace pellark {

}  // namespace pellark
