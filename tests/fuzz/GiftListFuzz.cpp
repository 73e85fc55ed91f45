// The server's gift list, "giftitems_txt.txt": what the gift box offers, and what taking each gift grants.
#include <algorithm>

#include "FuzzEngine.h"
#include "player/ConnectionManager.h"

using namespace hexfront;

// Reads the input as a gift list, checks its shape, then takes each gift twice from one service.
// That service keeps its record across the loop, so a gift can meet the keys and counts that
// earlier ones left behind.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzEngine& engine = fuzz::FuzzEngine::Get();
    const GiftItemDatum offered = ConnectionManager::ReadGiftList(fuzz::AsText(data, size));
    // The two lists are parallel, and the loop below uses one index for both, so their lengths
    // have to match first.
    fuzz::Require(offered.Hashes.size() == offered.Items.size(), "every gift offered has its key");

    const Ref<ConnectionManager> service = Object::Create("Service")->Add<ConnectionManager>();
    for (std::size_t i = 0; i < offered.Items.size(); ++i) {
        fuzz::Require(!offered.Hashes[i].empty(), "a gift's key is not empty");
        const auto grants = [](const RewardItemData& reward) {
            return ConnectionManager::GrantsSomething({reward.itemid, reward.minvalue, reward.rewardtype});
        };
        fuzz::Require(!offered.Items[i].Items.empty() && std::ranges::all_of(offered.Items[i].Items, grants),
                      "a gift offered grants all that it shows");
        // Asked before the gift is taken, because a list may repeat a key. With the keys "a", "a"
        // the first is new and must be granted, while the second must be refused at once.
        const bool isNew = !service->IsAlreadyGetGift(offered.Hashes[i]);
        fuzz::Require(service->RecieveGiftReward(offered.Items[i], offered.Hashes[i]) == isNew,
                      "a gift is taken once");
        fuzz::Require(!service->RecieveGiftReward(offered.Items[i], offered.Hashes[i]),
                      "a gift is taken once");
    }
    const SaveData& record = service->GetSaveData();
    // Checked after the whole list, so that amounts adding up over many gifts meet the cap too.
    fuzz::Require(std::ranges::all_of(record.items,
                                      [](int held) { return held >= 0 && held <= SaveData::kMaxItemCount; }),
                  "a gift keeps every count within the cap");
    // The engine outlives this input, so the object made for it is taken down here.
    service->GetObject().Destroy();
    engine.RunFrames();
    return 0;
}
