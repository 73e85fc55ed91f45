#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "player/GiftItemData.h"
#include "player/Replies.h"
#include "player/SaveData.h"
#include "player/SystemSaveData.h"

namespace hexfront {

struct QuestRow;
struct ShopSkinRow;

/// The local game service: the one owner and writer of the save, and the keeper of the rules that change it.
///
/// An operation marked "Stores" begins a store, which goes on whatever becomes of the screen that asked.
/// Every other change waits in memory for the next one. An id that names nothing reads as zero and changes
/// nothing.
///
/// A `const UnitData*` from here shows later changes, and is good for as long as any screen lives. A task
/// from here may be awaited by any screen; if the game restarts meanwhile, it never answers.
class ConnectionManager : public Component {
public:
    static constexpr const char* SAVE_PATH = "playerdata";
    static constexpr const char* SAVE_PATH_KEY = "systemdata";
    static constexpr const char* SAVE_PATH_FILE = "systemdata";
    static constexpr int ITEM_MAX_VALUE = SaveData::kMaxItemCount;

    static Ref<ConnectionManager> GetInstance() { return s_instance; }

    // ---- Loading and storing (ConnectionManager.cpp)

    /// The version check. True when the game must stop: the player has been told why, and the title is
    /// opening.
    TaskOf<bool> CheckResponse();

    /// Loads the save, or makes a new one. Nothing is stored until this has succeeded.
    TaskOf<LoginResult> LoginSend();

    const SaveData& GetSaveData() const { return m_saveData; }

    /// Begins a store, which writes the save once the version check has passed.
    void Save();
    void _Save() { Save(); }

    /// The stored text of the save; empty when there is none.
    static std::string GetGameSaveData();

    /// Reads the settings anew. Edit the answer in place, then call `SaveSystemData`.
    SystemSaveData& GetSystemSaveData();
    void SaveSystemData();

    void SetBeta(bool v) { m_isBeta = v; }
    bool IsBeta() const { return m_isBeta; }

    /// Nothing is sold for real money.
    static bool IsAnyBillingPrice() { return false; }

    // ---- Time (ConnectionManagerTime.cpp)

    /// The server's time, and the device's.
    static TaskOf<DateTime> GetTimeTaskCor();
    /// The time in the text of "date.php"; none when it is no date, or one whose resets the save could not
    /// store.
    static std::optional<DateTime> ReadServerTime(std::string_view text);
    static DateTime GetLocalTime();

    /// Fetches the time, and runs the regeneration and the resets that are due. Stores.
    TaskOf<TimeUpdate> UpdateTimeCor();

    /// The time update for the home screen. None when the day has turned since an earlier visit: the service
    /// then tells the player and restarts the game. Stores.
    TaskOf<std::optional<HomeSceneReceiveData>> LoadUserAsync(bool isFirst);

    /// Tells the player that the day has turned, then restarts the game.
    static Task DayResetReboot();

    /// Pays out the fuel and ammunition that have built up by `nowTime`. The answer holds the open quest
    /// and the dates as they stood before.
    HomeSceneReceiveData UpdateAutoResource(DateTime nowTime);
    /// The stock at which they stop building up.
    int MaxItemCount() const;

    DateTime LoadBeginDate() const { return m_saveData.Created; }
    /// The next reset of the missions of a type; the minimum date for those that never reset.
    DateTime LoadLimitTime(int type) const;

    // ---- The player and the flags (ConnectionManagerPlayer.cpp)

    const std::string& GetPlayerName() const { return m_saveData.PlayerName; }
    void ChangePlayerName(std::string text) { m_saveData.PlayerName = std::move(text); }
    int GetPlayerExp() const { return m_saveData.PlayerExp; }

    HomeUnit LoadHomeUnit() const { return {m_saveData.HomeUnitId, m_saveData.HomeUnitSkinIndex}; }
    void ChangeHomeUnit(int unitId, int unitSkinIndex);

    bool IsAgreeRule() const { return m_saveData.AgreeRule > 0; }
    void SetRule() { m_saveData.AgreeRule = 1; }

    /// Whether a script has been seen. `None` never has.
    bool LoadCheckScenarioFlag(int index) const;
    bool LoadCheckScenarioFlag(ScenarioFlag flag) const {
        return LoadCheckScenarioFlag(static_cast<int>(flag));
    }
    void SetCheckScenarioFlag(int flag);
    void SetCheckScenarioFlag(ScenarioFlag flag) { SetCheckScenarioFlag(static_cast<int>(flag)); }

