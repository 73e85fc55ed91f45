/*
 * Walks through the home screen as a player would: its buttons, greeting, clock, settings, profile
 * and login bonus. Drive scripts do the tapping and waiting, and the tests then read sprites,
 * mixer levels or the stored player data. GoHome brings a test back from another screen, while
 * Relogin checks what outlives the session.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioMixer.h"
#include "engine/ui/Image.h"
#include "framework/screens/SceneLoader.h"
#include "player/ConnectionManager.h"
#include "story/home/HomeScript.h"
#include "support/GameTest.h"

namespace hexfront {
namespace {

class Home : public GameTest {
protected:
    static ConnectionManager& Service() { return *ConnectionManager::GetInstance(); }
    static bool IsSpeaking() { return static_cast<bool>(Object::Find("Bubble")); }
    static bool IsBannerShown() { return static_cast<bool>(Object::Find("BannerAdvert")); }
    static std::string SpriteOf(std::string_view name) {
        return Object::Find(name)->Get<Image>()->GetSprite()->Name();
    }

    // Needs a screen with a HomeButton in reach. The final half second lets the home screen settle
    // before anything is checked.
    void GoHome() { Drive("tap HomeButton\nuntil screen Home\nwait 0.5"); }
};

TEST_F(Home, EveryButtonLeadsToItsScreenAndTheBannerComesBack) {
    const struct {
        std::string button;
        std::string screen;
        // Three of the twelve screens go without the banner. It is looked for again after every
        // return, so a screen that hides it must also give it back.
        bool hasBanner;
    } cases[]{
        {"ProfileButton", "Profile", false},
        {"GiftButton", "GiftBox", true},
        {"MissionButton", "MissionList", true},
        {"GachaButton", "Gacha", true},
        {"ShopButton", "Shop", false},
        {"ItemListButton", "ItemList", true},
        {"LibraryButton", "UnitLibrary", true},
        {"QuestButton", "SelectQuestType", true},
        {"UnitListButton", "UnitList", true},
        {"EditPlatoonButton", "EditPlatoon", true},
        {"UnitCreateButton", "UnitCreate", false},
        {"EventButton1", "EventQuest", true},
    };
    BootToHome();
    Service().DebugEventFlagOn();
    for (const auto& c : cases) {
        Drive("tap " + c.button + "\nuntil screen " + c.screen + "\nwait 0.5");
        EXPECT_EQ(IsBannerShown(), c.hasBanner) << c.screen;
        GoHome();
        EXPECT_TRUE(IsBannerShown()) << c.screen;
    }
    EXPECT_EQ(HomeScript::EVENT_ID, 1);
}

TEST_F(Home, FourButtonsStayClosedUntilTheSecondQuestIsCleared) {
    Boot("Home");
    Drive("wait 1\ntalk");
    for (const std::string button : {"MissionButton", "GachaButton", "ShopButton", "ItemListButton"}) {
        // Each button gives the same notice. The six seconds let it go away, or the next round
        // would find the old text and pass without a new one.
        Drive("tap " + button + "\nuntil text クエスト1-2クリアで解放されます\nwait 6");
        EXPECT_EQ(drive::ScreenName(), "Home") << button;
    }
}

TEST_F(Home, SheGreetsOncePerLoginAndAnswersATouchWhileTheClockRuns) {
    BootToHome();
    EXPECT_TRUE(IsSpeaking());
    // This tap comes while she is still greeting, and two seconds later the bubble is gone. The
    // next tap, made in silence, brings it back.
    Drive("wait 2\ntap CharaButton\nwait 2");
    EXPECT_FALSE(IsSpeaking());
    Drive("tap CharaButton");
    EXPECT_TRUE(IsSpeaking());
    Drive("tap GiftButton");
    GoHome();
    // Coming back from another screen is not a login, so no greeting is due.
    EXPECT_FALSE(IsSpeaking());

    // The clock starts at 12:00 on the 3rd, so 15 hours more make it 03:00 on the 4th: day digit
    // 4, hour digits 0 and 3.
    Drive("clock +15\nwait 0.1");
    EXPECT_EQ(SpriteOf("Day0"), "bitnum_4");
    EXPECT_EQ(SpriteOf("Hour1") + SpriteOf("Hour0"), "bitnum_0bitnum_3");
}

TEST_F(Home, ANewDayRestartsTheGameOnReturningButNotAtLogin) {
    BootToHome();
    // The first new day dawns on the gift screen, and going home then forces the restart. The
    // second dawns before StartButton is tapped, so the login takes it in and the gift screen
    // opens without another restart.
    Drive(R"(tap GiftButton
             clock +24
             tap HomeButton
             until text 日付がかわりましたので再起動を行います。
             tap button
             accept
             clock +24
             tap StartButton
             until text テスト
             tap GiftButton
             until screen GiftBox)");
    EXPECT_TRUE(IsBannerShown());
}

TEST_F(Home, SettingsApplyAtOnceAndSurviveScreensAndARestart) {
    // The text passed in names the stage, so a failure tells whether applying, changing screens or
    // restarting lost the setting.
    const auto expectSettings = [](const char* when) {
        EXPECT_NEAR(AudioMixer::Get().Decibels(MixerGroup::Master), -12, 0.01) << when;
        // The margin is wider here because the level comes from the point where the tap hit the
        // slider.
        EXPECT_NEAR(AudioMixer::Get().Decibels(MixerGroup::BGM), -20, 0.5) << when;
        EXPECT_EQ(AudioMixer::Get().Decibels(MixerGroup::SE), -80) << when;
        EXPECT_EQ(Time::TargetFrameRate(), 60) << when;
    };
    BootToHome();
    Drive("tap OptionButton\ntap BgmSlider\ntap Fps60");
    // The slider can be dereferenced only because the option window has just been opened.
    const Vec2 slider = *drive::PointOfObject("SeSlider");
    // Pulling the handle to the left edge of the screen takes the effects to their lowest level,
    // -80.
    m_driver->Drag(slider, {0, slider.y});
    expectSettings("at once");
    // The chosen rate can no longer be pressed.
    EXPECT_FALSE(drive::PointOfObject("Fps60"));

    Drive("tap CancelButton\ntap ProfileButton");
    GoHome();
    expectSettings("after another screen");
    Relogin();
    expectSettings("after a restart");
}

TEST_F(Home, ANewNameAndAnOwnedLookAreKept) {
    constexpr int kSummerLook = 47;
    BootToHome();
    Drive("tap ProfileButton\nuntil text 2027/03/03/ 12:00\ntap ShareButton\nwait 0.2");
    // A share has nowhere to go, and leaves the screen as it was.
    for (const char* control : {"Back", "HomeButton", "ChangeNameButton"})
        EXPECT_TRUE(drive::PointOfObject(control)) << control;
    EXPECT_TRUE(drive::IsTextVisible("プロフィール"));
    EXPECT_TRUE(TakeErrors().empty());
    Drive(R"(tap ChangeNameButton
             tap InputField
             type みけ
             tap EnterButton
             until text みけ
             tap ChangeCharaButton
             tap EnterButton
             tap NextButton
             tap-event UnitStick 0
             tap PrevButton
             tap EnterButton
             until text 未所持のスキンです)");
    // The refused look must not have been stored.
    EXPECT_EQ(Service().LoadHomeUnit().skinIndex, 0);

    // Grants the look while the picker is still open, so the next tap on EnterButton confirms the
    // same choice that was refused a moment ago.
    Service().RecieveGiftReward({.Items = {{reward_type::kSkin, kSummerLook, 1, 1}}}, "look");
    Drive("tap EnterButton\nuntil text キャラクターを変更しました");
    GoHome();
    Relogin();
    EXPECT_TRUE(drive::IsTextVisible("みけ"));
    EXPECT_THAT(SpriteOf("HomeChara"), testing::StartsWith("m24chaffee_summer"));
}

TEST_F(Home, ClosingTheLoginBonusHandsTheButtonsBack) {
    BootToHome();
    SceneLoader::LoadSceneAddtive(SceneLoader::Scene::LoginBonus);
    // There is no EXPECT here: the proof is that GiftButton takes a tap and its screen arrives.
    Drive("until text 7日目\ntap CloseButton\ntap GiftButton\nuntil screen GiftBox");
}

}  // namespace
}  // namespace hexfront
