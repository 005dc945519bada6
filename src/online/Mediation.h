#pragma once
#include <string>
#include <vector>

#include "online/Network.h"

namespace pellark {

// The advert placements; the free-tickets video is the only one in use.
enum class LOCATION { FreeTicketsVideo = 2 };

std::string LocationName(LOCATION location);

// The order in which the networks are asked for a placement's adverts.
struct Mediation {
    std::string name;  // only for the scene's data
    LOCATION location = LOCATION::FreeTicketsVideo;
    std::vector<Network> networks;
    int index = 0;  // where the next request starts
};

}  // namespace pellark
