#pragma once

#include <string>
#include <vector>

#include "engine/data/Fields.h"

namespace hexfront {

struct RewardItemData {
    static void Describe(Fields<RewardItemData>& fields) {
        fields.Add("rewardtype", &RewardItemData::rewardtype)
            .Add("itemid", &RewardItemData::itemid)
            .Add("minvalue", &RewardItemData::minvalue)
            .Add("maxvalue", &RewardItemData::maxvalue);
    }

    int rewardtype = 0;  ///< One of `reward_type`.
    int itemid = 0;
    int minvalue = 0;  ///< The amount that a gift grants.
    int maxvalue = 0;
};

/// One gift of the gift box.
struct GiftItemData {
    static void Describe(Fields<GiftItemData>& fields) {
        fields.Add("GetDay", &GiftItemData::GetDay)
            .Add("LimitDay", &GiftItemData::LimitDay)
            .Add("Items", &GiftItemData::Items)
            .Add("Title", &GiftItemData::Title)
            .Add("Descript", &GiftItemData::Descript);
    }

    std::string GetDay;
    std::string LimitDay;
    std::vector<RewardItemData> Items;
    std::string Title;
    std::string Descript;
};

/// The server's gift list.
struct GiftItemDatum {
    static void Describe(Fields<GiftItemDatum>& fields) {
        fields.Add("Items", &GiftItemDatum::Items)
            .Add("Hashes", &GiftItemDatum::Hashes)
            .Add("hash", &GiftItemDatum::hash);
    }

    std::vector<GiftItemData> Items;
    std::vector<std::string> Hashes;  ///< The key that marks each of `Items` as received.
    std::string hash;
};

}  // namespace hexfront