    /// Whether the look's flag is set. A base look needs none.
    bool HasSkin(int skinId) const;

    /// Whether the quest has been cleared. Quest 0, "no quest", always has.
    bool GetQuestFlag(int v) const;
    const SaveData::QuestFlags& GetQuestFlags() const { return m_saveData.questFlags; }
    /// The furthest story quest cleared, and 1 at least.
    int LoadNewStageId() const;

    // ---- Items and parts (ConnectionManagerItems.cpp)

    int LoadItemValue(int itemId) const;
    const SaveData::Stock& LoadItemsValue() const { return m_saveData.items; }
    void SetItemValue(int itemId, int value);
    void AddItemCheckSafe(int itemId, int addValue);
    /// Takes nothing, and writes an error line, when fewer are held.
    void ReleaseItemCheckSafe(int itemId, int releaseValue);

    /// Unlike `SetItemValue`, these three take the count as it is.
    void UpdateItem(int itemId, int value);
    void InsertItem(int itemId, int value) { UpdateItem(itemId, value); }
    void UpdateItemCheckSafe(int itemId, int value) { UpdateItem(itemId, value); }

    bool CheckHasItems(const std::vector<ItemData>& itemDatum) const;
    void UseItems(const std::vector<ItemData>& itemDatum);

    int LoadUnitPartsValue(int partsItemId) const;
    void AddUnitParts(int partsItemId, int v);
    void ReleaseUnitParts(int unitId, int v);

    /// What is held, by rising id: all items, those of one `item_type`, and the gifts.
    std::vector<ItemData> LoadHasItems() const;
    std::vector<ItemData> LoadHasItems(int type) const;
    std::vector<ItemData> LoadGiftItems() const { return LoadHasItems(item_type::kGift); }
    /// Likewise by unit id: all parts, and those of units that could be owned but are not yet.
    std::vector<ItemData> LoadHasUnitItems() const;
    std::vector<ItemData> LoadHasCreateUnitItems() const;

    // ---- Units (ConnectionManagerUnits.cpp)

    /// Null unless she is owned.
    const UnitData* LoadUnit(int unitId) const;
    const std::vector<const UnitData*>& LoadUnits() const { return m_unitList; }
    /// Puts `m_unitList` back in the order of the ids.
    void UpdateUnitList();

    /// Grants a fresh unit, in place of the one of that id if she is owned already.
    void AddUnit(int unitId);

    /// Spends one experience item. The caller sees to it that one is held. Null unless she is owned.
    const UnitData* LevelUpUnit(int itemId, const UnitData& unitData);

    /// The cost of raising a skill from `level`; empty at the top level.
    static std::vector<ItemData> GetSkillNeedItems(int level);
    /// False, with nothing changed, when the cost is not held or the skill is at the top level.
    bool LevelUpSkill(const UnitData& unitData, int skillIndex, int level);

    /// The cost of the panel cell at an offset from the centre, which holds the panel row `skillId`.
    static std::vector<ItemData> GetSkillNeedItems(int x, int y, int skillId);
    /// Opens the cell. The caller spends its cost.
    void UseSkillPanel(const UnitData& unitData, int index);

    /// Spends one of her parts. False at her limit or without parts. The caller counts the build-up.
    bool BreakThroughUnit(const UnitData& unitData);
    void AddUnitBuildUpFlag() { m_saveData.AddFlagCount(counter::kUnitBuildUps, 1); }

    /// Does nothing unless every gift is held.
    void GiftItemForUnit(int unit_id, const std::vector<ItemData>& itemList);

    /// False unless she is owned.
    bool SetUnitSkin(int unitId, int unitSkinIndex);

    // ---- Platoons (ConnectionManagerPlatoons.cpp)

    /// A copy of the stored platoon, or an empty one of that index.
    PlatoonData PlatoonGet(int platoonIndex) const;
    /// Its members leave every other platoon. Stores. A platoon beyond `PlatoonData::kCount` is refused
    /// unless the save has it already.
    const std::vector<PlatoonData>& PlatoonSet(PlatoonData platoonData);
    /// The index of her platoon, or -1.
    int SearchPlatoonIndex(const UnitData& data) const;
    /// The strength of the platoon that was stored first.
    int LoadFirstPowerScore() const;

    // ---- Quests (ConnectionManagerQuests.cpp). All three store.

    void BeginQuest(int quest_id, int team_index);
    /// Ends the open quest as won `count` times.
    QuestResultData QuestClear(int count);
    QuestResultData QuestFail();

