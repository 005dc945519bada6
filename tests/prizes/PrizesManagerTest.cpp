/*
 * Checks the prize catalogue from the moment its component is added to the rewards it announces.
 * The fixture boots a world, adds the component and steps once, because the lists are built in
 * that step. Positions, counts and prices are written out as fixed numbers, so adding, removing or
 * reordering an entry means editing them here. The last test ties the same entries to the default
 * save document, whose ids must change along with them.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <set>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "persist/SaveLoadManager.h"
#include "prizes/PrizesManager.h"

namespace pellark {
namespace {

// Adding the component sets the instance at once, while the lists wait for the first step. Before
// it, zero games has no next reward, though a filled catalogue answers RedWhite.
TEST(CatalogueLifecycle, PublishesItselfAtOnceAndBuildsTheListsWhenItsSceneStarts) {
    test::TestWorld fresh;
    ASSERT_TRUE(fresh.Boot());
    PrizesManager* pm = engine::GameObject::Create("PrizesManager")->AddComponent<PrizesManager>();
    EXPECT_EQ(PrizesManager::instance, pm);
    EXPECT_TRUE(pm->GetBallsInfo().empty());
    EXPECT_FALSE(pm->GetNextReward(0).has_value());
    fresh.Step();
    EXPECT_EQ(pm->GetBallsInfo().size(), 30u);
    engine::GameObject::Destroy(&pm->gameObject());
    fresh.Step();
    EXPECT_EQ(PrizesManager::instance, nullptr);
}

// A catalogue whose scene has started, as the screens and the game see it.
class Catalogue : public ::testing::Test {
protected:
    // A constructor cannot hold a gtest ASSERT, since that macro returns from the function, so a
    // failed boot is recorded and the code runs on.
    Catalogue() {
        EXPECT_TRUE(world.Boot());
        engine::GameObject* obj = engine::GameObject::Create("PrizesManager");
        made = obj->AddComponent<PrizesManager>();
        world.Step();
        prizes = PrizesManager::instance;
    }

    test::TestWorld world;
    PrizesManager* made = nullptr;
    // Taken from the instance after the step, and expected to be the same object as made. Neither
    // pointer owns it.
    PrizesManager* prizes = nullptr;
};

TEST_F(Catalogue, ListsHaveTheirSizesAndFreeTicketEntries) {
    ASSERT_EQ(prizes, made);
    const auto& balls = prizes->GetBallsInfo();
    const auto& tables = prizes->GetTablesInfo();
    const auto& items = prizes->GetPrizesInfo();
    ASSERT_EQ(balls.size(), 30u);
    ASSERT_EQ(tables.size(), 5u);
    ASSERT_EQ(items.size(), 66u);
    const PrizeInfo freeTickets("FreeTickets", "", "FreeTickets", 0, 0);
    EXPECT_EQ(balls[1], freeTickets);
    EXPECT_EQ(tables[1], freeTickets);
    EXPECT_EQ(items[0], freeTickets);
    for (const auto* list : {&balls, &tables, &items})
        for (const PrizeInfo& p : *list) {
            EXPECT_EQ(p.themeId.empty(), p.name != "FreeTickets") << p.name;
            EXPECT_EQ(p.icon.empty(), p.name == "FreeTickets") << p.name;
            // An entry is bought or earned, not both. Classic has zero for each, which passes.
            EXPECT_FALSE(p.numTickets > 0 && p.gamesPlayed > 0) << p.name << " has a price and a games count";
            // An item without a title would show the player its id.
            EXPECT_EQ(p.title.empty(), p.name == "FreeTickets") << p.name;
            if (p.name.rfind("prize_", 0) == 0) {
                EXPECT_NE(p.title, p.name) << "a prize the file gives no title";
            }
        }
}

PrizeInfo Titled(PrizeInfo p, std::string title) {
    p.title = std::move(title);
    return p;
}

// The titles are what the lists show the player, read from the catalogue file.
TEST_F(Catalogue, EntriesCarryTheirNamesTitlesIconsAndPrices) {
    const auto& balls = prizes->GetBallsInfo();
    const auto& tables = prizes->GetTablesInfo();
    const auto& items = prizes->GetPrizesInfo();
    EXPECT_EQ(balls[0], Titled(PrizeInfo("Classic", "Common/Icons/ball_classic", "", 0, 0), "Classic"));
    EXPECT_EQ(balls[3], Titled(PrizeInfo("EightBall", "Classic/Icons/Balls/ball_8ball", "", 650, 0), "Eight Ball"));
    EXPECT_EQ(balls[4], Titled(PrizeInfo("Eyeball", "Classic/Icons/Common/ball_eyeball", "", 0, 5500), "Eyeball"));
    // Name, title and icon path differ here, so none of them can be worked out from another.
    EXPECT_EQ(balls[23], Titled(PrizeInfo("PirateParrot", "Classic/Icons/Balls/ball_pirate_pirate", "", 825, 0), "Parrot"));
    EXPECT_EQ(balls[29], Titled(PrizeInfo("PiratePLSmiley", "Classic/Icons/Balls/ball_pirate_PLSmiley", "", 775, 0), "Pirate Smiley"));
    EXPECT_EQ(tables[0], Titled(PrizeInfo("Sports", "Classic/Icons/Tables/thumbnail_theme_sport", "", 0, 0), "Sports"));
    EXPECT_EQ(tables[3], Titled(PrizeInfo("Quorvane", "Classic/Icons/Tables/thumbnail_theme_quorvane", "", 9925, 0), "Quorvane"));
    EXPECT_EQ(items[1], Titled(PrizeInfo("prize_candy_cottoncandy_blue", "Classic/Icons/Common/prize_candy_cottoncandy_blue",
                                  "", 0, 1000), "Cotton Candy Blue"));
    EXPECT_EQ(items[16], Titled(PrizeInfo("prize_jewlery_rainbow_bracelet",
                                   "Classic/Icons/Prizes/prize_jewlery_rainbow_bracelet", "", 225, 0), "Rainbow Bracelet"));
    EXPECT_EQ(items[61].name, "prize_pirate_weapons_flintlick_fancy");
    EXPECT_EQ(items[65], Titled(PrizeInfo("prize_pirate_weapons_hookhand_fancy",
                                   "Classic/Icons/Prizes/prize_pirate_weapons_hookhand_fancy", "", 625, 0), "Hook Hand Fancy"));
    // The prefix keeps the three lists apart: FreeTickets is in all of them and still gets three
    // different ids.
    EXPECT_EQ(PrizeInfo::PrizeId(items[31].name), "Prize-prize_toys_scarfbear_blue");
    EXPECT_EQ(PrizeInfo::BallId(balls[12].name), "Ball-Zebra");
    EXPECT_EQ(PrizeInfo::TableId(tables[4].name), "Table-Pirate");
}

// The 49 rewards are 40 ticket milestones and 9 catalogue items. Strict ordering also rules out
// two rewards at the same games count.
TEST_F(Catalogue, TheRewardListIsSortedAndSharesTheCataloguesRecords) {
    const auto& rewards = prizes->GetRewards();
    ASSERT_EQ(rewards.size(), 49u);
    int tickets = 0, ticketMilestones = 0;
    for (size_t i = 0; i < rewards.size(); ++i) {
        if (i > 0) {
            EXPECT_LT(rewards[i - 1]->gamesPlayed, rewards[i]->gamesPlayed);
        }
        if (rewards[i]->name == PrizesManager::TICKETS) {
            tickets += rewards[i]->numTickets;
            ++ticketMilestones;
        }
    }
    EXPECT_EQ(ticketMilestones, 40);
    EXPECT_EQ(tickets, 3575);
    // Addresses are compared, not values: the reward list points into the catalogue lists, so the
    // records must stay where they are once it is built.
    EXPECT_EQ(rewards.front(), &prizes->GetBallsInfo()[10]) << "RedWhite at 1 game is the ball itself";
    EXPECT_EQ(rewards.back(), &prizes->GetPrizesInfo()[17]) << "the gold trophy at 10000 is the prize itself";
    EXPECT_EQ(rewards.back()->gamesPlayed, 10000);
}

TEST_F(Catalogue, SortByGamesPlayedComparesTheGamesCounts) {
    // Tickets and games run in opposite directions, 500 against 0 and 10 against 600, so a
    // comparison by tickets would give the wrong sign.
    PrizeInfo few("a", "", "", 500, 10), many("b", "", "", 0, 600);
    EXPECT_LT(PrizesManager::SortByGamesPlayed(few, many), 0);
    EXPECT_GT(PrizesManager::SortByGamesPlayed(many, few), 0);
    EXPECT_EQ(PrizesManager::SortByGamesPlayed(few, PrizeInfo("c", "", "", 1, 10)), 0);
}

// A milestone must lie above the games played, so 10 games gives the one at 50. From 10000 the
// milestones start over and items are passed by: 10090 is 90 into the cycle, the jawbreakers at
// 100 are skipped, and the tickets at 200 come due at 10200. At 19750 just the trophy is left in
// the cycle, so the answer is empty until 20000.
TEST_F(Catalogue, NextRewardFollowsTheMilestonesAndRepeatsOnlyTicketsAfterTheFirstCycle) {
    struct Case {
        int games;
        const char* name;  // null: no next reward
        int tickets;
        // Counted over all games, not within the cycle.
        int dueAt;
    };
    const Case cases[] = {
        {0, "RedWhite", 0, 1},
        {1, "Tickets", 25, 10},
        {9, "Tickets", 25, 10},
        {10, "Tickets", 50, 50},
        {99, "prize_candy_jawbreakers", 0, 100},
        {1000, "Tickets", 50, 1250},
        {5499, "Eyeball", 0, 5500},
        {9749, "Tickets", 100, 9750},
        {9750, "prize_misc_goldtrophy_cup", 0, 10000},
        {9999, "prize_misc_goldtrophy_cup", 0, 10000},
        {10000, "Tickets", 25, 10010},
        {10009, "Tickets", 25, 10010},
        {10090, "Tickets", 75, 10200},
        {13740, "Tickets", 75, 14000},  // the bowling ball at 3750 is not given again
        {19749, "Tickets", 100, 19750},
        {19750, nullptr, 0, 0},
        {19999, nullptr, 0, 0},
        {20000, "Tickets", 25, 20010},
        {29750, nullptr, 0, 0},
        {30001, "Tickets", 25, 30010},
    };
    for (const Case& c : cases) {
        std::optional<PrizeInfo> next = prizes->GetNextReward(c.games);
        if (!c.name) {
            EXPECT_FALSE(next.has_value()) << c.games;
            continue;
        }
        ASSERT_TRUE(next.has_value()) << c.games;
        EXPECT_EQ(next->name, c.name) << c.games;
        EXPECT_EQ(next->numTickets, c.tickets) << c.games;
        EXPECT_EQ(next->gamesPlayed, c.dueAt) << c.games;
    }
    std::optional<PrizeInfo> cup = prizes->GetNextReward(9999);
    EXPECT_EQ(cup->icon, "Classic/Icons/Common/prize_misc_goldtrophy_cup");
}

TEST_F(Catalogue, AskingForTheNextRewardChangesNothing) {
    std::vector<PrizeInfo> before;
    // Copies of the records, since the pointers would compare equal even if the records behind
    // them had changed.
    for (const PrizeInfo* p : prizes->GetRewards()) before.push_back(*p);
    // This answer, due at 14000, comes from the milestone at 4000. Writing the shifted count into
    // the shared record would make the second call or the later copies differ.
    std::optional<PrizeInfo> first = prizes->GetNextReward(13740);
    std::optional<PrizeInfo> second = prizes->GetNextReward(13740);
    EXPECT_EQ(first, second);
    std::vector<PrizeInfo> after;
    for (const PrizeInfo* p : prizes->GetRewards()) after.push_back(*p);
    EXPECT_EQ(before, after);
    EXPECT_EQ(prizes->GetBallsInfo()[6].gamesPlayed, 3750);
}

// Only the items the default save document lists are ever written, so it must list every catalogue id.
TEST_F(Catalogue, TheDefaultSaveDocumentListsExactlyTheCatalogueIds) {
    std::set<std::string> catalogue;
    for (const PrizeInfo& p : prizes->GetBallsInfo()) catalogue.insert(PrizeInfo::BallId(p.name));
    for (const PrizeInfo& p : prizes->GetTablesInfo()) catalogue.insert(PrizeInfo::TableId(p.name));
    for (const PrizeInfo& p : prizes->GetPrizesInfo()) catalogue.insert(PrizeInfo::PrizeId(p.name));
    // 30 + 5 + 66 = 101, so a full set proves that no id occurs twice in the catalogue; the set
    // would swallow a repeat.
    ASSERT_EQ(catalogue.size(), 101u);

    std::optional<pugi::xml_document> doc = SaveLoadManager::LoadDefaultXml();
    ASSERT_TRUE(doc.has_value());
    // Keeps repeats, which the set comparison below hides and the size comparison then finds.
    std::multiset<std::string> listed;
    for (const pugi::xpath_node& n : doc->select_nodes("/Data/Items/Item")) listed.insert(n.node().attribute("id").value());
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), catalogue);
    EXPECT_EQ(listed.size(), catalogue.size()) << "an id is listed twice";

    GameDataVO fresh;
    ASSERT_TRUE(SaveLoadManager::FillGameData(*doc, fresh));
    EXPECT_EQ(fresh.stats, StatVO{});
    EXPECT_TRUE(fresh.accountCreationDate.IsMinValue());
    // A new player owns the first ball and the first table, both of which have neither a price nor
    // a games count.
    EXPECT_TRUE(fresh.GetItemState("Ball-Classic"));
    EXPECT_TRUE(fresh.GetItemState("Table-Sports"));
    EXPECT_FALSE(fresh.GetItemState("Ball-Zebra"));
}

}  // namespace
}  // namespace pellark
