#include "main/UiDemo.h"

namespace pellark {

bool LoadUiDemo() { return false; }

}  // namespace pellark
