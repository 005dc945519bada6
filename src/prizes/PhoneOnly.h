#pragma once

namespace pellark {

// What only the phone and tablet versions can do: a video that pays free tickets, sharing a score on
// the social network. The Linux desktop has neither, so there the button says so plainly instead of
// doing nothing or promising a video "at this time".
class PhoneOnly {
public:
    static constexpr const char* FREE_TICKETS_TITLE = "Free Tickets";
    static constexpr const char* FREE_TICKETS_BODY =
        "Free tickets come from watching a short video in Pellark for phones and tablets. This computer shows no videos.";
    static constexpr const char* SHARE_TITLE = "Share";
    static constexpr const char* SHARE_BODY =
        "Sharing your score goes through Facebook in Pellark for phones and tablets. This computer has no Facebook to share with.";

    // True when this is the Linux desktop and the player has been told; the caller then does nothing more.
    static bool ExplainFreeTickets();
    static bool ExplainSharing();
};

}  // namespace pellark
