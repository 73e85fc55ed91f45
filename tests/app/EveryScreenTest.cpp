#include <fstream>
#include <ranges>
#include <regex>
#include <set>

#include "app/Sortie.h"
#include "assets/GameConstance.h"
#include "battle/board/BoardUnitManager.h"
#include "battle/board/MapManager.h"
#include "battle/board/MapNode.h"
#include "battle/flow/BoardGameManager.h"
#include "battle/hud/BattleSceneUIScript.h"
#include "battle/skills/BoardSkillEffectWindow.h"
#include "battle/unit/BoardGameUnitScript.h"
#include "data/LocalDBAccesser.h"
#include "data/tables/Entity_RougeLikeCard.h"
#include "data/tables/Entity_Skill.h"
#include "engine/core/Strings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Camera.h"
#include "framework/dialogs/SelectWindowScript.h"
#include "framework/dialogs/WindowManager.h"
#include "framework/screens/SceneLoader.h"
#include "outgame/rougelike/RougeLikeCardScript.h"
#include "player/ConnectionManager.h"
#include "player/QuestDataReceiver.h"
#include "story/chara/CharaGetWindow.h"
#include "story/talk/CSVTalkScript.h"
#include "support/GameTest.h"

namespace hexfront {
namespace {

const LocalDBAccesser& Tables() {
    return *LocalDBAccesser::GetInstance();
}

/// The narrowest and the widest window that the canvas is fitted to, and the one that it is drawn for.
constexpr std::array kShapes{Vec2i(1600, 900), Vec2i(2400, 1080), Vec2i(1440, 1080)};

/// Every screen, and every engine scene but the three of start-up.
std::set<std::string> Destinations() {
    std::set<std::string> names;
    for (int index = 0; !EnumName(SceneLoader::Scene{index}).empty(); ++index) {
        names.emplace(EnumName(SceneLoader::Scene{index}));
    }
    for (const auto& file : std::filesystem::directory_iterator(HEXFRONT_SOURCE_DIR "/content/scenes")) {
        names.insert(file.path().stem());
    }
    for (const char* part : {"Boot", "Component", "Base"}) names.erase(part);
    return names;
}

// The service logs a purchase that it refuses, and an endless battle that had no platoon.
bool IsAnErrorThatTheGameLogs(const std::string& error) {
    return error.starts_with("cant buy") || error == "No Platoon Data";
}

/// The screen rectangle of the lines that show: a speech bubble pads its lines out with empty ones.
Rect InkThatShows(const Text& text) {
    Rect ink = UiSystem::InkRect(text);
    const std::string& letters = text.GetText();
    const std::size_t last = letters.find_last_not_of('\n');
    const auto blank = static_cast<float>(last == std::string::npos ? 0 : letters.size() - last - 1);
    ink.min.y += ink.Height() * blank / static_cast<float>(std::max(text.LineCount(), 1));
    return ink;
}

bool Exceeds(const Rect& ink, const Rect& box, Axis axis) {
    constexpr float kSlack = 1;
    return ink.min[axis] < box.min[axis] - kSlack || ink.max[axis] > box.max[axis] + kSlack;
}

bool Overflows(const Text& text) {
    const Rect box = UiSystem::ScreenRect(text.GetObject());
    const Rect ink = InkThatShows(text);
    return text.Overflows() && ((box.Width() > 0 && Exceeds(ink, box, kAxisX)) ||
                                (box.Height() > 0 && Exceeds(ink, box, kAxisY)));
}

/// A mask, or a list's window, may cut a text only along the way that the list scrolls.
bool IsCut(const Text& text) {
    const Object& object = text.GetObject();
    const Ref<ScrollView> list = object.GetInParents<ScrollView>();
    return std::ranges::any_of(std::array{kAxisX, kAxisY}, [&](Axis axis) {
        return !(list && list->Scrolls(axis)) &&
               Exceeds(InkThatShows(text), UiSystem::ClipRect(object), axis);
    });
}

void ExpectTextsToFit() {
    for (const Ref<Text>& text : UiSystem::VisibleTexts()) {
        const std::string where = text->GetObject().Path() + ": " + text->GetText();
        EXPECT_FALSE(Overflows(*text)) << where;
        EXPECT_EQ(text->MissingCharacters(), "") << where;
        EXPECT_FALSE(IsCut(*text)) << where << " is cut off";
    }
}

bool IsWithin(const Object& part, const Object& whole) {
    for (const Object* object = &part; object != nullptr; object = object->Parent().Get()) {
        if (object == &whole) return true;
    }
    return false;
}

/// A character who can be tapped may stand partly outside, so it is the middle that counts. A button may lie
/// under a dialog, or a panel that hides it whole, but not under another button.
void ExpectButtonsToBeOnTheScreenAndReachable() {
    const Rect screen{Vec2(0), Screen::Size()};
    for (const auto& root : Stage::Get().Roots()) {
        for (const Ref<Button>& button : root->GetAllInChildren<Button>()) {
            const Object& object = button->GetObject();
            if (!button->IsRunning() || object.GetInParents<RectClip>()) continue;
            const Vec2 middle = UiSystem::ScreenRect(object).Center();
            EXPECT_TRUE(screen.Contains(middle)) << object.Path() << " is off the screen";

            const Ref<Button> over = UiSystem::ButtonAt(middle);
            if (!over || over == button || !button->IsInteractable() || !object.IsShown()) continue;
            if (WindowManager::GetInstance()->Covers(object) || IsWithin(over->GetObject(), object)) continue;
            // What lies over it, up to what the two have in common, may be a panel that hides it whole.
            const Rect rect = UiSystem::ScreenRect(object);
            bool isHidden = false;
            for (const Object* part = &over->GetObject(); part != nullptr && !IsWithin(object, *part);
                 part = part->Parent().Get()) {
                const Rect cover = UiSystem::ScreenRect(*part);
                isHidden =
                    isHidden || (!part->Get<Button>() && cover.Intersection(rect).Size() == rect.Size());
            }
            EXPECT_TRUE(isHidden) << object.Path() << " lies under " << over->GetObject().Path();
        }
    }
}

/// The pointer of the tutorial's highlight, which would else point at nothing that the player sees.
void ExpectThePointerToBeOnTheScreen() {
    const Ref<Object> pointer = Object::Find("HighlightPointer");
    if (!pointer) return;
    const Rect rect = UiSystem::ScreenRect(*pointer);
    const Rect screen{Vec2(0), Screen::Size()};
    EXPECT_FALSE(Exceeds(rect, screen, kAxisX) || Exceeds(rect, screen, kAxisY))
        << "the pointer is off the screen";
}

/// Checks what is shown at each shape of window, each given `settle` seconds to fit itself, and comes back to
/// the first.
void ExpectItToFit(const std::function<std::string(const std::string&)>& drive, float settle = 0.2F) {
    const std::string wait = fmt::format("wait {}", settle);
    for (const Vec2i size : kShapes) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Screen::Get().Resize(size);
        drive(wait);
        ExpectTextsToFit();
        ExpectButtonsToBeOnTheScreenAndReachable();
        ExpectThePointerToBeOnTheScreen();
    }
    Screen::Get().Resize(kShapes[0]);
    drive(wait);
}

/// Every way that this screen can be looked at, reached through its buttons: each button that opens a dialog,
/// a panel or a tab, and each button that appears there, to a few steps deep. Buttons of the same name in the
/// same place, such as a list's cells, are tried once.
class Explorer {
public:
    using Route = std::vector<std::string>;