    // ---- Salvage (ConnectionManagerSalvage.cpp)

    /// One draw or ten. They happen even when the cost is not held, so the caller checks it. Stores.
    GachaResultData Gacha(int count, bool isTicket);
    GachaResultData OneGacha(bool isTicket);
    GachaResultData TenthGacha(bool isTicket);
    int GetGachaCount() const { return m_saveData.FlagAllCounts[counter::kSalvageDraws]; }
    /// Whether the next ten-draw is the first, whose last prize is always SSR.
    bool IsFirstRare() const { return m_saveData.TenthGachaCount == 0; }

    // ---- Shops, gifts and missions (ConnectionManagerShop.cpp, ConnectionManagerRewards.cpp)

    ShopRecieveData LoadShopData(int shopIndex) const;
    /// Buys once and counts it `value` times. The caller minds the limit. Stores when it has bought.
    ShopRecieveData BuyShopItem(const ShopItemData& shopItem, int value);
    /// The refusal to show to the player, or none when the look was bought.
    std::optional<std::string> BuySkin(const ShopSkinRow& shopSkinData);

    /// The server's gifts, received or not. Each has its key, and every id in it has a row. The keys received
    /// of gifts that the server no longer lists are forgotten.
    TaskOf<GiftItemDatum> GetGiftItemsAsync();
    /// The gifts of a downloaded list that can be given, each with its key, with only the rewards that grant
    /// something, and with no more of its title and description than the gift box shows. One without a key,
    /// with an id that no row has, or that would grant nothing at all, is left out.
    static GiftItemDatum ReadGiftList(std::string_view text);
    bool IsAlreadyGetGift(std::string_view v) const;
    /// False, with nothing taken, when the key was received before or the gift would grant nothing.
    bool RecieveGiftReward(const GiftItemData& n, const std::string& hash);

    /// Whether taking a reward gives the player anything: a positive count of an item of the tables, or a
    /// look of the tables. No other kind of reward is granted.
    static bool GrantsSomething(const ItemData& reward);

    MissionDatum MissionLoad() const;
    /// Grants a mission's rewards once. The caller sees to it that the mission is complete. Stores.
    MissionReward RecieveMissionRewardAsync(int id);
    bool IsAlreadyGetMission(int openTrigger) const;

    // ---- Developer aids (ConnectionManagerDebug.cpp)

    /// Every script seen, the quests cleared and forty units at the top level.
    void DebugMode();
    void DebugAddAllUnit();
    void DebugRemoveAllUnit();
    void DebugRemoveUnit(int unitId);
    void AddItemDebugMax();
    void AddQuestClearFlag() { m_saveData.questFlags.fill(1); }
    void DebugEventFlagOn() { m_saveData.ScenarioFlags.fill(true); }
    void DebugEventFlagOff() { m_saveData.ScenarioFlags.fill(false); }
    void SetDebugFriendShip(int friendShip);
    void SetDebugLevel(int debugLevel);

    /// The owned units. The unit grid sorts this very list.
    std::vector<const UnitData*> m_unitList;
    bool m_isBeta = false;

    /// The server's time when it was last fetched.
    static inline DateTime LastGetTime;
    static inline Ref<ConnectionManager> s_instance;

private:
    void Awake() override;

    TaskOf<LoginResult> LoginCor();
    TaskOf<TimeUpdate> ResetsCor();
    TaskOf<std::optional<HomeSceneReceiveData>> HomeDataCor(bool isFirst);
    TaskOf<GiftItemDatum> GiftsCor();
    Task SaveCor();
    void SaveGameData(const std::string& saveData);
    void Write(const std::string& file, const std::string& key, const std::string& text);

    UnitData* FindUnit(int unitId);
    static void AddUnitExp(UnitData& unit, int gain);
    /// Takes an item or a look. Any other kind of reward grants nothing.
    void Grant(const ItemData& reward);

    const PlatoonData* FindPlatoon(int platoonIndex) const;
    std::vector<const UnitData*> Members(const PlatoonData& platoon) const;
    std::vector<const UnitData*> QuestTeam() const;
    std::vector<UnitResultData> RewardTeam(const QuestRow& quest, int count);
    void EndQuest();

    SaveData m_saveData;
    SystemSaveData m_systemSaveData;
    /// Until a login succeeds, `m_saveData` is not the player's and must not replace what is stored.
    bool m_isLoggedIn = false;
    TaskHandle m_writeFailureNotice;
};

}  // namespace hexfront
