#pragma once

namespace pellark {

// Where an earned reward goes: the application controller keeps the player's totals and saves them.
// It registers itself when it is created.
class TicketWallet {
public:
    static inline TicketWallet* current = nullptr;

    virtual ~TicketWallet() = default;
    virtual void AddTickets(int tickets) = 0;
    virtual void SaveGameData() = 0;
};

}  // namespace pellark
