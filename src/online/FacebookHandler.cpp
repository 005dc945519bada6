#include "online/FacebookHandler.h"

namespace pellark {

// The social SDK exists only in the phone builds; this build links none, so there is nothing to
// initialise, also on a simulated phone platform.
void FacebookHandler::Init() {}

}  // namespace pellark
