/*
 * Names an advert placement; unlisted values also give "FreeTicketsVideo".
 */
#include "online/Mediation.h"

namespace pellark {

std::string LocationName(LOCATION location) {
    switch (location) {
        case LOCATION::FreeTicketsVideo: return "FreeTicketsVideo";
    }
    return "FreeTicketsVideo";
}

}  // namespace pellark