    Explorer(std::function<std::string(const std::string&)> drive, std::function<void()> reopen,
             std::string destination)
        : m_drive(std::move(drive)), m_reopen(std::move(reopen)), m_destination(std::move(destination)) {}

    void Run() {
        // As it first opens, with the talk that it may begin with.
        Look("");
        Reset();
        const std::set<std::string> first = ButtonsInReach();
        m_seen.insert(KeyOf(first));
        Look(" as it stands");
        for (const std::string& button : first) Visit({button}, first);
    }

private:
    static constexpr std::size_t kDepth = 5;

    static std::set<std::string> ButtonsInReach() {
        std::set<std::string> paths;
        for (const drive::ReachableButton& each : drive::ReachableButtons()) {
            if (each.button->IsInteractable()) paths.insert(each.button->GetObject().Path());
        }
        return paths;
    }

    /// What tells one view from another: a gift chosen changes only texts.
    static std::string KeyOf(const std::set<std::string>& buttons) {
        std::string key = drive::ScreenName();
        for (const std::string& path : buttons) key += "|" + path;
        for (const std::string& text : drive::VisibleTexts()) key += "|" + text;
        return key;
    }

    static std::optional<Vec2> PointOf(const std::string& path) {
        for (const drive::ReachableButton& each : drive::ReachableButtons()) {
            if (each.button->IsInteractable() && each.button->GetObject().Path() == path) return each.point;
        }
        return std::nullopt;
    }

