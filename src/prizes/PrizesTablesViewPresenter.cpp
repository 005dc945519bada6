#include "prizes/PrizesTablesViewPresenter.h"


namespace pellark {

}  // namespace pellark
