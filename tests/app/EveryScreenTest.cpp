#include <fstream>
#include <ranges>
#include <regex>
#include <set>

#include "assets/GameConstance.h"
#include "data/LocalDBAccesser.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/SelectWindowScript.h"
#include "framework/dialogs/WindowManager.h"
#include "framework/screens/SceneLoader.h"
#include "player/ConnectionManager.h"
#include "story/chara/CharaGetWindow.h"
#include "story/talk/CSVTalkScript.h"
#include "support/FitChecks.h"
#include "support/GameTest.h"

namespace hexfront {
namespace {

const LocalDBAccesser& Tables() {
    return *LocalDBAccesser::GetInstance();
}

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

}  // namespace
}  // namespace hexfront