    /// Back to the screen as it first opens, in a game started again, since a button may have restarted it.
    void Reset() {
        m_reopen();
        m_drive("until screen " + m_destination + "\nwait 1\ntalk\nwait 0.5");
    }

    /// Taps the button, and lets what it opens come in: until its buttons have stood still for a second, such
    /// as the close button that a salvage's result shows once every crate is open.
    bool Press(const std::string& path) {
        constexpr int kMostSeconds = 12;
        const std::optional<Vec2> point = PointOf(path);
        if (!point) return false;
        const Vec2i at = drive::FlipY(*point);
        m_drive(fmt::format("tap-at {} {}\nwait 1", at.x, at.y));
        for (int second = 0; second < kMostSeconds; ++second) {
            const std::set<std::string> before = ButtonsInReach();
            m_drive("wait 1");
            if (ButtonsInReach() == before) break;
        }
        return true;
    }

    /// `known` holds the buttons of the views on the way, whose own routes are tried already.
    void Visit(const Route& route, std::set<std::string> known) {
        Reset();
        for (std::size_t step = 0; step + 1 < route.size(); ++step) {
            if (!Press(route[step])) return;
        }
        if (!Press(route.back())) return;

        const std::set<std::string> now = ButtonsInReach();
        const std::string screen = drive::ScreenName();
        if (!m_seen.insert(KeyOf(now)).second) return;

        std::string trail;
        for (const std::string& step : route) trail += " > " + step;
        Look(trail);
        // Another screen is looked at by a test of its own, but a sub-screen over this one is part of it.
        const bool isOver = ParseEnum<SceneLoader::Scene>(m_destination) == SceneLoader::CurrentScene;
        if ((screen != m_destination && !isOver) || route.size() >= kDepth) return;
        std::vector<std::string> fresh;
        std::ranges::set_difference(now, known, std::back_inserter(fresh));
        known.insert(now.begin(), now.end());
        for (const std::string& button : fresh) {
            Route next = route;
            next.push_back(button);
            Visit(next, known);
        }
    }

    void Look(const std::string& trail) {
        SCOPED_TRACE(m_destination + trail);
        ExpectItToFit(m_drive);
    }

    std::function<std::string(const std::string&)> m_drive;
    std::function<void()> m_reopen;
    std::string m_destination;
    std::set<std::string> m_seen;
};

class EveryScreen : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(EveryScreen, EveryViewOfItFitsThreeWindowShapes) {
    BootToHome();
    // A player who has saved up, so that every purchase, draw and upgrade can be tried, and counts run long.
    const Ref<ConnectionManager> service = ConnectionManager::GetInstance();
    for (const ItemRow& item : Tables().GetItemList()) service->AddItemCheckSafe(item.id, 99'999);
    service->Save();
    Drive("wait 1");
    Boot(GetParam());
    Drive("wait 6");
    EXPECT_FALSE(m_game->Draw().Batches().empty());
    Explorer([this](const std::string& script) { return Drive(script); }, [this] { Boot(GetParam()); },
             GetParam())
        .Run();
    for (const std::string& error : TakeErrors()) EXPECT_TRUE(IsAnErrorThatTheGameLogs(error)) << error;
}

INSTANTIATE_TEST_SUITE_P(, EveryScreen, testing::ValuesIn(Destinations()),
                         [](const auto& each) { return each.param; });

/// Every dialog that the window manager builds, as the code names them, and the shared panels that ask or
/// show.
std::set<std::string> Dialogs() {
    std::set<std::string> names{"SelectWindow", "CharaGetWindow"};
    const std::regex opening(R"re((?:Open|ObjCor)\("(\w+)")re");
    for (const auto& file : std::filesystem::recursive_directory_iterator(HEXFRONT_SOURCE_DIR "/src")) {
        if (file.path().extension() != ".cpp") continue;
        std::ifstream input(file.path());
        const std::string code{std::istreambuf_iterator<char>(input), {}};
        for (auto match = std::sregex_iterator(code.begin(), code.end(), opening);
             match != std::sregex_iterator(); ++match) {
            names.insert((*match)[1]);
        }
    }
    return names;
}

WindowManager& Windows() {
    return *WindowManager::GetInstance();
}

class EveryDialog : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    /// Opens the dialog with each of the texts that it can be given, and looks at each.
    void OpenAndLook() {
        const auto drive = [this](const std::string& script) { return Drive(script); };
        const auto look = [&](const std::string& what, const std::function<void()>& open) {
            SCOPED_TRACE(what);
            open();
            Drive("wait 1\nuntil object " + GetParam());
            ExpectItToFit(drive);
            Windows().RemoveAllWindow();
            Drive("wait 0.2");
        };
        const std::string& name = GetParam();
        const Ref<Object> anchor = SceneLoader::ScreenParent();
        if (name == "ItemDescriptWindow") {
            for (const ItemRow& item : Tables().GetItemList()) {
                if (!item.ItenName.empty())
                    look(item.ItenName, [&] { Windows().AddItemDescriptWindow(item.id, 9'999'999, anchor); });
            }
            for (const UnitRow& unit : Tables().GetUnitList()) {
                if (!unit.PartsDescript.empty())
                    look(unit.CharaName,
                         [&] { Windows().AddUnitPartsDescriptWindow(unit.id, 9'999, anchor); });
            }
        } else if (name == "NoticeTextWindow") {
            look("news", [] { Windows().AddNoticeTextWindowWithURL(GameConstance::NEWS_URL()); });
            look("terms", [] { Windows().AddNoticeRuleWindow(); });
            look("privacy", [] { Windows().AddNoticePolicyWindow(); });
            look("credit", [] { Windows().AddNoticeTextWindowWithExternalText("credit"); });
            look("odds", [] { Windows().AddNoticeTextWindow(Tables().GetGachaTableText()); });
        } else if (name == "CheckWindow") {
            // The download is tried again once the player has closed the window, and then it comes.
            const std::filesystem::path news = m_serverFolder.Path() / "news_txt.txt";
            const std::filesystem::path kept = m_serverFolder.Path() / "news_kept.txt";
            std::filesystem::rename(news, kept);
            Windows().AddNoticeTextWindowWithURL(GameConstance::NEWS_URL());
            Drive("until object CheckWindow");
            {
                SCOPED_TRACE("failed download");
                ExpectItToFit(drive);
            }
            std::filesystem::rename(kept, news);
            Drive("tap-text OK\nwait 1\ntap CancelButton\nwait 0.5");
            look("day change",
                 [this] { Drive("clock +24\ntap ShopButton\nuntil screen Shop\nwait 1\ntap HomeButton"); });
            Relogin();
            // A store that cannot be written, as when the file's place is taken by a folder.
            const std::filesystem::path blocked = m_data / "playerdata.tmp";
            look("failed store", [&] {
                std::filesystem::create_directory(blocked);
                ConnectionManager::GetInstance()->Save();
                Drive("until text 保存に失敗しました");
            });
            std::filesystem::remove(blocked);
            for (const std::string& error : TakeErrors())
                EXPECT_TRUE(error.ends_with("could not be stored")) << error;
            // A damaged save with a good copy before it, then one without.
            look("restored save", [this] {
                m_data.Write("playerdata", "{broken");
                Boot();
                Drive("tap StartButton\nuntil text ひとつ前のセーブデータ");
            });
            look("unreadable save", [this] {
                for (const char* file : {"playerdata", "playerdata.previous"}) m_data.Write(file, "{broken");
                Boot();
                Drive("tap StartButton\nuntil text セーブデータを読み込めませんでした");
            });
            // The server's own word, which may run to a few lines, stops the game at the title.
            look("server stop", [this] {
                m_serverFolder.Write(
                    "response.txt", R"({"msg": "ただいまメンテナンス中です。\n終了予定は12月30日15時です。\n)"
                                    R"(ご迷惑をおかけしますが、しばらくお待ちください。"})");
                Boot();
                Drive("tap StartButton\nuntil text ただいまメンテナンス中です");
            });
        } else if (name == "YesNoWindow") {
            const std::string longest =
                "燃料 300、弾薬 300を消費して" + LongestQuestName() + "を30回掃討しますか？";
            look("sweep", [&] { Windows().AddYesNoWindow(longest, nullptr); });
        } else if (name == "NoticeWindow") {
            look("update", [] {
                Windows().AddNoticeWindow("更新が必要なリソースファイルがありましたので再起動を行います。");
            });
            // What a talk says to close a tutorial.
            look("tutorial end", [] {
                CSVTalkScript::GetInstance()->Play("the end of a tutorial", "TransitionIn,0\nTutorialEnd");
            });
        } else if (name == "NameWriteWindow") {
            look("name", [] { Windows().AddWriteNameWindow(nullptr); });
        } else if (name == "RewardListView") {
            ItemDatum rewards;
            for (const ItemRow& item : Tables().GetItemList() | std::views::take(12))
                rewards.data.push_back({item.id, 99'999});
            look("rewards", [&] { Windows().AddMissionRewardsWindow(rewards); });
        } else if (name == "RewardListView2") {
            std::vector<const QuestRewardRow*> rows;
            for (const QuestRow& quest : Tables().GetQuestList()) {
                std::vector<const QuestRewardRow*> all;
                for (const RewardSlot& slot : Tables().GetQuestReward(quest, false))
                    all.insert(all.end(), slot.begin(), slot.end());
                if (all.size() > rows.size()) rows = all;
            }
            look("quest rewards", [&] { Windows().AddMissionRewardsWindow(rows); });
        } else if (name == "HomeOptionWindow") {
            look("options", [] { Windows().AddHomeOptionWindow(); });
        } else if (name == "CheckPolicyWindow") {
            look("rules", [] { Windows().AddRuleWindow(nullptr); });
        } else if (name == "SelectWindow") {
            look("skin", [] {
                SelectWindowScript::GetInstance()->ShowCheckBuy("ダイヤ 1200 でスキンを購入しますか？",
                                                                nullptr);
            });
        } else if (name == "CharaGetWindow") {
            for (const UnitRow& unit : Tables().GetUnitList()) {
                const UnitSkinRow* skin = unit.Skins.empty() ? nullptr : Tables().GetUnitSkin(unit.Skins[0]);
                if (skin == nullptr || unit.CharaName.empty()) continue;
                look(unit.CharaName, [&] {
                    Windows().Run(
                        CharaGetWindow::GetInstance()->ShowCor(*skin, unit.CharaName, skin->Descript));
                });
                Drive("tap-at 800 450\nwait 0.5");
            }
        } else if (name == "BattleOptionWindow" || name == "ConceedCheckWindow") {
            Boot("Battle");
            Drive("until screen Battle\nwait 2");
            if (name == "BattleOptionWindow") look("options", [this] { Drive("tap OptionButton"); });
            if (name == "ConceedCheckWindow")
                look("retreat", [this] { Drive("tap OptionButton\nwait 1\ntap ConcedeButton"); });
        } else {
            ADD_FAILURE() << name << " is opened nowhere in this test";
        }
    }

    static std::string LongestQuestName() {
        std::string longest;
        for (const QuestRow& quest : Tables().GetQuestList()) {
            if (quest.QuestName.size() > longest.size()) longest = quest.QuestName;
        }
        return longest;
    }
};

TEST_P(EveryDialog, FitsThreeWindowShapesWithEachOfItsTexts) {
    UseOwnServerFolder();
    BootToHome();
    OpenAndLook();
    for (const std::string& error : TakeErrors()) EXPECT_TRUE(IsAnErrorThatTheGameLogs(error)) << error;
}

INSTANTIATE_TEST_SUITE_P(, EveryDialog, testing::ValuesIn(Dialogs()),
                         [](const auto& each) { return each.param; });

/// Windows of the battle that open by a tap on a unit, or once a wave of the endless mode is won, where no
/// button leads.
class EveryBattleWindow : public GameTest {
protected:
    using Unit = Ref<BoardGameUnitScript>;

    /// 2-2, whose enemies outlast a lone unit's first shots, and which begins with no talk.
    static constexpr int kLongFight = 7;

    void Look(const std::string& what, float settle = 0.2F) {
        SCOPED_TRACE(what);
        ExpectItToFit([this](const std::string& script) { return Drive(script); }, settle);
    }

    /// Where a cell of the board, or of the bench, is seen.
    static Vec2 PointOf(const Ref<MapNode>& node) {
        return BoardGameManager::GetInstance()->GetCamera()->WorldToScreen(node->GetObject().WorldPosition());
    }

    void Tap(const Unit& unit) {
        const Vec2 point = drive::FlipY(
            BoardGameManager::GetInstance()->GetCamera()->WorldToScreen(unit->GetObject().WorldPosition()));
        Drive(fmt::format("tap-at {:.0f} {:.0f}\nwait 0.3", point.x, point.y));
    }

    /// Takes the ally from the bench to the middle of the board, and begins the fight.
    void FightWith(const Unit& ally) {
        const Ref<MapManager> map = MapManager::GetInstance();
        m_driver->Drag(PointOf(map->GetBenchNode(ally->GetPos().x)), PointOf(map->GetMapNode({4, 3})));
        Drive("wait 0.3\ntap EnterButton");
    }
};

TEST_F(EveryBattleWindow, EachAllysStatusAndSkillsFitThreeWindowShapes) {
    BootToHome();
    // One of each class.
    ArrangeSortie(kLongFight, PlatoonData::Of({1, 14, 20, 16, 24, 3, 27, 29}));
    SceneLoader::LoadScene(SceneLoader::Scene::Battle);
    Drive("until object PlacementHint\nwait 0.6");
    const std::vector<Unit> allies = BoardUnitManager::GetInstance()->GetAllyList();
    ASSERT_FALSE(allies.empty());
    for (const Unit& ally : allies) {
        const UnitRow& row = *ally->GetUnitRow();
        Tap(ally);
        Drive("until text " + row.CharaName);
        Look(row.CharaName);
        for (const int id : row.Skills) {
            const SkillRow& skill = *Tables().GetSkillParam(id);
            Drive("tap-text " + skill.SkillName + "\nuntil text Cost:");
            Look(row.CharaName + " " + skill.SkillName);
        }
    }
    // A skill aimed at an enemy, used once the fight is on, and the window that waits for the aim.
    const SkillRow* aim = nullptr;
    Unit archer;
    for (const Unit& ally : allies) {
        for (const int id : ally->GetUnitRow()->Skills) {
            const SkillRow& skill = *Tables().GetSkillParam(id);
            if (aim != nullptr || skill.Target != 1 || skill.IsPassive) continue;
            aim = &skill;
            archer = ally;
        }
    }
    ASSERT_NE(aim, nullptr);
    FightWith(archer);
    Drive("wait 1");
    Tap(archer);
    Drive("tap-text " + aim->SkillName +
          "\nuntil text Cost:\ntap UseSkillButton\nuntil object TargetEnterButton");
    Look("aim of " + aim->SkillName);

    // An enemy chosen, which the window counts, the board marks and its popup names.
    const std::vector<Unit> enemies = BoardGameUnitScript::GetEnemyList(archer);
    ASSERT_FALSE(enemies.empty());
    const Unit enemy = enemies.front();
    const Vec2 at = drive::FlipY(PointOf(MapManager::GetInstance()->GetMapNode(enemy->GetPos())));
    Drive(fmt::format("tap-at {:.0f} {:.0f}\nuntil text 1/1", at.x, at.y));
    Look("aim of " + aim->SkillName + " at an enemy");

    // Used on it: the skill's name shows for a moment, while the fight stands still, before it takes effect.
    const Ref<BoardSkillEffectWindow> window = BattleSceneUIScript::GetInstance()->skillEffectWindow;
    const Object& effect = window->GetObject();
    Drive("tap TargetEnterButton");
    ASSERT_TRUE(effect.IsShown());
    Look("use of " + aim->SkillName, drive::Driver::kFrameSeconds);
    EXPECT_TRUE(effect.IsShown()) << "the name of the skill was gone before it was looked at";
    m_driver->RunUntil([&] { return !effect.IsShown(); });
    EXPECT_TRUE(std::ranges::any_of(enemy->GetStatus().EffectSkillList,
                                    [&](const EffectSkill& each) { return each.SkillId == aim->id; }));
    EXPECT_TRUE(archer->IsSkillUsed(aim->id));
    // The fight goes on, with the enemy's bar showing what the skill did.
    Look("after " + aim->SkillName);
    for (const std::string& error : TakeErrors()) EXPECT_TRUE(IsAnErrorThatTheGameLogs(error)) << error;
}

/// The banner that slides in when a skill of a unit that fights alone takes effect, as the fight begins.
TEST_F(EveryBattleWindow, TheBannerOfALoneUnitsSkillFitsThreeWindowShapes) {
    BootToHome();
    const auto isAlone = [](int id) { return Tables().GetSkillParam(id)->specialTrigger == 2; };
    const auto loner = std::ranges::find_if(
        Tables().GetUnitList(), [&](const UnitRow& row) { return std::ranges::any_of(row.Skills, isAlone); });
    ASSERT_NE(loner, Tables().GetUnitList().end());
    ArrangeSortie(kLongFight, PlatoonData::Of({loner->id}));
    SceneLoader::LoadScene(SceneLoader::Scene::Battle);
    Drive("until object PlacementHint\nwait 0.6");
    FightWith(BoardUnitManager::GetInstance()->GetAllyList().at(0));
    // Once it has slid in, for the second that it stands.
    Drive("until object CutIn\nwait 0.35");
    const Ref<Object> banner = Object::Find("CutIn");
    Look(loner->CharaName + " alone");
    EXPECT_TRUE(banner && banner->IsShown()) << "the banner was gone before it was looked at";
    for (const std::string& error : TakeErrors()) EXPECT_TRUE(IsAnErrorThatTheGameLogs(error)) << error;
}

TEST_F(EveryBattleWindow, EveryEndlessCardFitsThreeWindowShapes) {
    BootToHome();
    ArrangeSortie(0, PlatoonData::Of({1, 14}));
    ConnectionManager::GetInstance()->SetDebugLevel(30);
    SceneLoader::LoadScene(SceneLoader::Scene::RougeLikeQuest);
    Drive(R"(until screen RougeLikeQuest
             talk
             tap SortieButton
             tap AutoButton
             tap SpeedButton
             until object Card2
             wait 1.5)");
    Look("as dealt");
    // The three that are dealt show each card of the table in turn.
    const std::vector<RougeLikeCardRow>& rows = Tables().GetRougeLikeCardList();
    for (std::size_t first = 0; first < rows.size(); first += 3) {
        std::string names;
        for (std::size_t slot = 0; slot < 3; ++slot) {
            const RougeLikeCardRow& row = rows[std::min(first + slot, rows.size() - 1)];
            Object::Find(fmt::format("Card{}", slot))->Get<RougeLikeCardScript>()->SetData(row);
            names += row.CardName + " ";
        }
        Look(names);
    }
    Drive("tap Card1\nuntil text WAVE 2");
    for (const std::string& error : TakeErrors()) EXPECT_TRUE(IsAnErrorThatTheGameLogs(error)) << error;
}

class EveryFirstStartWindow : public GameTest {};

/// What a new player meets on the way in, as the title leads there: the rules to agree to, the name to give,
/// as long as the field takes, and the question of the tutorial; and home, where that name is shown.
TEST_F(EveryFirstStartWindow, EachWindowOnANewPlayersWayInFitsThreeWindowShapes) {
    const std::string longest = "六角六角六角六角六角六角";
    const auto look = [this](const std::string& what, const std::string& script) {
        SCOPED_TRACE(what);
        Drive(script);
        ExpectItToFit([this](const std::string& each) { return Drive(each); });
    };
    Boot();
    look("rules", "tap StartButton\nuntil object AgreeButton");
    look("name", "tap AgreeButton\nuntil object InputField");
    look("longest name", "tap InputField\ntype " + longest + "\nuntil text " + longest);
    look("tutorial question", "tap EnterButton\nuntil text チュートリアルをスキップしますか？");
    look("home", "tap r\nuntil screen Home\nwait 1\nuntil text " + longest);
    for (const std::string& error : TakeErrors()) EXPECT_TRUE(IsAnErrorThatTheGameLogs(error)) << error;
}

/// The tutorial as a new player plays it, on the route that tests play it by, stopped wherever it waits for
/// the player: at each line of its talk once it is typed out, and before each tap of the route, such as the
/// one on the button that its frame points at. On the way, the notices of what a tutorial's fight refuses,
/// and the one script of the tutorial that the route does not reach.
class EveryTutorialWindow : public GameTest {
protected:
    void Look(const std::string& what) {
        SCOPED_TRACE(what);
        ExpectItToFit([this](const std::string& script) { return Drive(script); });
    }

    void Look(const std::string& what, const std::string& script) {
        Drive(script);
        Look(what);
    }

    /// Each line of the talk that is playing, until it ends or waits for something else than a tap.
    void LookAtEachLine(const std::string& where) {
        const Ref<CSVTalkScript> talk = CSVTalkScript::GetInstance();
        for (int line = 1;; ++line) {
            m_driver->RunUntil([&] {
                return (talk->IsWaitingForTap() && talk->IsShowAllText()) ||
                       (!talk->IsLoading() && (talk->IsEnd() || talk->IsWaitingForTrigger()));
            });
            if (!talk->IsWaitingForTap()) return;
            Look(fmt::format("{}: line {} of the talk", where, line));
            m_driver->TapAt(Vec2(Screen::Size()) * 0.5F);
        }
    }

    /// What the tap of the route is about to reach, once it has come to rest.
    void LookBeforeTap(const std::string& line) {
        std::function<std::optional<Vec2>()> find;
        if (line.starts_with("tap ")) find = [name = line.substr(4)] { return drive::PointOfObject(name); };
        if (line.starts_with("tap-text "))
            find = [text = line.substr(9)] { return drive::PointOfText(text); };
        if (!find) return;
        m_driver->PointAtRest(find);
        if (!m_hasTriedRefusals && drive::ScreenName() == "Battle" &&
            BoardGameManager::GetInstance()->IsTutorialMode()) {
            m_hasTriedRefusals = true;
            Look("auto in a tutorial", "tap AutoButton\nuntil text チュートリアルでは出来ません");
            Look("retreat in a tutorial",
                 "wait 1.6\ntap OptionButton\ntap ConcedeButton\nuntil text チュートリアルでは出来ません");
            Drive("tap CancelButton\nwait 0.5");
            m_driver->PointAtRest(find);
        }
        Look(line);
    }

    bool m_hasTriedRefusals = false;
};

TEST_F(EveryTutorialWindow, EachStopOfTheTutorialFitsThreeWindowShapes) {
    std::ifstream route(HEXFRONT_SOURCE_DIR "/tests/routes/tutorial.txt");
    ASSERT_TRUE(route);
    Launch();
    std::string where = "the title";
    for (std::string each; std::getline(route, each);) {
        const std::string line(Trim(each));
        if (line.empty() || line.starts_with('#')) continue;
        if (line == "talk") {
            LookAtEachLine(where);
            continue;
        }
        LookBeforeTap(line);
        Drive(line);
        where = line;
    }
    EXPECT_TRUE(m_hasTriedRefusals) << "the route led through no fight of the tutorial";
    ASSERT_TRUE(CSVTalkScript::GetInstance()->Check(ScenarioFlag::Tutorial_First_Gacha));
    Drive("wait 0.5");
    LookAtEachLine("the way to the first draw");
    Drive("until screen Gacha");
    for (const std::string& error : TakeErrors()) EXPECT_TRUE(IsAnErrorThatTheGameLogs(error)) << error;
}

class Monkey : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(Monkey, BreaksNothingAndLeavesASaveThatLeadsHome) {
    m_setup.seed = static_cast<std::uint64_t>(GetParam());
    BootToHome();
    Drive("monkey 1500");
    for (const std::string& error : TakeErrors()) EXPECT_TRUE(IsAnErrorThatTheGameLogs(error)) << error;
    Relogin();
}

INSTANTIATE_TEST_SUITE_P(, Monkey, testing::Values(1, 2, 3));

}  // namespace
}  // namespace hexfront
